#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "platform/list_box.h"
#include "platform/text.h"
#include "support/list_texts.h"

namespace pv {
namespace {

using test::texts;

TEST(ListBox, SortedListPutsEveryAddInItsPlace) {
    ListBox l("L", true);
    for (const char* t : {"pear", "Apple", "banana", "apple", "Cherry"}) l.addItem(t);
    // Equal entries keep the order they came in.
    EXPECT_EQ(texts(l), (std::vector<std::string>{"Apple", "apple", "banana", "Cherry", "pear"}));
    EXPECT_EQ(l.newIndex(), 3);
}

TEST(ListBox, UnsortedListAppendsAndInsertAtIndexIgnoresSorting) {
    ListBox u("U", false);
    u.addItem("b");
    u.addItem("a");
    EXPECT_EQ(texts(u), (std::vector<std::string>{"b", "a"}));

    ListBox s("S", true);
    s.addItem("b");
    s.addItem("c");
    s.addItem("z", 0);
    s.addItem("end", 99);
    EXPECT_EQ(texts(s), (std::vector<std::string>{"z", "b", "c", "end"}));
}

TEST(ListBox, BulkAddMatchesOneByOne) {
    const std::vector<std::string> input{"m", "B", "a", "b", "Z", "a", "c", "M"};
    ListBox one("one", true), bulk("bulk", true);
    one.addItem("b");
    bulk.addItem("b");
    for (const auto& t : input) one.addItem(t);
    bulk.addItems(input);
    EXPECT_EQ(texts(bulk), texts(one));
}

TEST(ListBox, BulkAddKeepsTheCurrentEntryAsOneByOneDoes) {
    const std::vector<std::string> before{"b", "m", "B", "z"};
    const std::vector<std::string> input{"m", "B", "a", "b", "Z", "a", "c", "M", "zz"};
    for (int current = -1; current < static_cast<int>(before.size()); ++current) {
        ListBox one("one", true), bulk("bulk", true);
        for (const auto& t : before) {
            one.addItem(t);
            bulk.addItem(t);
        }
        one.setCurrentIndex(current);
        bulk.setCurrentIndex(current);
        for (const auto& t : input) one.addItem(t);
        bulk.addItems(input);
        EXPECT_EQ(bulk.currentIndex(), one.currentIndex()) << current;
        EXPECT_EQ(bulk.text(), one.text()) << current;
    }
}

TEST(ListBox, CurrentEntryFollowsInsertAndRemove) {
    ListBox l("L", true);
    for (const char* t : {"b", "d", "f"}) l.addItem(t);
    l.setCurrentIndex(1);  // d
    l.addItem("a");
    EXPECT_EQ(l.text(), "d");
    l.removeItem(0);
    EXPECT_EQ(l.text(), "d");
    l.removeItem(l.currentIndex());
    EXPECT_EQ(l.currentIndex(), -1);
    l.setCurrentIndex(7);
    EXPECT_EQ(l.currentIndex(), -1);
    l.setCurrentIndex(0);
    l.clear();
    EXPECT_EQ(l.currentIndex(), -1);
    EXPECT_EQ(l.count(), 0);
}

TEST(ListBox, CheckMarksStayWithTheirEntries) {
    ListBox l("L", true, true);
    l.addItem("b");
    l.setChecked(0, true);
    l.addItem("a");
    EXPECT_FALSE(l.checked(0));
    EXPECT_TRUE(l.checked(1));
    EXPECT_THROW(l.removeItem(5), std::out_of_range);
}

TEST(ListBox, ObserverHearsEachChange) {
    ListBox l("L", true, true);
    std::vector<std::pair<Change, int>> heard;
    l.setObserver([&](Change c, int i) { heard.emplace_back(c, i); });
    l.addItem("b");
    l.addItem("a");
    l.setChecked(1, true);
    l.setCurrentIndex(0);
    l.setCurrentIndex(0);  // no change, no word
    l.removeItem(1);
    l.clear();
    const std::vector<std::pair<Change, int>> want{{Change::Inserted, 0}, {Change::Inserted, 0},
                                                   {Change::Entry, 1},    {Change::Index, 0},
                                                   {Change::Removed, 1},  {Change::Reset, -1}};
    EXPECT_EQ(heard, want);
}

// The order as it was first written: each character upper-cased on its own, compared as
// unsigned bytes, the shorter text first when one is the start of the other.
char referenceUpper(unsigned char u) {
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
        return static_cast<char>(u - 0x20);
    switch (u) {
        case 0x9A:
            return static_cast<char>(0x8A);
        case 0x9C:
            return static_cast<char>(0x8C);
        case 0x9E:
            return static_cast<char>(0x8E);
        case 0xFF:
            return static_cast<char>(0x9F);
        default:
            return static_cast<char>(u);
    }
}
int referenceOrder(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const auto ca =
            static_cast<unsigned char>(referenceUpper(static_cast<unsigned char>(a[i])));
        const auto cb =
            static_cast<unsigned char>(referenceUpper(static_cast<unsigned char>(b[i])));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
int sign(int v) {
    return (v > 0) - (v < 0);
}

// Random Windows-1252 texts, short and from a small alphabet so that ties, prefixes and pairs
// differing only in case are common: both cases of plain and accented letters, the letters with
// a case pair above 0x80, the bytes around them, and any byte at all now and then.
std::vector<std::string> randomTexts(std::mt19937& rng, int n) {
    const std::string alphabet =
        "aAbBzZ \xB0*09"
        "\xE0\xC0\xE9\xC9\xFE\xDE\xF7\xD7\xFF\x9F\x9A\x8A\x9C\x8C\x9E\x8E\x80\x81\xDF\xAA\xBA";
    std::uniform_int_distribution<int> len(0, 6), pick(0, static_cast<int>(alphabet.size()) - 1),
        any(0, 255), coin(0, 9);
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        std::string s;
        for (int i = len(rng); i > 0; --i)
            s += coin(rng) == 0 ? static_cast<char>(any(rng))
                                : alphabet[static_cast<std::size_t>(pick(rng))];
        out.push_back(s);
    }
    return out;
}

TEST(ListOrder, KeysGiveTheOrderOfTheCharacterByCharacterComparison) {
    std::mt19937 rng(1252);
    const auto texts = randomTexts(rng, 4000);
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const auto& a = texts[i];
        const auto& b = texts[i + 1];
        const int want = referenceOrder(a, b);
        ASSERT_EQ(sign(listOrder(a, b)), want) << i;
        ASSERT_EQ(sign(compareListKeys(listKey(a), listKey(b))), want) << i;
    }
    // Every byte against every byte, alone and before a common tail.
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 256; ++y) {
            const std::string a(1, static_cast<char>(x)), b(1, static_cast<char>(y));
            ASSERT_EQ(sign(compareListKeys(listKey(a + "q"), listKey(b + "q"))),
                      referenceOrder(a + "q", b + "q"))
                << x << " " << y;
        }
    }
}

