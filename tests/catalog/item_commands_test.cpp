// Items menu: New Item, Edit Item, Delete Item, and the "Edit Item" box with its move.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "catalog/catalog_fixture.h"
#include "support/record_printing.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// Both the New Item prompt and the Change Name prompt end in this text, and the tests compare the
// whole prompt, so the line breaks and the wording must match the program exactly.
const std::string kLimit = "\r\n\r\n(maximum length of item limited to 30 characters)";

// The prompt carries the category as its padded field, trailing blanks included. For an empty
// category that leaves only blanks after the colon, which is what the blank-category test expects.
std::string newItemPrompt(const std::string& category) {
    return "New item for category: " + pad(category) + kLimit;
}

using NewItem = CatalogTest;

// A new item counts as already there only if both padded fields are equal, case and leading blanks
// included. The cases run against one growing file, so each is judged with the records added by
// those before it.
TEST_F(NewItem, AddsUnlessTheSameTwoFieldsExist) {
    start(categories({"Dairy", "Produce"}), items({{"Dairy", "Milk"}, {"Produce", "Apples"}}));
    clickCategory("Dairy");
    // Starts as the file's bytes and grows by one record for each case that adds, so the
    // comparison after every case also proves that new records go at the end and the old ones stay
    // untouched.
    std::string expected = file("std_item.lst");
    struct Case {
        std::string typed;
        bool added;
    } cases[] = {
        {"Milk", false},
        {"milk", true},
        {"  Milk", true},
        {"Milk      ", false},  // the same 30-character field
        {"Apples", true},       // an item of another category
        {"Extra large free-range brown eggs", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        // Each command leaves the item field empty, so the item is picked afresh here; otherwise
        // the check for an empty field below would pass from the second case on without the
        // command doing anything.
        clickItem("Milk");
        h.dialogs.input(c.typed);
        s.catalogueCommands.newItem();
        expectInput(h.dialogs.shown.back(), "New item", newItemPrompt("Dairy"), "");
        if (c.added)
            expected += items({{"Dairy", c.typed}});
        EXPECT_ITEM_RECORDS(file("std_item.lst"), expected) << c.typed;
        // The field is cleared for a refused duplicate too, not just after an addition.
        EXPECT_EQ(s.screen.itemEdit.text(), "") << c.typed;
    }
    // One input per case and nothing else: a duplicate is dropped without a message box.
    EXPECT_EQ(h.dialogs.shown.size(), std::size(cases));
    // Dairy's first Milk plus the four additions. Milk and milk differ only in case and stand in
    // file order, and the long name, 33 characters as typed, is cut to 30 and loses its last
    // three.
    EXPECT_EQ(texts(s.screen.itemList),
              padded({"  Milk", "Apples", "Extra large free-range brown e", "Milk", "milk"}));
    // The additions do not become the selection: it still names the Milk clicked before the last
    // command.
    EXPECT_EQ(s.selection.item, ItemRecord::of(pad("Dairy"), pad("Milk")));
    // Today's list keeps its entries but shows none selected.
    EXPECT_EQ(s.screen.todaysList.currentIndex(), -1);
}

// With no category picked the command stops at a message box and never asks for a name. With one
// picked, an empty or blank answer ends it with no record written and no message.
TEST_F(NewItem, NeedsACategoryAndANonBlankAnswer) {
    start(categories({"Dairy", ""}), items({{"Dairy", "Milk"}}));
    h.dialogs.answer(Answer::OK);
    s.catalogueCommands.newItem();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    expectBox(h.dialogs.shown[0], "Nothing to do!",
              "Please pick a category, then add an item to it.", Buttons::OK, Icon::Information, 1);

    clickCategory("Dairy");
    clickItem("Milk");
    // One answer for each of the two calls below: nothing typed, then blanks alone. Neither may
    // become a record with an empty name.
    h.dialogs.input("").input("    ");
    s.catalogueCommands.newItem();
    s.catalogueCommands.newItem();
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Milk"}}));
    // A blank answer leaves the pick as it was, unlike a duplicate name, which clears the item
    // field and today's selection.
    EXPECT_EQ(s.screen.itemEdit.text(), pad("Milk"));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 1);

    // A category of blanks is told off and still takes the item.
    clickCategory("");
    // The answers follow the order of the dialogs: the message about the blank category comes
    // first, then the prompt for the name, which is why the prompt is the last dialog shown.
    h.dialogs.answer(Answer::OK).input("Odd");
    s.catalogueCommands.newItem();
    EXPECT_EQ(h.dialogs.shown.back().prompt, newItemPrompt(""));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Milk"}, {"", "Odd"}}));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Odd"}));
}

