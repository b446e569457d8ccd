/*
 * Syncs a local list with a task list on a server by a three-way merge of the records kept from
 * the last sync, the local entries and what the server holds now. ListSync::run asks for the
 * collection's state, fetches what changed, merges, then puts and removes records under the etags
 * it saw. A write that meets a newer change on the server leads to another round, up to
 * kMaxRounds. The outcome carries the merged list and the state to hand in as `kept` at the next
 * sync.
 */
#include "sharing/list_sync.h"

#include <map>
#include <random>

#include "platform/translate.h"
#include "sharing/merge.h"
#include "sharing/vtodo.h"

namespace pv {

namespace {

std::vector<SharedEntry> entriesOf(const std::vector<SyncedRecord>& records) {
    std::vector<SharedEntry> out;
    out.reserve(records.size());
    for (const SyncedRecord& r : records) out.push_back(r.entry);
    return out;
}

}  // namespace

// The kept records serve as both base and server side, so the writes counted come from local
// changes alone. No request is made, and the UID maker may return empty strings because just the
// numbers of writes are used.
int pendingChanges(const std::vector<SharedEntry>& local, const SyncState& kept) {
    const std::vector<SharedEntry> base = entriesOf(kept.records);
    const SharedMerge m = mergeShared(base, local, base, [] { return std::string(); });
    return static_cast<int>(m.toPut.size() + m.toRemove.size());
}

// A list at /tasks or /tasks/ and the UID u1 both give /tasks/u1.ics.
std::string recordUrl(const std::string& listUrl, const std::string& uid) {
    std::string url = listUrl;
    if (url.empty() || url.back() != '/')
        url += '/';
    return url + uid + ".ics";
}

std::string newEntryUid() {
    // One generator per thread, so no lock is needed. The cast comes before the shift, as a 32-bit
    // value cannot be shifted by 32.
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        (static_cast<std::uint64_t>(std::random_device{}()) << 32)};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string uid = "provendle-";
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = random();
        for (int i = 0; i < 16; ++i, bits >>= 4) uid += kHex[bits & 0xF];
    }
    return uid;
}

