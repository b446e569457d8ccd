/*
 * Runs today's list in a started program, with a fake folder and fake dialogs around it. Input
 * goes through the list commands or through clicks on the catalogue, and the results are read from
 * the list box, its current row, the edit boxes, the status panel and the record of dialogs shown.
 * Dialog answers have to be queued before the call that opens the box. Several tests first write
 * "stale" into the status panel, so that a refresh, or the lack of one, can be seen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "list/list_fixture.h"
#include "support/list_texts.h"

namespace pv {
namespace {

using test::addFromCatalogue;
using test::clickCategory;
using test::clickItem;
using test::entryOf;
using test::Harness;
using test::kDeg;
using test::statusText;
using test::texts;
using Entry = ListBox::Entry;

// A window started on a small catalogue.
class TodaysList : public ::testing::Test {
  protected:
    // The catalogue must be written before load() reads it. Milk stands under two categories and
    // one category name begins with blanks, which the tests on duplicates and trimming need. No
    // list file is written, so today's list starts empty.
    void SetUp() override {
        h.folder.write("category.lst", test::categories({"Dairy", "Produce", "  Spaced"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"},
                                                    {"Dairy", "Butter"},
                                                    {"Produce", "Milk"},
                                                    {"Produce", "apples"},
                                                    {"  Spaced", "Tea"}}));
        h.load();
    }
    // Entries go straight into the box, past the commands, so the status panel is not refreshed.
    // The mark is set on the returned row, because sorting may put the entry anywhere.
    void fill(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) {
            const int at = s.screen.todaysList.addItem(e.text);
            s.screen.todaysList.setChecked(at, e.checked);
        }
    }
    // The program is a part of the harness, so h must be declared before the reference to it.
    Harness h;
    Program& s = h.program;
};

TEST_F(TodaysList, AddingALineItemMakesTheEntryCurrentAndCountsIt) {
    clickCategory(h, "Dairy");
    clickItem(h, "Milk");
    // A single click only selects: the item appears in its edit box, padded to 30 characters, and
    // in the selection, and today's list is still untouched.
    EXPECT_EQ(s.screen.itemEdit.text(), fixedField("Milk", 30));
    EXPECT_EQ(s.selection.item, ItemRecord::of("Dairy", "Milk"));
    // The box gets a text first, so that finding it empty at the end shows that adding cleared it.
    s.screen.todaysEdit.setText("something");
    s.listCommands.onItemDoubleClick();

    ASSERT_EQ(s.screen.todaysList.count(), 1);
    // The entry is the label, the separator, a blank and "Milk" filled up to 30 characters.
    EXPECT_EQ(s.screen.todaysList.textAt(0), "Dairy\xB0 Milk                          ");
    EXPECT_FALSE(s.screen.todaysList.checked(0));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 0);
    EXPECT_EQ(statusText(h), "1 Items listed for: My Shopping List");
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_EQ(s.screen.todaysEdit.text(), "");
}

TEST_F(TodaysList, TheCategoryLabelIsTrimmedAtBothEnds) {
    // The category is called "  Spaced" in the catalogue, but the entry must begin with "Spaced".
    // The leading blanks would otherwise sort it above the other entries.
    addFromCatalogue(h, "  Spaced", "Tea");
    ASSERT_EQ(s.screen.todaysList.count(), 1);
    EXPECT_EQ(s.screen.todaysList.textAt(0), entryOf("Spaced", "Tea"));
}

TEST_F(TodaysList, EnterInTheCatalogueAddsOtherKeysDoNot) {
    clickCategory(h, "Dairy");
    clickItem(h, "Butter");
    // The item is selected already, so only the key decides: a blank and a letter add nothing,
    // Enter adds the item.
    s.listCommands.onItemKeyPress(' ');
    s.listCommands.onItemKeyPress('a');
    EXPECT_EQ(s.screen.todaysList.count(), 0);
    s.listCommands.onItemKeyPress(kKeyEnter);
    EXPECT_EQ(texts(s.screen.todaysList), std::vector<std::string>{entryOf("Dairy", "Butter")});
}

TEST_F(TodaysList, EntriesStandInSortedOrderIgnoringCase) {
    addFromCatalogue(h, "Produce", "apples");
    addFromCatalogue(h, "Dairy", "Milk");
    addFromCatalogue(h, "Produce", "Milk");
    addFromCatalogue(h, "Dairy", "Butter");
    fill({{"dairy" + kDeg + " Cream", false}});
    // By character code "dairy" would come after "Produce", and "apples" after "Milk", since 'a'
    // is 97 and 'M' is 77. Ignoring case puts Cream between Butter and Milk, and apples before
    // Milk.
    EXPECT_EQ(texts(s.screen.todaysList),
              (std::vector<std::string>{entryOf("Dairy", "Butter"), "dairy" + kDeg + " Cream",
                                        entryOf("Dairy", "Milk"), entryOf("Produce", "apples"),
                                        entryOf("Produce", "Milk")}));
}

TEST_F(TodaysList, AddingTheSameItemTwiceKeepsOneAndMakesItCurrent) {
    addFromCatalogue(h, "Dairy", "Milk");
    addFromCatalogue(h, "Produce", "apples");
    addFromCatalogue(h, "Dairy", "Butter");
    // The mark shows below that the entry already there is kept, since a newly added one would be
    // unchecked.
    s.screen.todaysList.setChecked(1, true);  // Dairy° Milk, after Butter
    s.screen.statusBar.setPanelText("sb_today", "stale");
    addFromCatalogue(h, "Dairy", "Milk");

    EXPECT_EQ(s.screen.todaysList.count(), 3);
    // The list stands as Butter, Milk, apples, so the Milk found again is row 1. The panel and the
    // item box are refreshed although nothing was added.
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 1);
    EXPECT_TRUE(s.screen.todaysList.checked(1));
    EXPECT_EQ(statusText(h), "3 Items listed for: My Shopping List");
    EXPECT_EQ(s.screen.itemEdit.text(), "");
}

TEST_F(TodaysList, WhatCountsAsAlreadyOnTheList) {
    struct Case {
        const char* why;
        std::vector<std::string> onList;
        std::string category, item;
        int countAfter;
    };
    const std::string milkFromFile = "Dairy" + kDeg + " Milk";
    // Label and item count together, so Milk under Produce is a different entry from Milk under
    // Dairy. Padding and blanks at the ends do not count, but case does.
    const Case cases[] = {
        {"same name under another category", {entryOf("Dairy", "Milk")}, "Produce", "Milk", 2},
        {"loaded from a file, without trailing spaces", {milkFromFile}, "Dairy", "Milk", 1},
        {"differs only in case", {"dairy" + kDeg + " milk"}, "Dairy", "Milk", 2},
        {"differs only in blanks at the ends", {"   " + milkFromFile + " "}, "Dairy", "Milk", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        s.screen.todaysList.clear();
        for (const auto& t : c.onList) s.screen.todaysList.addItem(t);
        // The item is added by clicking, so each category and item named in the cases must be in
        // the catalogue that SetUp writes.
        addFromCatalogue(h, c.category, c.item);
        EXPECT_EQ(s.screen.todaysList.count(), c.countAfter) << c.why;
    }
}

// The scan answers whether the text is on the list, and as a side effect it leaves the last entry
// current whether or not a match was found. Callers that want the match itself to be current need
// centerOn afterwards.
TEST_F(TodaysList, CheckForDuplicateComparesTrimmedTextsExactly) {
    struct Case {
        std::vector<std::string> onList;
        std::string candidate;
        bool found;
    };
    // An empty text is found on an empty list or beside a blank entry, but not among entries that
    // all have text. Blanks inside a text count, so "Mil k" is not "Milk".
    const Case cases[] = {
        {{}, "", true},  // the one comparison on an empty list is with the empty text
        {{}, "    ", true},
        {{}, "Milk", false},
        {{"Milk"}, "  Milk  ", true},
        {{"  Milk  "}, "Milk", true},
        {{"Milk"}, "milk", false},
        {{"Milk"}, "Mil k", false},
        {{"Bread", "Milk"}, "", false},
        {{"Bread", "   ", "Milk"}, "", true},
        {{"Bread", "Milk", "Tea"}, "Tea", true},  // the last entry counts too
        {{"Bread", "Milk", "Tea"}, "Bread", true},
        {{"Milk\t"}, "Milk", false},  // only spaces are trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "'" << c.candidate << "' on " << testing::PrintToString(c.onList));
        s.screen.todaysList.clear();
        for (const auto& t : c.onList) s.screen.todaysList.addItem(t);
        const std::string candidate = c.candidate;
        EXPECT_EQ(s.today.scanForDuplicate(candidate), c.found) << "'" << c.candidate << "'";
        EXPECT_EQ(candidate, c.candidate);
        // The size is made an int before 1 is taken off, so an empty list gives -1, which means no
        // current entry.
        EXPECT_EQ(s.screen.todaysList.currentIndex(), static_cast<int>(c.onList.size()) - 1)
            << "the last entry is current";
        // The scan hides the list while it works and has to show it again, also when nothing was
        // found.
        EXPECT_TRUE(s.screen.todaysList.visible());
    }
}

TEST_F(TodaysList, CheckForDuplicateMovesTheCurrentEntryWhileTheListIsHidden) {
    fill({{"a", false}, {"b", false}, {"c", false}});
    s.screen.todaysList.setCurrentIndex(0);
    std::vector<bool> visibleAtMove;
    // The observer notes at each move of the current row whether the list can be seen at that
    // moment.
    s.screen.todaysList.setObserver([&](Change c, int) {
        if (c == Change::Index)
            visibleAtMove.push_back(s.screen.todaysList.visible());
    });
    s.today.scanForDuplicate("b");
    // The observer writes into a local vector, while the list lives on until the fixture goes, so
    // it is taken off before the vector is gone.
    s.screen.todaysList.setObserver(nullptr);
    // Without this check the loop below would also pass if the scan had moved nothing.
    ASSERT_FALSE(visibleAtMove.empty());
    for (bool v : visibleAtMove) EXPECT_FALSE(v);
    EXPECT_TRUE(s.screen.todaysList.visible());
    // The match "b" is at row 1, yet the scan ends on the last row, 2.
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 2);
}

TEST_F(TodaysList, CenterOnMakesTheFirstMatchCurrentOrElseTheLast) {
    struct Case {
        std::string newentry;
        int current;
    };
    // Sorted: "  Milk", "Bread", "Milk", "Tea".
    fill({{"Bread", false}, {"Milk", false}, {"  Milk", false}, {"Tea", false}});
    // Both sides are trimmed, so "Milk" already matches "  Milk" at row 0 and does not reach row
    // 2. A text that is not found, such as "milk" or the empty one, ends on row 3.
    const Case cases[] = {{"Bread", 1}, {" Milk ", 0}, {"Milk", 0}, {"Tea", 3},
                          {"milk", 3},  {"Coffee", 3}, {"", 3}};
    for (const auto& c : cases) {
        // With no current entry before each case, the row found afterwards can only come from this
        // call.
        s.screen.todaysList.setCurrentIndex(-1);
        s.today.centerOn(c.newentry);
        EXPECT_EQ(s.screen.todaysList.currentIndex(), c.current) << c.newentry;
    }
    s.screen.todaysList.clear();
    s.today.centerOn("Bread");
    // An empty list has no last entry to fall back on, so no row is current.
    EXPECT_EQ(s.screen.todaysList.currentIndex(), -1);
}

TEST_F(TodaysList, ClearEditBoxesEmptiesTheItemAndListHolders) {
    s.screen.categoryEdit.setText("Dairy");
    s.screen.itemEdit.setText("Milk");
    s.screen.todaysEdit.setText("x");
    s.listCommands.clearSelectionBoxes();
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_EQ(s.screen.todaysEdit.text(), "");
    // The category stays, so the user can go on picking items from it.
    EXPECT_EQ(s.screen.categoryEdit.text(), "Dairy");
}

TEST_F(TodaysList, DoubleClickBesideTheCatalogueEntriesAddsNothing) {
    clickCategory(h, "Dairy");
    // This stands for a double click on the empty space below the items: the category is chosen,
    // but no item is current. Neither the mouse nor Enter may add anything then.
    s.screen.itemList.setCurrentIndex(-1);
    s.listCommands.onItemDoubleClick();
    s.listCommands.onItemKeyPress(kKeyEnter);
    EXPECT_EQ(s.screen.todaysList.count(), 0);
}

TEST_F(TodaysList, DoubleClickOrDeleteRemovesTheCurrentEntry) {
    // Both ways of removing must have the same effect, so each runs on the same three entries with
    // Milk current.
    for (bool byKey : {false, true}) {
        s.screen.todaysList.clear();
        fill({{"Bread", false}, {"Milk", true}, {"Tea", false}});
        s.screen.todaysList.setCurrentIndex(1);
        s.screen.itemEdit.setText("x");
        s.screen.todaysEdit.setText("y");
        if (byKey) {
            s.listCommands.onTodaysListKeyDown(kKeyDelete, 0);
        } else {
            s.listCommands.onTodaysListDoubleClick();
        }
        EXPECT_EQ(texts(s.screen.todaysList), (std::vector<std::string>{"Bread", "Tea"})) << byKey;
        EXPECT_EQ(statusText(h), "2 Items listed for: My Shopping List");
        // Removing an entry empties the two boxes as adding does, so they do not go on showing an
        // item that is gone.
        EXPECT_EQ(s.screen.itemEdit.text(), "");
        EXPECT_EQ(s.screen.todaysEdit.text(), "");
    }
}

TEST_F(TodaysList, RemoveWithoutACurrentEntryDoesNothing) {
    // These two calls meet an empty list; the later ones meet a list with an entry of which none
    // is current.
    s.listCommands.onTodaysListDoubleClick();
    s.listCommands.onTodaysListKeyDown(kKeyDelete, 0);
    fill({{"Bread", false}});
    s.screen.todaysList.setCurrentIndex(-1);
    s.screen.statusBar.setPanelText("sb_today", "stale");
    s.listCommands.onTodaysListDoubleClick();
    s.listCommands.onTodaysListKeyDown(kKeyDelete, 0);
    s.listCommands.onTodaysListKeyDown('A', 0);
    EXPECT_EQ(s.screen.todaysList.count(), 1);
    // Nothing was removed, so the panel was not written and the old text stays.
    EXPECT_EQ(statusText(h), "stale");
}

TEST_F(TodaysList, ModifyPutsTheChangedTextUncheckedAtTheTop) {
    struct Case {
        bool byEnter;
        std::string answer;
        std::string stored;
        int currentAfter;
    };
    const std::string seventy(70, 'x');
    // Text over 62 characters is cut, and blanks at the ends stay. The changed entry goes to the
    // top even if it would sort last, as "Zz" would. After Enter it is current at row 0, while
    // after a right click no entry is.
    const Case cases[] = {
        {true, seventy, std::string(62, 'x'), 0},
        {false, seventy, std::string(62, 'x'), -1},
        {true, "  Zucchini  ", "  Zucchini  ", 0},  // no trimming
        {false, "Zz" + kDeg + " top", "Zz" + kDeg + " top", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byEnter ? "Enter" : "right click") << ", answered \""
                                        << c.answer << "\"");
        s.screen.todaysList.clear();
        fill({{"Bread", false}, {"Milk", true}, {"Tea", false}});
        s.screen.todaysList.setCurrentIndex(1);
        s.screen.statusBar.setPanelText("sb_today", "stale");
        // The record of boxes is emptied for each case, so that the single one expected below
        // belongs to this modify.
        h.dialogs.shown.clear();
        h.dialogs.input(c.answer);
        if (c.byEnter) {
            s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);
        } else {
            s.listCommands.onTodaysListMouseDown(kRightButton);
        }
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.dialogs.shown[0].kind, test::FakeDialogs::Kind::Input);
        EXPECT_EQ(h.dialogs.shown[0].title, "Make changes");
        EXPECT_EQ(h.dialogs.shown[0].prompt, "Modify item...");
        EXPECT_EQ(h.dialogs.shown[0].defaultText, "Milk");
        // Milk was checked, but its replacement is not: the mark does not pass to the new text.
        EXPECT_EQ(s.screen.todaysList.entries(),
                  (std::vector<Entry>{{c.stored, false}, {"Bread", false}, {"Tea", false}}));
        EXPECT_EQ(s.screen.todaysList.currentIndex(), c.currentAfter) << c.byEnter;
        EXPECT_EQ(statusText(h), "3 Items listed for: My Shopping List");
    }
}

// Adding from the catalogue refuses an entry already there, but a modified text is taken as typed.
// Changing Milk to Bread leaves two equal entries.
TEST_F(TodaysList, ModifyMakesNoDuplicateTest) {
    fill({{"Bread", false}, {"Milk", false}});
    s.screen.todaysList.setCurrentIndex(1);
    h.dialogs.input("Bread");
    s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);
    EXPECT_EQ(texts(s.screen.todaysList), (std::vector<std::string>{"Bread", "Bread"}));
}

TEST_F(TodaysList, ModifyCancelledOrWithoutACurrentEntryChangesNothing) {
    // No entry: no box at all (an unexpected box fails the test).
    s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);
    s.listCommands.onTodaysListMouseDown(kRightButton);
    fill({{"Bread", false}, {"Milk", true}});
    s.screen.todaysList.setCurrentIndex(-1);
    s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);
    s.listCommands.onTodaysListMouseDown(kRightButton);
    EXPECT_TRUE(h.dialogs.shown.empty());
    // A left button press is no modify.
    s.screen.todaysList.setCurrentIndex(1);
    // Milk is current now, so only the button decides: the left one selects and must not open the
    // box.
    s.listCommands.onTodaysListMouseDown(kLeftButton);
    EXPECT_TRUE(h.dialogs.shown.empty());
    // Cancelled.
    h.dialogs.input("");
    s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);
    // The entry keeps its place, its mark and its being current, where a real modify would have
    // moved it to the top unchecked.
    EXPECT_EQ(s.screen.todaysList.entries(),
              (std::vector<Entry>{{"Bread", false}, {"Milk", true}}));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 1);
}

TEST_F(TodaysList, OneTimeItemsAreSpecialCutTo30AndMayStandTwice) {
    const std::string forty = "Birthday candles and a very long name xx";
    ASSERT_EQ(forty.size(), 40u);
    addFromCatalogue(h, "Dairy", "Milk");
    s.screen.statusBar.setPanelText("sb_today", "stale");
    // The three answers are used in the order they are queued, one for each call below.
    h.dialogs.input(forty).input(forty).input("  Ice  ");
    s.listCommands.oneTimeItem();
    s.listCommands.oneTimeItem();
    s.listCommands.oneTimeItem();

    // Of the 40 characters the first 30 stay: "Birthday candles and a very lo".
    const std::string once = "special" + kDeg + " " + forty.substr(0, 30);
    // "  Ice  " is not trimmed, so with the blank after the separator three blanks stand before
    // it. A blank sorts before a letter, which puts this entry above the two with candles, at row
    // 1.
    EXPECT_EQ(texts(s.screen.todaysList),
              (std::vector<std::string>{entryOf("Dairy", "Milk"), "special" + kDeg + "   Ice  ",
                                        once, once}));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 1) << "CenterOn the last one added";
    EXPECT_EQ(statusText(h), "4 Items listed for: My Shopping List");
    ASSERT_EQ(h.dialogs.shown.size(), 3u);
    EXPECT_EQ(h.dialogs.shown[0].title, "One-time item");
    EXPECT_EQ(h.dialogs.shown[0].prompt,
              "Special item...\r\n\r\n(maximum length of item limited to 30 characters)");
    EXPECT_EQ(h.dialogs.shown[0].defaultText, "");
}

// The steps run in order on one list, and the count goes 1, 2, 3, then 2, 1 with the undos, 2 with
// the redo, stays at 2 for modify and tick, and goes to 1 and back to 2 at the end.
TEST_F(TodaysList, TheCountShownFollowsEveryChangeOfTheList) {
    // Each step changes the list; a stale panel afterwards is a count the user cannot trust.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"one-time item", [&] { s.listCommands.addOneTimeItem("Candles"); }},
        {"another", [&] { s.listCommands.addOneTimeItem("Cake"); }},
        {"catalogue item", [&] { addFromCatalogue(h, "Dairy", "Milk"); }},
        {"undo", [&] { s.listCommands.undo(); }},
        {"undo again", [&] { s.listCommands.undo(); }},
        {"redo", [&] { s.listCommands.redo(); }},
        {"modify",
         [&] {
             s.screen.todaysList.setCurrentIndex(0);
             h.dialogs.input("Candles, blue");
             s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);
         }},
        {"tick",
         [&] {
             // The box has its mark before the handler is told, in the order of a real tick.
             s.screen.todaysList.setChecked(0, true);
             s.listCommands.onTodaysListItemCheck(0);
         }},
        {"remove", [&] { s.listCommands.onTodaysListDoubleClick(); }},
        {"undo the remove", [&] { s.listCommands.undo(); }},
    };
    for (const auto& [what, step] : steps) {
        // The old text is put back before each step, so a step that forgets the panel fails even
        // when the count has not changed.
        s.screen.statusBar.setPanelText("sb_today", "stale");
        step();
        EXPECT_EQ(statusText(h), std::to_string(s.screen.todaysList.count()) +
                                     " Items listed for: My Shopping List")
            << what;
    }
}

TEST_F(TodaysList, OneTimeItemCancelledAddsNothing) {
    h.dialogs.input("");
    s.listCommands.oneTimeItem();
    EXPECT_EQ(s.screen.todaysList.count(), 0);
}

TEST_F(TodaysList, ClearAsksFirstAndNoChangesNothing) {
    fill({{"Bread", false}, {"Milk", true}});
    // The list is saved first, so that there is a file which a refused clear must leave alone.
    ASSERT_TRUE(s.listCommands.saveListFile());
    const std::string saved = h.folder.read("My Shopping List.pvl");
    h.dialogs.answer(Answer::No);
    s.listCommands.clearList();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const auto& box = h.dialogs.shown[0].box;
    EXPECT_EQ(box.title, "Confirm");
    EXPECT_EQ(box.text, "Clear My Shopping List and Start Over ?");
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.icon, Icon::Question);
    // Button 2 is No, so the default choice keeps the list.
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_EQ(s.screen.todaysList.count(), 2);
    EXPECT_EQ(h.folder.read("My Shopping List.pvl"), saved);
}

TEST_F(TodaysList, ClearYesEmptiesTheListAndDeletesItsFile) {
    fill({{"Bread", false}, {"Milk", true}});
    // The file has to exist before the clear, or its absence afterwards would prove nothing.
    ASSERT_TRUE(s.listCommands.saveListFile());
    s.screen.itemEdit.setText("x");
    h.dialogs.answer(Answer::Yes);
    s.listCommands.clearList();
    EXPECT_EQ(s.screen.todaysList.count(), 0);
    EXPECT_FALSE(h.folder.exists("My Shopping List.pvl"));
    EXPECT_EQ(statusText(h), "0 Items listed for: My Shopping List");
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    // Again, now without a file to delete: no error.
    h.dialogs.answer(Answer::Yes);
    s.listCommands.clearList();
    // Two boxes are the two questions; a message about the missing file would be a third.
    EXPECT_EQ(h.dialogs.shown.size(), 2u);
}

}  // namespace
}  // namespace pv
