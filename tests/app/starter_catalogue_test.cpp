/*
 * Plants a built-in catalogue text in a data folder that has none, and checks when this must not
 * happen. Planting writes category.new and std_item.new, the same files an upgrade brings, and the
 * start-up merge then turns them into the .lst files; settling comes after the merge. Other tests
 * cover a planting that was interrupted or failed, and the choice of the data folder itself.
 */
#include "app/starter_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_folder.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "support/fake_services.h"
#include "support/record_printing.h"

namespace pv {
namespace {

using test::TempFolder;

// Lines starting with [!] open a category and the lines below belong to it: two categories and
// three items, the counts the tests expect.
constexpr const char* kStarter = "[!]Dairy\nMilk\nButter\n[!]Bakery\nBread\n";

// The trailing slash is needed because the functions under test are given a folder that ends in
// its separator.
std::string folderOf(const TempFolder& f) {
    return f.path().string() + "/";
}

TEST(StarterCatalogue, AFolderWithoutCatalogueGetsItAsANewInstallation) {
    TempFolder f;
    // Only the .new files may exist after this step; the .lst files are left to the merge.
    ASSERT_TRUE(plantStarterCatalogue(folderOf(f), kStarter));
    const std::string categories = test::categories({"Dairy", "Bakery"});
    const std::string items =
        test::items({{"Dairy", "Milk"}, {"Dairy", "Butter"}, {"Bakery", "Bread"}});
    EXPECT_CATEGORY_RECORDS(f.read("category.new"), categories);
    EXPECT_ITEM_RECORDS(f.read("std_item.new"), items);
    EXPECT_FALSE(f.exists("category.lst"));

    // The start-up merge takes them over without a question.
    const MergeResult r = mergeUpgradeData(folderOf(f), 0, [] {
        ADD_FAILURE() << "a first installation asks nothing";
        return false;
    });
    EXPECT_EQ(r.which, UpgradeCase::FirstInstallation);
    EXPECT_CATEGORY_RECORDS(f.read("category.lst"), categories);
    EXPECT_ITEM_RECORDS(f.read("std_item.lst"), items);
    EXPECT_FALSE(f.exists("category.new"));
    EXPECT_FALSE(f.exists("std_item.new"));
    // Called only once the merge has taken the .new files over; afterwards no starter journal may
    // remain.
    settleStarterCatalogue(folderOf(f));
    EXPECT_FALSE(f.exists("starter.jnl"));

    // Never again in that folder, not even once the user has emptied the catalogue.
    f.write("category.lst", "");
    // Empty files still count as a catalogue: their presence decides, not their content.
    f.write("std_item.lst", "");
    EXPECT_FALSE(plantStarterCatalogue(folderOf(f), kStarter));
    EXPECT_FALSE(f.exists("std_item.new"));
}

TEST(StarterCatalogue, AnyTraceOfACatalogueKeepsItOut) {
    // Each file alone, even empty, is enough to block planting. category.new is not among them,
    // because by itself it is what a planting stopped halfway leaves behind.
    for (const char* present : {"category.lst", "std_item.lst", "std_item.new", "merge.jnl"}) {
        SCOPED_TRACE(present);
        TempFolder f;
        f.write(present, "");
        EXPECT_FALSE(hasNoCatalogue(folderOf(f)));
        EXPECT_FALSE(plantStarterCatalogue(folderOf(f), kStarter));
        EXPECT_FALSE(f.exists("category.new"));
        EXPECT_EQ(f.read(present), "");
    }
}

TEST(StarterCatalogue, AStartStoppedBetweenTheTwoFilesWritesBothAgain) {
    TempFolder f;
    // category.new is written first, so a stop between the two leaves it without std_item.new. The
    // old "Half" record must be replaced, not added to.
    f.write("category.new", test::categories({"Half"}));
    ASSERT_TRUE(plantStarterCatalogue(folderOf(f), kStarter));
    EXPECT_CATEGORY_RECORDS(f.read("category.new"), test::categories({"Dairy", "Bakery"}));
    EXPECT_EQ(recordsIn(f.read("std_item.new"), kItemRecordLength), 3u);
}

// Whether the program's folder is writable matters only to a portable copy, which falls back to
// the user's folder when it is not; an installed copy ignores it.
TEST(DataFolderRule, InstalledCopiesUseTheUsersFolderPortableOnesTheirOwn) {
    struct Case {
        ProgramCopy copy;
        bool writable;
        const char* expected;
    } cases[] = {
        {ProgramCopy::Installed, true, "/home/u/.local/share/provendle"},
        {ProgramCopy::Installed, false, "/home/u/.local/share/provendle"},
        {ProgramCopy::Portable, true, "/opt/pv"},
        {ProgramCopy::Portable, false, "/home/u/.local/share/provendle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.copy == ProgramCopy::Installed ? "installed" : "portable")
                     << (c.writable ? ", writable" : ", read-only"));
        EXPECT_EQ(chooseDataFolder(c.copy, "/opt/pv", c.writable, "/home/u/.local/share/provendle"),
                  c.expected);
    }
}

// A starter that cannot be written is told as any failed file is, not passed over in silence;
// the start goes on with an empty catalogue, and the next one plants it.
TEST(StarterCatalogue, AFailedPlantingIsToldAndPlantedAgainAtTheNextStart) {
    // Declared outside both runs so that the second start finds what the first left behind.
    TempFolder dir;
    // A folder where category.new should go: the file cannot take its place.
    std::filesystem::create_directories(dir.path() / "category.new" / "in the way");
    {
        test::Harness h;
        // Folder and starter text must be set before load(), which does the planting.
        h.program.place.programFolder = dir.path().string();
        h.program.place.starterCatalogue = kStarter;
        h.dialogs.answer(Answer::OK);
        h.load();
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.dialogs.shown[0].box.title, "Provendle!");
        EXPECT_NE(h.dialogs.shown[0].box.text.find("category.new"), std::string::npos)
            << h.dialogs.shown[0].box.text;
        EXPECT_EQ(dir.read("std_item.lst"), "");
    }
    // Clears the obstacle, inner folder included, so that the next start can succeed.
    std::filesystem::remove_all(dir.path() / "category.new");
    test::Harness again;
    again.program.place.programFolder = dir.path().string();
    again.program.place.starterCatalogue = kStarter;
    again.load();
    EXPECT_TRUE(again.dialogs.shown.empty());
    // Unlike a catalogue the user has emptied, the one left by a failed planting does not keep the
    // starter out.
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), test::categories({"Dairy", "Bakery"}));
    EXPECT_EQ(recordsIn(dir.read("std_item.lst"), kItemRecordLength), 3u);
    EXPECT_FALSE(dir.exists("starter.jnl"));
}

}  // namespace
}  // namespace pv
