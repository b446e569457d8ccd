// The catalogue's maintenance on record files written byte for byte: the functions on bytes on
// their own, and the Catalogue that writes what they work out.

#include "catalog/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>

#include "catalog/catalog_fixture.h"
#include "platform/fault_layer.h"
#include "support/record_printing.h"

namespace pv {
namespace {

using test::categories;
using test::items;
using test::pad;
using test::TempFolder;

namespace fs = std::filesystem;

// Gives each test its own temporary folder and one Catalogue. Tests write the record files first
// and reach the catalogue through model(), so that it works on that folder.
class CatalogFiles : public ::testing::Test {
  protected:
    // Sets the folder at each call. Naming the same folder again keeps the bytes already held: the
    // failed-write test below counts on this when its second call goes straight to the append.
    Catalogue& model() {
        catalogue.setFolder(dir.path());
        return catalogue;
    }
    TempFolder dir;
    Catalogue catalogue;
};

// The 60 bytes of an item record, both names padded with blanks to 30, for comparing with what the
// functions return.
std::string rec(const std::string& category, const std::string& item) {
    return ItemRecord::of(category, item).bytes();
}

// ---- the functions on bytes ----

TEST(CategoryToAdd, IsTheNameAsTypedUnlessTheSameNameStandsThere) {
    const std::string cats = categories({"Dairy", " Produce "}) + "Bakery";
    const struct {
        std::string typed;
        std::optional<std::string> record;
    } cases[] = {
        {"Bakery", categoryRecord("Bakery")},  // the partial record at the end is no category
        {" dAIRY ", std::nullopt},             // trimmed, case ignored
        {"Produce", std::nullopt},
        {"  Fish", categoryRecord("  Fish")},  // stored as typed
        {"Dairy products", categoryRecord("Dairy products")},
        {std::string(40, 'x'), categoryRecord(std::string(30, 'x'))},
    };
    // "Dairy products" is added although it starts with a stored name, since whole trimmed names
    // are compared. The 40 letters are cut to the 30 that a record holds.
    for (const auto& c : cases) EXPECT_EQ(categoryToAdd(cats, c.typed), c.record) << c.typed;
    EXPECT_EQ(categoryToAdd("", "Dairy"), categoryRecord("Dairy"));
}

TEST(WithoutCategory, DropsEveryRecordOfTheTrimmedNameAndThePartialTail) {
    // Records 0 and 2 are both "Dairy" once trimmed and go. "dairy" stays, because case counts
    // here, while categoryToAdd above takes " dAIRY " for the same name.
    EXPECT_EQ(
        withoutCategory(categories({"Dairy", "Produce", " Dairy ", "dairy"}) + "Da", "Dairy "),
        categories({"Produce", "dairy"}));
    EXPECT_EQ(withoutCategory("", "Dairy"), "");
}

// The records the item commands find: the category field exactly (rename, move) or trimmed
// (delete), the item trimmed; case counts; never the partial record at the end.
TEST(ItemRecordsFound, GoByTheFieldsAsEachCommandComparesThem) {
    // Five whole records, numbered 0 to 4, and 45 bytes of a sixth. Those 45 bytes hold the full
    // category field and 15 bytes of the item field, so the name Butter can be read there in full
    // and must still not be found.
    const std::string all = items({{"Dairy", "Milk"},
                                   {" Dairy", "Cream"},
                                   {"Dairy", "  Cream"},
                                   {"Bakery", "Milk"},
                                   {"Dairy", "cream"}}) +
                            rec("Dairy", "Butter").substr(0, 45);

    // Record 1 has the item but its category field starts with a blank, so the exact comparison
    // passes it by and record 2 is taken. The new item name is stored trimmed, unlike a new
    // category name, which keeps its leading blanks.
    EXPECT_EQ(itemRenamed(all, pad("Dairy"), "Cream ", " Double cream "),
              (RecordChange{2, rec("Dairy", "  Cream"), rec("Dairy", "Double cream")}));
    EXPECT_EQ(itemRenamed(all, pad(" Dairy"), "Cream", "Sour cream").record, 1u);
    EXPECT_EQ(itemRenamed(all, "Dairy", "Cream", "x").record, 2u);  // the field padded
    // An empty RecordChange is the answer when no record matches: here the name stands in the
    // partial record, and in the next line no item is filed under the category.
    EXPECT_EQ(itemRenamed(all, pad("Dairy"), "Butter", "x"), RecordChange{});
    EXPECT_EQ(itemRenamed(all, pad("Produce"), "Milk", "x"), RecordChange{});

    // A move keeps the item field as it stands.
    EXPECT_EQ(itemMoved(all, pad("Dairy"), "Cream", "Fridge"),
              (RecordChange{2, rec("Dairy", "  Cream"), rec("Fridge", "  Cream")}));
    // Record 0 is also Milk but is filed under Dairy, so the category field decides for record 3.
    EXPECT_EQ(itemMoved(all, pad("Bakery"), "Milk", "Dairy"),
              (RecordChange{3, rec("Bakery", "Milk"), rec("Dairy", "Milk")}));
    EXPECT_EQ(itemMoved(all, pad("Bakery"), "milk", "Dairy"), RecordChange{});

    // With the category trimmed as well, records 1 and 2 both match, where the rename above told "
    // Dairy" and "Dairy" apart. Every match is returned, in file order.
    EXPECT_EQ(itemRecordsOf(all, " Dairy ", "Cream"), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(itemRecordsOf(all, "Dairy", "cream"), (std::vector<std::size_t>{4}));
    EXPECT_EQ(itemRecordsOf(all, "Dairy", "Butter"), (std::vector<std::size_t>{}));

    EXPECT_TRUE(holdsItem(all, ItemRecord::of("Dairy", "Milk")));
    // Records 1 and 2 would both match if trimmed, but each has a leading blank in one of its
    // fields, so neither equals this record byte for byte.
    EXPECT_FALSE(holdsItem(all, ItemRecord::of("Dairy", "Cream")));  // both fields exactly
    EXPECT_FALSE(holdsItem(all, ItemRecord::of("Dairy", "Butter")));
}

// The order of the result comes first from the category file and then, within a category, from the
// item file.
TEST(WithoutOrphans, KeepsNamedItemsGroupedByCategoryRecordInFileOrder) {
    const std::string cats = categories({"Produce", " Dairy ", "Bakery"});
    const std::string all = items({{"Dairy", "Milk"},  // trimmed names match
                                   {"Produce", "Apples"},
                                   {"dairy", "Cream"},  // case differs: orphan
                                   {"Gone", "Soap"},    // no such category
                                   {"Produce", "   "},  // empty item name
                                   {"Dairy", "Cheese"},
                                   {"  Produce", "Pears"}});
    // Produce is the first category, so items 1 and 6 come first, then items 0 and 5 for Dairy.
    // Items 2, 3 and 4 are dropped, and Bakery adds nothing. Each kept record has its own category
    // field, leading blanks included.
    EXPECT_ITEM_RECORDS(withoutOrphans(all, cats), items({{"Produce", "Apples"},
                                                          {"  Produce", "Pears"},
                                                          {"Dairy", "Milk"},
                                                          {"Dairy", "Cheese"}}));
    // Without categories each item is an orphan, so the result is empty.
    EXPECT_ITEM_RECORDS(withoutOrphans(all, ""), "");
    // The records are copied as they stand, a trailing partial record is dropped.
    EXPECT_ITEM_RECORDS(withoutOrphans(items({{"Bakery", "Rolls"}}) + "Bak", cats),
                        items({{"Bakery", "Rolls"}}));
}

// Three of the four category records are the same name once trimmed. Taking the items once per
// record would write Milk and Cheese three times, seven records out of three; instead the group
// stands once, at the place of the first such category.
TEST(WithoutOrphans, ACategoryStandingTwiceKeepsItsItemsOnce) {
    const std::string cats = categories({"Dairy", "Produce", "Dairy ", " Dairy"});
    const std::string all = items({{"Dairy", "Milk"}, {"Produce", "Apples"}, {"Dairy", "Cheese"}});
    EXPECT_ITEM_RECORDS(withoutOrphans(all, cats),
                        items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}, {"Produce", "Apples"}}));
}

