// Edit Category's intent record: what the next start does with one that a kill left behind.

#include <gtest/gtest.h>

#include <cerrno>

#include "catalog/catalogue.h"
#include "catalog/category_intent.h"
#include "platform/fault_layer.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/record_printing.h"

namespace pv {
namespace {

using test::categories;
using test::items;
using test::TempFolder;

const std::string kCats = categories({"Dairy", "Produce"});
const std::string kItems = items({{"Dairy", "Milk"}, {"Produce", "Kale"}, {" Dairy", "Butter"}});
const std::string kRenamedCats = categories({"Chilled", "Produce"});
const std::string kRenamedItems =
    items({{"Chilled", "Milk"}, {"Produce", "Kale"}, {"Chilled", "Butter"}});

std::string folderOf(const TempFolder& dir) {
    return dir.path().string() + "/";
}

// Edit Category as the catalogue makes it, on the files in `dir`.
CategoryRename renameIn(const TempFolder& dir, const std::string& oldName,
                        const std::string& newName) {
    Catalogue catalogue;
    catalogue.setFolder(folderOf(dir));
    return catalogue.renameCategory(oldName, newName).counts;
}

// The number of the rename's first operation of kind `op` on `file`, counted in a run without
// faults (after the intent record's own operations when `op` is an open).
std::uint64_t operationOf(const std::string& op, const std::string& file) {
    TempFolder probe;
    probe.write("category.lst", kCats);
    probe.write("std_item.lst", kItems);
    FaultPlan count;
    renameIn(probe, "Dairy", "Chilled");
    bool journalWritten = false;
    std::uint64_t n = 0;
    for (const auto& line : count.log()) {
        ++n;
        journalWritten = journalWritten || line.find("category.jnl") != std::string::npos;
        if (journalWritten && line.rfind(op + " ", 0) == 0 && line.ends_with("/" + file))
            return n;
    }
    ADD_FAILURE() << "no " << op << " of " << file;
    return 0;
}

// The rename, stopped at its first write to a catalogue file: the intent record is on disk.
void renameStoppedBeforeItsWrites(const TempFolder& dir) {
    const std::uint64_t n = operationOf("open", "category.lst");
    FaultPlan plan;
    plan.stopAt(n);
    EXPECT_THROW(renameIn(dir, "Dairy", "Chilled"), ProgramStopped);
}

TEST(CategoryIntent, AKillBetweenTheTwoWritesIsFinishedAtTheNextStart) {
    TempFolder dir;
    dir.write("category.lst", kCats);
    dir.write("std_item.lst", kItems);
    renameStoppedBeforeItsWrites(dir);
    ASSERT_TRUE(dir.exists("category.jnl"));
    // The category record alone got its new name, as a kill right after that write leaves it.
    dir.write("category.lst", kRenamedCats);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), kItems);

    test::Harness h;
    h.program.place.programFolder = dir.path().string();
    h.load();
    EXPECT_EQ(h.dialogs.shown.size(), 0u);
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kRenamedCats);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), kRenamedItems);
    EXPECT_FALSE(dir.exists("category.jnl"));
}

TEST(CategoryIntent, AFieldTornByAPowerCutIsWrittenWhole) {
    TempFolder dir;
    dir.write("category.lst", kCats);
    dir.write("std_item.lst", kItems);
    renameStoppedBeforeItsWrites(dir);
    std::string torn = kItems;
    torn.replace(0, 4, "Chil");  // the first item's field half new, half old
    dir.write("std_item.lst", torn);
    EXPECT_TRUE(finishCategoryRename(folderOf(dir)));
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kRenamedCats);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), kRenamedItems);
}

