// The notes editor and the recipe list in the recipe view of the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "qt/notes_editor.h"
#include "qt/text_codec.h"
#include "qt/window_fixture.h"

namespace pv::qt::test {
namespace {

// Typing as a keyboard of any language delivers it: a key event carrying the character, which
// QTest's own typing cannot do outside ASCII.
void typeText(QWidget* w, const QString& text) {
    for (const char32_t cp : text.toUcs4()) {
        const QString one = QString::fromUcs4(&cp, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &release);
    }
}

// The recipe view of a started window: its notes editor and recipe list, with the events of both
// counted on their way to the handlers.
class RecipeWidgets : public WindowTest {
  protected:
    void SetUp() override {
        start();
        window->handle([this] { s.viewCommands.showRecipeCollection(); });
        settle();
        editor = qobject_cast<NotesEditor*>(widget(s.screen.notesEditor));
        list = view(s.screen.recipeList);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(list, nullptr);
        s.screen.notesEditor.onChange.bind([this] {
            ++changes;
            s.recipeCommands.onNotesChange();
        });
        s.screen.recipeList.onClick.bind([this] {
            ++clicks;
            s.recipeCommands.onRecipeClick();
        });
        s.screen.recipeList.onMouseDown.bind([this](int button, int, int x, int y) {
            presses.push_back({button, x, y});
            s.recipeCommands.onRecipeMouseDown(button);
        });
        changes = 0;
    }
    void TearDown() override { EXPECT_EQ(h.dialogs.pending(), 0u); }

    void recipes(std::initializer_list<std::pair<const char*, const char*>> files) {
        for (const auto& [name, notes] : files) {
            h.folder.write(std::string(name) + ".rcp", "");
            h.folder.write(std::string(name) + ".txt", notes);
        }
        window->handle([this] { s.screen.recipeList.setPath(s.place.dataFolder); });
        settle();
    }
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) { click(list, row, button); }
    // A recipe with no notes yet, selected, so the editor takes typing; nothing counted so far.
    void selectRecipe() {
        recipes({{"Soup", ""}});
        clickRow(0);
        changes = 0;
        clicks = 0;
        presses.clear();
    }
    QString shown() const { return editor->toPlainText(); }
    // The program sets the editor's text, as loading notes does.
    void setByProgram(const std::string& text) {
        window->handle([&] {
            s.screen.notesEditor.setText(text);
            s.recipes.notesChanged = false;
        });
        settle();
    }

    NotesEditor* editor = nullptr;
    ListView* list = nullptr;
    int changes = 0;
    int clicks = 0;
    struct Press {
        int button, x, y;
    };
    std::vector<Press> presses;
};

TEST_F(RecipeWidgets, TypingUpdatesTheModelAndRaisesTheChangeEachTime) {
    selectRecipe();
    editor->setFocus();
    QTest::keyClicks(editor, "Boil");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "Salt");
    EXPECT_EQ(s.screen.notesEditor.text(), "Boil\r\nSalt");
    EXPECT_EQ(changes, 9);
    EXPECT_TRUE(s.recipes.notesChanged);

    // A character with no Windows-1252 byte is a "?" on screen at once; the euro sign is kept.
    typeText(editor, QString::fromUtf8(" \xC5\x82\xE2\x82\xAC"));
    EXPECT_EQ(shown(), QString::fromUtf8("Boil\nSalt ?\xE2\x82\xAC"));
    EXPECT_EQ(s.screen.notesEditor.text(), "Boil\r\nSalt ?\x80");
}

TEST_F(RecipeWidgets, CutCopyPasteAndUndoWorkInTheEditor) {
    selectRecipe();
    editor->setFocus();
    QTest::keyClicks(editor, "Leeks");
    editor->selectAll();
    editor->cut();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Leeks"));
    EXPECT_EQ(s.screen.notesEditor.text(), "");
    editor->undo();
    EXPECT_EQ(s.screen.notesEditor.text(), "Leeks");
    editor->moveCursor(QTextCursor::End);

    // Pasted text: CR LF becomes the editor's line break, what cannot be stored becomes "?".
    QApplication::clipboard()->setText(
        QString::fromUtf8("\r\nStir \xE2\x86\x92 serve\r\n\xF0\x9F\x8D\xB2"));
    const int before = changes;
    editor->paste();
    EXPECT_EQ(shown(), QStringLiteral("Leeks\nStir ? serve\n?"));
    EXPECT_EQ(s.screen.notesEditor.text(), "Leeks\r\nStir ? serve\r\n?");
    EXPECT_GT(changes, before);

    editor->undo();
    EXPECT_EQ(s.screen.notesEditor.text(), "Leeks");
    editor->selectAll();
    editor->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Leeks"));
}

