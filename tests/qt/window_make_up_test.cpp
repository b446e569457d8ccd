// The main window shows every control, menu item and toolbar button of its design.

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "qt/icons.h"
#include "qt/status_panel.h"
#include "qt/text_codec.h"
#include "qt/twips.h"
#include "support/window_design.h"
#include "ui/layout.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

using MakeUpTest = WindowTest;

// Finds the text a widget shows by trying each class in turn, since qobject_cast gives null for a
// widget of another kind. Tool buttons, list views and plain frames match none of them and give an
// empty string, which is what the table below expects for them.
QString textOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

TEST_F(MakeUpTest, EveryControlWithItsKindTextToolTipAndState) {
    start();
    // One expected widget state, tied to the Control it belongs to. The model is held by
    // reference, so the enabled and bold checks read the control itself and need no columns of
    // their own.
    struct Row {
        const Control& model;
        const char* kind;  // the Qt class the widget is or derives from
        const char* text;
        const char* toolTip;
        bool hidden;  // hidden by itself (children of a hidden frame are not)
    };
    // The states are those right after start(): the item view is showing, and the edit box, recipe
    // panel and notes editor wait hidden.
    const Row rows[] = {
        {s.screen.notesEditor, "QPlainTextEdit", "",
         "Type recipe instructions here (right-click to cut & paste)", true},
        {s.screen.editItemBox, "QGroupBox", "Edit Item", "", true},
        {s.screen.deleteItemButton, "QPushButton", "Delete", "Delete this item", false},
        {s.screen.changeNameButton, "QPushButton", "Change Name", "Change the name of this item",
         false},
        {s.screen.editItemName, "QLineEdit", "Text1", "", false},
        {s.screen.editItemCancelButton, "QPushButton", "Cancel", "Quit with no changes", false},
        {s.screen.editItemHint, "QLabel",
         "Double-click the category (on the list below) where you want this item to appear...", "",
         false},
        {s.screen.recipePanel, "QFrame", "", "", true},
        {s.screen.deleteRecipeButton, "QToolButton", "", "Delete recipe", false},
        {s.screen.getIngredientsButton, "QToolButton", "",
         "Paste the ingredients for this recipe to your shopping list", false},
        {s.screen.saveIngredientsButton, "QToolButton", "",
         "Save your shopping list as ingredients for this recipe", false},
        {s.screen.newRecipeButton, "QToolButton", "", "Start a new recipe", false},
        {s.screen.recipeList, "QListView", "", "Right-click to rename", false},
        {s.screen.recipeListLabel, "QLabel", "Available Recipes", "", false},
        {s.screen.categoryEdit, "QLineEdit", "", "category edit box", true},
        {s.screen.categoryList, "QListView", "", "Click a category to display the line items",
         false},
        {s.screen.todaysEdit, "QLineEdit", "", "today's list edit box", true},
        {s.screen.itemEdit, "QLineEdit", "", "line item edit box", true},
        {s.screen.todaysList, "QListView", "",
         "Right-click to modify item, DEL to remove, check if special", false},
        {s.screen.itemList, "QListView", "", "Double-click to add to list, right-click to edit",
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.model.name());
        QWidget* w = widget(r.model);
        ASSERT_NE(w, nullptr);
        // inherits() accepts the class itself or a class derived from it, so the program's own
        // ListView passes as a "QListView".
        EXPECT_TRUE(w->inherits(r.kind)) << w->metaObject()->className();
        EXPECT_EQ(textOf(w), QString::fromUtf8(r.text));
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(r.toolTip));
        // isHidden() tells of the widget's own state. isVisible() would be false for the buttons
        // inside the hidden edit box too, and could not tell them from a widget hidden by itself.
        EXPECT_EQ(w->isHidden(), r.hidden);
        // The widget says what its model says.
        EXPECT_EQ(w->isEnabled(), r.model.enabled());
        EXPECT_EQ(w->font().bold(), r.model.bold());
    }
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Provendle! 2.0"));

    // The item box's name field: centred, borderless, read-only, 30 characters, title-bar colours.
    auto* moveEd = qobject_cast<QLineEdit*>(widget(s.screen.editItemName));
    EXPECT_TRUE(moveEd->isReadOnly());
    EXPECT_FALSE(moveEd->hasFrame());
    EXPECT_EQ(moveEd->maxLength(), 30);
    // The alignment also carries a vertical part, so it is masked before the comparison. Comparing
    // the whole value would fail on a field that is centred both ways.
    EXPECT_EQ(moveEd->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(moveEd->palette().color(QPalette::Base),
              moveEd->palette().color(QPalette::Highlight));
    EXPECT_TRUE(qobject_cast<QLabel*>(widget(s.screen.editItemHint))->wordWrap());
    EXPECT_EQ(
        qobject_cast<QLabel*>(widget(s.screen.recipeListLabel))->alignment() & Qt::AlignHCenter,
        Qt::AlignHCenter);

    // Children of the frames sit inside them.
    EXPECT_EQ(widget(s.screen.deleteItemButton)->parentWidget(), widget(s.screen.editItemBox));
    EXPECT_EQ(widget(s.screen.recipeList)->parentWidget(), widget(s.screen.recipePanel));
    for (const Control* c : {&s.screen.deleteRecipeButton, &s.screen.getIngredientsButton,
                             &s.screen.saveIngredientsButton, &s.screen.newRecipeButton})
        EXPECT_FALSE(qobject_cast<QToolButton*>(widget(*c))->icon().isNull()) << c->name();

    // The status bar: two panels, the second one taking the rest of the width.
    QLabel* cat = window->statusPanel("sb_cat");
    QLabel* today = window->statusPanel("sb_today");
    // The panels are used through these pointers right below, so a missing one has to stop the
    // test here.
    ASSERT_TRUE(cat && today);
    EXPECT_EQ(cat->text(), QStringLiteral("(No Recipe Selected)"));
    EXPECT_EQ(today->text(), QStringLiteral("0 Items listed for: My Shopping List"));
    EXPECT_GT(today->width(), cat->width());
    // right() is the last column inside the rectangle, so adding 1 gives the edge, and 2 pixels
    // are left free beside it. A panel at x 100 with width 198 has right 297, and 297 + 2 + 1 is a
    // bar width of 300.
    EXPECT_EQ(today->geometry().right() + 2 + 1, today->parentWidget()->width());
}