TEST_F(CatalogFiles, PurgeCountsWhatTheFileHoldsAfterwardsAndNeverGoesNegative) {
    // The category stands twice so that items copied once per category record would show: the file
    // would then hold four records, more than the three before, and the number removed would fall
    // below zero.
    dir.write("category.lst", categories({"Dairy", "Dairy"}));
    dir.write("std_item.lst", items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}, {"Soap", "Bar"}}));
    const PurgeCounts c = model().purgeOrphans().counts;
    EXPECT_EQ(c.before, 3u);
    EXPECT_EQ(c.after, 2u);
    EXPECT_EQ(c.removed(), 1u);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), items({{"Dairy", "Milk"}, {"Dairy", "Cheese"}}));
    EXPECT_FALSE(dir.exists("std_item.tmp"));
}

TEST_F(CatalogFiles, NewRecordsLandAfterTheLastWholeRecord) {
    // A partial record at the end must not push the new record off the record grid.
    dir.write("category.lst", categories({"Dairy"}) + "Pro");
    // The whole record ends at byte 60 and five stray bytes follow. The new record has to start at
    // 60, over the stray bytes; put at the end of the file, at 65, it and each later record would
    // be read out of step.
    dir.write("std_item.lst", items({{"Dairy", "Milk"}}) + "Dairy");
    EXPECT_EQ(model().addCategory("Produce").categories.added,
              std::vector{categoryRecord("Produce")});
    // A padded and an unpadded category name give the same record, since the field is filled up to
    // 30 either way.
    EXPECT_EQ(model().addItem(ItemRecord::of(pad("Dairy"), "Cream")).items.added,
              std::vector{ItemRecord::of("Dairy", "Cream").bytes()});
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), categories({"Dairy", "Produce"}));
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), items({{"Dairy", "Milk"}, {"Dairy", "Cream"}}));

    // Files that do not exist yet are created by the first record.
    TempFolder empty;
    // A second catalogue, so that nothing held for the first folder takes part.
    Catalogue none;
    none.setFolder(empty.path());
    EXPECT_EQ(none.addCategory("Dairy").categories.added.size(), 1u);
    EXPECT_CATEGORY_RECORDS(empty.read("category.lst"), categories({"Dairy"}));
}

