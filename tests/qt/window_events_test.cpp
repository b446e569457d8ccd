/*
 * Sends real key presses, clicks and resizes to a MainWindow and then compares two sides: the
 * Control objects in s.screen that the handlers work on, and the Qt widgets that show them. Input
 * enters through QTest or an action's trigger(), settle() follows where the result may need event
 * processing, and then both sides are read. Files a test needs at start-up are written before
 * start(). Dialogs, files, help calls and the clock are read back through h, so replies must be
 * laid in before the key or click that asks for them. The last test leaves the window out and
 * drives ListBoxModel straight from a ListBox.
 */
#include <csignal>
// User actions on the main window reach the screen's handlers, in the platform's order, and the
// widgets follow what the handlers change.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "qt/list_model.h"
#include "qt/termination.h"
#include "qt/twips.h"
#include "ui/layout.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

using EventsTest = WindowTest;
using pv::test::FakeDialogs;

// Reads the text through the view's model, column 0 from top to bottom, so a comparison with it
// tests what the widget offers and not what the Control holds. An empty model gives an empty
// vector.
std::vector<std::string> rows(ListView* v) {
    std::vector<std::string> out;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        out.push_back(fromQString(v->model()->index(r, 0).data().toString()));
    return out;
}

TEST_F(EventsTest, ClickOnACategoryListsItsItems) {
    writeCatalogue();
    start();
    ListView* cats = view(s.screen.categoryList);
    EXPECT_EQ(rows(cats),
              (std::vector<std::string>{padded("Bakery"), padded("Dairy"), padded("Produce")}));
    // With no category chosen yet there is nothing to list, so the item rows found after the click
    // can only come from the click.
    EXPECT_EQ(view(s.screen.itemList)->model()->rowCount(), 0);

    clickCategory("Dairy");
    // The categories stand in the order Bakery, Dairy, Produce, so Dairy is index 1. The index,
    // the edit field, the item rows and the view's own current row must all agree on it.
    EXPECT_EQ(s.screen.categoryList.currentIndex(), 1);
    EXPECT_EQ(s.screen.categoryEdit.text(), padded("Dairy"));
    EXPECT_EQ(rows(view(s.screen.itemList)),
              (std::vector<std::string>{padded("Cheese"), padded("Milk")}));
    EXPECT_EQ(cats->currentIndex().row(), 1);

    // The arrow keys move the current entry and raise the click too.
    cats->setFocus();
    // Down goes from row 1 to row 2, Produce, whose only item is Apples.
    QTest::keyClick(cats, Qt::Key_Down);
    settle();
    EXPECT_EQ(s.screen.categoryEdit.text(), padded("Produce"));
    EXPECT_EQ(rows(view(s.screen.itemList)), (std::vector<std::string>{padded("Apples")}));
}

TEST_F(EventsTest, CtrlCInAListAsksToClearTheList) {
    writeCatalogue();
    start();
    // The spy watches the menu action itself, so the final count shows that the key went through
    // the menu command: one trigger for each of the three lists makes 3.
    QSignalSpy fired(window->actionOf(s.screen.menuItem(Command::ClearList)), &QAction::triggered);
    for (const Control* c : {&s.screen.todaysList, &s.screen.itemList, &s.screen.categoryList}) {
        SCOPED_TRACE(c->name());
        // The reply has to be waiting before the key press, because the question comes up while
        // the key is being handled. Answering No lets the next list be tried from the same state,
        // and pending() being 0 at the end shows that each reply was used.
        h.dialogs.answer(Answer::No);
        QWidget* w = widget(*c);
        w->setFocus();
        // Focus can arrive only after events have run, so it is polled for. Going on without it
        // would test the shortcut from some other widget.
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        settle();
        ASSERT_FALSE(h.dialogs.shown.empty());
        const auto& box = h.dialogs.shown.back().box;
        EXPECT_EQ(box.title, "Confirm");
        EXPECT_EQ(box.text, "Clear My Shopping List and Start Over ?");
    }
    EXPECT_EQ(fired.count(), 3);
    EXPECT_EQ(h.dialogs.pending(), 0u);
}