// A status text wider than its panel ends in an ellipsis instead of being cut mid-letter; the
// panel's text stays whole.
TEST_F(MakeUpTest, AStatusTextTooWideForItsPanelEndsInAnEllipsis) {
    start();
    // shownText() belongs to StatusPanel and not to QLabel, so the label is cast to its real
    // class, and a null result stops the test.
    auto* today = dynamic_cast<StatusPanel*>(window->statusPanel("sb_today"));
    ASSERT_TRUE(today);
    // The default text fits, so shown and full text agree. This makes sure that the difference
    // found later comes from the longer text.
    EXPECT_EQ(today->shownText(), today->text());
    // The \xb7 is a single byte and not UTF-8, so the expected text goes through toQString() as
    // well. The 40 letters at the end make the text too wide for the panel.
    const std::string longer =
        "0 Items listed for: My Shopping List \xb7 Shared with Shopping \xb7 up to date" +
        std::string(40, 'x');
    s.screen.statusBar.setPanelText("sb_today", longer);
    settle();
    EXPECT_EQ(today->text(), toQString(longer));
    const QString shown = today->shownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The shortened text is measured in the panel's own font against the space inside its margins,
    // with the ellipsis counted in.
    EXPECT_LE(today->fontMetrics().horizontalAdvance(shown), today->contentsRect().width());
}