// A category rename changes one category record, the first that matches once trimmed, but the
// items of every matching spelling. Both files are written in place, so record numbers and the
// partial tail stay as they were.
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
    // The name given is "Dairy", yet it finds " Dairy" at record 1 first. The new name keeps its
    // two leading blanks, and these count towards the 30 bytes at which it is cut.
    const CategoryRename r =
        model().renameCategory(pad("Dairy"), "  Milk products and cheeses of all kinds").counts;
    EXPECT_TRUE(r.categoryRenamed);
    // Items 1 and 4 match once trimmed; "dairy" at item 3 does not, as case counts.
    EXPECT_EQ(r.itemsRenamed, 2u);
    const std::string renamed = "  Milk products and cheeses of";  // as typed, cut to 30
    // The second Dairy record keeps its name although the items that matched it have gone to the
    // new name with the others.
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), categories({"Produce", renamed, "Dairy"}));
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), items({{"Produce", "Apples"},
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
    // Both Dairy items were moved by the first rename, so a category can be renamed with no item
    // following it, and the item file must then stay the same.
    EXPECT_EQ(again.itemsRenamed, 0u);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), before);
}

TEST_F(CatalogFiles, RenameCategoryChangesNothingWhenTheItemFileCannotBeRead) {
    dir.write("category.lst", categories({"Dairy"}));
    // A folder in the place of the file makes the read fail for root too, which permissions would
    // not, so this test needs no check of the user.
    fs::create_directory(dir.path() / "std_item.lst");
    try {
        static_cast<void>(model().renameCategory(pad("Dairy"), "Milk"));
        // Reached when nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        ADD_FAILURE() << "renamed with an unreadable item file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), dir.file("std_item.lst"));
        EXPECT_EQ(e.operation(), FileOperation::Read);
    }
    // The category must still have its old name: renamed alone, it would leave its items under a
    // name that is no longer listed.
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), categories({"Dairy"}));
}

