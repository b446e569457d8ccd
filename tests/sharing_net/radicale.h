#pragma once
// A real Radicale for the tests: started on 127.0.0.1 on a free port, with a scratch storage
// folder and a password file of one user whose password is made afresh for each run, over plain
// http or over https with a certificate the test's own authority signed.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/task_server.h"

namespace pv::test {

// A certificate authority made with openssl for one run, and a certificate for 127.0.0.1 it
// signed.
struct TestAuthority {
    QString caFile;    // the authority's certificate (PEM)
    QString certFile;  // the server's certificate
    QString keyFile;   // the server's key
    bool made = false;
};
TestAuthority makeTestAuthority(const QString& folder);

// A port on 127.0.0.1 that was free a moment ago.
int freeLoopbackPort();

// A password of random letters and digits.
std::string randomPassword();

class Radicale {
  public:
    Radicale();
    ~Radicale();

    // Starts it over http, or over https with `tls`; false with the reason in `error()` when it
    // does not listen within some seconds.
    bool start(const TestAuthority* tls = nullptr);
    // Starts it again on the same port and storage.
    bool restart();
    void kill();
    // Stops the process without ending it (SIGSTOP), so that a request reaches it and waits.
    void pause();

    QString error() const { return error_; }
    std::string url() const;
    TaskAccount account() const { return TaskAccount{url(), user_, password_, false}; }
    const std::string& user() const { return user_; }
    const std::string& password() const { return password_; }
    QString storage() const { return dir_.filePath(QStringLiteral("storage")); }

  private:
    bool launch();

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    const TestAuthority* tls_ = nullptr;
    int port_ = 0;
    std::string user_ = "household";
    std::string password_;
    QString error_;
};

}  // namespace pv::test
