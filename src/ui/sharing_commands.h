#pragma once
// Sharing today's list through a CalDAV task list: Share List..., Sync Now and Stop Sharing, the
// sync that runs by itself (at the start, after each save as the user goes, on an idle timer),
// and the status of it in the status bar.
//
// A sync runs on a thread of its own, one at a time; it works on a copy of the list and of the
// state last synced, and its outcome comes back through EventLoop::post. The window's thread then
// applies what came from the server to the list as it stands, saves the list and writes the state
// (sharing/list_sync.h). The password lives in the desktop's secret service or, where none runs,
// only in memory, asked for once per start.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sharing/list_sync.h"
#include "sharing/sync_state.h"

namespace pv {

class Catalogue;
class ListCommands;
class MainScreen;
class TodaysList;
struct Services;
struct ShareSetup;

class SharingCommands {
  public:
    // The cheap check runs this often while the program is idle.
    static constexpr std::int64_t kIdleMs = 60'000;

    SharingCommands(TodaysList& today, Catalogue& catalogue, ListCommands& listCommands,
                    MainScreen& screen, Services& svc);
    ~SharingCommands();
    SharingCommands(const SharingCommands&) = delete;
    SharingCommands& operator=(const SharingCommands&) = delete;

    // ---- the commands
    void shareList();
    void syncNow();
    void stopSharing();
    bool shared() const { return link_.has_value(); }
    // A sync, or the making of a task list, is under way: its outcome is still to come.
    bool busy() const { return busy_ || making_; }

    // ---- what runs them
    // The program has started, or another list file took today's list's place: its link is read
    // and, when it is shared, a sync begins.
    void follow();
    // Today's list was written as the user goes: its changes go out now.
    void listWritten() { syncNow(); }
    // The program ends: a sync under way is waited for, and none begins.
    void stop();

    // How sharing stands, as the status bar says it; empty when the list is not shared.
    const std::string& status() const { return status_; }
    // For tests: waits until the sync under way, if any, has posted its outcome.
    void waitForWorker();
    // The UIDs and time stamps the syncs make; set before the first sync.
    SyncMakers makers;

  private:
    TaskAccount account() const;
    std::string passwordKey() const;
    void begin();
    // Share List's end, once the task list to use is known (made on the server, if need be).
    void shareWith(const ShareSetup& setup, const TaskListInfo& list);
    void listMade(const ShareSetup& setup, const std::filesystem::path& file,
                  const TaskListInfo& list, const TaskResult& made);
    // `stateBytes`: the outcome's state formatted for its file, on the worker.
    void finished(const SyncJob& job, SyncOutcome outcome, const std::string& stateBytes);
    void showStatus(std::string text);
    void work();
    CatalogueLookup lookupOfCatalogue();

    TodaysList& today;
    Catalogue& catalogue;
    ListCommands& listCommands;
    MainScreen& screen;
    Services& svc;

    std::filesystem::path listFile_;
    std::optional<ShareLink> link_;
    std::string password_;
    SyncState kept_;
    std::string status_;
    // The catalogue's items as the last sync was given them, while they are unchanged.
    std::shared_ptr<const std::string> items_;
    std::uint64_t itemsAt_ = 0;
    bool busy_ = false;
    bool again_ = false;
    bool stopped_ = false;
    // Writing the state failed and the user has been told; told again once a write works.
    bool failing_ = false;
    // The last refusal shown in a box (an untrusted certificate, plain http refused): told once,
    // not at every sync that meets it again.
    std::string toldRefusal_;

    // The worker: a job handed over, done, its outcome posted back.
    std::unique_ptr<ListSync> engine_;
    std::thread worker_;
    // Makes a new task list on the server for Share List, off the window's thread.
    std::thread maker_;
    bool making_ = false;
    std::mutex lock_;
    std::condition_variable wake_;
    std::optional<SyncJob> job_;
    bool quit_ = false;
    bool working_ = false;
    // Told by the posted outcome that this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pv
