// Undo and Redo on today's list: every change is one step, and each step puts back the list as it
// stood, check marks and order included.

#include "list/list_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "list/list_fixture.h"
#include "platform/gestures.h"

namespace pv {
namespace {

using test::entryOf;
using test::Harness;
using test::kDeg;
using Entry = ListBox::Entry;
using Entries = std::vector<Entry>;

// Entries that both lists share at the start and at the end stay out of the step, which holds the
// run between them and the index where it begins. With "bb" put into a, b, c, d, the rows a, b in
// front and c, d behind are common, so the step is at 2, removes nothing and adds "bb".
TEST(ListChange, KeepsOnlyWhatLiesBetweenTheCommonStartAndEnd) {
    const Entries before{{"a", false}, {"b", true}, {"c", false}, {"d", false}};
    struct Case {
        const char* what;
        Entries now;
        int at;
        Entries removed;
        Entries added;
    };
    // Text and mark are compared together, so ticking "c" takes off the unchecked entry and adds
    // the checked one. In "to the top" only "d" is common, which leaves three entries on each side
    // of the step. Two equal lists share all four entries, so the empty step stands at 4.
    const Case cases[] = {
        {"insert",
         {{"a", false}, {"b", true}, {"bb", false}, {"c", false}, {"d", false}},
         2,
         {},
         {{"bb", false}}},
        {"remove", {{"a", false}, {"c", false}, {"d", false}}, 1, {{"b", true}}, {}},
        {"tick",
         {{"a", false}, {"b", true}, {"c", true}, {"d", false}},
         2,
         {{"c", false}},
         {{"c", true}}},
        {"to the top",
         {{"x", false}, {"a", false}, {"b", true}, {"d", false}},
         0,
         {{"a", false}, {"b", true}, {"c", false}},
         {{"x", false}, {"a", false}, {"b", true}}},
        {"clear", {}, 0, before, {}},
        {"same", before, 4, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ListHistory::Step step = listChange(before, c.now);
        EXPECT_EQ(step.at, c.at);
        EXPECT_EQ(step.before, c.removed);
        EXPECT_EQ(step.after, c.added);
        // The step also carries the length of the whole new list, which cannot be told from the
        // run alone.
        EXPECT_EQ(step.countAfter, static_cast<int>(c.now.size()));
    }
}

TEST(ListHistory, AListChangedBehindItsBackIsNotTouched) {
    // The second argument makes the list sorted, so "a", though added last, lands at row 0 and
    // pushes the recorded "b" down to row 1.
    ListBox list("TmpList", true, true);
    ListHistory history;
    const Entries before = list.entries();
    list.addItem("b");
    history.record("Add b", before, list.entries());
    list.addItem("a");  // not recorded
    // The step was recorded for a list of one entry with "b" at row 0. Now two entries stand there
    // and row 0 holds "a", so taking out that row would remove the wrong one. Undo answers -2 and
    // leaves the list alone.
    EXPECT_EQ(history.undo(list), -2);
    EXPECT_EQ(test::texts(list), (std::vector<std::string>{"a", "b"}));
    // After a refusal nothing is left to undo or redo, because the recorded rows no longer fit the
    // list.
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

// The pieces a change was made of give the same steps as the whole list before and after: the
// same list after each undo and redo, the same entry shown, and the same refusal once the list
// was changed behind the history's back. Entries repeat and carry marks, so that the run found
// reaches past the pieces.
TEST(ListHistory, PiecesOfAChangeUndoAsTheWholeListDoes) {
    using Piece = ListHistory::Piece;
    // Both lists are unsorted, so item k stays at row k and setChecked(k) meets the entry just
    // added. Each list becomes x, e1, e2, e3, x, e0, e1, e2, x, e4, e0, e1, with rows 0, 3, 6 and
    // 9 checked.
    ListBox byPieces("TmpList", false, true), byWhole("TmpList", false, true);
    for (int k = 0; k < 12; ++k) {
        const std::string text = k % 4 == 0 ? "x" : "e" + std::to_string(k % 5);
        for (ListBox* l : {&byPieces, &byWhole}) {
            l->addItem(text);
            l->setChecked(k, k % 3 == 0);
        }
    }
    // Each change as (list) -> pieces, made on the list it is given.
    using Change = std::function<std::vector<Piece>(ListBox&)>;
    // The text and the mark are copied into the piece before the row is removed, because
    // afterwards the list can no longer give them.
    auto removeAt = [](ListBox& l, int i) {
        Piece p{i, {{std::string(l.textAt(i)), l.checked(i)}}, {}};
        l.removeItem(i);
        return p;
    };
    // The piece takes the row that addItem reports. A new entry starts unchecked, so the mark in
    // the piece is false.
    auto addAt = [](ListBox& l, const std::string& text, int i) {
        const int row = l.addItem(text, i);
        return Piece{row, {}, {{text, false}}};
    };
    // The changes run one after another on the same lists, so each row number refers to the list
    // the previous change left. For example, "to the top" takes e2 off row 7 and puts y at 0,
    // which moves the unchecked x from row 4 to row 5, where the second change takes it off.
    const std::pair<const char*, Change> changes[] = {
        {"to the top",
         [&](ListBox& l) {
             return std::vector{removeAt(l, 7), addAt(l, "y", 0)};
         }},
        {"same text to the top",
         [&](ListBox& l) {
             return std::vector{removeAt(l, 5), addAt(l, "x", 0)};
         }},
        {"an equal one in a run", [&](ListBox& l) { return std::vector{addAt(l, "x", 4)}; }},
        {"removed", [&](ListBox& l) { return std::vector{removeAt(l, 10)}; }},
        {"put back where it was",
         [&](ListBox& l) {
             // The entry has to be read before it is taken off. Its mark is then set on both the
             // list and the added piece, so that the two pieces together describe no change at
             // all.
             const std::string text(l.textAt(3));
             const bool mark = l.checked(3);
             auto pieces = std::vector{removeAt(l, 3), addAt(l, text, 3)};
             l.setChecked(3, mark);
             pieces.back().after.front().checked = mark;
             return pieces;
         }},
        {"far apart",
         [&](ListBox& l) {
             return std::vector{removeAt(l, 0), addAt(l, "z", 9)};
         }},
    };
    ListHistory pieceHistory, wholeHistory;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The count must be the one from before the change. It is read in a statement of its own
        // because C++ does not fix the order in which call arguments are evaluated, and change()
        // alters the list.
        const int count = byPieces.count();
        pieceHistory.record(what, change(byPieces), count, byPieces);
        const Entries before = byWhole.entries();
        change(byWhole);
        wholeHistory.record(what, before, byWhole.entries());
        // Both lists have to match after each change, or the comparison of the two histories
        // further down would mean nothing.
        ASSERT_EQ(byPieces.entries(), byWhole.entries());
        ASSERT_EQ(pieceHistory.canUndo(), wholeHistory.canUndo());
    }
    // All the way back, half way forth, and back again.
    for (int round = 0; round < 3; ++round) {
        // Six changes make six steps at most, so six turns are enough to reach the start. Rounds 0
        // and 2 go back until nothing can be undone, and round 1 goes forth three steps.
        for (int k = 0; k < 6; ++k) {
            const bool back = round != 1;
            if (back ? !wholeHistory.canUndo() : k >= 3)
                break;
            // The history built from whole lists sets the expectation: the other one must return
            // the same row and leave the same entries and the same Redo state.
            const int shown = back ? wholeHistory.undo(byWhole) : wholeHistory.redo(byWhole);
            EXPECT_EQ(back ? pieceHistory.undo(byPieces) : pieceHistory.redo(byPieces), shown);
            EXPECT_EQ(byPieces.entries(), byWhole.entries());
            EXPECT_EQ(pieceHistory.canRedo(), wholeHistory.canRedo());
        }
    }
    EXPECT_FALSE(pieceHistory.canUndo());
    ASSERT_TRUE(pieceHistory.canRedo());
    // An entry added behind the history's back.
    byPieces.addItem("w");
    // The list is copied after "w" is added, to show that the refused redo leaves that entry in
    // place too.
    const Entries changed = byPieces.entries();
    EXPECT_EQ(pieceHistory.redo(byPieces), -2);
    EXPECT_EQ(byPieces.entries(), changed);
    EXPECT_FALSE(pieceHistory.canRedo());
}

// A started window with a list that holds checked and unchecked entries, one of them out of the
// sorted order and one bought, and a recipe.
class UndoTest : public testing::Test {
  protected:
    // The files must be written before load() reads them. Once loaded and modified, the list holds
    // "Top entry" at row 0, Butter checked at row 1 and Apples bought at row 2; the tests below
    // rely on these rows.
    void SetUp() override {
        h.folder.write("category.lst", test::categories({"Dairy", "Produce"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"},
                                                    {"Dairy", "Butter"},
                                                    {"Produce", "Apples"},
                                                    {"Produce", "Pears"}}));
        // The star in front of a line loads the entry as checked. The blank after \xB0 also ends
        // the hex escape, which would otherwise take in the letter B of "Butter" as another digit.
        h.folder.write("My Shopping List.pvl",
                       "zz top\r\n*Dairy\xB0 Butter\r\nProduce\xB0 Apples\r\n");
        h.folder.write("Soup.rcp", "Produce\xB0 Leeks\r\nDairy\xB0 Butter\r\nDairy\xB0 Cream\r\n");
        h.load();
        // Modified entries stand at the top, out of order.
        s.screen.todaysList.setCurrentIndex(test::indexOf(s.screen.todaysList, "zz top"));
        // The answer is queued first, because the Enter key opens the input box and reads it at
        // once.
        h.dialogs.input("Top entry");
        s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);
        s.today.setBought(test::indexOf(s.screen.todaysList, "Produce\xB0 Apples"), true);
        // A fresh history drops the steps made by the preparation above, so that each test starts
        // with nothing to undo.
        s.listCommands.startListHistory();
        catalogue = h.folder.read("std_item.lst") + h.folder.read("category.lst");
    }
    void TearDown() override {
        // Undo and Redo concern today's list only, so the catalogue files must be the same at the
        // end as they were after loading.
        EXPECT_EQ(h.folder.read("std_item.lst") + h.folder.read("category.lst"), catalogue);
        // An answer still waiting here means that a box the test expected was not opened.
        EXPECT_EQ(h.dialogs.pending(), 0u);
    }
    Harness h;
    // This reference is bound to a part of h, so h has to be declared before it.
    Program& s = h.program;
    std::string catalogue;
};

// Each case is made, undone, redone and undone again through the menu. As it ends on the list it
// started from, rows 1 and 2 mean Butter and Apples in the next case too.
TEST_F(UndoTest, EveryChangeIsOneStepBackAndForth) {
    struct Case {
        const char* caption;
        std::function<void(Harness&)> change;
    };
    const Case cases[] = {
        {"Undo Add Dairy\xB0 Milk", [](Harness& t) { test::addFromCatalogue(t, "Dairy", "Milk"); }},
        {"Undo Remove Dairy\xB0 Butter",
         [](Harness& t) {
             gesture::click(t.screen.todaysList, 1);
             gesture::pressDelete(t.screen.form, t.screen.todaysList);
         }},
        {"Undo Modify Dairy\xB0 Butter",
         [](Harness& t) {
             gesture::click(t.screen.todaysList, 1);
             t.dialogs.input("Dairy\xB0 Salted butter");
             gesture::pressEnter(t.screen.form, t.screen.todaysList);
         }},
        {"Undo Modify Produce\xB0 Apples",
         [](Harness& t) {
             gesture::click(t.screen.todaysList, 2);
             t.dialogs.input("Produce\xB0 Cox apples");
             gesture::rightClick(t.screen.todaysList);
         }},
        {"Undo Uncheck Dairy\xB0 Butter",
         [](Harness& t) { gesture::tick(t.screen.todaysList, 1, false); }},
        {"Undo Check Produce\xB0 Apples",
         [](Harness& t) { gesture::tick(t.screen.todaysList, 2, true); }},
        {"Undo Mark Bought Dairy\xB0 Butter",
         [](Harness& t) { gesture::press(t.screen.todaysList, kLeftButton, 1, kCtrlMask, 0, 0); }},
        {"Undo Unmark Bought Produce\xB0 Apples",
         [](Harness& t) {
             gesture::click(t.screen.todaysList, 2);
             gesture::choose(t.screen.menuItem(Command::MarkBought));
         }},
        {"Undo Remove Bought Entries",
         [](Harness& t) { gesture::choose(t.screen.menuItem(Command::RemoveBought)); }},
        {"Undo Add special\xB0 Candles && matches",
         [](Harness& t) {
             t.dialogs.input("Candles & matches");
             gesture::choose(t.screen.menuItem(Command::OneTimeItem));
         }},
        {"Undo Clear List",
         [](Harness& t) {
             t.dialogs.answer(Answer::Yes);
             gesture::choose(t.screen.menuItem(Command::ClearList));
         }},
        {"Undo Get Ingredient List",
         [](Harness& t) {
             // The recipe has Leeks, Butter and Cream. Butter is already on the list, so the
             // change adds the other two, and one undo must take both off.
             t.program.recipes.setCurrent("Soup");
             t.program.viewCommands.showRecipeCollection();
             t.dialogs.answer(Answer::Yes);
             gesture::choose(t.screen.menuItem(Command::GetIngredientList));
             // The item lists are shown again so that the view is back before Undo is chosen.
             t.program.viewCommands.showItemLists();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const Entries before = s.screen.todaysList.entries();
        const std::string status = test::statusText(h);
        c.change(h);
        const Entries after = s.screen.todaysList.entries();
        // A case that changed nothing would pass the comparisons below without testing anything,
        // so it stops here.
        ASSERT_NE(after, before);
        ASSERT_TRUE(s.screen.menuItem(Command::Undo).enabled());
        EXPECT_EQ(s.screen.menuItem(Command::Undo).caption(), c.caption);
        EXPECT_FALSE(s.screen.menuItem(Command::Redo).enabled());

        gesture::choose(s.screen.menuItem(Command::Undo));
        EXPECT_EQ(s.screen.todaysList.entries(), before);
        EXPECT_EQ(test::statusText(h), status);
        EXPECT_FALSE(s.screen.menuItem(Command::Undo).enabled());
        EXPECT_EQ(s.screen.menuItem(Command::Undo).caption(), "Undo");
        // Adding 4 skips the word "Undo" and keeps the blank after it: "Undo Clear List" gives
        // "Redo" and " Clear List".
        EXPECT_EQ(s.screen.menuItem(Command::Redo).caption(),
                  std::string("Redo") + (c.caption + 4));

        gesture::choose(s.screen.menuItem(Command::Redo));
        EXPECT_EQ(s.screen.todaysList.entries(), after);
        EXPECT_EQ(s.screen.menuItem(Command::Undo).caption(), c.caption);
        gesture::choose(s.screen.menuItem(Command::Undo));
        EXPECT_EQ(s.screen.todaysList.entries(), before);
        // The last undo leaves a step that could be redone; a new history keeps it out of the next
        // case.
        s.listCommands.startListHistory();
    }
}

TEST_F(UndoTest, StepsGoBackOneByOneToTheListAsLoaded) {
    const Entries loaded = s.screen.todaysList.entries();
    // The states hold the loaded list and the list after each real change. There are five of them,
    // so four undos lead back to the start.
    std::vector<Entries> states{loaded};
    test::addFromCatalogue(h, "Produce", "Pears");
    states.push_back(s.screen.todaysList.entries());
    gesture::tick(s.screen.todaysList, 0, true);
    states.push_back(s.screen.todaysList.entries());
    h.dialogs.answer(Answer::Yes);
    s.listCommands.clearList();
    states.push_back(s.screen.todaysList.entries());
    // A step that changes nothing is no step.
    h.dialogs.answer(Answer::No);
    s.listCommands.clearList();
    test::addFromCatalogue(h, "Dairy", "Milk");
    // Milk is already there the second time, so both adds together count as one state and one
    // step.
    test::addFromCatalogue(h, "Dairy", "Milk");
    states.push_back(s.screen.todaysList.entries());

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        gesture::choose(s.screen.menuItem(Command::Undo));
        EXPECT_EQ(s.screen.todaysList.entries(), states[i - 1]) << i;
    }
    EXPECT_FALSE(s.screen.menuItem(Command::Undo).enabled());
    // Choosing the disabled command must leave the list as loaded.
    gesture::choose(s.screen.menuItem(Command::Undo));
    EXPECT_EQ(s.screen.todaysList.entries(), loaded);
    for (std::size_t i = 1; i < states.size(); ++i) {
        gesture::choose(s.screen.menuItem(Command::Redo));
        EXPECT_EQ(s.screen.todaysList.entries(), states[i]) << i;
    }
    // A new change after an undo ends what could be redone.
    gesture::choose(s.screen.menuItem(Command::Undo));
    test::addFromCatalogue(h, "Produce", "Apples");
    EXPECT_FALSE(s.screen.menuItem(Command::Redo).enabled());
}

TEST_F(UndoTest, UndoneClearListIsSavedAsUsualAndAnotherListStartsAfresh) {
    h.dialogs.answer(Answer::Yes);
    s.listCommands.clearList();
    // Clearing deletes the list's file as well, so the undone list exists only in the window until
    // it is saved again.
    EXPECT_FALSE(h.folder.exists("My Shopping List.pvl"));
    gesture::choose(s.screen.menuItem(Command::Undo));
    EXPECT_EQ(test::statusText(h), "3 Items listed for: My Shopping List");
    // The entry put back is current, as the one the user looks for.
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 0);

    h.folder.write("Other.pvl", "Dairy\xB0 Milk\r\n");
    h.dialogs.openFileAnswer(h.folder.file("Other.pvl"));
    s.listCommands.selectList();
    // Opening another list saves the one being left, which brings the deleted file back. Butter
    // keeps its star, while Apples, marked bought, is written as a plain line.
    EXPECT_EQ(h.folder.read("My Shopping List.pvl"),
              "Top entry\r\n*Dairy\xB0 Butter\r\nProduce\xB0 Apples\r\n");
    EXPECT_FALSE(s.screen.menuItem(Command::Undo).enabled());
    EXPECT_FALSE(s.screen.menuItem(Command::Redo).enabled());
    EXPECT_EQ(s.screen.menuItem(Command::Undo).caption(), "Undo");
}

// The caption names the entry as it was before the change, so the long text must be on the list
// first. Enter leaves it current at the top, and the second Enter then modifies it. Of its 62
// characters the menu shows 38 and three dots.
TEST_F(UndoTest, LongEntriesAreCutInTheMenu) {
    gesture::click(s.screen.todaysList, 0);
    h.dialogs.input(std::string(62, 'x'));
    gesture::pressEnter(s.screen.form, s.screen.todaysList);
    h.dialogs.input("short");
    gesture::pressEnter(s.screen.form, s.screen.todaysList);
    EXPECT_EQ(s.screen.menuItem(Command::Undo).caption(),
              "Undo Modify " + std::string(38, 'x') + "...");
}

}  // namespace
}  // namespace pv