TEST_F(CatalogFiles, RenameCategoryPutsTheCategoryBackWhenItsItemsCannotBeWritten) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root";
    dir.write("category.lst", categories({"Dairy"}));
    dir.write("std_item.lst", items({{"Dairy", "Milk"}}));
    // The file can still be read, so the rename gets past the reading and fails at the write,
    // which is what the operation in the error tells apart from the test above.
    fs::permissions(dir.path() / "std_item.lst", fs::perms::owner_read);
    try {
        static_cast<void>(model().renameCategory(pad("Dairy"), "Milk"));
        ADD_FAILURE() << "renamed a read-only item file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), dir.file("std_item.lst"));
        EXPECT_EQ(e.operation(), FileOperation::Write);
    }
    // Both files must agree again after the failure: the old category name over an item still
    // filed under it.
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), categories({"Dairy"}));
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), items({{"Dairy", "Milk"}}));
}

// Every rewrite through a companion file, with what it should leave.
struct Rewrite {
    // Also the last part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The list file that the command replaces, and below it the companion through which the new
    // content goes.
    const char* lst;
    const char* tmp;
    std::string before;
    std::string after;
    // Runs the command and checks the number of records it reports; the tests then look at the
    // files. Where the command is expected to throw, that check is not reached.
    std::function<void(Catalogue&)> run;
};

// Found by GoogleTest when it prints a parameter, which keeps raw record bytes out of the test's
// description.
void PrintTo(const Rewrite& r, std::ostream* os) {
    *os << r.name;
}

// "Dairy" and " Dairy " are one name once trimmed, and "dairy" is another. The commands below have
// to treat both cases properly.
const std::string kCategories = categories({"Dairy", "dairy", "Produce", " Dairy "});

std::vector<Rewrite> rewrites() {
    const std::string& cats = kCategories;
    // Items 0 and 2 are the same item once trimmed, so Delete Item takes both. Purge keeps both,
    // with their blanks, and moves them ahead of Apples because Dairy is the first category; Soap
    // has no category and goes.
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
        // Purge needs the categories to tell which items are orphans. For DeleteCategory the two
        // writes put the same bytes into the same file.
        dir.write("category.lst", kCategories);
        dir.write(GetParam().lst, GetParam().before);
    }
};

TEST_P(CompanionRewrite, ReplacesALeftoverCompanionAndLeavesNoneBehind) {
    const Rewrite& r = GetParam();
    // The leftover is longer than the 60 bytes that DeleteCategory writes, so old bytes would show
    // at the end of the list if the companion were not emptied first.
    dir.write(r.tmp,
              "left over from an earlier run, longer than the new content would be ........");
    r.run(model());
    EXPECT_EQ(dir.read(r.lst), r.after);
    EXPECT_FALSE(dir.exists(r.tmp));
}