// Items spread over many records, some between them not renamed, each keeping its own old
// field: the record names every one of them, and only them.
TEST(CategoryIntent, ARenameOverRecordsSpreadThroughTheFileIsFinishedWhole) {
    std::string before, after;
    for (int k = 0; k < 40; ++k) {
        const std::string item = "Item " + std::to_string(k);
        const bool ours = k % 3 == 0 || k == 17;
        const std::string old = k % 2 ? "Dairy" : " Dairy ";
        before += items({{ours ? old : "Produce", item}});
        after += items({{ours ? "Chilled" : "Produce", item}});
    }
    TempFolder dir;
    dir.write("category.lst", kCats);
    dir.write("std_item.lst", before);
    renameStoppedBeforeItsWrites(dir);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), before);
    EXPECT_TRUE(finishCategoryRename(folderOf(dir)));
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kRenamedCats);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), after);
    EXPECT_FALSE(dir.exists("category.jnl"));
}

TEST(CategoryIntent, ARecordThatNoLongerAgreesWithTheFilesIsDropped) {
    TempFolder dir;
    dir.write("category.lst", kCats);
    dir.write("std_item.lst", kItems);
    renameStoppedBeforeItsWrites(dir);
    // Changed since by other means: the rename must not be laid over records it never saw.
    const std::string moved =
        items({{"Produce", "Milk"}, {"Produce", "Kale"}, {" Dairy", "Butter"}});
    dir.write("std_item.lst", moved);
    EXPECT_FALSE(finishCategoryRename(folderOf(dir)));
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kCats);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), moved);
    EXPECT_FALSE(dir.exists("category.jnl"));

    // Shorter or longer files, or a record that is not ours, the same.
    for (const std::string& junk : {std::string("rename\r\nlengths 1 2\r\n"), std::string("x")}) {
        dir.write("category.jnl", junk);
        EXPECT_FALSE(finishCategoryRename(folderOf(dir)));
        EXPECT_FALSE(dir.exists("category.jnl"));
        EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), moved);
    }
}

// The rename stopped with the category record alone renamed, then an intent record that cannot
// be trusted: cut short, or made for files that have changed since in a record it does not name.
// Finishing from it would lay the rename over records it never saw; dropping it would hide the
// half-done rename. It is set aside, and the start says so.
TEST(CategoryIntent, AnIntentRecordThatDoesNotProveItselfIsSetAsideWithABox) {
    const std::string kelp = items({{"Dairy", "Milk"}, {"Produce", "Kelp"}, {" Dairy", "Butter"}});
    struct Case {
        const char* name;
        std::size_t cut;
        std::string items;
    };
    for (const Case& c : {Case{"cut short", 12, kItems}, Case{"changed elsewhere", 0, kelp}}) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dir.write("category.lst", kCats);
        dir.write("std_item.lst", kItems);
        renameStoppedBeforeItsWrites(dir);
        dir.write("category.lst", kRenamedCats);
        dir.write("std_item.lst", c.items);
        std::string record = dir.read("category.jnl");
        record.resize(record.size() - c.cut);
        dir.write("category.jnl", record);

        test::Harness h;
        h.program.place.programFolder = dir.path().string();
        h.dialogs.answer(Answer::OK);
        h.load();
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.dialogs.shown[0].box.text,
                  "The file " + dir.file("category.jnl") +
                      " was left by a change that did not finish, but it does not match the "
                      "files it names, or it is incomplete, so nothing was done from it.\r\n\r\n"
                      "It has been set aside as " +
                      dir.file("category.jnl") + ".aside.");
        EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kRenamedCats);
        EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), c.items);
        EXPECT_FALSE(dir.exists("category.jnl"));
        EXPECT_EQ(dir.read("category.jnl.aside"), record);
    }
}

TEST(CategoryIntent, AFailedItemWritePutsTheCategoryBack) {
    TempFolder dir;
    dir.write("category.lst", kCats);
    dir.write("std_item.lst", kItems);
    {
        // The first write to std_item.lst fails: the category record is written by then.
        const std::uint64_t n = operationOf("write", "std_item.lst");
        FaultPlan plan;
        plan.failAt(n, EIO);
        const auto failure = fileFailure([&] { renameIn(dir, "Dairy", "Chilled"); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path(), folderOf(dir) + "std_item.lst");
    }
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kCats);
    EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), kItems);
    EXPECT_FALSE(dir.exists("category.jnl"));
}

}  // namespace
}  // namespace pv
