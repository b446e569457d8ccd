// Items menu: New Category, Edit Category, Delete Category.

#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/catalog_fixture.h"
#include "support/record_printing.h"

namespace pv::test {
namespace {

// The tests drive the New, Edit and Delete Category commands through scripted dialogs and compare
// the bytes of both catalogue files, the lists and the fields afterwards. Answers are queued
// before the click or command that shows the dialogs and are used in that order. TearDown fails on
// an answer left over, so each script also fixes how many dialogs a command may show.
const std::string kNewPrompt =
    "New category name...\r\n\r\n(maximum length of category limited to 30 characters)";
// Edit Category shows this prompt under the same "New Category" title as the other command, so
// only the prompt and the default text tell the two boxes apart.
const std::string kEditPrompt =
    "Change category name...\r\n\r\n(maximum length of category limited to 30 characters)";

using NewCategory = CatalogTest;

// The duplicate check trims the name and ignores case, yet the record keeps a leading blank as
// typed. Names are cut to the 30-character field: the 42 characters of the cleaning name end at
// "kitc".
TEST_F(NewCategory, AppendsTheNameAsTypedUnlessItExistsInAnyCase) {
    start(categories({"Dairy", "Produce"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    // Moves the highlight to Produce without a click, so the selection stays on Dairy. The -1
    // checked at the end then shows that refilling the list dropped the highlight but not the
    // selection.
    s.screen.categoryList.setCurrentIndex(1);
    const std::string before = file("category.lst");

    // The cases share one growing file, so their order matters: "bakery" is refused only because "
    // Bakery " was added two cases earlier.
    struct Case {
        std::string typed;
        std::string appended;  // empty: nothing added
    } cases[] = {
        {"dairy", ""},
        {"  DAIRY ", ""},
        {" Bakery ", " Bakery "},
        {"Cleaning supplies for the kitchen and bath", "Cleaning supplies for the kitc"},
        {"bakery", ""},  // the one just added, trimmed and in another case
    };
    std::string expected = before;
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        h.dialogs.input(c.typed);
        s.catalogueCommands.newCategory();
        expectInput(h.dialogs.shown.back(), "New Category", kNewPrompt, "");
        // A category record is just the 30-byte field with no separator. " Bakery " becomes a
        // blank, the six letters and 23 blanks, so its own trailing blank merges into the padding.
        if (!c.appended.empty())
            expected += pad(c.appended);
        EXPECT_CATEGORY_RECORDS(file("category.lst"), expected) << c.typed;
    }
    // No message of any kind for the duplicates.
    EXPECT_EQ(h.dialogs.shown.size(), std::size(cases));
    // The list is sorted while the file keeps the order of adding. The leading blank puts "
    // Bakery" first.
    EXPECT_EQ(texts(s.screen.categoryList),
              padded({" Bakery", "Cleaning supplies for the kitc", "Dairy", "Produce"}));
    EXPECT_EQ(s.screen.categoryList.currentIndex(), -1);
    EXPECT_EQ(s.screen.categoryEdit.text(), pad("Dairy"));
    EXPECT_EQ(s.selection.category, pad("Dairy"));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Milk"}));
}

// An empty string from the input box counts as Cancel, while a string of blanks is a real name.
TEST_F(NewCategory, ABlankNameIsACategoryButCancelIsNot) {
    start(categories({"Dairy"}), "");
    h.dialogs.input("");
    s.catalogueCommands.newCategory();
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Dairy"}));

    // Three blanks are stored as a record of 30 blanks. The single blank trims to the same empty
    // name, so it is refused as a duplicate.
    h.dialogs.input("   ").input(" ");
    s.catalogueCommands.newCategory();
    s.catalogueCommands.newCategory();  // a second blank one is a duplicate
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Dairy", ""}));
    EXPECT_EQ(texts(s.screen.categoryList), padded({"", "Dairy"}));
}

using EditCategory = CatalogTest;

// Items are matched by trimmed name but with case respected: " Dairy " follows the rename and
// "dairy" stays behind. This is stricter than New Category's duplicate check, which ignores case.
TEST_F(EditCategory, RenamesTheCategoryAndEveryItemFiledUnderIt) {
    start(
        categories({"Produce", "Dairy"}),
        items(
            {{"Dairy", "Milk"}, {"Produce", "Apples"}, {" Dairy ", "Cheese"}, {"dairy", "Cream"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    // Gives the field some text, so that finding it empty after the rename shows the command
    // cleared it.
    s.screen.todaysEdit.setText("x");
    h.dialogs.input("Milk products");
    s.catalogueCommands.editSelectedCategory();

    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    expectInput(h.dialogs.shown[0], "New Category", kEditPrompt, pad("Dairy"));
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Produce", "Milk products"}));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Milk products", "Milk"},
                                                     {"Produce", "Apples"},
                                                     {"Milk products", "Cheese"},
                                                     {"dairy", "Cream"}}));
    // The selection holders keep the old name; the lists start over.
    EXPECT_EQ(s.screen.categoryEdit.text(), pad("Dairy"));
    EXPECT_EQ(s.selection.category, pad("Dairy"));
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Milk products", "Produce"}));
    EXPECT_EQ(s.screen.categoryList.currentIndex(), -1);
    EXPECT_EQ(s.screen.itemList.count(), 0);
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_EQ(s.screen.todaysEdit.text(), "");

    clickCategory("Milk products");
    EXPECT_EQ(texts(s.screen.itemList), padded({"Cheese", "Milk"}));
}

// The selection still says Dairy after the first rename, but no record has that name any more. The
// second rename therefore finds nothing to change, and the typed "Cheese" goes nowhere.
TEST_F(EditCategory, ASecondRenameWithoutANewClickOffersTheOldNameAndChangesNothing) {
    start(categories({"Dairy"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    h.dialogs.input("Milk").input("Cheese");
    s.catalogueCommands.editSelectedCategory();
    const std::string cats = file("category.lst"), all = file("std_item.lst");
    s.catalogueCommands.editSelectedCategory();
    expectInput(h.dialogs.shown.back(), "New Category", kEditPrompt, pad("Dairy"));
    EXPECT_CATEGORY_RECORDS(file("category.lst"), cats);
    EXPECT_ITEM_RECORDS(file("std_item.lst"), all);
    // Shows that the first rename did take place; otherwise the unchanged files above would prove
    // nothing.
    EXPECT_CATEGORY_RECORDS(cats, categories({"Milk"}));
}

// The record is found by name, not by the row clicked: the second Dairy row is picked, yet the
// first Dairy record in the file changes. Renaming to an existing name merges the items of both,
// and the Dairy record left over has none.
TEST_F(EditCategory, OnlyTheFirstOfTwoRecordsIsRenamedAndAnExistingNameIsNoObstacle) {
    start(categories({"Dairy", "Produce", "Dairy"}),
          items({{"Dairy", "Milk"}, {"Produce", "Apples"}}));
    clickCategory("Dairy", 1);
    h.dialogs.input("Produce");
    s.catalogueCommands.editSelectedCategory();
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Produce", "Produce", "Dairy"}));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Produce", "Milk"}, {"Produce", "Apples"}}));
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Dairy", "Produce", "Produce"}));
    // Items belong to a name rather than to a record, so both Produce rows must show the same two
    // items.
    for (int k : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "Produce record " << k);
        clickCategory("Produce", k);
        EXPECT_EQ(texts(s.screen.itemList), padded({"Apples", "Milk"}));
    }
    clickCategory("Dairy");
    EXPECT_EQ(s.screen.itemList.count(), 0);
}

TEST_F(EditCategory, CancelChangesNothing) {
    start(categories({"Dairy"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    h.dialogs.input("");
    s.catalogueCommands.editSelectedCategory();
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Dairy"}));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Milk"}));
    EXPECT_EQ(s.screen.itemEdit.text(), pad("Milk"));
    // A completed rename resets the highlight to -1; staying at 0 shows that Cancel did not refill
    // the list.
    EXPECT_EQ(s.screen.categoryList.currentIndex(), 0);
}

// Edit and Delete with no category picked, and with a picked category of blanks only.
TEST_F(CatalogTest, NothingPickedIsToldAndABlankPickStillGoesOn) {
    start(categories({"Dairy", ""}), items({{"", "Odd"}}));
    h.dialogs.answer(Answer::OK).answer(Answer::OK);
    s.catalogueCommands.editSelectedCategory();
    s.catalogueCommands.deleteSelectedCategory();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    expectBox(h.dialogs.shown[0], "Nothing to do!", "Please pick a category to edit.", Buttons::OK,
              Icon::Information, 1);
    expectBox(h.dialogs.shown[1], "Nothing to do!", "Please pick a category to delete.",
              Buttons::OK, Icon::Information, 1);

    // Picks the row of 30 blanks. The edit command gives the same "pick a category" message as for
    // no pick, but then still asks for the new name and renames the blank category along with its
    // item.
    clickCategory("");
    h.dialogs.answer(Answer::OK).input("Misc");
    s.catalogueCommands.editSelectedCategory();
    ASSERT_EQ(h.dialogs.shown.size(), 4u);
    expectBox(h.dialogs.shown[2], "Nothing to do!", "Please pick a category to edit.", Buttons::OK,
              Icon::Information, 1);
    expectInput(h.dialogs.shown[3], "New Category", kEditPrompt, pad(""));
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Dairy", "Misc"}));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Misc", "Odd"}}));
}