TEST_F(MakeUpTest, ColoursFollowTheModels) {
    start();
    const QColor white(255, 255, 255), blue(0, 0, 255), black(0, 0, 0), lightCyan(192, 255, 255);
    // Base is the palette's background for lists and text fields and Text the colour written on
    // it. Labels and group boxes take WindowText, which is why the checks below use different
    // roles.
    for (const Control* c : {&s.screen.categoryList, &s.screen.itemList, &s.screen.todaysList})
        EXPECT_EQ(widget(*c)->palette().color(QPalette::Base), white) << c->name();
    EXPECT_EQ(widget(s.screen.todaysList)->palette().color(QPalette::Text), black);
    EXPECT_EQ(widget(s.screen.notesEditor)->palette().color(QPalette::Base), lightCyan);
    EXPECT_EQ(widget(s.screen.recipeList)->palette().color(QPalette::Base), lightCyan);
    EXPECT_EQ(widget(s.screen.editItemHint)->palette().color(QPalette::WindowText), blue);
    EXPECT_EQ(widget(s.screen.recipeListLabel)->palette().color(QPalette::WindowText), blue);
    EXPECT_EQ(widget(s.screen.editItemBox)->palette().color(QPalette::WindowText), blue);
    // The window's own text is blue on the system's colour; the status bar keeps the system's.
    EXPECT_EQ(window->clientArea()->palette().color(QPalette::WindowText), blue);
    // The window's blue would pass down to its children, so the panel is compared with the
    // application's palette and not with a fixed colour.
    EXPECT_EQ(window->statusPanel("sb_today")->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
}

TEST_F(MakeUpTest, MenusWithCaptionsShortcutsChecksAndStates) {
    start();
    // After the first start in an empty folder.
    const auto& menus = pv::test::menuDesign();
    const QList<QAction*> titles = window->menuBar()->actions();
    // The two sides are walked by index below, so their sizes must match first. The same check is
    // made again for each menu.
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(menus.size()));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        QMenu* menu = titles[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        // The first design row of each menu describes its title. Putting the title's action in
        // front of the menu's entries lines the two up: index 0 is the title and index 1 the first
        // entry.
        std::vector<QAction*> actions{titles[static_cast<qsizetype>(m)]};
        for (QAction* a : menu->actions()) actions.push_back(a);
        ASSERT_EQ(actions.size(), menus[m].size()) << menus[m][0].name;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const pv::test::MenuRow& r = menus[m][i];
            QAction* a = actions[i];
            SCOPED_TRACE(r.name);
            EXPECT_EQ(a->objectName(), QString::fromUtf8(r.name));
            // A caption of "-" marks a separator, for which the text is not compared. The name and
            // the states below still are.
            if (std::string(r.caption) == "-") {
                EXPECT_TRUE(a->isSeparator());
            } else {
                EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
            }
            EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(r.shortcut)));
            if (!a->shortcut().isEmpty()) {
                // A window-wide shortcut works whichever widget of the window has the focus. A
                // narrower context would make it depend on the focused widget.
                EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);
            }
            EXPECT_EQ(a->isChecked(), r.checked);
            // Qt disables what it hides.
            EXPECT_EQ(a->isEnabled(), r.enabled && r.visible);
            EXPECT_EQ(a->isVisible(), r.visible);
        }
    }
}

TEST_F(MakeUpTest, ToolbarHasSixteenPositionsWithPicturesAndTips) {
    start();
    const auto& rows = pv::test::toolbarDesign();
    const QList<QAction*> actions = window->toolBar()->actions();
    ASSERT_EQ(actions.size(), 16);
    ASSERT_EQ(rows.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const pv::test::ToolbarRow& r = rows[static_cast<std::size_t>(i)];
        QAction* a = actions[i];
        // Positions are reported from 1, so a failure at index 0 reads as position 1.
        SCOPED_TRACE(i + 1);
        // An empty key stands for a separator, which has no tip, picture or button to compare, so
        // the loop goes on to the next position.
        if (std::string(r.key).empty()) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_EQ(a->objectName(), QString::fromUtf8(r.key));
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(r.toolTip));
        EXPECT_EQ(a->isEnabled(), r.enabled);
        EXPECT_FALSE(a->icon().isNull());
        const auto& info = s.screen.toolbar.button(r.key);
        // An icon made from a file name is not null even when the file is absent, so the check
        // above proves little by itself. The picture's own path is looked up too.
        EXPECT_TRUE(QFile::exists(picturePath(info.picture))) << info.picture;
    }
    // The toolbar spans the window at its top, the status bar at the bottom; their real heights
    // are what the layout works with.
    QWidget* client = window->clientArea();
    EXPECT_EQ(window->toolBar()->geometry(),
              QRect(0, 0, client->width(), window->toolBar()->height()));
    const Resolution r = Resolution::of(*client);
    // The layout works in twips with heights taken from the real bars, so the toolbar's pixel
    // height is converted before the comparison.
    EXPECT_EQ(s.screen.toolbar.height(), r.yTwips(window->toolBar()->height()));
    EXPECT_EQ(s.screen.itemList.top(), s.screen.toolbar.height());
    // Top plus height of today's list must land exactly on the status bar's upper edge, which is
    // the form's height less the bar's, all in twips.
    EXPECT_EQ(s.screen.todaysList.top() + s.screen.todaysList.height(),
              s.screen.form.scaleHeight() - s.screen.statusBar.height());
    EXPECT_EQ(s.screen.form.scaleWidth(), r.xTwips(client->width()));
}