// The standard editing keys of a focused text field are the field's, never a menu command's:
// Ctrl+C copies there and asks nothing.
TEST_F(EventsTest, TheEditingKeysOfATextFieldAreItsOwn) {
    writeCatalogue();
    h.folder.write("Soup.rcp", "");
    h.folder.write("Soup.txt", "Boil the leeks.");
    start();
    // The space after \xB0 is needed in the source as well as in the text: a hex escape runs on
    // through any hex digits that follow it. The entry gives Clear List something to remove, so a
    // count of 1 at the end means that the list was left alone.
    s.screen.todaysList.addItem("Dairy\xB0 " + padded("Milk"));
    QSignalSpy cleared(window->actionOf(s.screen.menuItem(Command::ClearList)),
                       &QAction::triggered);
    // Selects all and copies in one field, then compares the clipboard. The ASSERT inside leaves
    // only the lambda, not the test, and its line is the same for each field, which is why the
    // calls stand under a SCOPED_TRACE.
    const auto copies = [&](QWidget* field, const QString& expected) {
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
        // Emptying the clipboard first keeps text copied from an earlier field from passing for
        // this one's.
        QApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        settle();
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
    };

    // The Find Item box.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    settle();
    // The text field is looked up by object name inside the find box once Ctrl+F has been handled.
    auto* find = widget(s.screen.findBox)->findChild<QLineEdit*>("FindText");
    ASSERT_NE(find, nullptr);
    QTest::keyClicks(find, "Mil");
    {
        SCOPED_TRACE("find box");
        copies(find, QStringLiteral("Mil"));
    }
    // The copy left the whole text selected, so Ctrl+X takes out "Mil" and empties the field. Two
    // pastes then give "MilMil"; a cut that did nothing would leave a different text.
    QTest::keyClick(find, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(find, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(find, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(find->text(), QStringLiteral("MilMil"));
    QTest::keyClick(find, Qt::Key_Escape);
    settle();

    // The notes editor, read-only before a recipe is chosen, then taking typing.
    window->handle([this] { s.viewCommands.showRecipeCollection(); });
    settle();
    auto* notes = qobject_cast<QPlainTextEdit*>(widget(s.screen.notesEditor));
    ASSERT_NE(notes, nullptr);
    // Read-only stops the user's typing but not setPlainText, so the editor can be given something
    // to copy before a recipe is chosen.
    notes->setPlainText(QStringLiteral("shown only"));
    ASSERT_TRUE(notes->isReadOnly());
    {
        SCOPED_TRACE("read-only notes");
        copies(notes, QStringLiteral("shown only"));
    }
    // Row 0 is Soup, the only recipe written. The index is set first and the click handler called
    // after it, since the handler is given no row. It fills the editor from Soup.txt, which is the
    // text expected below.
    window->handle([this] {
        s.screen.recipeList.setCurrentIndex(0);
        s.recipeCommands.onRecipeClick();
    });
    settle();
    ASSERT_FALSE(notes->isReadOnly());
    {
        SCOPED_TRACE("notes");
        copies(notes, QStringLiteral("Boil the leeks."));
    }

    // An input box over the window.
    QInputDialog box(window.get());
    box.setTextValue(QStringLiteral("Soup"));
    // show() returns at once, where exec() would hold the test in the dialog's own loop.
    box.show();
    // The input box is a window of its own, and a field in it can have the keyboard focus only
    // once that window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto* line = box.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    {
        SCOPED_TRACE("input box");
        copies(line, QStringLiteral("Soup"));
    }
    box.reject();
    settle();

    // These checks cover all the fields above together: no trigger of Clear List, no question
    // asked, and the entry still there.
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

TEST_F(EventsTest, CtrlQEndsTheProgramAsExitDoes) {
    writeCatalogue();
    start();
    s.screen.todaysList.addItem("Dairy\xB0 " + padded("Milk"));
    QWidget* list = widget(s.screen.todaysList);
    list->setFocus();
    // The key goes to the focused list and not to the window, so the shortcut has to work from a
    // child widget.
    QTest::keyClick(list, Qt::Key_Q, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(h.clock.ended);
    // The entry was added with padded("Milk") but is saved as plain "Milk", and the line ends in a
    // carriage return and a line feed.
    EXPECT_EQ(h.folder.read("My Shopping List.pvl"), "Dairy\xB0 Milk\r\n");
}

// Where the keys go shows even where there is no row to mark: an empty list, the notes editor
// before a recipe is chosen.
TEST_F(EventsTest, TheFocusShowsOnAnEmptyListAndTheReadOnlyNotes) {
    start();
    ASSERT_EQ(s.screen.todaysList.count(), 0);
    // Takes a picture of the widget without the focus and another with it, and reports whether
    // they differ. It returns a value, so it uses EXPECT_TRUE: the ASSERT macros work only in
    // functions that return void.
    const auto looksFocused = [](QWidget* w, QWidget* elsewhere) {
        // The focus must first be somewhere else. If w already had it, both pictures would show
        // the focused look and come out equal.
        elsewhere->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([elsewhere] { return elsewhere->hasFocus(); }));
        const QImage without = w->grab().toImage();
        w->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
        return w->grab().toImage() != without;
    };
    EXPECT_TRUE(looksFocused(widget(s.screen.todaysList), widget(s.screen.categoryList)));
    window->handle([this] { s.viewCommands.showRecipeCollection(); });
    settle();
    QWidget* notes = widget(s.screen.notesEditor);
    ASSERT_TRUE(qobject_cast<QPlainTextEdit*>(notes)->isReadOnly());
    // Today's list is the other widget this time, as it stays in sight in the recipe view, while
    // the category list lies under the notes editor.
    EXPECT_TRUE(looksFocused(notes, widget(s.screen.todaysList)));
}

TEST_F(EventsTest, ResizeLaysTheListsOutAgain) {
    writeCatalogue();
    start();
    // The old position and width are kept from before the resize, as the later checks are about
    // the change and not about fixed pixel values.
    const QRect before = widget(s.screen.categoryList)->geometry();
    const int tmpWidth = widget(s.screen.todaysList)->width();
    window->resize(window->width() + 150, window->height() + 120);
    settle();
    // The controls keep their geometry in twips, the widgets in pixels. Converting the one and
    // comparing it with the other shows that the new layout reached the widgets.
    const Resolution r = Resolution::of(*window->clientArea());
    for (const Control* c : {&s.screen.itemList, &s.screen.categoryList, &s.screen.todaysList})
        EXPECT_EQ(widget(*c)->geometry(), r.pixels(c->geometry())) << c->name();
    // The category list both starts lower and grows, so the extra height is shared between it and
    // the item list above it.
    EXPECT_GT(widget(s.screen.categoryList)->y(), before.y());
    EXPECT_GT(widget(s.screen.categoryList)->height(), before.height());
    // Today's list takes all of the added width: 150 pixels more for the window are 150 more for
    // the list.
    EXPECT_EQ(widget(s.screen.todaysList)->width(), tmpWidth + 150);
    // The lists fill the space between the toolbar and the status bar.
    EXPECT_EQ(widget(s.screen.todaysList)->geometry().bottom() + 1,
              window->statusPanel("sb_today")->parentWidget()->y());
    EXPECT_EQ(widget(s.screen.itemList)->geometry().bottom() + 1,
              widget(s.screen.categoryList)->y());
}

TEST_F(EventsTest, HidingTheToolbarMovesTheListsUp) {
    start();
    const int top = widget(s.screen.itemList)->y();
    // The item list starts right under the toolbar, so its y equals the toolbar's height. That
    // value is kept to show that the second trigger restores the same layout.
    EXPECT_EQ(top, window->toolBar()->height());
    window->actionOf(s.screen.menuItem(Command::ShowToolbar))->trigger();
    EXPECT_TRUE(window->toolBar()->isHidden());
    EXPECT_FALSE(window->actionOf(s.screen.menuItem(Command::ShowToolbar))->isChecked());
    // With the toolbar hidden its height must drop out of the layout altogether, which puts both
    // lists at the top edge of the client area.
    EXPECT_EQ(widget(s.screen.itemList)->y(), 0);
    EXPECT_EQ(widget(s.screen.todaysList)->y(), 0);
    window->actionOf(s.screen.menuItem(Command::ShowToolbar))->trigger();
    EXPECT_FALSE(window->toolBar()->isHidden());
    EXPECT_EQ(widget(s.screen.itemList)->y(), top);
}

// However small the user makes the window, the lists lie between the toolbar and the status bar,
// in both views.
TEST_F(EventsTest, ASmallWindowStillHasRoomForEveryList) {
    writeCatalogue();
    start();
    // The request is for 420 by 300 pixels, and the next check is on the outer height that
    // results, title bar and frame included, in twips.
    window->resize(420, 300);
    settle();
    const Resolution r = Resolution::of(*window->clientArea());
    EXPECT_GT(r.yTwips(window->frameGeometry().height()), kMinLayoutOuterHeight);
    const QRect status = window->statusPanel("sb_today")->parentWidget()->geometry();
    // The item view comes first and the recipe view second, both at the same window size, so
    // changing the view must not bring back positions that fit a larger window.
    for (const bool recipes : {false, true}) {
        SCOPED_TRACE(recipes ? "recipe view" : "item view");
        window->handle([&] {
            if (recipes)
                s.viewCommands.showRecipeCollection();
            else
                s.viewCommands.showItemLists();
        });
        settle();
        // Today's list is shown in both views. The other two places belong to the item and
        // category lists or to the recipe panel and notes editor.
        std::vector<const Control*> shown{&s.screen.todaysList};
        if (recipes) {
            shown.insert(shown.end(), {&s.screen.recipePanel, &s.screen.notesEditor});
        } else {
            shown.insert(shown.end(), {&s.screen.itemList, &s.screen.categoryList});
        }
        for (const Control* c : shown) {
            const QRect g = widget(*c)->geometry();
            EXPECT_GT(g.height(), 0) << c->name();
            // Both edges are inclusive, so a list may touch the status bar or the toolbar but not
            // share a pixel row with it.
            EXPECT_LE(g.bottom(), status.top() - 1) << c->name();
            EXPECT_GE(g.top(), window->toolBar()->geometry().bottom() + 1) << c->name();
        }
        // The recipe list lies inside the recipe panel and its position is relative to that, so it
        // can't be held against the bars like the others. Only its height is checked.
        EXPECT_GT(widget(s.screen.recipeList)->height(), 0);
    }
}

TEST_F(EventsTest, ANarrowWindowKeepsTodaysListOnScreen) {
    start();
    // A width of 100 pixels is asked for, and the client area must still come out no narrower than
    // kMinClientWidth, converted to pixels.
    window->resize(100, window->height());
    settle();
    const Resolution r = Resolution::of(*window->clientArea());
    EXPECT_GE(window->clientArea()->width(), r.xPixels(kMinClientWidth));
    // The model's width is in twips and must not go below 0 when the space left over is worked
    // out. The widget must keep at least one pixel.
    EXPECT_GE(s.screen.todaysList.width(), 0);
    EXPECT_GT(widget(s.screen.todaysList)->width(), 0);
}

TEST_F(EventsTest, RecipeViewCoversTheListsAndItemViewComesBack) {
    start();
    QWidget* lists = widget(s.screen.itemList);
    // Ctrl+R is pressed on a list that the recipe view then covers, so the focus has to move on as
    // well. The last check before going back finds it on the recipe list.
    QTest::keyClick(lists, Qt::Key_R, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(s.screen.recipeView());
    EXPECT_TRUE(widget(s.screen.recipePanel)->isVisible());
    EXPECT_TRUE(widget(s.screen.notesEditor)->isVisible());
    // The panel and the editor lie over the item and category lists, exactly.
    QWidget* client = window->clientArea();
    EXPECT_EQ(widget(s.screen.recipePanel)->geometry(), widget(s.screen.itemList)->geometry());
    EXPECT_EQ(widget(s.screen.notesEditor)->y(), widget(s.screen.categoryList)->y());
    // The two points are in client area coordinates, the ones childAt() expects, because a
    // widget's geometry is relative to its parent.
    const QPoint overItems = widget(s.screen.itemList)->geometry().center();
    const QPoint overCategories = widget(s.screen.categoryList)->geometry().center();
    // Equal geometry does not tell which widget is in front. childAt() gives the innermost visible
    // widget at the point, so either the panel itself or something inside it is right, and the
    // item list would mean a wrong stacking order.
    QWidget* top = client->childAt(overItems);
    EXPECT_TRUE(top == widget(s.screen.recipePanel) ||
                widget(s.screen.recipePanel)->isAncestorOf(top));
    top = client->childAt(overCategories);
    EXPECT_TRUE(top == widget(s.screen.notesEditor) ||
                widget(s.screen.notesEditor)->isAncestorOf(top));
    // The button of the view already shown is disabled and the other one enabled. The New commands
    // follow the view in the same way.
    EXPECT_FALSE(window->toolbarAction("Recipes")->isEnabled());
    EXPECT_TRUE(window->toolbarAction("Items")->isEnabled());
    EXPECT_FALSE(window->actionOf(s.screen.menuItem(Command::NewItem))->isEnabled());
    EXPECT_TRUE(window->actionOf(s.screen.menuItem(Command::NewRecipe))->isEnabled());
    EXPECT_TRUE(widget(s.screen.recipeList)->hasFocus());

    window->toolbarAction("Items")->trigger();
    EXPECT_FALSE(s.screen.recipeView());
    EXPECT_TRUE(widget(s.screen.recipePanel)->isHidden());
    EXPECT_TRUE(window->toolbarAction("Recipes")->isEnabled());
    EXPECT_FALSE(window->toolbarAction("Items")->isEnabled());
}

TEST_F(EventsTest, EditorTextGoesToTheModelWithItsLineBreaks) {
    // An empty Soup.rcp is enough to give the recipe list its one row, and with no notes file the
    // editor starts empty.
    h.folder.write("Soup.rcp", "");
    start();
    window->actionOf(s.screen.menuItem(Command::ShowRecipeCollection))->trigger();
    auto* editor = qobject_cast<QPlainTextEdit*>(widget(s.screen.notesEditor));
    editor->setFocus();
    // Until a recipe is selected the notes have nowhere to go, so the editor takes no typing.
    QTest::keyClicks(editor, "Lost");
    settle();
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(s.screen.notesEditor.text(), "");
    EXPECT_FALSE(s.recipes.notesChanged);
    click(view(s.screen.recipeList), 0);
    ASSERT_FALSE(editor->isReadOnly());
    editor->setFocus();
    QTest::keyClicks(editor, "Stir");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "Serve");
    settle();
    // The editor holds a bare line feed between lines, and the model must receive a carriage
    // return and a line feed, so Return after "Stir" becomes \r\n.
    EXPECT_EQ(s.screen.notesEditor.text(), "Stir\r\nServe");
    // This is the way back: text set on the model with \r\n shows in the editor with \n alone, not
    // with an extra character or an empty line.
    window->handle([this] { s.screen.notesEditor.setText("One\r\nTwo"); });
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("One\nTwo"));
}

TEST_F(EventsTest, DoubleClickOnALineItemPutsItOnTodaysList) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    ListView* items = view(s.screen.itemList);
    doubleClick(items, rowOf(items, padded("Milk")));
    // An entry is the category, the separator, a space and the padded item name. The expected text
    // is built from the same parts so that it is matched to the last character.
    const std::string entry = std::string("Dairy") + kSeparator + " " + padded("Milk");
    ASSERT_EQ(s.screen.todaysList.count(), 1);
    EXPECT_EQ(s.screen.todaysList.textAt(0), entry);
    EXPECT_EQ(rows(view(s.screen.todaysList)), std::vector<std::string>{entry});
    EXPECT_EQ(view(s.screen.todaysList)->currentIndex().row(), 0);
    EXPECT_EQ(window->statusPanel("sb_today")->text(),
              QStringLiteral("1 Items listed for: My Shopping List"));
    // The click before the double-click selected the item; adding it emptied the holder again.
    EXPECT_EQ(s.selection.item.item, padded("Milk"));
    EXPECT_EQ(s.screen.itemEdit.text(), "");

    // Enter adds the current item too; the same item a second time stays one entry.
    click(items, rowOf(items, padded("Cheese")));
    items->setFocus();
    QTest::keyClick(items, Qt::Key_Return);
    // Milk is on the list already. With Cheese added by Enter there must be two rows, Cheese ahead
    // of Milk, and not three.
    doubleClick(items, rowOf(items, padded("Milk")));
    settle();
    EXPECT_EQ(rows(view(s.screen.todaysList)),
              (std::vector<std::string>{std::string("Dairy") + kSeparator + " " + padded("Cheese"),
                                        entry}));
}

TEST_F(EventsTest, CheckBoxOfAnEntrySetsItsMark) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    doubleClick(view(s.screen.itemList), 0);
    ListView* today = view(s.screen.todaysList);
    ASSERT_EQ(today->model()->rowCount(), 1);
    // Without this flag the view would take neither the click on the box nor the Space key as a
    // change of the mark.
    EXPECT_TRUE(today->model()->flags(today->model()->index(0, 0)) & Qt::ItemIsUserCheckable);
    // The box sits at the left of the row.
    QStyleOptionViewItem opt;
    opt.initFrom(today);
    opt.rect = today->visualRect(today->model()->index(0, 0));
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box =
        today->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, today).center();
    QTest::mouseClick(today->viewport(), Qt::LeftButton, {}, box);
    settle();
    EXPECT_TRUE(s.screen.todaysList.checked(0));
    EXPECT_EQ(today->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Space ticks the current entry as well.
    today->setFocus();
    // The click above has ticked row 0, so Space must clear it again. The count staying at 1 shows
    // that a change of the mark neither adds nor drops an entry.
    QTest::keyClick(today, Qt::Key_Space);
    settle();
    EXPECT_FALSE(s.screen.todaysList.checked(0));
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

TEST_F(EventsTest, KeysAndRightClickOnTodaysList) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    doubleClick(view(s.screen.itemList), 0);
    doubleClick(view(s.screen.itemList), 1);
    ListView* today = view(s.screen.todaysList);
    ASSERT_EQ(s.screen.todaysList.count(), 2);

    // A right click asks to change the current entry, wherever it lands, and does not move it.
    click(today, 1);
    // An empty reply leaves the entry as it was, so the default text offered in the box can still
    // be compared with textAt(1) afterwards.
    h.dialogs.input("");
    // The click lands on row 0 while row 1 is current. The default text must be that of row 1, and
    // the current index must stay 1.
    QTest::mouseClick(today->viewport(), Qt::RightButton, {}, rowCenter(today, 0));
    settle();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].title, "Make changes");
    EXPECT_EQ(h.dialogs.shown[0].defaultText, s.screen.todaysList.textAt(1));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 1);

    // Enter changes the current entry, which goes to the top.
    h.dialogs.input("Cream");
    today->setFocus();
    QTest::keyClick(today, Qt::Key_Return);
    settle();
    EXPECT_EQ(s.screen.todaysList.textAt(0), "Cream");
    EXPECT_EQ(today->currentIndex().row(), 0);

    // Delete removes it.
    QTest::keyClick(today, Qt::Key_Delete);
    settle();
    EXPECT_EQ(s.screen.todaysList.count(), 1);
    EXPECT_EQ(today->model()->rowCount(), 1);
    EXPECT_EQ(h.dialogs.pending(), 0u);
}

