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
//   4. The outcome: the list as both sides now hold it and the state to keep. The window's
//      thread applies the first to today's list, saves the list, then writes the state.
// A sync cut off at any call gives nothing to apply or keep: the next one finds what this one
// sent on the server and pairs it with today's entries by text, so nothing is doubled or lost.

#include <set>
#include <string>
#include <vector>

#include "platform/task_server.h"
#include "sharing/shared_entry.h"
#include "sharing/sync_state.h"

namespace pv {

struct SyncJob {
    TaskAccount account;
    std::string listUrl;
    // Today's list as it stood when the sync began.
    std::vector<SharedEntry> local;
    SyncState kept;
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

class ListSync {
  public:
    // Most rounds of fetch, merge and send when the server keeps changing under them.
    static constexpr int kMaxRounds = 4;

    ListSync(TaskServer& server, CatalogueLookup lookup)
        : server_(server), lookup_(std::move(lookup)) {}
    // One sync. Not to be called from two threads at once.
    SyncOutcome run(const SyncJob& job);

  private:
    TaskServer& server_;
    CatalogueLookup lookup_;
    // The records already told as unreadable, by URL and etag.
    std::set<std::string> told_;
};

}  // namespace pv
