// The catalogue's maintenance on record files written byte for byte: the functions on bytes on
// their own, and the Catalogue that writes what they work out.

#include "catalog/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>

#include "catalog/catalog_fixture.h"
#include "platform/fault_layer.h"

namespace pv {
namespace {

using test::categories;
using test::items;
using test::pad;
using test::TempFolder;

namespace fs = std::filesystem;

class CatalogFiles : public ::testing::Test {
  protected:
    Catalogue& model() {
        catalogue.setFolder(dir.path());
        return catalogue;
    }
    TempFolder dir;
    Catalogue catalogue;
};

TEST(WithoutOrphans, KeepsNamedItemsGroupedByCategoryRecordInFileOrder) {
    const std::string cats = categories({"Produce", " Dairy ", "Bakery"});
    const std::string all = items({{"Dairy", "Milk"},  // trimmed names match
                                   {"Produce", "Apples"},
                                   {"dairy", "Cream"},  // case differs: orphan
                                   {"Gone", "Soap"},    // no such category
                                   {"Produce", "   "},  // empty item name
                                   {"Dairy", "Cheese"},
                                   {"  Produce", "Pears"}});
    EXPECT_EQ(withoutOrphans(all, cats), items({{"Produce", "Apples"},
                                                {"  Produce", "Pears"},
                                                {"Dairy", "Milk"},
                                                {"Dairy", "Cheese"}}));
    EXPECT_EQ(withoutOrphans(all, ""), "");
    // The records are copied as they stand, a trailing partial record is dropped.
    EXPECT_EQ(withoutOrphans(items({{"Bakery", "Rolls"}}) + "Bak", cats),
              items({{"Bakery", "Rolls"}}));
}

TEST(WithoutOrphans, ACategoryStandingTwiceKeepsItsItemsOnce) {
    const std::string cats = categories({"Dairy", "Produce", "Dairy ", " Dairy"});
    const std::string all = items({{"Dairy", "Milk"}, {"Produce", "Apples"}, {"Dairy", "Cheese"}});
    EXPECT_EQ(withoutOrphans(all, cats),
              items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}, {"Produce", "Apples"}}));
}

TEST_F(CatalogFiles, PurgeCountsWhatTheFileHoldsAfterwardsAndNeverGoesNegative) {
    dir.write("category.lst", categories({"Dairy", "Dairy"}));
    dir.write("std_item.lst", items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}, {"Soap", "Bar"}}));
    const PurgeCounts c = model().purgeOrphans().counts;
    EXPECT_EQ(c.before, 3u);
    EXPECT_EQ(c.after, 2u);
    EXPECT_EQ(c.removed(), 1u);
    EXPECT_EQ(dir.read("std_item.lst"), items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}}));
    EXPECT_FALSE(dir.exists("std_item.tmp"));
}

TEST_F(CatalogFiles, NewRecordsLandAfterTheLastWholeRecord) {
    // A partial record at the end must not push the new record off the record grid.
    dir.write("category.lst", categories({"Dairy"}) + "Pro");
    dir.write("std_item.lst", items({{"Dairy", "Milk"}}) + "Dairy");
    EXPECT_EQ(model().addCategory("Produce").categories.added,
              std::vector{categoryRecord("Produce")});
    EXPECT_EQ(model().addItem(ItemRecord::of(pad("Dairy"), "Cream")).items.added,
              std::vector{ItemRecord::of("Dairy", "Cream").bytes()});
    EXPECT_EQ(dir.read("category.lst"), categories({"Dairy", "Produce"}));
    EXPECT_EQ(dir.read("std_item.lst"), items({{"Dairy", "Milk"}, {"Dairy", "Cream"}}));

    // Files that do not exist yet are created by the first record.
    TempFolder empty;
    Catalogue none;
    none.setFolder(empty.path());
    EXPECT_EQ(none.addCategory("Dairy").categories.added.size(), 1u);
    EXPECT_EQ(empty.read("category.lst"), categories({"Dairy"}));
}