SyncOutcome ListSync::run(const SyncJob& job) {
    SyncOutcome out;
    // A failure hands back no list and no state, but the request count and the problems found so
    // far stay. Writes made before it are not undone on the server.
    auto failed = [&](TaskResult r) {
        out.result = std::move(r);
        out.list.clear();
        out.state = {};
        return out;
    };
    const auto cancelled = [&] { return cancelled_.load(); };
    const TaskResult stopped{TaskStatus::Offline, translate("Sharing", "the program is ending")};
    if (cancelled())
        return failed(stopped);

    std::vector<SyncedRecord> base = job.kept.records;
    std::vector<SharedEntry> local = job.local;
    std::string since = job.kept.collection;
    bool serverAsKept = false;
    if (!since.empty()) {
        std::string now;
        ++out.requests;
        TaskResult r = server_.state(job.account, job.listUrl, now);
        if (!r.ok())
            return failed(std::move(r));
        // An equal state means that nothing moved on the server; with no local change either, the
        // sync ends after one request, with upToDate set and the list left empty.
        serverAsKept = now == since;
        if (serverAsKept && pendingChanges(local, job.kept) == 0) {
            out.upToDate = true;
            return out;
        }
    }

    for (int round = 0; round < kMaxRounds; ++round) {
        // The server's records, by URL: those kept, brought up to date by the fetch.
        std::map<std::string, SyncedRecord> remote;
        std::string collection = since;
        // The first round can do without a fetch when the server stands as kept. A later round
        // must fetch, since it exists because a write met a change.
        if (!serverAsKept || round > 0) {
            if (cancelled())
                return failed(stopped);
            ++out.requests;
            TaskFetch f = server_.fetch(job.account, job.listUrl, since);
            if (!f.result.ok())
                return failed(std::move(f.result));
            collection = f.state;
            std::map<std::string, const SyncedRecord*> keptAt;
            for (const SyncedRecord& b : base) keptAt[b.url] = &b;
            // A fetch of what changed since `since` tells only that; a whole one, everything.
            if (!f.complete)
                for (const SyncedRecord& b : base) remote[b.url] = b;
            for (const std::string& gone : f.removed) remote.erase(gone);
            for (TaskRecord& t : f.records) {
                if (t.ical.empty()) {
                    remote.erase(t.url);
                    continue;
                }
                std::string why;
                auto e = entryFromVtodo(t.ical, job.lookup ? job.lookup : lookup_, &why);
                if (!e) {
                    // Left as it was: the kept record stands for it, or nothing does.
                    if (told_.insert(t.url + "\n" + t.etag).second)
                        out.problems.push_back(t.url + ": " + why);
                    // After a whole fetch `remote` started empty, so without this a record that
                    // cannot be read would look removed on the server to the merge.
                    if (const auto k = keptAt.find(t.url); k != keptAt.end())
                        remote[t.url] = *k->second;
                    continue;
                }
                remote[t.url] = SyncedRecord{std::move(*e), t.url, t.etag, std::move(t.ical)};
            }
        } else {
            for (const SyncedRecord& b : base) remote[b.url] = b;
        }

        std::vector<SharedEntry> remoteEntries;
        std::map<std::string, const SyncedRecord*> remoteByUid;
        remoteEntries.reserve(remote.size());
        for (const auto& [url, r] : remote) {
            // Should two URLs hold the same UID, the first in URL order stands for it and the
            // other stays out of the merge. The pointers hold because `remote` is not changed
            // again in this round.
            if (remoteByUid.try_emplace(r.entry.uid, &r).second)
                remoteEntries.push_back(r.entry);
        }
        std::map<std::string, const SyncedRecord*> baseByUid;
        for (const SyncedRecord& b : base) baseByUid.try_emplace(b.entry.uid, &b);

        const SharedMerge m = mergeShared(entriesOf(base), local, remoteEntries, makers_.newUid);

        // Send, noting what the server holds now of each UID.
        bool again = false;
        std::map<std::string, SyncedRecord> sent;
        std::set<std::string> notSent;
        for (const SharedEntry& e : m.toPut) {
            const auto r = remoteByUid.find(e.uid);
            const SyncedRecord* on = r == remoteByUid.end() ? nullptr : r->second;
            const auto b = baseByUid.find(e.uid);
            const SyncedRecord* was = b == baseByUid.end() ? nullptr : b->second;
            SyncedRecord rec;
            rec.entry = e;
            // A record stays at the URL the server has it under, else at the kept one; a new URL
            // is made just for an entry that neither side knows.
            rec.url = on ? on->url : was ? was->url : recordUrl(job.listUrl, e.uid);
            if (cancelled())
                return failed(stopped);
            rec.ical = vtodoFor(e, on ? on->ical : was ? was->ical : std::string(), makers_.now());
            ++out.requests;
            TaskResult res =
                server_.put(job.account, rec.url, rec.ical, on ? on->etag : "", rec.etag);
            // A newer change on the server does not stop the round: the other writes still go out,
            // and this entry is merged again in the next one.
            if (res.status == TaskStatus::Changed) {
                again = true;
                notSent.insert(e.uid);
                continue;
            }
            if (!res.ok())
                return failed(std::move(res));
            sent[e.uid] = std::move(rec);
        }
        std::set<std::string> notRemoved;
        std::set<std::string> removedUrls;
        for (const std::string& uid : m.toRemove) {
            if (cancelled())
                return failed(stopped);
            // at() throws for an unknown UID, so this relies on the merge naming for removal only
            // entries the server holds.
            const SyncedRecord* on = remoteByUid.at(uid);
            ++out.requests;
            TaskResult res = server_.remove(job.account, on->url, on->etag);
            if (res.status == TaskStatus::Changed) {
                again = true;
                notRemoved.insert(uid);
                continue;
            }
            if (!res.ok())
                return failed(std::move(res));
            removedUrls.insert(on->url);
        }

        // The state both sides hold now; where a write met a change, the record as kept before,
        // so that the next round sees the change again.
        std::vector<SyncedRecord> next;
        next.reserve(m.merged.size());
        for (const SharedEntry& e : m.merged) {
            // Moving the record out leaves its key in `sent`, which is why the later steps ask
            // `sent` just for UIDs and take the records from `next`.
            if (const auto s = sent.find(e.uid); s != sent.end()) {
                next.push_back(std::move(s->second));
            } else if (notSent.contains(e.uid)) {
                // An entry without a kept record is left out of the new base but stays in the
                // merged list, so the next round meets it as a local addition again.
                if (const auto b = baseByUid.find(e.uid); b != baseByUid.end())
                    next.push_back(*b->second);
            } else {
                SyncedRecord rec = *remoteByUid.at(e.uid);
                rec.entry = e;
                next.push_back(std::move(rec));
            }
        }
        // The kept record returns to the base while the local list lacks the entry, so the next
        // round sees a local removal again and weighs it against the server's change.
        for (const std::string& uid : notRemoved) next.push_back(*baseByUid.at(uid));
        since = collection;
        if (!again) {
            if (!sent.empty() || !removedUrls.empty()) {
                std::map<std::string, SyncedRecord> byUrl;
                for (const SyncedRecord& r : next)
                    if (sent.contains(r.entry.uid))
                        byUrl[r.url] = r;
                collection = stateAfterWrites(job, collection, byUrl, removedUrls, out);
            }
            out.list = m.merged;
            out.state = SyncState{collection, std::move(next)};
            return out;
        }
        base = std::move(next);
        // The merged list becomes the local side, so what this round took from the server is not
        // lost or taken for a local removal.
        local = m.merged;
    }
    return failed({TaskStatus::Changed,
                   translate("Sharing", "the task list kept changing on the server; try again")});
}

// This sync's own writes move the collection's state, and keeping the old one would make the next
// sync fetch them back. The new state is taken only when each change since `before` is one of
// those writes. If the fetch from s1 reports just the record put, with the etag it got, and the
// state s2, the result is s2; one foreign record more and it is s1. A failed request also gives
// `before`, as the writes themselves are done.
std::string ListSync::stateAfterWrites(const SyncJob& job, const std::string& before,
                                       const std::map<std::string, SyncedRecord>& sent,
                                       const std::set<std::string>& removed, SyncOutcome& out) {
    if (before.empty() || cancelled_)
        return before;
    ++out.requests;
    const TaskFetch f = server_.fetch(job.account, job.listUrl, before);
    // A whole answer cannot tell whose the changes are: the next sync fetches them.
    if (!f.result.ok() || f.complete || f.state.empty())
        return before;
    for (const TaskRecord& t : f.records) {
        if (t.ical.empty()) {
            if (!removed.contains(t.url))
                return before;
            continue;
        }
        const auto s = sent.find(t.url);
        // Without an etag from the put, nothing shows that the record is still the one written
        // here.
        if (s == sent.end() || s->second.etag.empty() || s->second.etag != t.etag)
            return before;
    }
    for (const std::string& gone : f.removed)
        if (!removed.contains(gone))
            return before;
    return f.state;
}

}  // namespace pv