TEST_F(EventsTest, RightClickOpensTheItemBoxAndADoubleClickedCategoryTakesTheItem) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    ListView* items = view(s.screen.itemList);
    const int milk = rowOf(items, padded("Milk"));
    // Dairy has just two items, so the rows are 0 and 1 and 1 - milk is the other one: with Milk
    // in row 1, Cheese is row 0.
    const int cheese = 1 - milk;
    click(items, milk);
    // A right press on another row makes that row current first: the box is for Cheese.
    QTest::mouseClick(items->viewport(), Qt::RightButton, {}, rowCenter(items, cheese));
    settle();
    EXPECT_EQ(s.screen.itemList.currentIndex(), cheese);
    EXPECT_EQ(items->currentIndex().row(), cheese);
    QWidget* box = widget(s.screen.editItemBox);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry(), items->geometry());
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(s.screen.editItemName))->text(),
              QStringLiteral("Cheese"));

    // Escape closes the box as Cancel does, wherever the focus is in the window.
    view(s.screen.categoryList)->setFocus();
    // The key goes to the category list, outside the box, so Escape can't depend on the box having
    // the focus. No dialog may come up on the way.
    QTest::keyClick(view(s.screen.categoryList), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(h.dialogs.shown.empty());
    QTest::mouseClick(items->viewport(), Qt::RightButton, {}, rowCenter(items, milk));
    settle();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(s.screen.editItemName))->text(),
              QStringLiteral("Milk"));
    // The box covers the item list; the category list below stays in sight.
    QWidget* client = window->clientArea();
    QWidget* over = client->childAt(items->geometry().center());
    EXPECT_TRUE(over == box || box->isAncestorOf(over));
    // The innermost widget over the middle of a list is its viewport, not the view itself, so the
    // comparison is with viewport().
    EXPECT_EQ(client->childAt(view(s.screen.categoryList)->geometry().center()),
              view(s.screen.categoryList)->viewport());

    // With the box open for Milk, this double-click moves Milk to Bakery and closes the box.
    doubleClick(view(s.screen.categoryList), rowOf(view(s.screen.categoryList), padded("Bakery")));
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(
        h.folder.read("std_item.lst"),
        pv::test::items(
            {{"Bakery", "Milk"}, {"Bakery", "Bread"}, {"Dairy", "Cheese"}, {"Produce", "Apples"}}));
    // The item list now shows Bakery and not Dairy. Milk stands ahead of Bread in the file written
    // above but after it on screen, so the two orders are checked separately.
    EXPECT_EQ(rows(items), (std::vector<std::string>{padded("Bread"), padded("Milk")}));
}

