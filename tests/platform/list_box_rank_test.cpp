// A sorted list box ordered by groups first: the order it keeps against a reference sort, on
// both of its sorting paths, and what stays with the entries when the groups change.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/list_box.h"
#include "platform/text.h"

namespace pv {
namespace {

// Groups by the first letter, case-blind, as the shop order groups by the category label.
std::uint32_t byInitial(std::string_view t) {
    if (t.empty())
        return 9;
    const char c = upperCase1252(t[0]);
    return c == 'B' ? 0 : c == 'A' ? 1 : c == 'C' ? 2 : 9;
}

std::vector<std::string> randomTexts(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    const std::string letters = "aAbBcCdz";
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i) {
        std::string t;
        // Long common heads, so that the packed keys tie and the whole texts decide.
        t += letters[rng() % letters.size()];
        t += std::string(18, 'x');
        const std::size_t tail = rng() % 4;
        for (std::size_t k = 0; k < tail; ++k) t += letters[rng() % letters.size()];
        out.push_back(t);
    }
    return out;
}

// Another walk: D's and Z's first, B last; and every entry of one group.
std::uint32_t otherWay(std::string_view t) {
    return 9 - std::min<std::uint32_t>(byInitial(t), 9);
}

std::vector<std::string> reference(std::vector<std::string> texts,
                                   const ListBox::Rank& rank = byInitial) {
    std::stable_sort(texts.begin(), texts.end(), [&](const std::string& a, const std::string& b) {
        const auto ga = rank(a);
        const auto gb = rank(b);
        return ga != gb ? ga < gb : listOrder(a, b) < 0;
    });
    return texts;
}

std::vector<std::string> textsOf(const ListBox& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.count(); ++i) out.emplace_back(l.textAt(i));
    return out;
}

TEST(RankedListBox, KeepsGroupsThenTheListOrderOnEveryPath) {
    // Below and above the size at which the list sorts by radix passes.
    for (const std::size_t n : {std::size_t{40}, std::size_t{3000}}) {
        SCOPED_TRACE(n);
        const auto texts = randomTexts(n, static_cast<unsigned>(n));
        const auto want = reference(texts);

        ListBox bulk("bulk", true);
        bulk.setRank(byInitial);
        bulk.addItems(texts);
        EXPECT_EQ(textsOf(bulk), want);

        ListBox oneByOne("one", true);
        oneByOne.setRank(byInitial);
        for (const auto& t : texts) oneByOne.addItem(t);
        EXPECT_EQ(textsOf(oneByOne), want);

        // Ranked after filling, and back.
        ListBox later("later", true);
        later.addItems(texts);
        const auto alphabetical = textsOf(later);
        later.setRank(byInitial);
        EXPECT_EQ(textsOf(later), want);
        later.setRank(otherWay);
        EXPECT_EQ(textsOf(later), reference(texts, otherWay));
        later.setRank([](std::string_view) { return 0u; });
        EXPECT_EQ(textsOf(later), alphabetical);
        later.setRank(byInitial);
        later.setRank({});
        EXPECT_EQ(textsOf(later), alphabetical);
        EXPECT_FALSE(later.ranked());
    }
}

TEST(RankedListBox, MarksAndTheCurrentEntryGoWithTheirEntries) {
    ListBox l("l", true, true);
    l.addItems(std::vector<std::string>{"apple", "Beans", "carrot", "dill", "banana"});
    l.setChecked(l.findSorted("dill"), true);
    l.setCurrentIndex(l.findSorted("carrot"));
    const auto revision = l.revision();
    l.setRank(byInitial);
    EXPECT_EQ(textsOf(l), (std::vector<std::string>{"banana", "Beans", "apple", "carrot", "dill"}));
    EXPECT_EQ(l.text(), "carrot");
    EXPECT_TRUE(l.checked(4));
    EXPECT_GT(l.revision(), revision);
    // The lookups the commands make follow the ranked order.
    EXPECT_EQ(l.findSorted("Beans"), 1);
    EXPECT_EQ(l.equalCount("BEANS"), 1);
    EXPECT_EQ(l.sortedPosition("avocado"), 3);
    EXPECT_EQ(l.addItem("avocado"), 3);
}

TEST(RankedListBox, AnUnsortedListKeepsItsOrder) {
    ListBox l("l", false);
    l.addItems(std::vector<std::string>{"carrot", "apple", "banana"});
    l.setRank(byInitial);
    EXPECT_EQ(textsOf(l), (std::vector<std::string>{"carrot", "apple", "banana"}));
}

}  // namespace
}  // namespace pv
