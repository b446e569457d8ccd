// Filling the notes editor with a recipe's notes: whatever the notes, and however long, the
// editor hands back exactly the text it was given, the fill is no step of the user's undo and
// leaves the editor unmodified, and long notes that go in piece by piece end as one fill would
// leave them, even when the user reaches for the editor before the last piece is in.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <string>

#include "qt/notes_editor.h"
#include "qt/text_codec.h"
#include "qt/window_fixture.h"

namespace pv::qt::test {
namespace {

// About `size` bytes of notes: lines of 20 to 89 characters and CR LF, every line with a few
// Windows-1252 bytes above 0x7F (the five undefined ones among them), the last without its break.
std::string longNotes(std::size_t size) {
    std::string out;
    unsigned seed = 7;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    while (out.size() < size) {
        const std::size_t length = 20 + (next() >> 16) % 70;
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned r = (next() >> 16) % 40;
            out.push_back(r == 0 ? static_cast<char>(0x80 + (next() >> 16) % 0x80)
                                 : static_cast<char>('a' + r % 26));
        }
        out += "\r\n";
    }
    out.resize(out.size() - 2);
    return out;
}

// The editor's text as the model and the notes file take it.
std::string handedBack(const NotesEditor& e) {
    return fromQStringLines(e.text());
}

class NotesFill : public WindowTest {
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
        s.screen.recipeList.onClick.bind([this] { s.recipeCommands.onRecipeClick(); });
    }

    // Two recipes: "Pie" with `notes`, "Soup" with none; Pie selected, as the user clicks it.
    void selectPie(const std::string& notes) {
        h.folder.write("Pie.rcp", "");
        h.folder.write("Pie.txt", notes);
        h.folder.write("Soup.rcp", "");
        window->handle([this] { s.screen.recipeList.setPath(s.place.dataFolder); });
        settle();
        click(list, rowOf(list, "Pie.rcp"));
        changes = 0;
    }
    // Lets the editor put the rest of the notes in as the idle program does.
    void fillToTheEnd() {
        QElapsedTimer waited;
        waited.start();
        while (editor->filling() && waited.elapsed() < 10'000) {
            editor->viewport()->update();
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(editor->filling());
    }
    // The program sets the editor's text as loading notes does, no event handled after it.
    void setByProgram(const std::string& text) {
        window->handle([&] { s.screen.notesEditor.setText(text); });
    }
    void key(QWidget* to, int k, Qt::KeyboardModifiers m = {}, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, k, m, text);
        QApplication::sendEvent(to, &release);
    }
    // The document a single fill of `notes` gives, as the editor without pieces had it.
    void expectAsOneFill(const std::string& notes) {
        QPlainTextEdit rebuilt;
        rebuilt.setPlainText(toQStringLines(notes));
        const QTextDocument& got = *editor->document();
        ASSERT_EQ(got.blockCount(), rebuilt.document()->blockCount());
        EXPECT_TRUE(got.toRawText() == rebuilt.document()->toRawText());
        EXPECT_EQ(got.lastBlock().text(), rebuilt.document()->lastBlock().text());
    }
    void expectUntouched(const std::string& notes) {
        EXPECT_EQ(handedBack(*editor), notes);
        EXPECT_EQ(s.screen.notesEditor.text(), notes);
        EXPECT_FALSE(editor->document()->isUndoAvailable());
        EXPECT_FALSE(editor->document()->isModified());
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(s.recipes.notesChanged);
    }

    NotesEditor* editor = nullptr;
    ListView* list = nullptr;
    int changes = 0;
};

struct Notes {
    const char* name;
    std::string bytes;
};
void PrintTo(const Notes& n, std::ostream* os) {
    *os << n.name;
}

class NotesFillTable : public NotesFill, public ::testing::WithParamInterface<Notes> {};

