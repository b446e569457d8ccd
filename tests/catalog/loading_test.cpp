#include <gtest/gtest.h>

#include <filesystem>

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

std::string pad(const std::string& s) {
    return fixedField(s, 30);
}

TEST(Loading, CategoriesShowPaddedAndSortedDuplicatesTwice) {
    Harness h;
    h.folder.write("category.lst", categories({"Produce", "Dairy", "bakery", "Dairy"}));
    h.load();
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
        s.screen.categoryList.setCurrentIndex(entry);
        s.catalogueCommands.onCategoryClick();
        EXPECT_EQ(texts(s.screen.itemList), (std::vector<std::string>{pad("Cheese"), pad("Milk")}));
        EXPECT_EQ(s.screen.categoryEdit.text(), pad("Dairy"));
        EXPECT_EQ(s.catalogueCommands.selectedCategory, pad("Dairy"));
    }
    s.screen.categoryList.setCurrentIndex(indexOf(s.screen.categoryList, pad("Empty")));
    s.catalogueCommands.onCategoryClick();
    EXPECT_EQ(s.screen.itemList.count(), 0);
    // The click leaves the status bar and today's list alone.
    EXPECT_EQ(s.screen.todaysList.count(), 0);
}

TEST(Loading, ATrailingPartialItemRecordIsNotRead) {
    Harness h;
    h.folder.write("category.lst", categories({"A"}));
    h.folder.write("std_item.lst", items({{"A", "one"}, {"A", "two"}}) + "A    ");
    ASSERT_EQ(h.folder.read("std_item.lst").size(), 125u);
    h.load();
    h.screen.categoryList.setCurrentIndex(0);
    h.program.catalogueCommands.onCategoryClick();
    EXPECT_EQ(h.screen.itemList.count(), 2);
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
    EXPECT_EQ(h.screen.categoryList.count(), 1);
}

TEST(Loading, AnUnreadableCatalogueFileIsNamedAndStartUpGoesOn) {
    Harness h;
    std::filesystem::create_directory(h.folder.path() / "category.lst");
    h.dialogs.answer(Answer::OK);
    h.load();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_NE(h.dialogs.shown[0].box.text.find(h.folder.file("category.lst")), std::string::npos);
    EXPECT_TRUE(h.screen.form.visible());
    EXPECT_EQ(h.screen.form.caption(), "Provendle! 2.0");

    std::filesystem::remove(h.folder.path() / "std_item.lst");
    std::filesystem::create_directory(h.folder.path() / "std_item.lst");
    h.screen.categoryList.addItem(pad("A"));
    h.screen.categoryList.setCurrentIndex(0);
    h.dialogs.answer(Answer::OK);
    h.program.catalogueCommands.onCategoryClick();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_NE(h.dialogs.shown[1].box.text.find(h.folder.file("std_item.lst")), std::string::npos);
}

}  // namespace
}  // namespace pv
