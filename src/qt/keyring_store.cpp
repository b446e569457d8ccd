#include "qt/keyring_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace pv::qt {

namespace {

// A key asked for only to learn whether the service answers.
constexpr const char* kProbeKey = "provendle-keyring-probe";

// Runs `job` to its end.
void run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

}  // namespace

bool KeyringStore::available() {
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(QString::fromLatin1(kProbeKey));
    run(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

std::optional<std::string> KeyringStore::read(const std::string& key) {
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(QString::fromStdString(key));
    run(job);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData().toStdString();
}

bool KeyringStore::write(const std::string& key, const std::string& password) {
    QKeychain::WritePasswordJob job(service_);
    job.setKey(QString::fromStdString(key));
    job.setTextData(QString::fromStdString(password));
    run(job);
    return job.error() == QKeychain::NoError;
}

bool KeyringStore::forget(const std::string& key) {
    QKeychain::DeletePasswordJob job(service_);
    job.setKey(QString::fromStdString(key));
    run(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

}  // namespace pv::qt