TEST_F(RecipeWidgets, TheProgramsTextIsShownWithoutAChange) {
    setByProgram("One\r\nTwo\r\n");
    EXPECT_EQ(shown(), QStringLiteral("One\nTwo\n"));
    const int byProgram = changes;
    // A file of another program with bare line ends is shown as lines and kept as it is.
    setByProgram("a\nb\rc");
    EXPECT_EQ(shown(), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(s.screen.notesEditor.text(), "a\nb\rc");
    window->handle([] {});
    settle();
    // Showing the program's text raises nothing beyond the change of the text itself.
    EXPECT_EQ(changes, byProgram + 1);
    EXPECT_FALSE(s.recipes.notesChanged);
}

TEST_F(RecipeWidgets, ClicksArrowKeysAndARightPressSelect) {
    recipes({{"Cake", "Bake.\r\n"}, {"Soup", "Boil.\r\n"}, {"Stew", ""}});
    ASSERT_EQ(list->model()->rowCount(), 3);
    clickRow(1);
    EXPECT_EQ(s.screen.recipeList.currentIndex(), 1);
    EXPECT_EQ(s.recipes.current(), "Soup");
    EXPECT_EQ(shown(), QStringLiteral("Boil.\n"));
    EXPECT_EQ(s.screen.statusBar.panelText("sb_cat"), " Soup ");

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(s.recipes.current(), "Cake");
    EXPECT_EQ(shown(), QStringLiteral("Bake.\n"));
    EXPECT_EQ(clicks, 2);

    // The right button on Stew selects Stew, then renames it.
    h.dialogs.input("");
    clickRow(2, Qt::RightButton);
    settle();
    ASSERT_EQ(presses.size(), 2u);  // the left click's press, then the right one
    EXPECT_EQ(presses[1].button, 2);
    EXPECT_GT(presses[1].y, presses[0].y);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(s.recipes.current(), "Stew");
    EXPECT_EQ(h.dialogs.shown.back().defaultText, "Stew");
    EXPECT_EQ(s.screen.recipeList.currentIndex(), 2);
    EXPECT_EQ(list->currentIndex().row(), 2);

    // Below the last recipe the right button selects nothing and renames the selected one.
    h.dialogs.input("");
    QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                      QPoint(5, list->viewport()->height() - 3));
    settle();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(h.dialogs.shown.back().defaultText, "Stew");
}

TEST_F(RecipeWidgets, TypingThenClickingAnotherRecipeWritesTheFirstOnesNotes) {
    recipes({{"Cake", "Bake.\r\n"}, {"Soup", ""}});
    clickRow(1);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "Boil gently.");
    QTest::keyClick(editor, Qt::Key_Return);
    typeText(editor, QString::fromUtf8("Cr\xC3\xA8me fra\xC3\xAE"
                                       "che"));
    EXPECT_FALSE(h.folder.read("Soup.txt").size());

    clickRow(0);
    EXPECT_EQ(h.folder.read("Soup.txt"),
              "Boil gently.\r\nCr\xE8me fra\xEE"
              "che\r\n");
    EXPECT_EQ(shown(), QStringLiteral("Bake.\n"));
    EXPECT_FALSE(s.recipes.notesChanged);
    EXPECT_EQ(list->currentIndex().row(), 0);

    // Back again: the saved notes, with the line end the save added.
    clickRow(1);
    EXPECT_EQ(shown(), QString::fromUtf8("Boil gently.\nCr\xC3\xA8me fra\xC3\xAE"
                                         "che\n"));
    EXPECT_EQ(h.folder.read("Cake.txt"), "Bake.\r\n");
}

TEST_F(RecipeWidgets, EveryByteTheUserDidNotTouchIsSavedAsItWas) {
    // Every byte from the space up, the tab and CR LF; among them the no-break space 0xA0, which
    // Qt's plain text makes a space, and 0xAD, the soft hyphen.
    std::string notes = "100\xA0g\tflour\r\n";
    for (int b = 0x20; b <= 0xFF; ++b) notes.push_back(static_cast<char>(b));
    notes += "\r\n";
    recipes({{"Cake", ""}, {"Soup", ""}});
    h.folder.write("Soup.txt", notes);
    clickRow(1);
    editor->setFocus();
    editor->moveCursor(QTextCursor::Start);
    QTest::keyClicks(editor, "2x ");
    EXPECT_EQ(s.screen.notesEditor.text(), "2x " + notes);

    // The save ends the notes with a line end of its own, as every save does.
    clickRow(0);
    EXPECT_EQ(h.folder.read("Soup.txt"), "2x " + notes + "\r\n");
}

TEST_F(RecipeWidgets, TheListFollowsTheModel) {
    recipes({{"Cake", ""}, {"Soup", ""}});
    h.folder.write("Apple Pie.rcp", "");
    window->handle([this] {
        s.recipes.setCurrent("Soup");
        s.recipeCommands.refreshRecipeList();
    });
    settle();
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(fromQString(list->model()->index(0, 0).data().toString()), "Apple Pie.rcp");
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace pv::qt::test