TEST_P(NotesFillTable, TheTextHandedBackIsTheTextFilledPlusTheUsersTyping) {
    const std::string& notes = GetParam().bytes;
    selectPie(notes);
    // Whole from the first frame on, whether or not all of it is in the document yet.
    expectUntouched(notes);
    fillToTheEnd();
    expectUntouched(notes);
    expectAsOneFill(notes);

    editor->setFocus();
    key(editor, Qt::Key_Home, Qt::ControlModifier);
    key(editor, Qt::Key_X, {}, QStringLiteral("x"));
    EXPECT_EQ(s.screen.notesEditor.text(), "x" + notes);
    EXPECT_TRUE(s.recipes.notesChanged);
    // The typing is the only step to take back.
    editor->undo();
    EXPECT_EQ(s.screen.notesEditor.text(), notes);
    EXPECT_FALSE(editor->document()->isUndoAvailable());
    editor->redo();

    // Leaving the recipe saves its notes, with the line end every save adds.
    click(list, rowOf(list, "Soup.rcp"));
    EXPECT_EQ(h.folder.read("Pie.txt"), "x" + notes + "\r\n");
}

// Many short lines: pieces are cut by their number of lines rather than their length.
std::string shortLines() {
    std::string s;
    for (int i = 0; i < 30'000; ++i) s += i % 3 == 0 ? "\r\n" : "a\r\n";
    return s + "end";
}

std::string everyHighByte() {
    std::string s =
        "Cr\xE8me fra\xEE"
        "che \x80 5\r\n";
    for (int b = 0x80; b <= 0xFF; ++b) s.push_back(static_cast<char>(b));
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NotesFillTable,
    ::testing::Values(Notes{"Empty", ""}, Notes{"OneLine", "Bake at 180."},
                      Notes{"CrLfLines", "Flour\r\n\r\nEggs\r\nMilk\r\n"},
                      Notes{"NoFinalLineBreak", "Flour\r\nEggs\r\nMilk"},
                      Notes{"Windows1252", everyHighByte()}, Notes{"ShortLines", shortLines()},
                      Notes{"OneMegabyte", longNotes(1'000'000)},
                      Notes{"OneMegabyteEndingInALineBreak", longNotes(1'000'000) + "\r\n"}),
    [](const ::testing::TestParamInfo<Notes>& i) { return std::string(i.param.name); });

// Whatever the user does to the editor before the last piece is in puts the rest in first, so
// it works on the whole text.
TEST_F(NotesFill, WhatTheUserDoesWhileFillingFindsTheWholeText) {
    const std::string notes = longNotes(1'000'000);
    selectPie("");
    editor->setFocus();

    setByProgram(notes);
    ASSERT_TRUE(editor->filling());
    EXPECT_EQ(handedBack(*editor), notes);
    // Ctrl+End goes to the end of the notes, not to the end of the part filled so far.
    key(editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(editor->filling());
    EXPECT_EQ(editor->textCursor().position(), editor->document()->characterCount() - 1);
    EXPECT_EQ(editor->textCursor().block(), editor->document()->lastBlock());
    key(editor, Qt::Key_Y, {}, QStringLiteral("y"));
    EXPECT_EQ(s.screen.notesEditor.text(), notes + "y");
    editor->undo();
    EXPECT_EQ(s.screen.notesEditor.text(), notes);
    EXPECT_FALSE(editor->document()->isUndoAvailable());

    // The wheel over the text and a press on the scroll bar fill the rest too.
    setByProgram(notes + "\r\nmore");
    ASSERT_TRUE(editor->filling());
    const QPoint middle = editor->viewport()->rect().center();
    QWheelEvent wheel(middle, editor->viewport()->mapToGlobal(middle), {}, QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor->viewport(), &wheel);
    EXPECT_FALSE(editor->filling());
    expectAsOneFill(notes + "\r\nmore");
    EXPECT_GT(editor->verticalScrollBar()->value(), 0);

    setByProgram(notes);
    ASSERT_TRUE(editor->filling());
    QScrollBar* bar = editor->verticalScrollBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
    EXPECT_FALSE(editor->filling());
    expectAsOneFill(notes);
    EXPECT_FALSE(editor->document()->isUndoAvailable());
    EXPECT_FALSE(editor->document()->isModified());
}

// Notes set while the last ones are still going in replace them whole: nothing of the old rest
// follows the new text.
TEST_F(NotesFill, NewNotesWhileFillingReplaceTheOldRest) {
    selectPie("");
    setByProgram(longNotes(1'000'000));
    ASSERT_TRUE(editor->filling());
    setByProgram("Short\r\nnotes");
    EXPECT_FALSE(editor->filling());
    fillToTheEnd();
    expectAsOneFill("Short\r\nnotes");
    EXPECT_EQ(handedBack(*editor), "Short\r\nnotes");
}

}  // namespace
}  // namespace pv::qt::test