using DeleteCategory = CatalogTest;

// The questions show the name without its padding, although the selection holds the full
// 30-character field.
std::string firstQuestion(const std::string& name) {
    return "Delete Category: " + name + " ?";
}
std::string secondQuestion(const std::string& name) {
    return "Are you sure you want to delete category: " + name +
           " ?\r\n\r\nIf you do, you will not be able to see any of the line items for the "
           "category anymore!";
}

// Delete removes all records whose trimmed name matches, here "Dairy" and " Dairy ", whereas Edit
// changes only the first. The item file must stay byte for byte the same.
TEST_F(DeleteCategory, AsksTwiceAndRemovesEveryRecordOfTheNameButNoItem) {
    const std::string all = items({{"Dairy", "Milk"}, {"Produce", "Apples"}});
    start(categories({"Dairy", "Produce", " Dairy ", "Bakery"}), all);
    clickCategory("Dairy");
    clickItem("Milk");
    h.dialogs.answer(Answer::Yes).answer(Answer::Yes);
    s.catalogueCommands.deleteSelectedCategory();

    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    expectBox(h.dialogs.shown[0], "Confirm", firstQuestion("Dairy"), Buttons::YesNo, Icon::Question,
              2);
    expectBox(h.dialogs.shown[1], "Confirm", secondQuestion("Dairy"), Buttons::YesNo,
              Icon::Exclamation, 2);
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Produce", "Bakery"}));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), all);
    // No temporary file may stay in the folder once the delete is done.
    EXPECT_FALSE(h.folder.exists("category.tmp"));

    EXPECT_EQ(s.screen.categoryEdit.text(), "");
    // The selection keeps the deleted name while the edit field is emptied. The commands below
    // still report that nothing is picked, so that check cannot rest on this value.
    EXPECT_EQ(s.selection.category, pad("Dairy"));
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Bakery", "Produce"}));
    EXPECT_EQ(s.screen.categoryList.currentIndex(), -1);
    EXPECT_EQ(s.screen.itemList.count(), 0);
    EXPECT_EQ(s.screen.itemEdit.text(), "");

    // Nothing is picked any more.
    h.dialogs.answer(Answer::OK).answer(Answer::OK);
    s.catalogueCommands.editSelectedCategory();
    s.catalogueCommands.deleteSelectedCategory();
    EXPECT_EQ(h.dialogs.shown[2].box.text, "Please pick a category to edit.");
    EXPECT_EQ(h.dialogs.shown[3].box.text, "Please pick a category to delete.");

    // The items were only hidden: the same name brings them back.
    h.dialogs.input("Dairy");
    s.catalogueCommands.newCategory();
    clickCategory("Dairy");
    EXPECT_EQ(texts(s.screen.itemList), padded({"Milk"}));
}