TEST_F(EventsTest, ButtonsRaiseTheirClicksAndTheRecipeControlsHaveTheirSlots) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    ListView* items = view(s.screen.itemList);
    click(items, 0);
    click(items, 0, Qt::RightButton);
    ASSERT_TRUE(widget(s.screen.editItemBox)->isVisible());
    QTest::mouseClick(widget(s.screen.editItemCancelButton), Qt::LeftButton);
    settle();
    EXPECT_TRUE(widget(s.screen.editItemBox)->isHidden());

    // Nothing is bound to the recipe controls yet; what a test binds to them runs.
    std::vector<std::string> seen;
    s.screen.deleteRecipeButton.onClick.bind([&] { seen.push_back("DeleteRecipe"); });
    s.screen.recipeList.onClick.bind(
        [&] { seen.push_back("File1 " + std::to_string(s.screen.recipeList.currentIndex())); });
    // The handler receives the button as a number, 1 for left and 2 for right, and the position
    // arguments are ignored here.
    s.screen.recipeList.onMouseDown.bind(
        [&](int button, int, int, int) { seen.push_back("File1 down " + std::to_string(button)); });
    h.folder.write("Soup.rcp", "");
    // Soup.rcp was written after start(), so the list has to read the folder again before it has a
    // row to click.
    window->handle([this] { s.screen.recipeList.refresh(); });
    window->actionOf(s.screen.menuItem(Command::ShowRecipeCollection))->trigger();
    QTest::mouseClick(widget(s.screen.deleteRecipeButton), Qt::LeftButton);
    ListView* recipes = view(s.screen.recipeList);
    ASSERT_EQ(recipes->model()->rowCount(), 1);
    // One left click gives "File1 0" and then "File1 down 1": the row's click is raised ahead of
    // the mouse press.
    QTest::mouseClick(recipes->viewport(), Qt::LeftButton, {}, rowCenter(recipes, 0));
    QTest::mouseClick(recipes->viewport(), Qt::RightButton, {}, rowCenter(recipes, 0));
    settle();
    // The right press makes its row current, with the click that goes with it, before it is
    // raised.
    EXPECT_EQ(seen, (std::vector<std::string>{"DeleteRecipe", "File1 0", "File1 down 1", "File1 0",
                                              "File1 down 2"}));
}

