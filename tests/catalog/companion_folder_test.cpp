// A folder where a rewrite's companion file (category.tmp, std_item.tmp) would go: each command
// that rewrites through it says so, changes no file and keeps the window as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "catalog/catalog_fixture.h"

namespace pv::test {
namespace {

// Runs a table of catalogue commands through one parameterised test. Each row gives the starting
// bytes of both files, the name the folder takes, the commands with their scripted answers, and
// what the lists must still show. The test loads the files, keeps a copy of the one at risk, makes
// the folder, selects, runs the commands and compares. Answers are queued before the commands run,
// and their number is also the expected number of boxes.
struct CompanionCase {
    const char* name;
    std::string categoryBytes;
    std::string itemBytes;
    const char* lst;
    const char* tmp;
    // The item clicked after the category "Dairy", if any.
    const char* item;
    // Run in turn; every box they show is answered in turn, and the last box is the failure's.
    std::vector<void (CatalogueCommands::*)()> commands;
    std::vector<Answer> answers;
    std::vector<std::string> categoriesShown;
    // In the order of the list, not of the file: Milk, Cheese in the file is expected as Cheese,
    // Milk.
    std::vector<std::string> itemsShown;
    // Called without a test for empty, so each row has to supply one.
    std::function<void(Harness&)> alsoCheck;
};

// GoogleTest finds this by argument lookup and prints a failing row by its name.
void PrintTo(const CompanionCase& c, std::ostream* os) {
    *os << c.name;
}

class CompanionFolder : public CatalogTest, public ::testing::WithParamInterface<CompanionCase> {};

const CompanionCase kCases[] = {
    {"DeleteCategory",
     categories({"Dairy", "Produce"}),
     items({{"Dairy", "Milk"}}),
     "category.lst",
     "category.tmp",
     nullptr,
     {&CatalogueCommands::deleteSelectedCategory},
     {Answer::Yes, Answer::Yes, Answer::OK},
     padded({"Dairy", "Produce"}),
     padded({"Milk"}),
     [](Harness& h) { EXPECT_EQ(h.screen.categoryEdit.text(), pad("Dairy")); }},
    {"DeleteItem",
     categories({"Dairy"}),
     items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}}),
     "std_item.lst",
     "std_item.tmp",
     "Milk",
     {&CatalogueCommands::editSelectedItem, &CatalogueCommands::onDeleteItemButtonClick},
     {Answer::Yes, Answer::OK},
     padded({"Dairy"}),
     padded({"Cheese", "Milk"}),
     [](Harness& h) {
         EXPECT_EQ(h.screen.itemEdit.text(), pad("Milk"));
         EXPECT_FALSE(h.screen.editItemBox.visible());
     }},
    {"Purge",
     categories({"Dairy"}),
     items({{"Gone", "Soap"}, {"Dairy", "Milk"}}),
     "std_item.lst",
     "std_item.tmp",
     "Milk",
     {&CatalogueCommands::purgeOrphanItems},
     {Answer::Yes, Answer::OK},
     padded({"Dairy"}),
     padded({"Milk"}),
     [](Harness& h) {
         EXPECT_EQ(h.screen.itemEdit.text(), pad("Milk"));
         // The wait cursor goes on once and off again, even though the rewrite fails.
         EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
     }},
};

TEST_P(CompanionFolder, IsReportedAndChangesNothing) {
    const CompanionCase& c = GetParam();
    start(c.categoryBytes, c.itemBytes);
    const std::string before = file(c.lst);
    // Made after the start, so loading never meets the folder.
    std::filesystem::create_directory(h.folder.path() / c.tmp);
    clickCategory("Dairy");
    if (c.item)
        clickItem(c.item);
    for (Answer a : c.answers) h.dialogs.answer(a);
    for (auto command : c.commands) std::invoke(command, h.program.catalogueCommands);
    // An assertion that ends the test, because back() on an empty list would be undefined.
    ASSERT_EQ(h.dialogs.shown.size(), c.answers.size());
    expectBox(h.dialogs.shown.back(), "Provendle!",
              "The file " + h.folder.file(c.tmp) +
                  " could not be written.\r\n\r\nis a folder, not a file",
              Buttons::OK, Icon::Exclamation, 1);
    EXPECT_EQ(file(c.lst), before);
    EXPECT_EQ(texts(s.screen.categoryList), c.categoriesShown);
    EXPECT_EQ(texts(s.screen.itemList), c.itemsShown);
    c.alsoCheck(h);
}

INSTANTIATE_TEST_SUITE_P(Catalog, CompanionFolder, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace pv::test
