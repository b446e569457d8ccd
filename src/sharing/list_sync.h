#pragma once
// One sync of a shared list with its task list on the server, run off the window's thread.
//
//   1. The cheap check: the collection's state against the one kept. The same state with nothing
//      to send is the end (one request).
//   2. Otherwise the records changed since the kept state are fetched (all of them the first
//      time) and merged with today's list against the state last synced (sharing/merge.h).
//   3. New and changed records are written (If-None-Match for a new one, If-Match for a changed
//      one), removed ones deleted (If-Match). A record the server changed meanwhile (412) means
//      fetch, merge and send again, a few rounds at most.
//   4. Where it wrote, the collection's state after its own writes is asked for (what changed
//      since the fetch): when that is only what this sync wrote, it is the state kept, so the next
//      cheap check is one request; anything else is left for the next sync to fetch.
//   5. The outcome: the list as both sides now hold it and the state to keep. The window's
//      thread applies the first to today's list, saves the list, then writes the state.
// A sync cut off at any call gives nothing to apply or keep: the next one finds what this one
// sent on the server and pairs it with today's entries by text, so nothing is doubled or lost.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/task_server.h"
#include "sharing/shared_entry.h"
#include "sharing/sync_state.h"
#include "sharing/vtodo.h"

namespace pv {

struct SyncJob {
    TaskAccount account;
    std::string listUrl;
    // Today's list as it stood when the sync began.
    std::vector<SharedEntry> local;
    SyncState kept;
    // What counts as a catalogue item, for records made on a phone; the sync's own when empty.
    CatalogueLookup lookup = {};
};

struct SyncOutcome {
    // Ok, or how the call that stopped the sync ended.
    TaskResult result;
    // Nothing to send and nothing changed on the server.
    bool upToDate = false;
    // With result Ok and not upToDate: today's list as it should now stand, and the state to keep.
    std::vector<SharedEntry> list;
    SyncState state;
    // Records of the server that could not be read, each told once (see ListSync), left as they
    // are on both sides.
    std::vector<std::string> problems;
    int requests = 0;
};

// The changes of today's list not yet on the server: entries added, changed or removed since the
// state last synced.
int pendingChanges(const std::vector<SharedEntry>& local, const SyncState& kept);

// A record's URL in the task list at `listUrl`.
std::string recordUrl(const std::string& listUrl, const std::string& uid);

// A new UID, random.
std::string newEntryUid();

// What a sync makes up of its own: the UID of an entry new to the server and the DTSTAMP of the
// records it writes (seconds since 1970, UTC). Tests hand fixed ones, so that two runs write the
// same bytes.
struct SyncMakers {
    std::function<std::string()> newUid = newEntryUid;
    std::function<std::int64_t()> now = secondsNow;
};

class ListSync {
  public:
    // Most rounds of fetch, merge and send when the server keeps changing under them.
    static constexpr int kMaxRounds = 4;

    ListSync(TaskServer& server, CatalogueLookup lookup, SyncMakers makers = {})
        : server_(server), lookup_(std::move(lookup)), makers_(std::move(makers)) {}
    // One sync. Not to be called from two threads at once.
    SyncOutcome run(const SyncJob& job);
    // The program ends: a sync under way stops before its next request (Offline), as a dropped
    // connection would stop it, and none runs any more. From any thread.
    void cancel() { cancelled_ = true; }

  private:
    // The collection's state once this sync's writes are on the server, or `before` where
    // anything else changed meanwhile or the server cannot tell.
    std::string stateAfterWrites(const SyncJob& job, const std::string& before,
                                 const std::map<std::string, SyncedRecord>& sent,
                                 const std::set<std::string>& removed, SyncOutcome& out);

    TaskServer& server_;
    CatalogueLookup lookup_;
    SyncMakers makers_;
    std::atomic<bool> cancelled_ = false;
    // The records already told as unreadable, by URL and etag.
    std::set<std::string> told_;
};

}  // namespace pv