TEST_F(EventsTest, OnceBoundTheWindowsKeyDownHearsAKeyOnAnyControl) {
    writeCatalogue();
    start();
    std::vector<std::string> seen;
    s.screen.form.onKeyDown.bind(
        [&](Control& c, int key, int) { seen.push_back(c.name() + " " + std::to_string(key)); });
    for (const Control* c :
         std::initializer_list<const Control*>{&s.screen.todaysList, &s.screen.categoryList}) {
        QWidget* w = widget(*c);
        w->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
        // Qt::Key_F1 reaches the handler as 112, so the key is translated from Qt's numbering on
        // its way. The control passed along is the one with the focus.
        QTest::keyClick(w, Qt::Key_F1);
    }
    window->actionOf(s.screen.menuItem(Command::ShowRecipeCollection))->trigger();
    auto* editor = widget(s.screen.notesEditor);
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }));
    QTest::keyClick(editor, Qt::Key_F1);
    settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"TmpList 112", "CatList 112", "EditorBox 112"}));
}

TEST_F(EventsTest, F1OpensTheTopicOfTheFocusedListOrOfTheOpenMenu) {
    writeCatalogue();
    h.folder.write("Soup.rcp", "");
    start();
    // Clears the recorded help calls first, so that each comparison sees just the calls of one key
    // press. The wait matters because the topic is chosen by the focused widget.
    auto f1On = [&](QWidget* w) {
        h.help.calls.clear();
        w->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
        QTest::keyClick(w, Qt::Key_F1);
        settle();
    };
    for (const auto& [list, topic] : std::initializer_list<std::pair<const Control*, int>>{
             {&s.screen.categoryList, 20}, {&s.screen.itemList, 30}, {&s.screen.todaysList, 40}}) {
        f1On(widget(*list));
        EXPECT_EQ(h.help.calls,
                  (std::vector<std::string>{"topic pvdle20.hlp " + std::to_string(topic)}))
            << list->name();
    }
    window->actionOf(s.screen.menuItem(Command::ShowRecipeCollection))->trigger();
    settle();
    f1On(widget(s.screen.recipeList));
    EXPECT_EQ(h.help.calls, (std::vector<std::string>{"topic pvdle20.hlp 100"}));
    // The notes editor has no number of its own: the contents.
    f1On(widget(s.screen.notesEditor));
    EXPECT_EQ(h.help.calls, (std::vector<std::string>{"contents pvdle20.hlp"}));

    // With the Options menu open, F1 opens the menu's topic and closes the menu.
    h.help.calls.clear();
    QMenu* options = window->actionOf(s.screen.menuTitle(Menu::Options))->menu();
    ASSERT_NE(options, nullptr);
    // popup() returns at once and leaves the menu open, while exec() would block until the menu
    // closed.
    options->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([options] { return options->isVisible(); }));
    // The key is sent to the menu itself, as an open menu takes the keyboard in place of the
    // window behind it.
    QTest::keyClick(options, Qt::Key_F1);
    settle();
    EXPECT_EQ(h.help.calls, (std::vector<std::string>{"topic pvdle20.hlp 320"}));
    EXPECT_FALSE(options->isVisible());
}

