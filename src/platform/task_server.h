#pragma once
// A task list on a CalDAV server (RFC 4791 VTODO), as the shared list sees it: the lists an
// account has, and the records of one list, fetched, written and deleted one at a time. The
// desktop layer implements it with its network library; every call blocks and is made off the
// window's thread, one at a time per server.
//
// A call never throws for what the server or the network did: the answer says what happened.
// Passwords travel only inside the account given to each call; no answer, error text or log line
// carries one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pv {

struct TaskAccount {
    // The server's address as the user gave it ("https://dav.example.org/"), without a user name
    // or password in it.
    std::string url;
    std::string user;
    std::string password;
    // Plain http to a host other than this computer's loopback, allowed by the user for this
    // server after a warning.
    bool plainHttpAllowed = false;
};

// How a call ended.
enum class TaskStatus {
    Ok,
    // A precondition failed (HTTP 412): the record changed on the server since it was read, or
    // one of that name exists already.
    Changed,
    // The record or list is not there (404, 410).
    Gone,
    // The server refused the user name or password (401, 403).
    Unauthorized,
    // The certificate was not trusted; `error` names the reason and the certificate.
    Certificate,
    // Plain http to another computer, not allowed for this server.
    InsecureRefused,
    // No answer in time, no connection, or the connection dropped.
    Offline,
    // An answer the program cannot use: malformed, too large, a redirect to another host, an
    // unexpected status. Nothing was taken from it.
    BadAnswer,
};

struct TaskResult {
    TaskStatus status = TaskStatus::Ok;
    // For the user: what went wrong, in one line, without a password; empty when Ok.
    std::string error;
    bool ok() const { return status == TaskStatus::Ok; }
};

struct TaskListInfo {
    // The collection's absolute URL.
    std::string url;
    std::string displayName;
};

// One VTODO resource of a task list.
struct TaskRecord {
    // The resource's absolute URL.
    std::string url;
    std::string etag;
    // The whole iCalendar object (VCALENDAR with one VTODO), UTF-8. Empty in a fetch that
    // only lists what changed when the record was removed.
    std::string ical;
};

struct TaskFetch {
    TaskResult result;
    // The collection's state after this fetch: its sync-token (RFC 6578) or, where the server
    // has none, its getctag; compared on the next cheap check.
    std::string state;
    // Every record of the list when `since` was empty or the server could not answer from it;
    // otherwise only those changed since.
    std::vector<TaskRecord> records;
    // With a `since`: the URLs removed since then.
    std::vector<std::string> removed;
    // The answer holds the whole list (records is complete; removed is empty).
    bool complete = true;
};

class TaskServer {
  public:
    virtual ~TaskServer() = default;

    // The task lists of the account (collections that take VTODO).
    virtual TaskResult lists(const TaskAccount& account, std::vector<TaskListInfo>& out) = 0;
    // Makes a new task list named `displayName` under the account's home; its URL in `out`.
    virtual TaskResult createList(const TaskAccount& account, const std::string& displayName,
                                  TaskListInfo& out) = 0;
    // The collection's current sync-token or getctag, in one request.
    virtual TaskResult state(const TaskAccount& account, const std::string& listUrl,
                             std::string& out) = 0;
    // The records of the list; with `since` (a state from an earlier fetch) only what changed.
    virtual TaskFetch fetch(const TaskAccount& account, const std::string& listUrl,
                            const std::string& since) = 0;
    // Writes a record at `recordUrl`. With `ifMatch` empty the record must be new
    // (If-None-Match: *); otherwise it must still have that etag (If-Match). The new etag, where
    // the server gives one, in `etag`.
    virtual TaskResult put(const TaskAccount& account, const std::string& recordUrl,
                           const std::string& ical, const std::string& ifMatch,
                           std::string& etag) = 0;
    // Deletes a record that must still have `ifMatch` (any etag when empty). A record already
    // gone counts as Ok.
    virtual TaskResult remove(const TaskAccount& account, const std::string& recordUrl,
                              const std::string& ifMatch) = 0;
};

// Where the password of a shared list lives: the desktop's secret service. `available` is false
// where none runs; the password is then asked for at each start and kept only in memory.
class SecretStore {
  public:
    virtual ~SecretStore() = default;
    virtual bool available() = 0;
    // The password kept for `key` (the server's address and user name); nothing when none is
    // kept or the store cannot be reached.
    virtual std::optional<std::string> read(const std::string& key) = 0;
    // False when it could not be kept.
    virtual bool write(const std::string& key, const std::string& password) = 0;
    virtual bool forget(const std::string& key) = 0;
};

}  // namespace pv
