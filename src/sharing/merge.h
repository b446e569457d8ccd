#pragma once
// The three-way merge of a shared list: today's list and the server's records, each against the
// state both last agreed on. Pure: no files, no server.
//
// Today's list names its entries by their text alone, so its entries are first paired with the
// records last synced by text (marks alike first). Then, record by record:
//   - a change on one side is taken;
//   - a change on both is taken field by field, today's list winning where both changed one;
//   - removed on one side and changed on the other keeps the changed entry;
//   - removed on one side and unchanged on the other is removed;
//   - the same text added on both sides is one entry (the server's UID), bought or special when
//     either side has it so.

#include <functional>
#include <string>
#include <vector>

#include "sharing/shared_entry.h"

namespace pv {

struct SharedMerge {
    // The list as both sides should hold it, each entry with its UID.
    std::vector<SharedEntry> merged;
    // Entries of `merged` the server does not hold as they are: new (no record of that UID) or
    // changed.
    std::vector<SharedEntry> toPut;
    // UIDs of the server's records to remove.
    std::vector<std::string> toRemove;
};

// `base` and `remote` carry UIDs; `local`'s are ignored. `newUid` names an entry added on today's
// list.
SharedMerge mergeShared(const std::vector<SharedEntry>& base, const std::vector<SharedEntry>& local,
                        const std::vector<SharedEntry>& remote,
                        const std::function<std::string()>& newUid);

// Pairs `from` with `to` by text, marks alike first: for each entry of `to`, the index of its
// partner in `from` or -1. Each entry of `from` is used once.
std::vector<int> pairByText(const std::vector<SharedEntry>& from,
                            const std::vector<SharedEntry>& to);

}  // namespace pv