TEST_F(EventsTest, ClosingRunsTheClosingStepsOnceAndExitRunsNone) {
    start();
    ASSERT_TRUE(h.folder.exists("pv20.ini"));
    // start() has already written pv20.ini. Deleting it means that finding it after close() proves
    // the closing steps wrote it.
    std::filesystem::remove(h.folder.path() / "pv20.ini");
    QSignalSpy ended(window.get(), &MainWindow::programEnded);
    window->close();
    EXPECT_TRUE(h.folder.exists("pv20.ini"));
    EXPECT_TRUE(h.folder.exists("My Shopping List.pvl"));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(s.screen.form.visible());
    // The file is deleted again before the second close(). If the closing steps ran twice, it
    // would come back.
    std::filesystem::remove(h.folder.path() / "pv20.ini");
    window->close();
    EXPECT_FALSE(h.folder.exists("pv20.ini"));
}

TEST_F(EventsTest, EndingTheProgramSkipsTheClosingSteps) {
    start();
    std::filesystem::remove(h.folder.path() / "pv20.ini");
    QSignalSpy ended(window.get(), &MainWindow::programEnded);
    // endProgram() ends with the same signal and a hidden window as close() does, but pv20.ini,
    // deleted above, must stay away.
    window->endProgram();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(h.folder.exists("pv20.ini"));
}

