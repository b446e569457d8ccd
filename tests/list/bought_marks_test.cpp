// Bought marks on today's list: kept beside the list file in a file of their own, read back onto
// the entries they were written for and no others, and dropped by Modify and Clear.

#include <gtest/gtest.h>

#include <cstdio>

#include "list/bought_file.h"
#include "list/list_fixture.h"
#include "platform/crc32.h"
#include "platform/gestures.h"

namespace pv {
namespace {

using test::Harness;
using test::kDeg;

const char* const kList = "My Shopping List.pvl";
const char* const kMarks = "My Shopping List.pvl.bought";
const std::string kMilk = "Dairy" + kDeg + " Milk";
const std::string kCandles = "special" + kDeg + " candles";
// Two one-time items of one text, and a checked entry.
const std::string kListBytes =
    "Dairy\xB0 Milk\r\n*Produce\xB0 Kale\r\nspecial\xB0 candles\r\nspecial\xB0 candles\r\n";

// The marks file's first two lines for a list file of `listBytes`: what it was written beside.
std::string header(const std::string& listBytes) {
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", checksum(listBytes));
    return "Provendle! bought marks 1\r\nlist " + std::to_string(listBytes.size()) + " " + sum +
           "\r\n";
}

class BoughtMarks : public ::testing::Test {
  protected:
    void start(Harness& run, const std::string& marks = {}) {
        run.folder.write("category.lst", test::categories({"Dairy", "Produce"}));
        run.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}, {"Produce", "Kale"}}));
        run.folder.write(kList, kListBytes);
        if (!marks.empty())
            run.folder.write(kMarks, marks);
        run.load();
    }
    static std::vector<bool> marks(const Harness& run) {
        std::vector<bool> out;
        for (const auto& e : run.screen.todaysList.entries()) out.push_back(e.bought);
        return out;
    }
    // Saved by the program's own shutdown, read by a second start on the same files.
    std::vector<bool> afterRestart() {
        h.program.startupCommands.shutDown();
        Harness again;
        start(again, h.folder.exists(kMarks) ? h.folder.read(kMarks) : std::string());
        EXPECT_EQ(again.folder.read(kList), kListBytes);
        return marks(again);
    }
    Harness h;
};

TEST_F(BoughtMarks, AListWithNothingBoughtHasNoMarksFileAndItsBytesAsEver) {
    start(h);
    const int milk = test::indexOf(h.screen.todaysList, kMilk);
    h.program.today.setBought(milk, true);
    h.program.today.setBought(milk, false);
    h.program.startupCommands.shutDown();
    EXPECT_EQ(h.folder.read(kList), kListBytes);
    EXPECT_FALSE(h.folder.exists(kMarks));
}

TEST_F(BoughtMarks, EachMarkComesBackOnItsOwnEntryEvenAmongEqualTexts) {
    start(h);
    // The second of the two candles, and the checked kale: each keeps its mark alone.
    ListBox& list = h.screen.todaysList;
    const int second = list.findSorted(kCandles) + 1;
    ASSERT_EQ(list.textAt(second), kCandles);
    h.program.today.setBought(second, true);
    h.program.today.setBought(test::indexOf(list, "Produce" + kDeg + " Kale"), true);
    const std::vector<bool> before = marks(h);
    EXPECT_EQ(afterRestart(), before);
    EXPECT_EQ(h.folder.read(kMarks),
              header(kListBytes) + "1 Produce\xB0 Kale\r\n2 special\xB0 candles\r\n");
}

TEST_F(BoughtMarks, MarksWrittenBesideAnotherListAreNotTaken) {
    const std::string milk = "1 Dairy\xB0 Milk\r\n";
    struct Case {
        const char* what;
        std::string marks;
        bool milkBought;
    };
    const Case cases[] = {
        {"written beside this list", header(kListBytes) + milk, true},
        {"lines that name nothing are passed over",
         header(kListBytes) + "x Dairy\xB0 Milk\r\n0 Dairy\xB0 Milk\r\n9\r\n" + milk, true},
        {"beside a list of another length", header(kListBytes + "Dairy\xB0 Eggs\r\n") + milk,
         false},
        // The same length, one letter changed.
        {"beside a list of other bytes", header("d" + kListBytes.substr(1)) + milk, false},
        {"not a marks file", milk, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness run;
        start(run, c.marks);
        EXPECT_EQ(marks(run), (std::vector<bool>{c.milkBought, false, false, false}));
    }
}

TEST_F(BoughtMarks, ModifyClearAndRemoveBoughtEntriesDropTheMarks) {
    start(h);
    ListBox& list = h.screen.todaysList;
    h.program.today.setBought(test::indexOf(list, kMilk), true);
    h.program.today.setBought(list.findSorted(kCandles), true);

    // Modify makes a new entry, which is not bought.
    list.setCurrentIndex(test::indexOf(list, kMilk));
    h.dialogs.input("Dairy\xB0 Oat milk");
    h.program.listCommands.onTodaysListMouseDown(kRightButton);
    EXPECT_FALSE(list.bought(test::indexOf(list, "Dairy\xB0 Oat milk")));

    // The candle left bought goes, and only it.
    gesture::choose(h.screen.menuItem(Command::RemoveBought));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.equalCount(kCandles), 1);
    EXPECT_EQ(marks(h), (std::vector<bool>{false, false, false}));
    // With none left bought it says so.
    h.dialogs.answer(Answer::OK);
    gesture::choose(h.screen.menuItem(Command::RemoveBought));
    ASSERT_FALSE(h.dialogs.shown.empty());
    EXPECT_EQ(h.dialogs.shown.back().box.text, "No entry of the list is marked bought.");

    h.program.today.setBought(0, true);
    h.program.startupCommands.shutDown();
    ASSERT_TRUE(h.folder.exists(kMarks));
    h.dialogs.answer(Answer::Yes);
    gesture::choose(h.screen.menuItem(Command::ClearList));
    EXPECT_FALSE(h.folder.exists(kMarks));
}

TEST(EntryKeys, NameOneEntryAndRefuseAListChangedSince) {
    ListBox list("TmpList", true, true);
    for (const std::string& t : {kMilk, kCandles, kCandles}) list.addItem(t);
    const std::vector<NamedEntry> names = entryNames(list);
    ASSERT_EQ(names.size(), 3u);
    std::vector<std::string> keys;
    for (const NamedEntry& n : names) keys.push_back(entryKey(n));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(entryOfKey(list, keys[static_cast<std::size_t>(i)]), i);
    for (const std::string& k : keys)
        EXPECT_TRUE(k.find_first_not_of("0123456789abcdef.") == std::string::npos) << k;

    // A third candle: neither key of a candle names an entry now, the milk's still does.
    list.addItem(kCandles);
    EXPECT_EQ(entryOfKey(list, keys[1]), -1);
    EXPECT_EQ(entryOfKey(list, keys[2]), -1);
    EXPECT_EQ(entryOfKey(list, keys[0]), 0);
    for (const char* bad : {"", "1.1.", "1.1.4", "0.1.4d", "1.0.4d", "1.1.4g", "x.1.4d", "1.1"})
        EXPECT_EQ(entryOfKey(list, bad), -1) << bad;
}

}  // namespace
}  // namespace pv