TEST_P(CompanionRewrite, AFolderInThePlaceOfTheCompanionLeavesTheListFileAsItWas) {
    const Rewrite& r = GetParam();
    // A folder cannot be opened for writing as a file, whoever runs the test, so the rewrite fails
    // before the list file is replaced.
    fs::create_directory(dir.path() / r.tmp);
    try {
        r.run(model());
        ADD_FAILURE() << "rewrote through a folder";
    } catch (const FileError& e) {
        // The error names the companion, where the write failed, and not the list file it was
        // meant for.
        EXPECT_EQ(e.path(), dir.file(r.tmp));
        EXPECT_EQ(e.operation(), FileOperation::Write);
    }
    EXPECT_EQ(dir.read(r.lst), r.before);
    // The category file is the list file of one rewrite and must stay in the others.
    if (std::string(r.lst) != "category.lst") {
        EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kCategories);
    }
    // Nothing else was left in the folder.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir.path())) names.insert(e.path().filename().string());
    // The companion's name is still there because the test's own folder stands in its place. For
    // DeleteCategory the set holds two names, as category.lst is given twice.
    EXPECT_EQ(names, (std::set<std::string>{"category.lst", r.lst, r.tmp}));
}

TEST_P(CompanionRewrite, AListFileThatCannotBeReplacedStaysAsItWas) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    const Rewrite& r = GetParam();
    // Without write permission on the folder no companion can be created and no file in it
    // replaced, though the list file itself is still writable.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(r.run(model()), FileError);
    // Restored so that the temporary folder can be emptied. This line is reached whatever run
    // does, since EXPECT_THROW catches other exceptions too and does not end the test.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(dir.read(r.lst), r.before);
    EXPECT_FALSE(dir.exists(r.tmp));
}

INSTANTIATE_TEST_SUITE_P(Catalog, CompanionRewrite, ::testing::ValuesIn(rewrites()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The item file without every record of `category` and `item` (both compared trimmed), built
// record by record; the numbers (from 0) of the records left out go to `removed`.
std::string withoutItem(const std::string& itemBytes, const std::string& category,
                        const std::string& item, std::vector<std::size_t>* removed) {
    std::string out;
    // Whole records are visited, so a partial record at the end reaches neither the result nor the
    // numbers.
    forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        // A record stays as soon as one of its two trimmed fields differs.
        if (trimmedView(r.category()) != trimmedView(category) ||
            trimmedView(r.item()) != trimmedView(item)) {
            out.append(r.bytes());
        } else {
            // Numbers are added to what the vector holds already, so the caller passes an empty
            // one for each file.
            removed->push_back(k);
        }
    });
    return out;
}

