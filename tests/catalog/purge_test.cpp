// File menu: Purge Orphan Line Items and Data Information.

#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/catalog_fixture.h"
#include "support/record_printing.h"

namespace pv::test {
namespace {

const std::string kQuestion =
    "When you delete a category, the line items remain (but hidden from view). (You may recover "
    "items lost this "
    "way by adding the same name category back in.) This option, however, removes the orphan "
    "records altogether "
    "(possibly improving program speed). Proceed?";

// The whole message is compared, so the wording and the \r\n line ends must match the program's
// exactly.
std::string complete(int removed, int left) {
    return std::to_string(removed) +
           " items have been permanently removed.\r\n\r\nYour item file contains " +
           std::to_string(left) + " unique items.";
}

using Purge = CatalogTest;

// Of six records three stay. Soap has no category, "DAIRY" matches neither "Dairy" nor "dairy",
// and the item of blanks is dropped though its category exists. The kept ones follow the order of
// the category file, Produce before Dairy, and within a category their old order, Milk before
// Cheese.
TEST_F(Purge, RewritesTheItemFileGroupedByCategoryAndReportsTheCounts) {
    start(categories({"Produce", "Dairy", "dairy"}), items({{"Dairy", "Milk"},
                                                            {"Gone", "Soap"},
                                                            {"Produce", "Apples"},
                                                            {"DAIRY", "Cream"},
                                                            {"Dairy", " "},
                                                            {"Dairy", "Cheese"}}));
    // A selected item and text in the edit fields give the purge something to clear; the checks at
    // the end expect both fields empty.
    clickCategory("Dairy");
    clickItem("Milk");
    s.screen.todaysEdit.setText("x");
    // Answers are queued before the command, in the order its boxes appear: Yes to the question,
    // OK to the report.
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.purgeOrphanItems();

    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    expectBox(h.dialogs.shown[0], "Confirm", kQuestion, Buttons::YesNo, Icon::Question, 2);
    expectBox(h.dialogs.shown[1], "Complete", complete(3, 3), Buttons::OK, Icon::Information, 1);
    EXPECT_ITEM_RECORDS(file("std_item.lst"),
                        items({{"Produce", "Apples"}, {"Dairy", "Milk"}, {"Dairy", "Cheese"}}));
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Produce", "Dairy", "dairy"}));
    EXPECT_FALSE(h.folder.exists("std_item.tmp"));
    // The wait cursor goes on once and off once, so it is not left on after the purge.
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
    // The list is filled again from the rewritten file for the category still selected, sorted,
    // and now without the blank item.
    EXPECT_EQ(texts(s.screen.itemList), padded({"Cheese", "Milk"}));
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_EQ(s.screen.todaysEdit.text(), "");

    // Nothing left to purge: the same records, 0 removed.
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.purgeOrphanItems();
    // The second purge adds two boxes to the two already recorded, so its report is at index 3.
    EXPECT_EQ(h.dialogs.shown[3].box.text, complete(0, 3));
}

TEST_F(Purge, NoLeavesEverything) {
    const std::string all = items({{"Gone", "Soap"}});
    start(categories({"Dairy"}), all);
    h.dialogs.answer(Answer::No);
    s.catalogueCommands.purgeOrphanItems();
    EXPECT_ITEM_RECORDS(file("std_item.lst"), all);
    // The wait cursor is never turned on, so the answer is taken before any work on the files
    // begins.
    EXPECT_TRUE(h.cursor.waits.empty());
}

// Copying the items once for each category record would write Milk and Cheese twice: four records,
// and a removed count of 2 - 4 = -2. The expected report is 0 removed and 2 left.
TEST_F(Purge, ACategoryStandingTwiceKeepsItsItemsOnceAndTheCountStaysAtZero) {
    const std::string all = items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}});
    start(categories({"Dairy", "Dairy"}), all);
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.purgeOrphanItems();
    EXPECT_EQ(h.dialogs.shown[1].box.text, complete(0, 2));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), all);
}

TEST_F(Purge, AfterADeletedCategoryItsItemsAreGoneForGood) {
    start(categories({"Dairy", "Produce"}), items({{"Dairy", "Milk"}, {"Produce", "Apples"}}));
    clickCategory("Dairy");
    // The deletion takes the first two Yes answers, the purge the third and the OK, which puts the
    // purge's report at index 3. The input is the name for newCategory() further down.
    h.dialogs.answer(Answer::Yes)
        .answer(Answer::Yes)
        .answer(Answer::Yes)
        .answer(Answer::OK)
        .input("Dairy");
    s.catalogueCommands.deleteSelectedCategory();
    s.catalogueCommands.purgeOrphanItems();
    EXPECT_EQ(h.dialogs.shown[3].box.text, complete(1, 1));
    s.catalogueCommands.newCategory();
    clickCategory("Dairy");
    // Without the purge, adding the name again would bring Milk back, as the question text says;
    // an empty list shows the record itself is gone.
    EXPECT_EQ(s.screen.itemList.count(), 0);
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Produce", "Apples"}}));
}

// With no category to keep anything, both records count as removed and the item file ends up
// empty.
TEST_F(Purge, WithNoCategoriesEveryItemGoes) {
    start("", items({{"Dairy", "Milk"}, {"Produce", "Apples"}}));
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.purgeOrphanItems();
    EXPECT_EQ(h.dialogs.shown[1].box.text, complete(2, 0));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), "");
}

using DataInformation = CatalogTest;

std::string summary(int categories, int items, const std::string& folder) {
    return "You have " + std::to_string(categories) + " categories with a total of " +
           std::to_string(items) + " unique line items!\r\n\r\nThe data files are in folder " +
           folder;
}

// Every whole record counts: the repeated category makes 3, and the repeated Milk, the orphan Soap
// and the item with an empty name are all among the 4. The seven bytes of "partial" are not a
// record.
TEST_F(DataInformation, CountsEveryRecordAndNamesTheFolder) {
    start(
        categories({"Dairy", "Dairy", "Produce"}),
        items({{"Dairy", "Milk"}, {"Dairy", "Milk"}, {"Gone", "Soap"}, {"Dairy", ""}}) + "partial");
    h.dialogs.answer(Answer::OK);
    s.catalogueCommands.showDataInformation();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    expectBox(h.dialogs.shown[0], "Your Shopping List Data...", summary(3, 4, s.place.dataFolder),
              Buttons::OK, Icon::Information, 1);
    // Joining an empty name to a path adds the closing separator, so the folder is expected to end
    // in one.
    EXPECT_EQ(s.place.dataFolder, (h.folder.path() / "").string());
}

TEST_F(DataInformation, AnEmptyCatalogueIsZeroOfEach) {
    start("", "");
    // The files are removed after start(), so the command itself meets them missing. It must
    // report zeros and leave both files existing again.
    std::filesystem::remove(h.folder.path() / "category.lst");
    std::filesystem::remove(h.folder.path() / "std_item.lst");
    h.dialogs.answer(Answer::OK);
    s.catalogueCommands.showDataInformation();
    EXPECT_EQ(h.dialogs.shown[0].box.text, summary(0, 0, s.place.dataFolder));
    EXPECT_TRUE(h.folder.exists("category.lst"));
    EXPECT_TRUE(h.folder.exists("std_item.lst"));
}

}  // namespace
}  // namespace pv::test