TEST_F(DeleteCategory, NoToEitherQuestionKeepsEverything) {
    start(categories({"Dairy"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    // The first run ends at the first No after one box. The second run takes Yes and then No,
    // which makes three boxes in all.
    h.dialogs.answer(Answer::No).answer(Answer::Yes).answer(Answer::No);
    s.catalogueCommands.deleteSelectedCategory();
    s.catalogueCommands.deleteSelectedCategory();
    EXPECT_EQ(h.dialogs.shown.size(), 3u);
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Dairy"}));
    EXPECT_EQ(s.screen.categoryEdit.text(), pad("Dairy"));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Milk"}));
}

// The selection still holds Dairy after the rename, so both questions are asked about the old name
// and answered Yes, but no record matches. The renamed category must survive.
TEST_F(DeleteCategory, RightAfterARenameItFindsNothingOfTheOldName) {
    start(categories({"Dairy", "Produce"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    h.dialogs.input("Milk").answer(Answer::Yes).answer(Answer::Yes);
    s.catalogueCommands.editSelectedCategory();
    s.catalogueCommands.deleteSelectedCategory();
    // Box 0 is the rename's input, so the first delete question is box 1.
    EXPECT_EQ(h.dialogs.shown[1].box.text, firstQuestion("Dairy"));
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Milk", "Produce"}));
}

TEST_F(EditCategory, AnUnreadableItemFileIsReportedAndRenamesNothing) {
    start(categories({"Dairy"}), "");
    // A folder in place of the file makes reading fail. The swap comes after start, which expects
    // loading to show no dialogs.
    std::filesystem::remove(h.folder.path() / "std_item.lst");
    std::filesystem::create_directory(h.folder.path() / "std_item.lst");
    h.dialogs.answer(Answer::OK);
    clickCategory("Dairy");  // loadItems tells of the folder once
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    h.dialogs.input("Milk").answer(Answer::OK);
    s.catalogueCommands.editSelectedCategory();
    ASSERT_EQ(h.dialogs.shown.size(), 3u);
    expectBox(h.dialogs.shown[2], "Provendle!",
              "The file " + h.folder.file("std_item.lst") +
                  " could not be read.\r\n\r\nis a folder, not a file",
              Buttons::OK, Icon::Exclamation, 1);
    // The category must keep its name when the items cannot be read; renamed alone, it would lose
    // the items filed under Dairy.
    EXPECT_CATEGORY_RECORDS(file("category.lst"), categories({"Dairy"}));
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Dairy"}));
}

}  // namespace
}  // namespace pv::test