#if defined(Q_OS_UNIX)
TEST_F(EventsTest, ATerminationRequestClosesTheWindowAndSavesTheList) {
    start();
    s.screen.todaysList.addItem("special\xB0 candles");
    QSignalSpy ended(window.get(), &MainWindow::programEnded);
    // This has to come before the raise: by default SIGTERM ends the process, and the test run
    // with it.
    closeOnTerminationRequest(*window);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // raise() returning 0 says only that the signal was delivered. The closing is waited for while
    // events run, for up to 2000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 2000));
    EXPECT_EQ(h.folder.read("My Shopping List.pvl"), "special\xB0 candles\r\n");
}
#endif

TEST_F(EventsTest, ALongListFollowsAWalkThroughEveryEntry) {
    start();
    std::vector<std::string> many;
    // Counting from 100000 gives each name six digits, 100000 to 109999, so the order of the texts
    // is also the order of the numbers.
    for (int i = 0; i < 10000; ++i) many.push_back("entry " + std::to_string(100000 + i));
    window->handle([&] { s.screen.todaysList.addItems(many); });
    ListView* today = view(s.screen.todaysList);
    ASSERT_EQ(today->model()->rowCount(), 10000);
    // The walk runs as one handled action of 10000 steps, after which the view must stand on the
    // last row, 9999.
    window->handle([&] {
        for (int i = 0; i < s.screen.todaysList.count(); ++i)
            s.screen.todaysList.setCurrentIndex(i);
    });
    EXPECT_EQ(today->currentIndex().row(), 9999);
    // The current entry is scrolled into view.
    EXPECT_TRUE(today->viewport()->rect().intersects(today->visualRect(today->currentIndex())));
}

