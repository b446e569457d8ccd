/*
 * Lets a later start on a data folder reach the copy already running there, through a local
 * socket. Both sides work out the same address from the folder's path, so nothing else has to be
 * shared. The listener keeps a server at that address, and the asking side connects, writes one
 * short request and closes. A request that arrives runs the listener's callback.
 */
#include "qt/running_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace pv::qt {

namespace {

// What a later start sends; anything else on the socket is ignored.
const QByteArray kShowRequest = QByteArrayLiteral("show\n");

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

RunningCopyListener::RunningCopyListener(const QString& dataFolder, std::function<void()> onAsked,
                                         QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), onAsked_(std::move(onAsked)) {
    // Has to come before listen(), which applies the access rights when it creates the socket.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString address = runningCopyAddress(dataFolder);
    // On Unix the socket file outlives a crashed process and blocks the address. The removal does
    // not check for a live listener, so the caller must already hold the folder.
    if (!server_->listen(address) && server_->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(address);
        server_->listen(address);
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kShowRequest) && onAsked_)
                    onAsked_();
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

bool askRunningCopyToShow(const QString& dataFolder, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(runningCopyAddress(dataFolder));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShowRequest);
    // True means that the request was written, not that the window has been shown.
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

void bringToFront(QWidget& window) {
    // show() alone would leave a minimised window minimised.
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace pv::qt
