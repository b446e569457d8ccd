// The three-way merge, as a table over what each side did to one entry since the last sync.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "sharing/list_edits.h"
#include "sharing/merge.h"

namespace pv {
namespace {

const std::string kDeg(1, kSeparator);
const std::string kMilk = "Dairy" + kDeg + " Milk";
const std::string kRolls = "Bakery" + kDeg + " Rolls";

enum class Did { Unchanged, Changed, Removed, Added };

SharedEntry entry(const std::string& text, const std::string& uid, bool special = false,
                  bool bought = false) {
    SharedEntry e = sharedEntry(text, special, bought);
    e.uid = uid;
    return e;
}

// The base holds Milk. Today's list changes it by ticking it, the server by marking it bought;
// each side that adds adds Rolls, bought here and not there.
std::vector<SharedEntry> localSide(Did d) {
    switch (d) {
        case Did::Unchanged:
            return {entry(kMilk, "")};
        case Did::Changed:
            return {entry(kMilk, "", true)};
        case Did::Removed:
            return {};
        case Did::Added:
            return {entry(kMilk, ""), entry(kRolls, "", false, true)};
    }
    return {};
}

std::vector<SharedEntry> remoteSide(Did d) {
    switch (d) {
        case Did::Unchanged:
            return {entry(kMilk, "x")};
        case Did::Changed:
            return {entry(kMilk, "x", false, true)};
        case Did::Removed:
            return {};
        case Did::Added:
            return {entry(kMilk, "x"), entry(kRolls, "y")};
    }
    return {};
}

// "Milk", "Milk s" (special), "Milk b" (bought), "Milk sb".
std::string shortName(const SharedEntry& e) {
    std::string s = e.item;
    if (e.special || e.bought)
        s += ' ';
    if (e.special)
        s += 's';
    if (e.bought)
        s += 'b';
    return s;
}

struct Case {
    Did local;
    Did remote;
    std::vector<std::string> merged;
    // What goes to the server: "put x", "put y", "put new", "remove x".
    std::vector<std::string> sent;
};

TEST(SharedListMerge, EveryCombinationOfWhatEachSideDid) {
    using enum Did;
    const std::vector<Case> table = {
        {Unchanged, Unchanged, {"Milk"}, {}},
        {Unchanged, Changed, {"Milk b"}, {}},
        {Unchanged, Removed, {}, {}},
        {Unchanged, Added, {"Milk", "Rolls"}, {}},
        {Changed, Unchanged, {"Milk s"}, {"put x"}},
        {Changed, Changed, {"Milk sb"}, {"put x"}},
        {Changed, Removed, {"Milk s"}, {"put x"}},
        {Changed, Added, {"Milk s", "Rolls"}, {"put x"}},
        {Removed, Unchanged, {}, {"remove x"}},
        {Removed, Changed, {"Milk b"}, {}},
        {Removed, Removed, {}, {}},
        {Removed, Added, {"Rolls"}, {"remove x"}},
        {Added, Unchanged, {"Milk", "Rolls b"}, {"put new"}},
        {Added, Changed, {"Milk b", "Rolls b"}, {"put new"}},
        {Added, Removed, {"Rolls b"}, {"put new"}},
        // The same text added on both sides is one entry, the server's, bought as here.
        {Added, Added, {"Milk", "Rolls b"}, {"put y"}},
    };
    const std::vector<SharedEntry> base = {entry(kMilk, "x")};
    const char* names[] = {"unchanged", "changed", "removed", "added"};
    for (const Case& c : table) {
        SCOPED_TRACE(std::string("here ") + names[static_cast<int>(c.local)] + ", there " +
                     names[static_cast<int>(c.remote)]);
        const SharedMerge m =
            mergeShared(base, localSide(c.local), remoteSide(c.remote), [] { return "new"; });
        std::vector<std::string> merged;
        for (const SharedEntry& e : m.merged) merged.push_back(shortName(e));
        std::ranges::sort(merged);
        EXPECT_EQ(merged, c.merged);
        std::vector<std::string> sent;
        for (const SharedEntry& e : m.toPut) {
            sent.push_back("put " + e.uid);
            // What is sent is what both sides end with.
            EXPECT_TRUE(std::ranges::any_of(m.merged, [&](const SharedEntry& x) {
                return x.uid == e.uid && x.sameContent(e);
            }));
        }
        for (const std::string& uid : m.toRemove) sent.push_back("remove " + uid);
        EXPECT_EQ(sent, c.sent);
        // Every entry ends with a UID, each its own.
        std::vector<std::string> uids;
        for (const SharedEntry& e : m.merged) uids.push_back(e.uid);
        std::ranges::sort(uids);
        EXPECT_EQ(std::ranges::adjacent_find(uids), uids.end());
        EXPECT_TRUE(std::ranges::none_of(uids, [](const std::string& u) { return u.empty(); }));
    }
}

TEST(SharedListMerge, EntriesOfOneTextPairByTheirMarks) {
    // Two alike one-time items, one of them ticked: the one unticked here is the record "b".
    const std::string candles = "special" + kDeg + " candles";
    const std::vector<SharedEntry> base = {entry(candles, "a", true), entry(candles, "b")};
    const std::vector<SharedEntry> local = {entry(candles, "", false, true),
                                            entry(candles, "", true)};
    const SharedMerge m = mergeShared(base, local, base, [] { return "new"; });
    ASSERT_EQ(m.toPut.size(), 1u);
    EXPECT_EQ(m.toPut[0].uid, "b");
    EXPECT_TRUE(m.toPut[0].bought);
    EXPECT_TRUE(m.toRemove.empty());
}

TEST(SharedListMerge, TheEditsForTodaysListFollowTheMerge) {
    const std::vector<SharedEntry> from = {entry(kMilk, ""), entry(kRolls, "", true)};
    const std::vector<SharedEntry> to = {entry(kMilk, "x", false, true),
                                         entry("special" + kDeg + " Batteries", "p")};
    using K = ListEdit::Kind;
    const std::vector<ListEdit> want = {
        {K::Mark, kMilk, false, false, false, true},
        {K::Add, "special" + kDeg + " Batteries", false, false},
        {K::Remove, kRolls, true, false},
    };
    EXPECT_EQ(editsBetween(from, to), want);
}

}  // namespace
}  // namespace pv