// What Qt's model checker finds wrong, as it reports it in its warning mode.
std::vector<std::string> modelFaults;

// A Qt message handler is a plain function pointer and can capture nothing, so it stores what it
// finds in modelFaults. Messages of other categories are dropped while it is installed.
void recordModelFaults(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The category may be null, and building a std::string from a null pointer is undefined, so
    // the pointer is tested before the comparison.
    if (type >= QtWarningMsg && context.category && std::string(context.category) == "qt.modeltest")
        modelFaults.push_back(message.toStdString());
}

TEST(ListModelTest, FollowsInsertionsRemovalsAndResetsOfAHugeList) {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.modeltest.debug=false"));
    modelFaults.clear();
    // The previous handler is kept so that it can be put back at the end. Otherwise later tests
    // would lose their Qt messages to this one.
    const QtMessageHandler previous = qInstallMessageHandler(recordModelFaults);
    ListBox box("TmpList", true, true);
    std::vector<std::string> many;
    for (int i = 0; i < 100000; ++i) many.push_back("item " + std::to_string(i));
    box.addItems(many);
    // The model is made when the box already holds 100000 items, so it must take its first row
    // count from the box and not from insertions it was told of.
    ListBoxModel model(box, nullptr, nullptr);
    // Passes each kind of change on to the matching call of the model. Without this link the model
    // would not hear of changes made on the box, and the view's rows would drift from the list's.
    box.setObserver([&model](Change c, int i) {
        if (c == Change::Inserted)
            model.inserted(i);
        if (c == Change::Removed)
            model.removed(i);
        if (c == Change::Entry)
            model.entryChanged(i);
        if (c == Change::Reset)
            model.reset();
    });
    // The tester listens to the model's signals from here on and checks each change as it happens.
    // In Warning mode it reports a fault as a message, which the handler above collects, and the
    // test goes on.
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.rowCount(), 100000);
    // "aaa first" sorts ahead of "item 0", so the insertion happens at row 0 and shifts all the
    // other rows, not just at the end.
    box.addItem("aaa first");
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("aaa first"));
    box.removeItem(5);
    box.setChecked(7, true);
    EXPECT_EQ(model.index(7, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Here the change goes the other way, from the model to the box, as when the user clicks a
    // check mark. The box must end up unchecked.
    EXPECT_TRUE(model.setData(model.index(7, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(box.checked(7));
    EXPECT_EQ(model.rowCount(), box.count());
    box.clear();
    EXPECT_EQ(model.rowCount(), 0);
    // The observer holds a reference to the model, and the model is destroyed before the box
    // because it was declared after it. Taking the observer off first leaves the box with no
    // dangling reference.
    box.setObserver({});
    qInstallMessageHandler(previous);
    EXPECT_EQ(modelFaults, std::vector<std::string>{});
}

}  // namespace
}  // namespace pv::qt::test