using EditItemBox = CatalogTest;

// The box opens for the item list's current entry, by the menu command or the right button, and
// stays shut when there is no current entry or its name is blank.
TEST_F(EditItemBox, OpensOverTheItemListForTheSelectedEntryOnly) {
    start(categories({"Dairy"}), items({{"Dairy", " Milk"}, {"Dairy", "Cheese"}, {"Dairy", ""}}));
    clickCategory("Dairy");
    ASSERT_FALSE(s.screen.editItemBox.visible());
    EXPECT_EQ(s.screen.editItemBox.geometry(), s.screen.itemList.geometry());

    s.catalogueCommands.editSelectedItem();  // no entry selected
    EXPECT_FALSE(s.screen.editItemBox.visible());
    clickItem("");
    s.catalogueCommands.onItemMouseDown(kRightButton);  // a blank entry
    EXPECT_FALSE(s.screen.editItemBox.visible());

    clickItem(" Milk");
    s.catalogueCommands.onItemMouseDown(kLeftButton);
    EXPECT_FALSE(s.screen.editItemBox.visible());
    s.catalogueCommands.onItemMouseDown(kRightButton);
    EXPECT_TRUE(s.screen.editItemBox.visible());
    // The box shows the name trimmed, although the record and the list entry keep their leading
    // blank.
    EXPECT_EQ(s.screen.editItemName.text(), "Milk");
    EXPECT_TRUE(s.screen.categoryList.visible());

    // Opening it again only changes the item it shows.
    s.screen.itemList.setCurrentIndex(indexIn(s.screen.itemList, "Cheese"));
    // The row was made current without a click, so the command must take the name from the list's
    // current entry rather than from the last item clicked.
    s.catalogueCommands.editSelectedItem();
    EXPECT_TRUE(s.screen.editItemBox.visible());
    EXPECT_EQ(s.screen.editItemName.text(), "Cheese");

    s.catalogueCommands.onEditItemCancelClick();
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_EQ(h.dialogs.shown.size(), 0u);
    EXPECT_ITEM_RECORDS(file("std_item.lst"),
                        items({{"Dairy", " Milk"}, {"Dairy", "Cheese"}, {"Dairy", ""}}));
}

const std::string kChangePrompt = "Change item name..." + kLimit;