TEST(ListOrder, SortedListsKeepTheOldOrderEntryForEntry) {
    std::mt19937 rng(30);
    // Small adds are sorted by comparisons, large ones by their keys' bytes first.
    struct Sizes {
        int rounds, before, added;
    };
    for (const Sizes sizes : {Sizes{20, 50, 400}, Sizes{4, 50, 3000}, Sizes{2, 900, 1500}})
        for (int round = 0; round < sizes.rounds; ++round) {
            const auto before = randomTexts(rng, sizes.before);
            const auto added = randomTexts(rng, sizes.added);
            std::vector<std::string> sortedBefore = before;
            std::stable_sort(sortedBefore.begin(), sortedBefore.end(),
                             [](const auto& x, const auto& y) { return referenceOrder(x, y) < 0; });
            // One addItem after another: each after every entry that sorts equal to it.
            std::vector<std::string> want = sortedBefore;
            for (const auto& t : added) {
                auto at = std::upper_bound(
                    want.begin(), want.end(), t,
                    [](const auto& x, const auto& y) { return referenceOrder(x, y) < 0; });
                want.insert(at, t);
            }

            ListBox one("one", true), bulk("bulk", true);
            for (const auto& t : before) one.addItem(t);
            bulk.addItems(before);
            ASSERT_EQ(texts(bulk), sortedBefore) << round;
            for (const auto& t : added) one.addItem(t);
            bulk.addItems(added);
            ASSERT_EQ(texts(one), want) << round;
            ASSERT_EQ(texts(bulk), want) << round;
            // Every entry is found where the order puts it.
            for (int i = 0; i < one.count(); ++i) {
                const int at = one.findSorted(one.textAt(i));
                ASSERT_GE(at, 0);
                EXPECT_EQ(one.textAt(at), one.textAt(i));
                EXPECT_LE(at, i);
            }
        }
}

