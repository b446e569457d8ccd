/*
 * Runs a Radicale server as a child process and makes what it needs: a port, a password, its
 * configuration and, for https, certificates. A start writes the users and config files into the
 * object's temporary folder and launches the process; a restart kills it and launches again from
 * those same files, so port, password and stored data carry over. A launch succeeds once a TCP
 * connection to the port is accepted. A failed start, restart or launch leaves its reason in
 * error_.
 */
#include "sharing_net/radicale.h"

#include <csignal>
#include <random>

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace pv::test {

namespace {

// False as well when openssl cannot be started or takes over 30 seconds. Relative file names in
// args resolve against folder.
bool runOpenssl(const QStringList& args, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A short write counts as a failure; an older file of that name is replaced.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

// The paths are filled in whatever happens, so callers must look at made before using them.
TestAuthority makeTestAuthority(const QString& folder) {
    TestAuthority a;
    a.caFile = folder + QStringLiteral("/ca.pem");
    a.certFile = folder + QStringLiteral("/server.pem");
    a.keyFile = folder + QStringLiteral("/server.key");
    const QString ext = folder + QStringLiteral("/server.ext");
    // Shared by both keys. -nodes leaves them unencrypted, so neither openssl nor the server stops
    // to ask for a passphrase.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"),
                         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                         QStringLiteral("-nodes")};
    a.made =
        writeFile(ext,
                  "basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n"
                  "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n") &&
        runOpenssl(
            QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                            QStringLiteral("-out"), QStringLiteral("ca.pem"),
                            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                            QStringLiteral("/CN=Household Test Authority")},
            folder) &&
        runOpenssl(QStringList{QStringLiteral("req")} + ec +
                       QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                   QStringLiteral("-out"), QStringLiteral("server.csr"),
                                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                   folder) &&
        runOpenssl(
            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
             QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
             QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
             QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
             QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
            folder);
    return a;
}

// Port 0 lets the system choose. The listener closes on return, which frees the port for the
// server but also lets another process take it first. 0 means failure.
int freeLoopbackPort() {
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        return 0;
    return s.serverPort();
}

std::string randomPassword() {
    static const char kChars[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device rd;
    // sizeof counts the closing NUL: 57 characters give 58, and 58 - 2 = 56 is the last index.
    // None of them is a colon or line break, which would split the users file's line.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string s;
    for (int i = 0; i < 20; ++i) s += kChars[pick(rd)];
    return s;
}

Radicale::Radicale() : password_(randomPassword()) {}

// The body runs before the members are destroyed, so the process is ended before QTemporaryDir
// removes the folder it works in.
Radicale::~Radicale() {
    if (process_) {
        ::kill(static_cast<pid_t>(process_->processId()), SIGCONT);
        process_->kill();
        process_->waitForFinished(5000);
    }
}

bool Radicale::start(const TestAuthority* tls) {
    // Later only tested for null, to choose the scheme in url(); the paths are read here, while
    // the config is written.
    tls_ = tls;
    port_ = freeLoopbackPort();
    if (!dir_.isValid() || port_ == 0) {
        error_ = QStringLiteral("no scratch folder or no free port");
        return false;
    }
    // The password file in Radicale's plain form: only the scratch folder of this run holds it.
    const QByteArray users = QByteArray::fromStdString(user_ + ":" + password_ + "\n");
    // arg() fills the lowest-numbered placeholder first, so the port goes to %1 although it stands
    // last in the text; the second call fills %2 and %3.
    QString config = QStringLiteral(
                         "[auth]\ntype = htpasswd\nhtpasswd_filename = %2\n"
                         "htpasswd_encryption = plain\ndelay = 0\n"
                         "[rights]\ntype = owner_only\n"
                         "[storage]\nfilesystem_folder = %3\n"
                         "[web]\ntype = none\n"
                         "[logging]\nlevel = warning\n"
                         "[server]\nhosts = 127.0.0.1:%1\n")
                         .arg(port_)
                         .arg(dir_.filePath(QStringLiteral("users")), storage());
    // These lines belong to [server], which must therefore stay the last section above.
    if (tls)
        config += QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n")
                      .arg(tls->certFile, tls->keyFile);
    if (!writeFile(dir_.filePath(QStringLiteral("users")), users) ||
        !writeFile(dir_.filePath(QStringLiteral("config")), config.toUtf8())) {
        error_ = QStringLiteral("the configuration could not be written");
        return false;
    }
    return launch();
}

// Needs an earlier successful start, whose files and port it uses again.
bool Radicale::restart() {
    kill();
    return launch();
}

bool Radicale::launch() {
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--config"),
                     dir_.filePath(QStringLiteral("config"))});
    // This tells only that Python runs; the loop below finds out whether the server listens.
    if (!process_->waitForStarted(10000)) {
        error_ = QStringLiteral("radicale did not start: ") + process_->errorString();
        return false;
    }
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (process_->state() != QProcess::Running) {
            error_ = QStringLiteral("radicale ended at its start");
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    error_ = QStringLiteral("radicale did not listen in time");
    return false;
}

// port_, tls_ and the folder stay, so url() holds and restart() can follow. Without a process it
// does nothing.
void Radicale::kill() {
    if (!process_)
        return;
    ::kill(static_cast<pid_t>(process_->processId()), SIGCONT);
    process_->kill();
    process_->waitForFinished(5000);
    process_.reset();
}

// The kernel still accepts connections and buffers what arrives for a stopped process, so a client
// sees an open connection without an answer.
void Radicale::pause() {
    if (process_)
        ::kill(static_cast<pid_t>(process_->processId()), SIGSTOP);
}

std::string Radicale::url() const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + "/";
}

}  // namespace pv::test