// Delete Item writes the file around the records that go instead of building it anew: the file
// and the held bytes both end as the file built record by record, wherever the records stand.
TEST_F(CatalogFiles, DeleteItemLeavesTheFileAndTheHeldBytesAsWithoutItemMakesThem) {
    const std::string milk = ItemRecord::of(pad("Dairy"), pad("Milk")).bytes();
    // Eggs has Milk's category and Soap shares neither field, so a deletion that went by the
    // category alone would be noticed.
    const std::string eggs = ItemRecord::of(pad("Dairy"), pad("Eggs")).bytes();
    const std::string soap = ItemRecord::of(pad("Home"), pad("Soap")).bytes();
    // The same item, its fields starting with blanks.
    const std::string milkIndented = ItemRecord::of(pad(" Dairy"), pad("  Milk")).bytes();
    // A file the write takes in several steps (4096 records each), the item standing at the ends
    // of the steps, in runs across them, and last.
    std::string long_;
    std::size_t longGone = 0;
    // Three full steps and a last one of 300 records, 12588 in all.
    for (std::size_t k = 0; k < 3 * 4096 + 300; ++k) {
        // Record 0 starts the first step, 4095 and 4096 stand on either side of a border, 8190 to
        // 8194 run across the one at 8192, 9000 stands inside a step and 12587 is the last record.
        // That makes ten.
        const bool gone = k == 0 || k == 4095 || k == 4096 || (k >= 8190 && k < 8195) ||
                          k == 9000 || k == 3 * 4096 + 299;
        // The records that stay alternate, Eggs at odd numbers and Soap at even ones, so a block
        // copied to the wrong place is likely to show.
        long_ += gone ? milk : k % 2 ? eggs : soap;
        // Counted as the file is built, apart from withoutItem, so that the expected number does
        // not rest on the function it is compared with.
        longGone += gone;
    }
    struct Case {
        const char* name;
        std::string file;
        std::size_t gone;
    };
    // In the second case record 0 becomes Eggs, so the file starts with a record that stays and
    // one fewer goes, nine instead of ten.
    const Case cases[] = {
        {"records around the steps of a long file's write", long_, longGone},
        {"the long file, its first record another item",
         std::string(long_).replace(0, milk.size(), eggs), longGone - 1},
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
        // A new catalogue for each case, so that no bytes held from the last file can stand in for
        // this one.
        Catalogue fresh;
        fresh.setFolder(dir.path());
        const auto removed = fresh.deleteItem(pad("Dairy"), pad("Milk")).items.removed;
        // What the catalogue holds now, given without reading the file again.
        std::string held;
        {
            // With no failure set, the plan just counts the file calls made while it lives. The
            // block ends it before the test reads the file for its own comparison.
            FaultPlan count;
            held = fresh.itemBytes();
            EXPECT_EQ(count.count(), 0u) << c.name;
        }
        std::vector<std::size_t> at;
        // Worked out from the bytes as they were before the command, so it owes nothing to what
        // the catalogue wrote or held.
        const std::string want = withoutItem(c.file, pad("Dairy"), pad("Milk"), &at);
        std::vector<std::string> wantRemoved;
        for (std::size_t k : at)
            wantRemoved.push_back(c.file.substr(k * kItemRecordLength, kItemRecordLength));
        // The number set by hand is checked as well as the records, so a mistake shared by the
        // command and withoutItem would still show.
        EXPECT_EQ(removed.size(), c.gone) << c.name;
        EXPECT_EQ(removed, wantRemoved) << c.name;
        EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), want) << c.name;
        EXPECT_EQ(held, want) << c.name;
        EXPECT_FALSE(dir.exists("std_item.tmp")) << c.name;
    }
}

TEST_F(CatalogFiles, DataSummaryCountsRecordsAndCreatesMissingFiles) {
    // Asking for the summary of an empty folder gives zero and also creates both files, empty.
    EXPECT_EQ(model().summary().categories, 0u);
    EXPECT_TRUE(dir.exists("category.lst"));
    EXPECT_TRUE(dir.exists("std_item.lst"));
    dir.write("category.lst", categories({"Dairy", "Dairy"}));
    // One orphan and two items with blank names: Purge would drop all three, but the summary
    // counts whole records whatever they hold. The single byte at the end is not counted.
    dir.write("std_item.lst", items({{"Gone", "Soap"}, {"Dairy", ""}, {"Dairy", ""}}) + "x");
    // The files were written behind the catalogue's back since the first summary, so the new
    // numbers show that it does not answer from what it held.
    const DataSummary d = model().summary();
    EXPECT_EQ(d.categories, 2u);
    EXPECT_EQ(d.items, 3u);
}

// ---- the Catalogue ----