TEST_F(CatalogFiles, RenameCategoryOverwritesInPlaceAndLeavesTheRestByteForByte) {
    const std::string tail = "Dairy  ";  // a partial record stays where it is
    dir.write("category.lst", categories({"Produce", " Dairy", "Dairy"}));
    dir.write("std_item.lst", items({{"Produce", "Apples"},
                                     {" Dairy ", "Milk"},
                                     {"Produce", "Pears"},
                                     {"dairy", "Cream"},
                                     {"Dairy", "Cheese"},
                                     {"Bakery", "Rolls"}}) +
                                  tail);
    const CategoryRename r =
        model().renameCategory(pad("Dairy"), "  Milk products and cheeses of all kinds").counts;
    EXPECT_TRUE(r.categoryRenamed);
    EXPECT_EQ(r.itemsRenamed, 2u);
    const std::string renamed = "  Milk products and cheeses of";  // as typed, cut to 30
    EXPECT_EQ(dir.read("category.lst"), categories({"Produce", renamed, "Dairy"}));
    EXPECT_EQ(dir.read("std_item.lst"), items({{"Produce", "Apples"},
                                               {renamed, "Milk"},
                                               {"Produce", "Pears"},
                                               {"dairy", "Cream"},
                                               {renamed, "Cheese"},
                                               {"Bakery", "Rolls"}}) +
                                            tail);

    // Nothing of the old name is left to rename.
    const std::string before = dir.read("std_item.lst");
    const CategoryRename again = model().renameCategory(pad(" Dairy "), "Cheese").counts;
    EXPECT_TRUE(again.categoryRenamed);  // the second Dairy record
    EXPECT_EQ(again.itemsRenamed, 0u);
    EXPECT_EQ(dir.read("std_item.lst"), before);
}

TEST_F(CatalogFiles, RenameCategoryChangesNothingWhenTheItemFileCannotBeRead) {
    dir.write("category.lst", categories({"Dairy"}));
    fs::create_directory(dir.path() / "std_item.lst");
    try {
        static_cast<void>(model().renameCategory(pad("Dairy"), "Milk"));
        ADD_FAILURE() << "renamed with an unreadable item file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), dir.file("std_item.lst"));
        EXPECT_EQ(e.operation(), FileOperation::Read);
    }
    EXPECT_EQ(dir.read("category.lst"), categories({"Dairy"}));
}

TEST_F(CatalogFiles, RenameCategoryPutsTheCategoryBackWhenItsItemsCannotBeWritten) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root";
    dir.write("category.lst", categories({"Dairy"}));
    dir.write("std_item.lst", items({{"Dairy", "Milk"}}));
    fs::permissions(dir.path() / "std_item.lst", fs::perms::owner_read);
    try {
        static_cast<void>(model().renameCategory(pad("Dairy"), "Milk"));
        ADD_FAILURE() << "renamed a read-only item file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), dir.file("std_item.lst"));
        EXPECT_EQ(e.operation(), FileOperation::Write);
    }
    EXPECT_EQ(dir.read("category.lst"), categories({"Dairy"}));
    EXPECT_EQ(dir.read("std_item.lst"), items({{"Dairy", "Milk"}}));
}

// Every rewrite through a companion file, with what it should leave.
struct Rewrite {
    const char* name;
    const char* lst;
    const char* tmp;
    std::string before;
    std::string after;
    std::function<void(Catalogue&)> run;
};

void PrintTo(const Rewrite& r, std::ostream* os) {
    *os << r.name;
}

const std::string kCategories = categories({"Dairy", "dairy", "Produce", " Dairy "});

std::vector<Rewrite> rewrites() {
    const std::string& cats = kCategories;
    const std::string all =
        items({{"Dairy", "Milk"}, {"Produce", "Apples"}, {" Dairy", " Milk "}, {"Soap", "Bar"}});
    return {
        {"DeleteCategory", "category.lst", "category.tmp", cats, categories({"dairy", "Produce"}),
         [](Catalogue& c) {
             EXPECT_EQ(c.deleteCategory(pad("Dairy")).categories.removed.size(), 2u);
         }},
        {"DeleteItem", "std_item.lst", "std_item.tmp", all,
         items({{"Produce", "Apples"}, {"Soap", "Bar"}}),
         [](Catalogue& c) {
             EXPECT_EQ(c.deleteItem(pad("Dairy"), pad("Milk")).items.removed.size(), 2u);
         }},
        {"Purge", "std_item.lst", "std_item.tmp", all,
         items({{"Dairy", "Milk"}, {" Dairy", " Milk "}, {"Produce", "Apples"}}),
         [](Catalogue& c) { EXPECT_EQ(c.purgeOrphans().counts.removed(), 1u); }},
    };
}

class CompanionRewrite : public CatalogFiles, public ::testing::WithParamInterface<Rewrite> {
  protected:
    void SetUp() override {
        dir.write("category.lst", kCategories);
        dir.write(GetParam().lst, GetParam().before);
    }
};

TEST_P(CompanionRewrite, ReplacesALeftoverCompanionAndLeavesNoneBehind) {
    const Rewrite& r = GetParam();
    dir.write(r.tmp,
              "left over from an earlier run, longer than the new content would be ........");
    r.run(model());
    EXPECT_EQ(dir.read(r.lst), r.after);
    EXPECT_FALSE(dir.exists(r.tmp));
}

