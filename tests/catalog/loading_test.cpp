/*
 * Runs the program on catalogue files written to a test folder and checks what reaches its
 * category list, item list, selection and dialogs. The files are put in place before the load, and
 * an entry is made current before the click handler is called, since the handler works on the
 * current entry. One test leaves the screen out and compares the stepwise gatherer with the
 * one-pass search. An item record is 60 bytes, a 30-byte category field and then a 30-byte item
 * field, and categories match on the whole field, byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/catalog_files.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_texts.h"

namespace pv {
namespace {

using test::categories;
using test::Harness;
using test::indexOf;
using test::items;
using test::texts;

// List entries, the edit field and the selection hold the full 30-character field, trailing blanks
// included, so expected texts must be padded before they are compared.
std::string pad(const std::string& s) {
    return fixedField(s, 30);
}

TEST(Loading, CategoriesShowPaddedAndSortedDuplicatesTwice) {
    Harness h;
    h.folder.write("category.lst", categories({"Produce", "Dairy", "bakery", "Dairy"}));
    h.load();
    // The order ignores case: by byte value "bakery" would come last, as a lower-case b is greater
    // than D or P.
    EXPECT_EQ(
        texts(h.screen.categoryList),
        (std::vector<std::string>{pad("bakery"), pad("Dairy"), pad("Dairy"), pad("Produce")}));
}

TEST(Loading, ClickListsTheItemsOfExactlyThatCategory) {
    Harness h;
    h.folder.write("category.lst", categories({"Dairy", "Dairy", "Empty"}));
    h.folder.write("std_item.lst", items({{"Dairy", "Milk"},
                                          {"dairy", "Cream"},
                                          {" Dairy", "Butter"},
                                          {"Dairy", "Cheese"},
                                          {"Produce", "Apples"}}) +
                                       "12345");
    h.load();
    auto& s = h.program;
    for (int entry : {0, 1}) {  // both records of the duplicated category list the same items
        SCOPED_TRACE(testing::Message() << "Dairy record " << entry);
        // The list is sorted, so entries 0 and 1 are the two Dairy records and Empty follows them.
        s.screen.categoryList.setCurrentIndex(entry);
        s.catalogueCommands.onCategoryClick();
        EXPECT_EQ(texts(s.screen.itemList), (std::vector<std::string>{pad("Cheese"), pad("Milk")}));
        EXPECT_EQ(s.screen.categoryEdit.text(), pad("Dairy"));
        // The selection must keep its blanks, because a search for a bare "Dairy" matches no
        // record.
        EXPECT_EQ(s.selection.category, pad("Dairy"));
    }
    s.screen.categoryList.setCurrentIndex(indexOf(s.screen.categoryList, pad("Empty")));
    s.catalogueCommands.onCategoryClick();
    // The list held two items from the click before, so a category without items has to clear it.
    EXPECT_EQ(s.screen.itemList.count(), 0);
    // The click leaves the status bar and today's list alone.
    EXPECT_EQ(s.screen.todaysList.count(), 0);
}

TEST(Loading, ATrailingPartialItemRecordIsNotRead) {
    Harness h;
    h.folder.write("category.lst", categories({"A"}));
    h.folder.write("std_item.lst", items({{"A", "one"}, {"A", "two"}}) + "A    ");
    // Two records of 60 bytes and a tail of 5. The tail starts like category A, so only its length
    // keeps it out of the list.
    ASSERT_EQ(h.folder.read("std_item.lst").size(), 125u);
    h.load();
    h.screen.categoryList.setCurrentIndex(0);
    h.program.catalogueCommands.onCategoryClick();
    EXPECT_EQ(h.screen.itemList.count(), 2);
}

// The gathering of a click, fed the file as a read in steps feeds it, finds what one pass over the
// whole bytes finds: a step may end inside a record, and fields that differ from the category in
// one byte anywhere, in case or in blanks are other categories.
TEST(Loading, GatheringStepByStepFindsWhatOnePassFinds) {
    const std::string dairy = pad("Dairy");
    std::string nearly = dairy;
    std::vector<std::pair<std::string, std::string>> offByOne;
    // These positions are both ends of the eight-byte blocks 0 to 7, 8 to 15 and 16 to 23, and of
    // the field's last eight bytes, 22 to 29. A comparison by blocks that left one out would let a
    // "Wrong" item through.
    for (const std::size_t at : {0u, 7u, 8u, 15u, 16u, 21u, 22u, 23u, 29u}) {
        std::string field = dairy;
        // Position 0 turns the D into a blank; the other positions lie in the padding and turn a
        // blank into an x.
        field[at] = field[at] == ' ' ? 'x' : ' ';
        offByOne.emplace_back(field, "Wrong " + std::to_string(at));
    }
    std::string offByOneBytes;
    for (const auto& [cat, item] : offByOne) offByOneBytes += ItemRecord::of(cat, item).bytes();
    struct Case {
        const char* what;
        std::string bytes;
        std::string category;
    };
    const std::vector<Case> cases = {
        {"empty", "", dairy},
        {"only a partial record", "Dairy     ", dairy},
        {"case, blanks and a partial tail",
         items({{"Dairy", "Milk"},
                {"dairy", "Cream"},
                {" Dairy", "Butter"},
                {"DAIRY", "Yoghurt"},
                {"Dairy", "Cheese"},
                {"Produce", "Apples"}}) +
             "Dairy                         Eggs",
         dairy},
        {"repeats", items({{"Dairy", "Milk"}, {"Dairy", "Milk"}, {"Dairy", "milk"}}), dairy},
        {"one byte off anywhere", offByOneBytes + items({{"Dairy", "Kept"}}) + offByOneBytes,
         dairy},
        {"a name of 30 characters",
         items({{std::string(30, 'Q'), "Full"}, {std::string(29, 'Q'), "Short"}}),
         std::string(30, 'Q')},
        {"a category not padded to 30 finds nothing", items({{"Dairy", "Milk"}}), "Dairy"},
    };
    ItemGather gather;
    for (const Case& c : cases) {
        const std::vector<std::string_view> once = itemViewsOfCategory(c.bytes, c.category);
        const std::vector<std::string> want(once.begin(), once.end());
        // Steps of 59, 60 and 61 end just before, on and just after a record's end, 119 falls one
        // short of two records, and 100000 hands over each case whole.
        for (const std::size_t step : {1u, 7u, 59u, 60u, 61u, 119u, 100000u}) {
            SCOPED_TRACE(testing::Message() << c.what << ", steps of " << step);
            // The same gatherer each time: what it found before must not show.
            gather.start(c.category);
            // Each call gets the whole prefix read so far, not just the new bytes. For the 180
            // bytes of "repeats" in steps of 59 the prefixes end at 59, 118, 177 and 180. The test
            // for the end comes after the call, so empty input is still seen once.
            for (std::size_t to = std::min(step, c.bytes.size());;
                 to = std::min(to + step, c.bytes.size())) {
                gather.see(std::string_view(c.bytes).substr(0, to));
                if (to == c.bytes.size())
                    break;
            }
            const auto found = gather.items();
            EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), want);
        }
    }
}

// A click on a category of a file far longer than one step of the read lists its items sorted,
// as the list sorts every item of the category added at once; clicked again after another, and
// again once one of its items has changed behind the program's back, it lists them as a first
// click on the file would.
TEST(Loading, ClickOnALongFileListsEveryItemOfTheCategory) {
    Harness h;
    h.folder.write("category.lst", categories({"Even", "Odd"}));
    std::vector<std::pair<std::string, std::string>> records;
    // 7919 shares no factor with 20,000, so each number from 0 to 19,999 occurs once, in scattered
    // order. For example, k = 3 gives "item 3757" under Odd. The changing capital mixes cases for
    // the sort to deal with.
    for (int k = 0; k < 20'000; ++k)
        records.emplace_back(k % 2 ? "Odd" : "Even",
                             (k % 3 ? "Item " : "item ") + std::to_string((k * 7919) % 20'000));
    const auto write = [&] {
        std::string bytes;
        for (const auto& [cat, item] : records) bytes += ItemRecord::of(cat, item).bytes();
        h.folder.write("std_item.lst", bytes + "Even  ");
    };
    // Reads the records as they are at the call, so the expected list follows a later rename.
    const auto itemsOf = [&](const std::string& category) {
        std::vector<std::string> in;
        for (const auto& [cat, item] : records)
            if (cat == category)
                in.push_back(pad(item));
        ListBox sorted("sorted", true);
        sorted.addItems(in);
        return texts(sorted);
    };
    const auto click = [&](const std::string& category) {
        h.screen.categoryList.setCurrentIndex(indexOf(h.screen.categoryList, pad(category)));
        h.program.catalogueCommands.onCategoryClick();
        return texts(h.screen.itemList);
    };
    write();
    h.load();
    EXPECT_EQ(click("Even"), itemsOf("Even"));
    EXPECT_EQ(h.screen.itemList.count(), 10'000);
    EXPECT_EQ(click("Odd"), itemsOf("Odd"));
    EXPECT_EQ(click("Even"), itemsOf("Even"));
    for (const char* renamed : {"Aaa first now", "zzz last now", "item 1"}) {
        SCOPED_TRACE(renamed);
        // Record 5000 has an even index and so belongs to Even; it starts as "Item 15000". Fields
        // have a fixed width, so the file keeps its length of 1,200,006 bytes and its size does
        // not show the change. Nothing is loaded again: the click alone must find the new name.
        records[5000].second = renamed;
        write();
        EXPECT_EQ(click("Even"), itemsOf("Even"));
    }
}

TEST(Loading, LoadItemsWithNoSelectedCategoryKeepsTheList) {
    Harness h;
    h.folder.write("category.lst", categories({"A"}));
    h.folder.write("std_item.lst", items({{"A", "one"}}));
    h.load();
    EXPECT_EQ(h.screen.categoryEdit.text(), "");
    h.screen.itemList.addItem("left over");
    h.program.catalogueCommands.loadItems();
    EXPECT_EQ(texts(h.screen.itemList), (std::vector<std::string>{"left over"}));
    h.program.catalogueCommands.loadCategories();
    // Loading the categories again replaces the entry from the first load; appending would give 2.
    EXPECT_EQ(h.screen.categoryList.count(), 1);
}

TEST(Loading, AnUnreadableCatalogueFileIsNamedAndStartUpGoesOn) {
    Harness h;
    // A directory under the file's name exists but cannot be read as a file, which makes the read
    // fail.
    std::filesystem::create_directory(h.folder.path() / "category.lst");
    // The answer has to be queued before the load, because the dialog comes up during it.
    h.dialogs.answer(Answer::OK);
    h.load();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_NE(h.dialogs.shown[0].box.text.find(h.folder.file("category.lst")), std::string::npos);
    EXPECT_TRUE(h.screen.form.visible());
    EXPECT_EQ(h.screen.form.caption(), "Provendle! 2.0");

    // Creating the directory would fail if a plain file had the name; removing a name that does
    // not exist is no error.
    std::filesystem::remove(h.folder.path() / "std_item.lst");
    std::filesystem::create_directory(h.folder.path() / "std_item.lst");
    // The category file could not be read, so the entry to click is added by hand.
    h.screen.categoryList.addItem(pad("A"));
    h.screen.categoryList.setCurrentIndex(0);
    h.dialogs.answer(Answer::OK);
    h.program.catalogueCommands.onCategoryClick();
    // The dialogs shown add up over the test, so the click's own message is the second.
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_NE(h.dialogs.shown[1].box.text.find(h.folder.file("std_item.lst")), std::string::npos);
}

}  // namespace
}  // namespace pv