// Each member's change record on one catalogue, and the bytes it holds afterwards: the files',
// given without reading them again.
TEST_F(CatalogFiles, EachChangeTellsItsRecordsAndHoldsWhatItWrote) {
    // "Dairy" and " Dairy" are one name once trimmed, and the items below are filed under both
    // spellings, which separates the commands that compare trimmed names from those that compare
    // the field exactly.
    const std::string cats = categories({"Dairy", "Produce", " Dairy"});
    const std::string all = items({{"Dairy", "Milk"}, {"Gone", "Soap"}, {" Dairy", "Milk"}});
    struct Case {
        const char* name;
        std::function<CatalogueChange(Catalogue&)> run;
        // What is left out of a case is expected to be empty or false, so each case lists its
        // values up to the last one that matters.
        std::vector<std::string> categoriesAdded = {}, categoriesRemoved = {};
        std::vector<RecordChange> categoriesChanged = {};
        std::vector<std::string> itemsAdded = {}, itemsRemoved = {};
        std::vector<RecordChange> itemsChanged = {};
        // The first two flags tell which files the command works on, even if it changes nothing
        // there, as when a category is added that exists already. The third tells that the items
        // are reported as changed as a whole and not record by record.
        bool categoriesWorked = false, itemsWorked = false, itemsWhole = false;
    };
    // Deleting Milk under "Dairy" takes items 0 and 2, as names are trimmed, while renaming it
    // under " Dairy" changes item 2 alone. A category rename lists its one category record but
    // reports the items as a whole, and so does a purge.
    const Case cases[] = {
        {"add a category",
         [](Catalogue& c) { return c.addCategory("Fish"); },
         {categoryRecord("Fish")},
         {},
         {},
         {},
         {},
         {},
         true},
        {"add a category that is there",
         [](Catalogue& c) { return c.addCategory(" produce"); },
         {},
         {},
         {},
         {},
         {},
         {},
         true},
        {"delete a category",
         [](Catalogue& c) { return c.deleteCategory("Dairy"); },
         {},
         {categoryRecord("Dairy"), categoryRecord(" Dairy")},
         {},
         {},
         {},
         {},
         true},
        {"rename a category",
         [](Catalogue& c) { return c.renameCategory("Dairy", "Chilled").change; },
         {},
         {},
         {{0, categoryRecord("Dairy"), categoryRecord("Chilled")}},
         {},
         {},
         {},
         true,
         true,
         true},
        {"add an item",
         [](Catalogue& c) { return c.addItem(ItemRecord::of("Dairy", "Eggs")); },
         {},
         {},
         {},
         {rec("Dairy", "Eggs")},
         {},
         {},
         false,
         true},
        {"add an item that is there",
         [](Catalogue& c) { return c.addItem(ItemRecord::of("Dairy", "Milk")); },
         {},
         {},
         {},
         {},
         {},
         {},
         false,
         true},
        {"rename an item",
         [](Catalogue& c) { return c.renameItem(pad(" Dairy"), "Milk", "Cream"); },
         {},
         {},
         {},
         {},
         {},
         {{2, rec(" Dairy", "Milk"), rec(" Dairy", "Cream")}},
         false,
         true},
        {"move an item",
         [](Catalogue& c) { return c.moveItem(pad("Gone"), "Soap", "Produce"); },
         {},
         {},
         {},
         {},
         {},
         {{1, rec("Gone", "Soap"), rec("Produce", "Soap")}},
         false,
         true},
        {"delete an item",
         [](Catalogue& c) { return c.deleteItem("Dairy", "Milk"); },
         {},
         {},
         {},
         {},
         {rec("Dairy", "Milk"), rec(" Dairy", "Milk")},
         {},
         false,
         true},
        {"purge",
         [](Catalogue& c) { return c.purgeOrphans().change; },
         {},
         {},
         {},
         {},
         {},
         {},
         false,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written anew because the case before may have changed them.
        dir.write("category.lst", cats);
        dir.write("std_item.lst", all);
        Catalogue fresh;
        fresh.setFolder(dir.path());
        // As the lists are filled at a click, before the command.
        fresh.readCategories();
        fresh.readItems();
        // Taken after the reading and before the command, so they mark the bytes that the lists on
        // screen would have been filled from.
        const std::uint64_t categoriesAt = fresh.categoriesChangedAt();
        const std::uint64_t itemsAt = fresh.itemsChangedAt();
        const CatalogueChange change = c.run(fresh);
        EXPECT_EQ(change.categories.added, c.categoriesAdded);
        EXPECT_EQ(change.categories.removed, c.categoriesRemoved);
        EXPECT_EQ(change.categories.changed, c.categoriesChanged);
        EXPECT_EQ(change.categories.worked, c.categoriesWorked);
        // None of these commands reports the category file as changed as a whole.
        EXPECT_FALSE(change.categories.whole);
        EXPECT_EQ(change.items.added, c.itemsAdded);
        EXPECT_EQ(change.items.removed, c.itemsRemoved);
        EXPECT_EQ(change.items.changed, c.itemsChanged);
        EXPECT_EQ(change.items.worked, c.itemsWorked);
        EXPECT_EQ(change.items.whole, c.itemsWhole);
        // The records were made to the bytes held before: those the lists were filled from.
        if (change.categories.worked) {
            // The record numbers in a change hold for one state of the file only. A list filled
            // from that same state can be adjusted record by record; any other has to be filled
            // again.
            EXPECT_EQ(change.categories.from, categoriesAt);
        }
        if (change.items.worked) {
            EXPECT_EQ(change.items.from, itemsAt);
        }
        // Starts after the command, so its own reads and writes are not counted. Both files are
        // asked for, which covers the one the command left alone.
        FaultPlan count;
        EXPECT_EQ(fresh.categoryBytes(), dir.read("category.lst"));
        EXPECT_EQ(fresh.itemBytes(), dir.read("std_item.lst"));
        EXPECT_EQ(count.count(), 0u) << "read again";
    }
}

TEST_F(CatalogFiles, AFileAnotherProgramChangedIsReadAgainAndToldAsChangedAsAWhole) {
    dir.write("category.lst", categories({"Dairy"}));
    dir.write("std_item.lst", items({{"Dairy", "Milk"}}));
    // The left side of the comma runs first, so the number is taken once the items have been read.
    const std::uint64_t before = (model().readItems(), catalogue.generation());
    // Written past the catalogue, which still holds the single record it read before.
    dir.write("std_item.lst", items({{"Dairy", "Milk"}, {"Dairy", "Eggs"}}));
    // The new record must follow Eggs, at byte 120. Placed by the held bytes it would go to byte
    // 60 and overwrite Eggs.
    const CatalogueChange change = model().addItem(ItemRecord::of("Dairy", "Cream"));
    // The record added is not the whole difference from what was read before, since Eggs is new as
    // well, so a list adjusted by that record alone would miss it.
    EXPECT_TRUE(change.items.whole);
    EXPECT_FALSE(change.categories.worked);
    EXPECT_GT(catalogue.generation(), before);
    EXPECT_EQ(dir.read("std_item.lst"),
              items({{"Dairy", "Milk"}, {"Dairy", "Eggs"}, {"Dairy", "Cream"}}));
    EXPECT_EQ(catalogue.itemBytes(), dir.read("std_item.lst"));
}

TEST_F(CatalogFiles, AfterAFailedWriteNothingIsHeldAndTheFilesAreReadAgain) {
    dir.write("category.lst", categories({"Dairy"}));
    dir.write("std_item.lst", items({{"Dairy", "Milk"}}));
    // Fills the held bytes, so that the append is the first counted call of the command below.
    model().readItems();
    const std::uint64_t before = catalogue.generation();
    {
        // The plan ends with the block, so the reading afterwards meets no failure.
        FaultPlan plan;
        plan.failAt(1, EIO);  // the append: the bytes are held, so nothing is read first
        EXPECT_THROW(static_cast<void>(model().addItem(ItemRecord::of("Dairy", "Eggs"))),
                     FileError);
    }
    // The number rises even though the file kept its old content, so anything filled under the old
    // number counts as out of date.
    EXPECT_GT(catalogue.generation(), before);
    FaultPlan count;
    EXPECT_EQ(catalogue.itemBytes(), items({{"Dairy", "Milk"}}));
    // File calls were made, so the bytes came from the disk and not from a held copy that might
    // already include Eggs.
    EXPECT_GT(count.count(), 0u);
}

}  // namespace
}  // namespace pv
