#include "qt/running_copy.h"

#include <algorithm>
#include <memory>

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace pv::qt {

namespace {

// What a later start sends, optionally followed by "token " and its activation token on a line
// of its own; anything else on the socket is ignored.
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kTokenLine = QByteArrayLiteral("token ");
constexpr qsizetype kMostRequest = 1024;

// A token is printable ASCII without blanks (the desktops make them so); anything else is not
// handed to the desktop.
bool isToken(const QByteArray& t) {
    return !t.isEmpty() && t.size() <= 512 &&
           std::all_of(t.begin(), t.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

QString runningCopyAddress(const QString& dataFolder) {
    // Works on the path's text alone: "/a/b/../c/" and "/a/c" both become "/a/c" and so give one
    // hash.
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(dataFolder));
    // 24 hex digits keep 96 bits of the hash; the name has to stay short because Unix limits a
    // socket's path to about a hundred bytes.
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    // The runtime folder is the user's own (Qt makes it so when it has to create it); without
    // one the socket goes where Qt puts local sockets by default.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("provendle-") + QString::fromLatin1(hash);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

RunningCopyListener::RunningCopyListener(const QString& dataFolder,
                                         std::function<void(const QByteArray&)> onAsked,
                                         QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), onAsked_(std::move(onAsked)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString address = runningCopyAddress(dataFolder);
    if (!server_->listen(address) && server_->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(address);
        server_->listen(address);
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            // The request is read whole once the later start has sent it and gone.
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, this, [socket, request] {
                request->append(socket->readAll());
                if (request->size() > kMostRequest)
                    socket->abort();
            });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, request] {
                request->append(socket->readAll());
                socket->deleteLater();
                if (request->size() > kMostRequest)
                    return;
                const QList<QByteArray> lines = request->split('\n');
                if (!lines.contains(kShowRequest.trimmed()) || !onAsked_)
                    return;
                QByteArray token;
                for (const QByteArray& line : lines) {
                    if (line.startsWith(kTokenLine) && isToken(line.mid(kTokenLine.size())))
                        token = line.mid(kTokenLine.size());
                }
                onAsked_(token);
            });
        }
    });
}

RunningCopyListener::~RunningCopyListener() {
    server_->close();
}

bool RunningCopyListener::listening() const {
    return server_->isListening();
}

bool askRunningCopyToShow(const QString& dataFolder, const QByteArray& token, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(runningCopyAddress(dataFolder));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(isToken(token) ? kShowRequest + kTokenLine + token + '\n' : kShowRequest);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

void bringToFront(QWidget& window, const QByteArray& token) {
    // Qt's Wayland platform activates a window with the token it finds here, and uses it once.
    if (!token.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", token);
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace pv::qt
