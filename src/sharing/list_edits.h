#pragma once
// What a sync brings to today's list, as edits the window's thread applies to the list as it
// stands then: the user may have changed it while the sync ran.

#include <string>
#include <vector>

#include "list/todays_list.h"
#include "sharing/shared_entry.h"

namespace pv {

struct ListEdit {
    enum class Kind { Add, Remove, Mark };
    Kind kind = Kind::Add;
    std::string text;
    // The entry's marks: those it is added with, the ones it is removed with, or for Mark the
    // ones it had.
    bool special = false;
    bool bought = false;
    // Mark: the marks it gets.
    bool toSpecial = false;
    bool toBought = false;
    // The entry's amount as for the marks above (added with, removed with, had), and for Mark the
    // amount it gets.
    std::string amount = {};
    std::string toAmount = {};
    friend bool operator==(const ListEdit&, const ListEdit&) = default;
};

// The edits that make the list `from` into `to`, entries paired by text.
std::vector<ListEdit> editsBetween(const std::vector<SharedEntry>& from,
                                   const std::vector<SharedEntry>& to);

// The entries of a list box as shared entries (no UIDs); of today's list, with their amounts.
std::vector<SharedEntry> sharedEntries(const ListBox& list);
std::vector<SharedEntry> sharedEntries(const TodaysList& list);

// Applies `edits` to the list as one step of its history ("Sync"). Against a
// list that moved on since the edits were worked out, each edit finds its entry by text (the
// marks it expects first); an entry no longer there is left alone, and a mark changes only where
// the entry still has the mark the sync saw, and an entry whose marks changed is not removed, so
// that a change the user made meanwhile stands and
// goes out at the next sync. The number of edits that found their entry.
int applyEdits(TodaysList& list, const std::vector<ListEdit>& edits);

}  // namespace pv