// The record to rename is the first in the file whose category field equals the selected one as it
// stands and whose name is the same once trimmed. Here that is the third record, " Milk ",
// although the entry clicked came from the fourth; the second is passed over because its category
// begins with a blank.
TEST_F(EditItemBox, ChangeNameRenamesTheFirstMatchOfTheSelectedCategory) {
    start(categories({"Dairy", "Produce"}),
          items({{"Produce", "Milk"},
                 {" Dairy", "Milk"},  // not the selected category field
                 {"Dairy", " Milk "},
                 {"Dairy", "Milk"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    // The answer is trimmed before it is stored, so the record gets "Whole milk" without the
    // blanks on either side.
    h.dialogs.input("  Whole milk  ");
    s.catalogueCommands.onChangeNameButtonClick();
    expectInput(h.dialogs.shown.back(), "Change Name", kChangePrompt, "Milk");
    EXPECT_EQ(
        file("std_item.lst"),
        items(
            {{"Produce", "Milk"}, {" Dairy", "Milk"}, {"Dairy", "Whole milk"}, {"Dairy", "Milk"}}));
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_EQ(texts(s.screen.itemList), padded({"Milk", "Whole milk"}));
    // The item field and the selection keep the old name after a rename. The delete command relies
    // on them, as the test of a delete right after a rename shows.
    EXPECT_EQ(s.screen.itemEdit.text(), pad("Milk"));
    EXPECT_EQ(s.selection.item, ItemRecord::of(pad("Dairy"), pad("Milk")));

    // To blanks: the item stays, with an empty name.
    s.catalogueCommands.editSelectedItem();  // itemList has no selection after the reload
    EXPECT_FALSE(s.screen.editItemBox.visible());
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    // Blanks count as an answer here and empty the name, whereas an entirely empty answer counts
    // as Cancel and changes nothing. New Item turns both away.
    h.dialogs.input("   ");
    s.catalogueCommands.onChangeNameButtonClick();
    EXPECT_EQ(
        file("std_item.lst"),
        items({{"Produce", "Milk"}, {" Dairy", "Milk"}, {"Dairy", "Whole milk"}, {"Dairy", ""}}));
    EXPECT_EQ(texts(s.screen.itemList), padded({"", "Whole milk"}));
}

// Cancel keeps the box open for another try. A rename that finds no matching record closes it and
// leaves the file alone.
TEST_F(EditItemBox, ChangeNameCancelledKeepsTheBoxAndAStaleSelectionWritesNothing) {
    const std::string all = items({{"Dairy", "Milk"}, {"Produce", "Apples"}});
    start(categories({"Dairy", "Produce"}), all);
    clickCategory("Dairy");
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    h.dialogs.input("");
    s.catalogueCommands.onChangeNameButtonClick();
    EXPECT_TRUE(s.screen.editItemBox.visible());

    // The box is not modal: another category is clicked while it is open.
    clickCategory("Produce");
    h.dialogs.input("Oat milk");
    // The rename searches the category selected now, Produce, for the name the box shows, Milk.
    // Produce holds only Apples, so nothing matches and Dairy's Milk keeps its name.
    s.catalogueCommands.onChangeNameButtonClick();
    expectInput(h.dialogs.shown.back(), "Change Name", kChangePrompt, "Milk");
    EXPECT_ITEM_RECORDS(file("std_item.lst"), all);
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_EQ(texts(s.screen.itemList), padded({"Apples"}));
}

// The first press of the double-click already makes the target the current category, so the move
// must remember the category the item was picked in. It rewrites the category field where the
// record stands: the third record turns from Dairy/Milk into Bakery/Milk and the file's order is
// kept.
TEST_F(EditItemBox, ADoubleClickOnACategoryMovesTheItemOfTheCategoryItWasPickedIn) {
    start(
        categories({"Dairy", "Produce", "Bakery"}),
        items({{"Bakery", "Rolls"}, {"Produce", " Milk"}, {"Dairy", "Milk"}, {"Dairy", "Cheese"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    doubleClickCategory("Bakery");
    // Produce's Milk comes first in the file, but Dairy's was picked.
    EXPECT_EQ(
        file("std_item.lst"),
        items(
            {{"Bakery", "Rolls"}, {"Produce", " Milk"}, {"Bakery", "Milk"}, {"Dairy", "Cheese"}}));
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_EQ(s.screen.categoryEdit.text(), pad("Bakery"));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Milk", "Rolls"}));
    EXPECT_EQ(s.screen.itemEdit.text(), pad("Milk"));
    // The selection still gives the category the item came from, though the record is now filed
    // under Bakery.
    EXPECT_EQ(s.selection.item, ItemRecord::of(pad("Dairy"), pad("Milk")));

    // With the box hidden a double-click only selects.
    const std::string moved = file("std_item.lst");
    doubleClickCategory("Dairy");
    EXPECT_ITEM_RECORDS(file("std_item.lst"), moved);
    EXPECT_EQ(texts(s.screen.itemList), padded({"Cheese"}));
    EXPECT_EQ(h.dialogs.shown.size(), 0u);
}

// The move looks for its record in the file as it is at the double-click, not as it was when the
// box opened. Finding none in the picked category, it closes the box without a message.
TEST_F(EditItemBox, AMoveWhoseItemIsGoneFromItsCategoryMovesNothing) {
    start(categories({"Dairy", "Produce", "Bakery"}),
          items({{"Produce", "Milk"}, {"Dairy", "Milk"}, {"Dairy", "Cheese"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    // Dairy's Milk goes elsewhere behind the box's back; Produce's Milk is not a stand-in.
    h.folder.write("std_item.lst", items({{"Produce", "Milk"}, {"Dairy", "Cheese"}}));
    doubleClickCategory("Bakery");
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Produce", "Milk"}, {"Dairy", "Cheese"}}));
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_EQ(h.dialogs.shown.size(), 0u);
}

// Enter takes the list's current category as the target, so it works after arrow keys, which make
// no click. It needs the box to be shown and a current category; failing either, the file stays as
// it is.
TEST_F(EditItemBox, EnterInTheCategoryListMovesOnlyWhileTheBoxIsShown) {
    start(categories({"Dairy", "Produce"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    clickCategory("Produce");
    s.catalogueCommands.onCategoryKeyPress(kKeyEnter);
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Milk"}}));

    clickCategory("Dairy");
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    s.screen.categoryList.setCurrentIndex(
        indexIn(s.screen.categoryList, "Produce"));  // moved there by the arrow keys
    // A key other than Enter neither moves the item nor closes the box.
    s.catalogueCommands.onCategoryKeyPress('a');
    EXPECT_TRUE(s.screen.editItemBox.visible());
    // Enter with no current category must not file the item under an empty name.
    s.screen.categoryList.setCurrentIndex(-1);
    s.catalogueCommands.onCategoryKeyPress(kKeyEnter);
    EXPECT_TRUE(s.screen.editItemBox.visible());
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Milk"}}));

    s.screen.categoryList.setCurrentIndex(indexIn(s.screen.categoryList, "Produce"));
    s.catalogueCommands.onCategoryKeyPress(kKeyEnter);
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Produce", "Milk"}}));
    EXPECT_FALSE(s.screen.editItemBox.visible());
    // Enter also selects the category it moved to: the field and the item list now show Produce,
    // although the row was never clicked.
    EXPECT_EQ(s.screen.categoryEdit.text(), pad("Produce"));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Milk"}));
}

// Here the name is gone from the whole file, not just from its category, and the entry was made
// current without a click. The outcome is the same: no write, and the box closes.
TEST_F(EditItemBox, AMoveOfANameThatIsGoneWritesNothingAndClosesTheBox) {
    start(categories({"Dairy", "Produce"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    s.screen.itemList.setCurrentIndex(0);
    s.catalogueCommands.editSelectedItem();
    h.folder.write("std_item.lst", items({{"Dairy", "Cheese"}}));
    doubleClickCategory("Produce");
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Cheese"}}));
    EXPECT_FALSE(s.screen.editItemBox.visible());
}

using deleteItemButton = CatalogTest;

// Unlike the New Item prompt, the question gives both names without their padding.
std::string deleteQuestion(const std::string& category, const std::string& item) {
    return "Delete Item: " + category + " " + item + " ?";
}

// Delete matches more widely than Change Name: both fields are compared trimmed, but case still
// counts. Of the six records the first, third and fifth go, " Dairy"/"Milk " among them, while
// "milk" and Produce's Milk stay.
TEST_F(deleteItemButton, RemovesEveryRecordOfTheCategoryAndItem) {
    start(categories({"Dairy", "Produce"}), items({{"Dairy", "Milk"},
                                                   {"Produce", "Milk"},
                                                   {" Dairy", "Milk "},
                                                   {"Dairy", "milk"},
                                                   {"Dairy", "Milk"},
                                                   {"Dairy", "Cheese"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    // Any text will do: it makes the clearing of this field after the delete visible.
    s.screen.todaysEdit.setText("x");
    h.dialogs.answer(Answer::Yes);
    s.catalogueCommands.deleteSelectedItem();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    expectBox(h.dialogs.shown[0], "Confirm", deleteQuestion("Dairy", "Milk"), Buttons::YesNo,
              Icon::Question, 2);
    EXPECT_ITEM_RECORDS(file("std_item.lst"),
                        items({{"Produce", "Milk"}, {"Dairy", "milk"}, {"Dairy", "Cheese"}}));
    // No temporary file may be left beside the item list once the delete is done.
    EXPECT_FALSE(h.folder.exists("std_item.tmp"));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Cheese", "milk"}));
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_EQ(s.screen.todaysEdit.text(), "");
    EXPECT_EQ(s.selection.item, ItemRecord::of(pad("Dairy"), pad("Milk")));

    // The selection still names Milk, yet the command finds nothing to delete: it goes by the item
    // field, which the first delete emptied.
    h.dialogs.answer(Answer::OK);
    s.catalogueCommands.deleteSelectedItem();
    expectBox(h.dialogs.shown[1], "Nothing to do!", "Please pick an item (on the left) to delete.",
              Buttons::OK, Icon::Information, 1);
    s.screen.itemEdit.setText("   ");  // blanks are no pick either
    h.dialogs.answer(Answer::OK);
    s.catalogueCommands.deleteSelectedItem();
    EXPECT_EQ(h.dialogs.shown[2].box.title, "Nothing to do!");
}

// The box closes on No as well as on Yes, but No leaves the records and the item field untouched,
// so the same item can be deleted afterwards.
TEST_F(deleteItemButton, FromTheBoxClosesItWhateverTheAnswer) {
    const std::string all = items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}});
    start(categories({"Dairy"}), all);
    clickCategory("Dairy");
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    h.dialogs.answer(Answer::No);
    s.catalogueCommands.onDeleteItemButtonClick();
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_ITEM_RECORDS(file("std_item.lst"), all);
    EXPECT_EQ(s.screen.itemEdit.text(), pad("Milk"));

    s.catalogueCommands.editSelectedItem();
    h.dialogs.answer(Answer::Yes);
    s.catalogueCommands.onDeleteItemButtonClick();
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Cheese"}}));
}

// After the rename the item field still says Milk, so the question names Milk. No record has that
// name any more, and even a Yes leaves Cream in place.
TEST_F(deleteItemButton, RightAfterChangeNameAsksAboutTheOldNameAndRemovesNothing) {
    start(categories({"Dairy"}), items({{"Dairy", "Milk"}}));
    clickCategory("Dairy");
    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    h.dialogs.input("Cream").answer(Answer::Yes);
    s.catalogueCommands.onChangeNameButtonClick();
    s.catalogueCommands.deleteSelectedItem();
    EXPECT_EQ(h.dialogs.shown[1].box.text, deleteQuestion("Dairy", "Milk"));
    EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Cream"}}));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Cream"}));
}

// In-place writes into a read-only std_item.lst: each command says so and the file stays.
TEST_F(CatalogTest, AReadOnlyItemFileIsReportedByEveryInPlaceWrite) {
    // Root may write to the file whatever its permission bits say, so none of the expected errors
    // would appear.
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root";
    const std::string all = items({{"Dairy", "Milk"}});
    start(categories({"Dairy", "Produce"}), all);
    fs::permissions(h.folder.path() / "std_item.lst", fs::perms::owner_read);
    const std::string box = "The file " + h.folder.file("std_item.lst") +
                            " could not be written.\r\n\r\nPermission denied";

    clickCategory("Dairy");
    // The second answer is for the error box, which comes up after the name has been typed and the
    // write has failed.
    h.dialogs.input("Cream").answer(Answer::OK);
    s.catalogueCommands.newItem();
    EXPECT_EQ(h.dialogs.shown.back().box.text, box);

    clickItem("Milk");
    s.catalogueCommands.editSelectedItem();
    h.dialogs.input("Cream").answer(Answer::OK);
    s.catalogueCommands.onChangeNameButtonClick();
    EXPECT_EQ(h.dialogs.shown.back().box.text, box);
    // A failed write leaves the box open, unlike a search that finds no record, so the command can
    // be tried again on the same item.
    EXPECT_TRUE(s.screen.editItemBox.visible());

    // A move asks nothing of its own, so the one answer queued is for the error box and must be
    // there before the double-click.
    h.dialogs.answer(Answer::OK);
    doubleClickCategory("Produce");
    EXPECT_EQ(h.dialogs.shown.back().box.text, box);
    EXPECT_TRUE(s.screen.editItemBox.visible());

    // Compared once at the end: none of the three failed commands may have changed a record, not
    // even in part.
    EXPECT_ITEM_RECORDS(file("std_item.lst"), all);
}

}  // namespace
}  // namespace pv::test
