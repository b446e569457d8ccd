/*
 * Plays a task server from memory, with one version counter behind its etags and sync tokens.
 * Calls from the sync first pass enter(), which counts and logs them, applies the planned fault
 * and checks the password; a result from it ends the call. Changes are stamped in changedAt_, from
 * which fetch() works out what is new since a token. Records, stamps, counter and log are guarded
 * by lock_.
 */
#include "support/fake_task_server.h"

namespace pv::test {

std::optional<TaskResult> FakeTaskServer::enter(const TaskAccount& account,
                                                const std::string& what) {
    int n = 0;
    {
        const std::lock_guard<std::mutex> g(lock_);
        n = ++calls_;
        log_.push_back(what);
    }
    // Called with lock_ released: the mutex is not recursive, and a callback using phonePut()
    // would otherwise lock it twice.
    if (beforeCall)
        beforeCall(n);
    // Cleared on every call, so a lost answer affects call failAt alone. With failAfter the call
    // carries on, and the method reports Offline once its work is done.
    dropAnswer_ = false;
    if (n == failAt) {
        if (failAfter)
            dropAnswer_ = true;
        else
            return TaskResult{failWith, "the server went away"};
    }
    if (account.password != password)
        return TaskResult{TaskStatus::Unauthorized, "the server refused the user name or password"};
    return std::nullopt;
}

// The caller must hold lock_. The stamp of a removed URL stays, which is how fetch() can report
// the removal.
void FakeTaskServer::changedLocked(const std::string& url) {
    ++version_;
    changedAt_[url] = version_;
}

TaskResult FakeTaskServer::lists(const TaskAccount& account, std::vector<TaskListInfo>& out) {
    if (auto r = enter(account, "lists"))
        return *r;
    out = {{kListUrl, "Shopping"}};
    return {};
}

TaskResult FakeTaskServer::createList(const TaskAccount& account, const std::string& displayName,
                                      TaskListInfo& out) {
    if (auto r = enter(account, "create " + displayName))
        return *r;
    // Nothing is stored: any new list gets the same URL, and lists() keeps its fixed name.
    out = {kListUrl, displayName};
    return {};
}

TaskResult FakeTaskServer::state(const TaskAccount& account, const std::string&, std::string& out) {
    if (auto r = enter(account, "state"))
        return *r;
    const std::lock_guard<std::mutex> g(lock_);
    out = tokenLocked();
    if (dropAnswer_)
        return {TaskStatus::Offline, "the connection dropped"};
    return {};
}

TaskFetch FakeTaskServer::fetch(const TaskAccount& account, const std::string&,
                                const std::string& since) {
    TaskFetch f;
    if (auto r = enter(account, since.empty() ? "fetch" : "fetch since " + since)) {
        f.result = *r;
        return f;
    }
    const std::lock_guard<std::mutex> g(lock_);
    f.state = tokenLocked();
    // Stays at -1 for a whole fetch. "token-5" gives 5, so a record stamped 6 is sent and one
    // stamped 5 is not.
    long from = -1;
    if (incremental && since.starts_with("token-"))
        from = std::stol(since.substr(6));
    f.complete = from < 0;
    for (const auto& [url, s] : records_)
        if (f.complete || changedAt_[url] > from)
            f.records.push_back({url, s.etag, s.ical});
    if (!f.complete)
        for (const auto& [url, at] : changedAt_)
            if (at > from && !records_.contains(url))
                f.removed.push_back(url);
    if (dropAnswer_)
        return TaskFetch{{TaskStatus::Offline, "the connection dropped"}, {}, {}, {}, true};
    return f;
}

TaskResult FakeTaskServer::put(const TaskAccount& account, const std::string& recordUrl,
                               const std::string& ical, const std::string& ifMatch,
                               std::string& etag) {
    if (auto r = enter(account, (ifMatch.empty() ? "put new " : "put ") + recordUrl))
        return *r;
    const std::lock_guard<std::mutex> g(lock_);
    const auto it = records_.find(recordUrl);
    // An empty ifMatch means create, so the record must not exist yet; otherwise it must exist
    // with that very etag.
    if (ifMatch.empty() ? it != records_.end()
                        : (it == records_.end() || it->second.etag != ifMatch))
        return {TaskStatus::Changed, "the record changed on the server"};
    // Moves the version first, as the etag is made from it: the first change on a new server takes
    // it from 1 to 2, giving "e2".
    changedLocked(recordUrl);
    records_[recordUrl] = {"\"e" + std::to_string(version_) + "\"", ical};
    etag = records_[recordUrl].etag;
    // The record is already stored, so repeating a create after this lost answer gets Changed.
    if (dropAnswer_)
        return {TaskStatus::Offline, "the connection dropped"};
    return {};
}

TaskResult FakeTaskServer::remove(const TaskAccount& account, const std::string& recordUrl,
                                  const std::string& ifMatch) {
    if (auto r = enter(account, "delete " + recordUrl))
        return *r;
    const std::lock_guard<std::mutex> g(lock_);
    const auto it = records_.find(recordUrl);
    // A missing record counts as success, so a delete can be repeated after a lost answer.
    if (it == records_.end())
        return {};
    if (!ifMatch.empty() && it->second.etag != ifMatch)
        return {TaskStatus::Changed, "the record changed on the server"};
    records_.erase(it);
    changedLocked(recordUrl);
    if (dropAnswer_)
        return {TaskStatus::Offline, "the connection dropped"};
    return {};
}

// Skips enter(): no count, log entry, fault, password or etag check applies to the phone's
// changes.
void FakeTaskServer::phonePut(const std::string& url, const std::string& ical) {
    const std::lock_guard<std::mutex> g(lock_);
    changedLocked(url);
    records_[url] = {"\"p" + std::to_string(version_) + "\"", ical};
}

void FakeTaskServer::phoneRemove(const std::string& url) {
    const std::lock_guard<std::mutex> g(lock_);
    // Removing an unknown URL leaves the version, and so the token, unchanged.
    if (records_.erase(url))
        changedLocked(url);
}

std::map<std::string, FakeTaskServer::Stored> FakeTaskServer::records() const {
    const std::lock_guard<std::mutex> g(lock_);
    // Returns a copy made under the lock, so later changes do not touch what the test holds.
    return records_;
}

int FakeTaskServer::calls() const {
    const std::lock_guard<std::mutex> g(lock_);
    return calls_;
}

std::vector<std::string> FakeTaskServer::log() const {
    const std::lock_guard<std::mutex> g(lock_);
    return log_;
}

}  // namespace pv::test
