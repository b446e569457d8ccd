// The notes editor and the recipe list on their own, over the models of a window on fake
// services.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "qt/notes_editor.h"
#include "qt/recipe_list_view.h"
#include "qt/text_codec.h"
#include "support/fake_services.h"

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

class RecipeWidgets : public ::testing::Test {
  protected:
    void SetUp() override {
        s.DataFolder = h.folder.path().string() + "/";
        s.File1.setPattern("*.rcp");
        host.resize(500, 400);
        editor = new NotesEditor(s.EditorBox, &host);
        editor->setGeometry(0, 200, 500, 200);
        editor->onChange = [this] {
            ++changes;
            s.EditorBox_Change();
        };
        list = new RecipeListView(s.File1, &host);
        list->setGeometry(0, 0, 250, 190);
        s.File1.setObserver([this](Change c, int) { list->follow(c); });
        list->onClick = [this] {
            ++clicks;
            s.File1_Click();
            editor->showModel();
        };
        list->onButtonDown = [this](int button, int, int x, int y) {
            presses.push_back({button, x, y});
            s.File1_MouseDown(button, 0, x, y);
        };
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override {
        s.File1.setObserver({});
        EXPECT_EQ(h.dialogs.pending(), 0u);
    }

    void recipes(std::initializer_list<std::pair<const char*, const char*>> files) {
        for (const auto& [name, notes] : files) {
            h.folder.write(std::string(name) + ".rcp", "");
            h.folder.write(std::string(name) + ".txt", notes);
        }
        s.File1.setPath(s.DataFolder);
    }
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), button, {}, at);
    }
    QString shown() const { return editor->toPlainText(); }

    pv::test::Harness h;
    MainScreen& s = h.screen;
    QWidget host;
    NotesEditor* editor = nullptr;
    RecipeListView* list = nullptr;
    int changes = 0;
    int clicks = 0;
    struct Press {
        int button, x, y;
    };
    std::vector<Press> presses;
};

TEST_F(RecipeWidgets, TypingUpdatesTheModelAndRaisesTheChangeEachTime) {
    editor->setFocus();
    QTest::keyClicks(editor, "Boil");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "Salt");
    EXPECT_EQ(s.EditorBox.Text(), "Boil\r\nSalt");
    EXPECT_EQ(changes, 9);
    EXPECT_TRUE(s.NotesChanged);

    // A character with no Windows-1252 byte is a "?" on screen at once; the euro sign is kept.
    typeText(editor, QString::fromUtf8(" \xC5\x82\xE2\x82\xAC"));
    EXPECT_EQ(shown(), QString::fromUtf8("Boil\nSalt ?\xE2\x82\xAC"));
    EXPECT_EQ(s.EditorBox.Text(), "Boil\r\nSalt ?\x80");
}

TEST_F(RecipeWidgets, CutCopyPasteAndUndoWorkInTheEditor) {
    editor->setFocus();
    QTest::keyClicks(editor, "Leeks");
    editor->selectAll();
    editor->cut();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Leeks"));
    EXPECT_EQ(s.EditorBox.Text(), "");
    editor->undo();
    EXPECT_EQ(s.EditorBox.Text(), "Leeks");
    editor->moveCursor(QTextCursor::End);

    // Pasted text: CR LF becomes the editor's line break, what cannot be stored becomes "?".
    QApplication::clipboard()->setText(
        QString::fromUtf8("\r\nStir \xE2\x86\x92 serve\r\n\xF0\x9F\x8D\xB2"));
    const int before = changes;
    editor->paste();
    EXPECT_EQ(shown(), QStringLiteral("Leeks\nStir ? serve\n?"));
    EXPECT_EQ(s.EditorBox.Text(), "Leeks\r\nStir ? serve\r\n?");
    EXPECT_GT(changes, before);

    editor->undo();
    EXPECT_EQ(s.EditorBox.Text(), "Leeks");
    editor->selectAll();
    editor->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Leeks"));
}

TEST_F(RecipeWidgets, TheProgramsTextIsShownWithoutAChange) {
    s.EditorBox.setText("One\r\nTwo\r\n");
    editor->showModel();
    EXPECT_EQ(shown(), QStringLiteral("One\nTwo\n"));
    // A file of another program with bare line ends is shown as lines and kept as it is.
    s.EditorBox.setText("a\nb\rc");
    editor->showModel();
    EXPECT_EQ(shown(), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(s.EditorBox.Text(), "a\nb\rc");
    editor->showModel();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(s.NotesChanged);
}

TEST_F(RecipeWidgets, ClicksAndArrowKeysSelectARightPressDoesNot) {
    recipes({{"Cake", "Bake.\r\n"}, {"Soup", "Boil.\r\n"}, {"Stew", ""}});
    ASSERT_EQ(list->model()->rowCount(), 3);
    clickRow(1);
    EXPECT_EQ(s.File1.ListIndex(), 1);
    EXPECT_EQ(s.CurrentRecipeBase, "Soup");
    EXPECT_EQ(shown(), QStringLiteral("Boil.\n"));
    EXPECT_EQ(s.StatusBar1.panelText("sb_cat"), " Soup ");

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(s.CurrentRecipeBase, "Cake");
    EXPECT_EQ(shown(), QStringLiteral("Bake.\n"));
    EXPECT_EQ(clicks, 2);

    // The right button on Stew renames the selected recipe, Cake; the current entry stays.
    h.dialogs.input("");
    clickRow(2, Qt::RightButton);
    ASSERT_EQ(presses.size(), 2u);  // the left click's press, then the right one
    EXPECT_EQ(presses[1].button, 2);
    EXPECT_GT(presses[1].y, presses[0].y);
    EXPECT_EQ(h.dialogs.shown.back().defaultText, "Cake");
    EXPECT_EQ(s.File1.ListIndex(), 0);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(clicks, 2);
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
    EXPECT_FALSE(s.NotesChanged);
    EXPECT_EQ(list->currentIndex().row(), 0);

    // Back again: the saved notes, with the line end the save added.
    clickRow(1);
    EXPECT_EQ(shown(), QString::fromUtf8("Boil gently.\nCr\xC3\xA8me fra\xC3\xAE"
                                         "che\n"));
    EXPECT_EQ(h.folder.read("Cake.txt"), "Bake.\r\n");
}

TEST_F(RecipeWidgets, TheListFollowsTheModel) {
    recipes({{"Cake", ""}, {"Soup", ""}});
    s.CurrentRecipeBase = "Soup";
    h.folder.write("Apple Pie.rcp", "");
    s.refreshRecipeList();
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(fromQString(list->model()->index(0, 0).data().toString()), "Apple Pie.rcp");
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace pv::qt::test
