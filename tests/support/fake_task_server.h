#pragma once
// A task server that keeps its lists in memory, for the sync's tests and benchmarks: etags and a
// sync-token that move with every change, the HTTP preconditions, a log of the calls, and faults
// on demand.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/task_server.h"

namespace pv::test {

class FakeTaskServer : public TaskServer {
  public:
    struct Stored {
        std::string etag;
        std::string ical;
    };
    // The one task list, at kListUrl.
    static constexpr const char* kListUrl = "https://dav.example.org/tasks/shopping/";

    TaskResult lists(const TaskAccount& account, std::vector<TaskListInfo>& out) override;
    TaskResult createList(const TaskAccount& account, const std::string& displayName,
                          TaskListInfo& out) override;
    TaskResult state(const TaskAccount& account, const std::string& listUrl,
                     std::string& out) override;
    TaskFetch fetch(const TaskAccount& account, const std::string& listUrl,
                    const std::string& since) override;
    TaskResult put(const TaskAccount& account, const std::string& recordUrl,
                   const std::string& ical, const std::string& ifMatch, std::string& etag) override;
    TaskResult remove(const TaskAccount& account, const std::string& recordUrl,
                      const std::string& ifMatch) override;

    // ---- the phone's side: changes made straight on the server
    void phonePut(const std::string& url, const std::string& ical);
    void phoneRemove(const std::string& url);
    std::map<std::string, Stored> records() const;

    // ---- faults: call number `failAt` (counting from 1, every kind of call) fails with
    // `failWith`, the work undone; with `failAfter`, the call's work is done first and only the
    // answer is lost, as when the connection drops on the way back.
    int failAt = 0;
    bool failAfter = false;
    TaskStatus failWith = TaskStatus::Offline;
    // Called before each call, with its number: a test can change the server between calls.
    std::function<void(int call)> beforeCall;
    // A server without RFC 6578: every fetch is a whole one.
    bool incremental = true;
    // The password it takes.
    std::string password = "secret";

    int calls() const;
    std::vector<std::string> log() const;

  private:
    std::optional<TaskResult> enter(const TaskAccount& account, const std::string& what);
    std::string tokenLocked() const { return "token-" + std::to_string(version_); }
    void changedLocked(const std::string& url);

    mutable std::mutex lock_;
    std::map<std::string, Stored> records_;
    // When each URL last changed or went, by version.
    std::map<std::string, long> changedAt_;
    long version_ = 1;
    int calls_ = 0;
    std::vector<std::string> log_;
    bool dropAnswer_ = false;
};

}  // namespace pv::test
