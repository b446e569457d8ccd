// The find index kept fresh over a catalogue in a folder: following the catalogue's changes,
// taking in another program's, a build off this thread with the scan meanwhile, a failed read.

#include "catalog/catalogue_finder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "catalog/records.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::categories;
using test::items;
using test::TempFolder;

namespace fs = std::filesystem;

const std::string kDeg = "\xB0";

std::vector<std::string> found(const FindIndex& index, const std::string& text) {
    std::vector<std::string> out;
    for (int r : index.find(text)) out.push_back(index.shown(r));
    return out;
}

class CatalogueFinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.write("category.lst", categories({"Dairy", "Produce"}));
        dir.write("std_item.lst", items({{"Dairy", "Milk"},
                                         {"Dairy", "Butter"},
                                         {"Produce", "Oat milk"},
                                         {"Produce", "Apples"}}));
        catalogue.setFolder(dir.path());
    }

    // Another program writes std_item.lst, and the catalogue reads it again.
    void writtenElsewhere(const std::string& itemBytes) {
        dir.write("std_item.lst", itemBytes);
        catalogue.forget();
        (void)catalogue.categoryBytes();
        (void)catalogue.itemBytes();
    }

    // Runs what a build's thread posted, waiting for it a while; false when nothing came.
    bool runPosted() {
        std::function<void()> due;
        {
            std::unique_lock lock(mutex);
            if (!posted.wait_for(lock, std::chrono::seconds(30), [&] { return !queue.empty(); }))
                return false;
            due = std::move(queue.front());
            queue.pop_front();
        }
        due();
        return true;
    }

    TempFolder dir;
    Catalogue catalogue;
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<std::function<void()>> queue;
    int landed = 0;
    std::vector<FileError> told;
    CatalogueFinder finder{catalogue,
                           [this](std::function<void()> due) {
                               const std::lock_guard lock(mutex);
                               queue.push_back(std::move(due));
                               posted.notify_one();
                           },
                           [this] { ++landed; }, [this](const FileError& e) { told.push_back(e); }};
};

TEST_F(CatalogueFinderTest, FollowsTheCatalogueChangesWithoutABuild) {
    const FindIndex& first = finder.index();
    EXPECT_EQ(found(first, "milk"),
              (std::vector<std::string>{"Dairy" + kDeg + " Milk", "Produce" + kDeg + " Oat milk"}));

    EXPECT_FALSE(finder.follow(catalogue.addItem(ItemRecord::of("Produce", "Soy milk"))));
    EXPECT_FALSE(finder.follow(catalogue.deleteItem("Dairy", "Milk")));
    const CatalogueFinder::Now now = finder.current("milk");
    EXPECT_FALSE(now.scanned);
    EXPECT_TRUE(now.changed);
    EXPECT_FALSE(finder.underWay());
    EXPECT_EQ(now.index, &first);
    EXPECT_EQ(
        found(*now.index, "milk"),
        (std::vector<std::string>{"Produce" + kDeg + " Oat milk", "Produce" + kDeg + " Soy milk"}));
    EXPECT_EQ(finder.generation(), catalogue.generation());
    // Asked again with nothing changed, the same index, as it was.
    EXPECT_FALSE(finder.current("milk").changed);

    // A change of a file as a whole is not followed: the index is built again.
    CatalogueChange whole;
    whole.items.worked = true;
    whole.items.whole = true;
    EXPECT_TRUE(finder.follow(whole));
    EXPECT_FALSE(finder.follow(catalogue.addItem(ItemRecord::of("Dairy", "Goat milk"))));
    EXPECT_EQ(found(finder.index(), "goat"),
              std::vector<std::string>{"Dairy" + kDeg + " Goat milk"});
    EXPECT_TRUE(told.empty());
}

TEST_F(CatalogueFinderTest, TakesInAFewRecordsChangedElsewhere) {
    (void)finder.index();
    writtenElsewhere(dir.read("std_item.lst") + items({{"Produce", "Rice milk"}}));
    const CatalogueFinder::Now now = finder.current("rice");
    EXPECT_FALSE(now.scanned);
    EXPECT_FALSE(finder.underWay());
    EXPECT_EQ(found(*now.index, "rice"), std::vector<std::string>{"Produce" + kDeg + " Rice milk"});
}

TEST_F(CatalogueFinderTest, AChangeItCannotTakeInIsBuiltAgainAndScannedMeanwhile) {
    (void)finder.index();
    // A record overwritten and one appended: two kinds of change at once.
    writtenElsewhere(items({{"Dairy", "Goat milk"},
                            {"Dairy", "Butter"},
                            {"Produce", "Oat milk"},
                            {"Produce", "Apples"},
                            {"Produce", "Almond milk"}}));
    const std::vector<std::string> milk = {"Dairy" + kDeg + " Goat milk",
                                           "Produce" + kDeg + " Almond milk",
                                           "Produce" + kDeg + " Oat milk"};
    const CatalogueFinder::Now scan = finder.current("milk");
    ASSERT_TRUE(scan.scanned);
    EXPECT_TRUE(finder.underWay());
    // The scan's rows are all matches, in the index's order.
    std::vector<std::string> rows;
    for (int r = 0; r < scan.index->size(); ++r) rows.push_back(scan.index->shown(r));
    EXPECT_EQ(rows, milk);

    // Once the build has ended, its end is told on this thread, and its index is used.
    ASSERT_TRUE(runPosted());
    EXPECT_EQ(landed, 1);
    const CatalogueFinder::Now built = finder.current("milk");
    EXPECT_FALSE(built.scanned);
    EXPECT_TRUE(built.changed);
    EXPECT_FALSE(finder.underWay());
    EXPECT_EQ(found(*built.index, "milk"), milk);
}

TEST_F(CatalogueFinderTest, TheEndOfABuildDroppedSinceTellsNothing) {
    finder.startBuild();
    finder.startBuild();
    ASSERT_TRUE(runPosted());
    ASSERT_TRUE(runPosted());
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(found(finder.index(), "apples"),
              std::vector<std::string>{"Produce" + kDeg + " Apples"});
}

TEST_F(CatalogueFinderTest, AFailedReadIsToldOnceAndReadAgainWhenFindItemOpens) {
    const fs::path itemFile = dir.path() / "std_item.lst";
    const std::string itemBytes = dir.read("std_item.lst");
    fs::remove(itemFile);
    fs::create_directory(itemFile);

    // The start's build reads the file itself, and tells nothing of its failure...
    finder.prepare();
    EXPECT_TRUE(told.empty());
    // ...the first use reads it again, and tells that.
    const CatalogueFinder::Now now = finder.current("milk");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].path(), catalogue.itemPath());
    ASSERT_TRUE(finder.failure().has_value());
    EXPECT_EQ(finder.failure()->path(), catalogue.itemPath());
    EXPECT_EQ(now.index->size(), 0);
    (void)finder.current("milk");
    EXPECT_EQ(told.size(), 1u);

    // Opened again, the finder reads the files again: once more told while they fail...
    finder.open();
    EXPECT_EQ(told.size(), 2u);
    (void)finder.current("milk");
    EXPECT_EQ(told.size(), 2u);
    // ...and once they can be read, the index is theirs.
    fs::remove(itemFile);
    dir.write("std_item.lst", itemBytes);
    finder.open();
    EXPECT_EQ(found(finder.index(), "milk"),
              (std::vector<std::string>{"Dairy" + kDeg + " Milk", "Produce" + kDeg + " Oat milk"}));
    EXPECT_EQ(told.size(), 2u);
    EXPECT_FALSE(finder.failure().has_value());
}

}  // namespace
}  // namespace pv
