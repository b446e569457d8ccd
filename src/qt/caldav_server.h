#pragma once
// TaskServer over Qt Network: a CalDAV server's task lists through WebDAV requests (PROPFIND,
// MKCALENDAR, REPORT, PUT, DELETE).
//
// Each call blocks and may be made from any thread that is not busy otherwise (a worker
// std::thread, or a test's own): it makes its network manager and its event loop on the calling
// thread and ends both before it returns. A QCoreApplication must exist.
//
// What it holds to:
// - an address without a scheme is https; certificates are checked against the system's
//   authorities and those added here, and an untrusted one is refused (Certificate), never
//   accepted quietly;
// - plain http goes only to this computer's loopback, or where the account allows it;
// - every request goes to the account's own server (scheme, host and port): a redirect or an
//   href elsewhere is refused (BadAnswer) and nothing is sent there;
// - the password is sent in the Authorization header and nowhere else, and no error text holds
//   it or anything the server wrote;
// - answers are bounded in size and in time.

#include <QList>
#include <QSslCertificate>
#include <atomic>
#include <mutex>

#include "platform/task_server.h"

namespace pv::qt {

struct CalDavLimits {
    // The largest answer taken, in bytes.
    qint64 maxAnswer = 32LL * 1024 * 1024;
    // The largest single record of an answer.
    qint64 maxRecord = 1024LL * 1024;
    // A request that has not ended by then is given up (Offline).
    int timeoutMs = 30000;
};

class CalDavServer : public TaskServer {
  public:
    explicit CalDavServer(CalDavLimits limits = {}) : limits_(limits) {}

    // Certificate authorities trusted beside the system's: a household's own, or a test's.
    void addCaCertificates(const QList<QSslCertificate>& certificates);
    // The same from a PEM file; false when it holds no certificate.
    bool addCaCertificateFile(const QString& path);

    // The program ends: a request under way is given up within a tenth of a second, and every
    // later call fails at once (Offline), so that no thread waits on the network at quit.
    // From any thread.
    void cancelAll() { cancelled_ = true; }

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

    class Session;

  private:
    QList<QSslCertificate> caCertificates() const;

    CalDavLimits limits_;
    mutable std::mutex mutex_;
    QList<QSslCertificate> extraCa_;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace pv::qt
