// A folder where a rewrite's companion file (category.tmp, std_item.tmp) would go: each command
// that rewrites through it says so, changes no file and keeps the window as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "catalog/catalog_fixture.h"

namespace pv::test {
namespace {

class CompanionFolder;

struct CompanionCase {
    const char* name;
    std::string categoryBytes;
    std::string itemBytes;
    const char* lst;
    const char* tmp;
    // Every box is answered in turn; the last one is the failure's.
    std::vector<Answer> answers;
    // Selects what the command works on and runs it.
    std::function<void(CompanionFolder&)> command;
    std::vector<std::string> categoriesShown;
    std::vector<std::string> itemsShown;
    std::function<void(CompanionFolder&)> alsoCheck;
};

void PrintTo(const CompanionCase& c, std::ostream* os) {
    *os << c.name;
}

class CompanionFolder : public CatalogTest, public ::testing::WithParamInterface<CompanionCase> {
  public:
    using CatalogTest::clickCategory;
    using CatalogTest::clickItem;
    using CatalogTest::h;
    using CatalogTest::s;
};

const CompanionCase kCases[] = {
    {"DeleteCategory",
     categories({"Dairy", "Produce"}),
     items({{"Dairy", "Milk"}}),
     "category.lst",
     "category.tmp",
     {Answer::Yes, Answer::Yes, Answer::OK},
     [](CompanionFolder& t) {
         t.clickCategory("Dairy");
         t.s.mu_DeleteCategory_Click();
     },
     padded({"Dairy", "Produce"}),
     padded({"Milk"}),
     [](CompanionFolder& t) { EXPECT_EQ(t.s.CatEdit.Text(), pad("Dairy")); }},
    {"DeleteItem",
     categories({"Dairy"}),
     items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}}),
     "std_item.lst",
     "std_item.tmp",
     {Answer::Yes, Answer::OK},
     [](CompanionFolder& t) {
         t.clickCategory("Dairy");
         t.clickItem("Milk");
         t.s.mu_EditItem_Click();
         t.s.DeleteItem_Click();
     },
     padded({"Dairy"}),
     padded({"Cheese", "Milk"}),
     [](CompanionFolder& t) {
         EXPECT_EQ(t.s.StdEdit.Text(), pad("Milk"));
         EXPECT_FALSE(t.s.MoveBox.visible());
     }},
    {"Purge",
     categories({"Dairy"}),
     items({{"Gone", "Soap"}, {"Dairy", "Milk"}}),
     "std_item.lst",
     "std_item.tmp",
     {Answer::Yes, Answer::OK},
     [](CompanionFolder& t) {
         t.clickCategory("Dairy");
         t.clickItem("Milk");
         t.s.MU_Purge_Click();
     },
     padded({"Dairy"}),
     padded({"Milk"}),
     [](CompanionFolder& t) {
         EXPECT_EQ(t.s.StdEdit.Text(), pad("Milk"));
         EXPECT_EQ(t.h.cursor.waits, (std::vector<bool>{true, false}));
     }},
};

TEST_P(CompanionFolder, IsReportedAndChangesNothing) {
    const CompanionCase& c = GetParam();
    start(c.categoryBytes, c.itemBytes);
    const std::string before = file(c.lst);
    std::filesystem::create_directory(h.folder.path() / c.tmp);
    for (Answer a : c.answers) h.dialogs.answer(a);
    c.command(*this);
    ASSERT_EQ(h.dialogs.shown.size(), c.answers.size());
    expectBox(h.dialogs.shown.back(), "Provendle!",
              "The file " + h.folder.file(c.tmp) +
                  " could not be written.\r\n\r\nis a folder, not a file",
              Buttons::OK, Icon::Exclamation, 1);
    EXPECT_EQ(file(c.lst), before);
    EXPECT_EQ(texts(s.CatList), c.categoriesShown);
    EXPECT_EQ(texts(s.StdList), c.itemsShown);
    c.alsoCheck(*this);
}

INSTANTIATE_TEST_SUITE_P(Catalog, CompanionFolder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pv::test
