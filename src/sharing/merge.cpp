/*
 * Brings today's list and the server's records into one list, along with what to write and delete
 * on the server to get there. Today's entries find their base records by text, the server's
 * records theirs by UID, and each base record is settled from the versions found. What matches no
 * base record is an addition, and additions are paired by text once more before a new UID is made.
 * The result comes in base order, then today's additions, then the server's. The lookups hold
 * views and pointers into the caller's vectors, so those must not change during a call.
 */
#include "sharing/merge.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace pv {

// Indexes are gathered by text in ascending order, so doubles of one text are used in list order.
// With `from` holding Milk bought and Milk, and `to` holding Milk and Milk bought, the first pass
// gives 1 and 0; pairing by text alone would give 0 and 1 and show two changes where there is
// none.
std::vector<int> pairByText(const std::vector<SharedEntry>& from,
                            const std::vector<SharedEntry>& to) {
    std::unordered_map<std::string_view, std::vector<int>> free;
    for (int i = 0; i < static_cast<int>(from.size()); ++i)
        free[from[static_cast<std::size_t>(i)].text].push_back(i);
    std::vector<int> out(to.size(), -1);
    std::vector<bool> used(from.size(), false);
    // Twice: entries whose marks are alike, then any of the same text.
    for (const bool alike : {true, false}) {
        for (std::size_t t = 0; t < to.size(); ++t) {
            if (out[t] >= 0)
                continue;
            const auto it = free.find(to[t].text);
            if (it == free.end())
                continue;
            for (const int f : it->second) {
                const auto fi = static_cast<std::size_t>(f);
                if (used[fi] || (alike && !from[fi].sameContent(to[t])))
                    continue;
                used[fi] = true;
                out[t] = f;
                break;
            }
        }
    }
    return out;
}

namespace {

// Each field from the side that changed it; today's list where both did.
SharedEntry bothChanged(const SharedEntry& b, const SharedEntry& l, const SharedEntry& r) {
    // The text is not compared: `l` was paired with `b` by text, so a difference in text can only
    // be the server's and comes along with `r`.
    SharedEntry m = r;
    if (l.special != b.special)
        m.special = l.special;
    if (l.bought != b.bought)
        m.bought = l.bought;
    if (l.amount != b.amount)
        m.amount = l.amount;
    return m;
}

// An entry both sides added: one entry, marks from either.
SharedEntry bothAdded(const SharedEntry& l, const SharedEntry& r) {
    SharedEntry m = r;
    m.special = l.special || r.special;
    m.bought = l.bought || r.bought;
    // Two amounts cannot be joined as the marks are; the server's stands unless it is empty.
    if (m.amount.empty())
        m.amount = l.amount;
    return m;
}

}  // namespace

SharedMerge mergeShared(const std::vector<SharedEntry>& base, const std::vector<SharedEntry>& local,
                        const std::vector<SharedEntry>& remote,
                        const std::function<std::string()>& newUid) {
    SharedMerge out;
    std::map<std::string_view, const SharedEntry*> remoteByUid;
    // try_emplace keeps the first record of a doubled UID; later ones are left out of the merge.
    for (const SharedEntry& r : remote) remoteByUid.try_emplace(r.uid, &r);
    std::map<std::string_view, bool> inBase;
    for (const SharedEntry& b : base) inBase[b.uid] = true;

    // Today's entries against the base: localOf[b] is base b's entry on today's list.
    const std::vector<int> baseOf = pairByText(base, local);
    std::vector<const SharedEntry*> localOf(base.size(), nullptr);
    std::vector<const SharedEntry*> localAdded;
    for (std::size_t i = 0; i < local.size(); ++i) {
        // An entry whose text was edited finds no partner, so it counts as the old record removed
        // and a new one added.
        if (baseOf[i] >= 0)
            localOf[static_cast<std::size_t>(baseOf[i])] = &local[i];
        else
            localAdded.push_back(&local[i]);
    }

    // `onServer` is the record the server holds now, null when there is none. The copy into toPut
    // has to come before the move.
    auto keep = [&](SharedEntry e, const SharedEntry* onServer) {
        if (!onServer || !onServer->sameContent(e))
            out.toPut.push_back(e);
        out.merged.push_back(std::move(e));
    };

    for (std::size_t i = 0; i < base.size(); ++i) {
        const SharedEntry& b = base[i];
        const SharedEntry* l = localOf[i];
        const auto found = remoteByUid.find(b.uid);
        const SharedEntry* r = found == remoteByUid.end() ? nullptr : found->second;
        const bool localChanged = l && !l->sameContent(b);
        const bool remoteChanged = r && !r->sameContent(b);
        if (l && r) {
            SharedEntry m = localChanged && remoteChanged ? bothChanged(b, *l, *r)
                            : localChanged                ? *l
                                                          : *r;
            m.uid = b.uid;
            if (localChanged && !remoteChanged) {
                // The text is today's; the category and item follow it.
                m = sharedEntry(l->text, l->special, l->bought);
                m.amount = l->amount;
                m.uid = b.uid;
            }
            keep(std::move(m), r);
        } else if (l && localChanged) {
            // Removed on the server but changed here: it goes back under its old UID as a new
            // record.
            SharedEntry m = *l;
            m.uid = b.uid;
            keep(std::move(m), nullptr);
        } else if (r && remoteChanged) {
            keep(*r, r);
        } else if (r) {
            out.toRemove.push_back(b.uid);
        }
        // Gone from both, or removed on the server and unchanged here: nothing stays.
    }

    // Added on the server: records of UIDs the base does not know.
    std::vector<SharedEntry> remoteAdded;
    for (const SharedEntry& r : remote)
        if (!inBase.contains(r.uid) && remoteByUid.at(r.uid) == &r)
            remoteAdded.push_back(r);
    std::vector<SharedEntry> localAddedCopy;
    localAddedCopy.reserve(localAdded.size());
    for (const SharedEntry* l : localAdded) localAddedCopy.push_back(*l);
    const std::vector<int> pairOf = pairByText(remoteAdded, localAddedCopy);
    std::vector<bool> taken(remoteAdded.size(), false);
    for (std::size_t i = 0; i < localAddedCopy.size(); ++i) {
        const SharedEntry& l = localAddedCopy[i];
        if (pairOf[i] >= 0) {
            const SharedEntry& r = remoteAdded[static_cast<std::size_t>(pairOf[i])];
            taken[static_cast<std::size_t>(pairOf[i])] = true;
            keep(bothAdded(l, r), &r);
        } else {
            SharedEntry m = sharedEntry(l.text, l.special, l.bought);
            m.amount = l.amount;
            m.uid = newUid();
            keep(std::move(m), nullptr);
        }
    }
    for (std::size_t i = 0; i < remoteAdded.size(); ++i)
        if (!taken[i])
            keep(remoteAdded[i], &remoteAdded[i]);
    return out;
}

}  // namespace pv
