#include "qt/keyring_store.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace pv::qt {

namespace {

// A key asked for only to learn whether the service answers.
constexpr const char* kProbeKey = "provendle-keyring-probe";

struct Outcome {
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Runs `job` to its end on the application's thread, where QtKeychain's queue of jobs lives; a
// call from another thread waits for it there. The job deletes itself once it has finished.
Outcome run(QKeychain::Job* job) {
    const auto runHere = [job] {
        Outcome out;
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        QEventLoop loop;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
            out.error = done->error();
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                out.text = read->textData();
            loop.quit();
        });
        job->start();
        loop.exec();
        return out;
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread())
        return runHere();
    job->moveToThread(app->thread());
    Outcome out;
    QMetaObject::invokeMethod(
        app, [&] { out = runHere(); }, Qt::BlockingQueuedConnection);
    return out;
}

}  // namespace

bool KeyringStore::available() {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(QString::fromLatin1(kProbeKey));
    const Outcome o = run(job);
    return o.error == QKeychain::NoError || o.error == QKeychain::EntryNotFound;
}

std::optional<std::string> KeyringStore::read(const std::string& key) {
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(QString::fromStdString(key));
    const Outcome o = run(job);
    if (o.error != QKeychain::NoError)
        return std::nullopt;
    return o.text.toStdString();
}

bool KeyringStore::write(const std::string& key, const std::string& password) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(QString::fromStdString(key));
    job->setTextData(QString::fromStdString(password));
    return run(job).error == QKeychain::NoError;
}

bool KeyringStore::forget(const std::string& key) {
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(QString::fromStdString(key));
    const Outcome o = run(job);
    return o.error == QKeychain::NoError || o.error == QKeychain::EntryNotFound;
}

}  // namespace pv::qt
