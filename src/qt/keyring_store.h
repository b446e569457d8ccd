#pragma once
// SecretStore through QtKeychain: the desktop's secret service (the Secret Service of D-Bus, or
// KWallet). Nothing is ever written to a file in its stead: where no secret service answers,
// available() is false and write() fails.
//
// Each call blocks until the service has answered. QtKeychain's jobs run on the application's
// thread: a call from another thread waits for that thread to take it, so the application's
// thread must not itself be waiting for the caller.

#include <QString>

#include "platform/task_server.h"

namespace pv::qt {

class KeyringStore : public SecretStore {
  public:
    // `service` names the program's entries in the keyring.
    explicit KeyringStore(QString service = QStringLiteral("org.provendle.Provendle"))
        : service_(std::move(service)) {}

    bool available() override;
    std::optional<std::string> read(const std::string& key) override;
    bool write(const std::string& key, const std::string& password) override;
    bool forget(const std::string& key) override;

  private:
    QString service_;
};

}  // namespace pv::qt