TEST_P(CompanionRewrite, AFolderInThePlaceOfTheCompanionLeavesTheListFileAsItWas) {
    const Rewrite& r = GetParam();
    fs::create_directory(dir.path() / r.tmp);
    try {
        r.run(model());
        ADD_FAILURE() << "rewrote through a folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), dir.file(r.tmp));
        EXPECT_EQ(e.operation(), FileOperation::Write);
    }
    EXPECT_EQ(dir.read(r.lst), r.before);
    // The category file is the list file of one rewrite and must stay in the others.
    if (std::string(r.lst) != "category.lst") {
        EXPECT_EQ(dir.read("category.lst"), kCategories);
    }
    // Nothing else was left in the folder.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir.path())) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"category.lst", r.lst, r.tmp}));
}

TEST_P(CompanionRewrite, AListFileThatCannotBeReplacedStaysAsItWas) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    const Rewrite& r = GetParam();
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(r.run(model()), FileError);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(dir.read(r.lst), r.before);
    EXPECT_FALSE(dir.exists(r.tmp));
}

INSTANTIATE_TEST_SUITE_P(Catalog, CompanionRewrite, ::testing::ValuesIn(rewrites()),
                         [](const auto& info) { return std::string(info.param.name); });

// The item file without every record of `category` and `item` (both compared trimmed), built
// record by record; the numbers (from 0) of the records left out go to `removed`.
std::string withoutItem(const std::string& itemBytes, const std::string& category,
                        const std::string& item, std::vector<std::size_t>* removed) {
    std::string out;
    forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        if (trimmedView(r.category()) != trimmedView(category) ||
            trimmedView(r.item()) != trimmedView(item)) {
            out.append(r.bytes());
        } else {
            removed->push_back(k);
        }
    });
    return out;
}

// Delete Item writes the file around the records that go instead of building it anew: the file
// and the held bytes both end as the file built record by record, wherever the records stand.
TEST_F(CatalogFiles, DeleteItemLeavesTheFileAndTheHeldBytesAsWithoutItemMakesThem) {
    const std::string milk = ItemRecord::of(pad("Dairy"), pad("Milk")).bytes();
    const std::string eggs = ItemRecord::of(pad("Dairy"), pad("Eggs")).bytes();
    const std::string soap = ItemRecord::of(pad("Home"), pad("Soap")).bytes();
    // The same item, its fields starting with blanks.
    const std::string milkIndented = ItemRecord::of(pad(" Dairy"), pad("  Milk")).bytes();
    struct Case {
        const char* name;
        std::string file;
        std::size_t gone;
    };
    const Case cases[] = {
        {"the first record", milk + eggs + soap, 1},
        {"the last record", eggs + soap + milk, 1},
        {"records side by side and apart", milk + milk + eggs + milk + soap + milk, 4},
        {"a record whose fields start with blanks", eggs + milkIndented + soap, 1},
        {"every record", milk + milk, 2},
        {"none", eggs + soap, 0},
        {"before a partial record, which goes too", eggs + milk + soap.substr(0, 7), 1},
        {"an empty file", "", 0},
    };
    for (const Case& c : cases) {
        dir.write("std_item.lst", c.file);
        Catalogue catalogue;
        catalogue.setFolder(dir.path());
        const auto removed = catalogue.deleteItem(pad("Dairy"), pad("Milk")).items.removed;
        // What the catalogue holds now, given without reading the file again.
        std::string held;
        {
            FaultPlan count;
            held = catalogue.itemBytes();
            EXPECT_EQ(count.count(), 0u) << c.name;
        }
        std::vector<std::size_t> at;
        const std::string want = withoutItem(c.file, pad("Dairy"), pad("Milk"), &at);
        std::vector<std::string> wantRemoved;
        for (std::size_t k : at)
            wantRemoved.push_back(c.file.substr(k * kItemRecordLength, kItemRecordLength));
        EXPECT_EQ(removed.size(), c.gone) << c.name;
        EXPECT_EQ(removed, wantRemoved) << c.name;
        EXPECT_EQ(dir.read("std_item.lst"), want) << c.name;
        EXPECT_EQ(held, want) << c.name;
        EXPECT_FALSE(dir.exists("std_item.tmp")) << c.name;
    }
}

TEST_F(CatalogFiles, DataSummaryCountsRecordsAndCreatesMissingFiles) {
    EXPECT_EQ(model().summary().categories, 0u);
    EXPECT_TRUE(dir.exists("category.lst"));
    EXPECT_TRUE(dir.exists("std_item.lst"));
    dir.write("category.lst", categories({"Dairy", "Dairy"}));
    dir.write("std_item.lst", items({{"Gone", "Soap"}, {"Dairy", ""}, {"Dairy", ""}}) + "x");
    const DataSummary d = model().summary();
    EXPECT_EQ(d.categories, 2u);
    EXPECT_EQ(d.items, 3u);
}

}  // namespace
}  // namespace pv