// Texts around the 16 bytes the list compares as numbers: a shared head of 13 to 18 bytes, so that
// entries tie there and differ just before, at or after that boundary.
TEST(ListOrder, LongTextsAndManyChangesKeepTheOrderAndTheTexts) {
    std::mt19937 rng(176);
    std::uniform_int_distribution<int> headLen(13, 18), coin(0, 3);
    const std::string head = "Category 123\xB0 Entr";
    std::vector<std::string> pool;
    for (const auto& tail : randomTexts(rng, 900))
        pool.push_back(head.substr(0, static_cast<std::size_t>(headLen(rng))) + tail);
    const auto less = [](const std::string& x, const std::string& y) {
        return referenceOrder(x, y) < 0;
    };

    ListBox l("L", true);
    std::vector<std::string> want;
    l.addItems(std::vector<std::string>(pool.begin(), pool.begin() + 600));
    want.assign(pool.begin(), pool.begin() + 600);
    std::stable_sort(want.begin(), want.end(), less);
    ASSERT_EQ(texts(l), want);
    // Removals leave unused text behind until the list packs it; adds of the list's own entries
    // read text the list itself holds.
    for (std::size_t k = 600; k < pool.size(); ++k) {
        const int i = static_cast<int>(rng() % static_cast<unsigned>(l.count()));
        if (coin(rng) == 0) {
            const std::string again(l.textAt(i));
            l.addItem(l.textAt(i));
            want.insert(std::upper_bound(want.begin(), want.end(), again, less), again);
        } else {
            // Three out, one in: the list shrinks, and its spare text outgrows what it still uses.
            for (int n = 0; n < 3; ++n) {
                const int at = std::min(i, l.count() - 1);
                l.removeItem(at);
                want.erase(want.begin() + at);
            }
        }
        l.addItem(pool[k]);
        want.insert(std::upper_bound(want.begin(), want.end(), pool[k], less), pool[k]);
        ASSERT_EQ(texts(l), want) << k;
    }
    for (int i = 0; i < l.count(); ++i) {
        EXPECT_EQ(
            l.sortedPosition(l.textAt(i)),
            std::upper_bound(want.begin(), want.end(), want[static_cast<std::size_t>(i)], less) -
                want.begin());
    }
}

// Large adds are sorted by their keys' bytes, then runs of equal keys by the texts: the order, and
// each check mark's entry, must be the one stable sort's. Into an empty list and one already
// filled; texts with long shared heads and ties in case and accents.
TEST(ListOrder, LargeAddsKeepTheOneSortOrder) {
    std::mt19937 rng(100'000);
    std::uniform_int_distribution<int> headLen(10, 20), coin(0, 2);
    const std::string head = "Item 1000\xC9\xE9 shared head";
    const auto less = [](const ListBox::Entry& x, const ListBox::Entry& y) {
        return referenceOrder(x.text, y.text) < 0;
    };
    for (const int n : {16'383, 16'384, 16'385, 50'001}) {
        std::vector<ListBox::Entry> added;
        int k = 0;
        for (auto& t : randomTexts(rng, n)) {
            // Each entry's mark is its own, so that a swapped pair of equal texts shows.
            added.push_back(
                {coin(rng) == 0 ? head.substr(0, static_cast<std::size_t>(headLen(rng))) + t : t,
                 (k++ % 3) == 0});
        }
        for (const int held : {0, 700}) {
            const auto before = std::vector<ListBox::Entry>(added.begin(), added.begin() + held);
            ListBox l("L", true, true);
            l.addItems(before);
            l.addItems(added);
            std::vector<ListBox::Entry> want = before;
            std::stable_sort(want.begin(), want.end(), less);
            std::vector<ListBox::Entry> more = added;
            std::stable_sort(more.begin(), more.end(), less);
            // The held entries first among equals, as with one addItem after another.
            std::vector<ListBox::Entry> merged;
            std::merge(want.begin(), want.end(), more.begin(), more.end(),
                       std::back_inserter(merged), less);
            ASSERT_EQ(l.entries(), merged) << n << " " << held;
        }
    }
}

}  // namespace
}  // namespace pv