TEST_F(MakeUpTest, ToolTipsOffLeavesNoTipAnywhereAndOnBringsThemBack) {
    start();
    window->actionOf(s.screen.menuItem(Command::ToolTips))->trigger();
    EXPECT_FALSE(window->actionOf(s.screen.menuItem(Command::ToolTips))->isChecked());
    for (Control* c : s.screen.controls()) {
        // A control for which widget() gives null has no tip to check and is passed over.
        if (QWidget* w = widget(*c)) {
            EXPECT_TRUE(w->toolTip().isEmpty()) << c->name();
        }
    }
    for (QAction* a : window->toolBar()->actions()) {
        // QAction::toolTip() falls back on the action's text when no tip is set, so it is empty
        // only if the text offers nothing either.
        EXPECT_TRUE(a->toolTip().isEmpty()) << a->objectName().toStdString();
        // The button on the toolbar carries a tip of its own, taken from the action, and that is
        // the one the user sees. It is checked besides the action's.
        if (auto* b = window->toolBar()->widgetForAction(a)) {
            EXPECT_TRUE(b->toolTip().isEmpty());
        }
    }

    window->actionOf(s.screen.menuItem(Command::ToolTips))->trigger();
    EXPECT_TRUE(window->actionOf(s.screen.menuItem(Command::ToolTips))->isChecked());
    // One list and one toolbar button stand for the two groups checked above. Their tips must come
    // back in full, so the texts have to be kept somewhere while the tips are off.
    EXPECT_EQ(widget(s.screen.itemList)->toolTip(),
              QStringLiteral("Double-click to add to list, right-click to edit"));
    EXPECT_EQ(window->toolbarAction("Web")->toolTip(), QStringLiteral("Visit our website!"));
}

TEST_F(MakeUpTest, BoldFontsTurnsBoldOnEverywhereAndOffAgain) {
    start();
    QAction* bold = window->actionOf(s.screen.menuItem(Command::BoldFonts));
    // Bold is off at the start, so the first trigger is expected to turn it on and the second to
    // turn it off.
    for (const bool expected : {true, false}) {
        bold->trigger();
        EXPECT_EQ(bold->isChecked(), expected);
        // The element type is spelled out so that controls of unlike classes can stand in one
        // list. Some of these are hidden at the time, and their fonts must follow all the same.
        for (const Control* c : std::initializer_list<const Control*>{
                 &s.screen.categoryList, &s.screen.itemList, &s.screen.todaysList,
                 &s.screen.deleteItemButton, &s.screen.editItemHint, &s.screen.editItemName})
            EXPECT_EQ(widget(*c)->font().bold(), expected) << c->name();
        // The status panels are reached through the window and not through a Control, so they are
        // checked apart from the loop.
        EXPECT_EQ(window->statusPanel("sb_today")->font().bold(), expected);
        EXPECT_EQ(window->statusPanel("sb_cat")->font().bold(), expected);
    }
}

}  // namespace
}  // namespace pv::qt::test
