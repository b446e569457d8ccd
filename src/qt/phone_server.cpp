#include "qt/phone_server.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace pv::qt {

namespace {

constexpr int kPortAttempts = 16;
constexpr int kFirstPort = 49152;

// The same answer for a wrong path, a wrong token, a wrong method and a malformed request, so
// that nothing can be learnt from it.
const QByteArray kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const QByteArray kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: "
    "close\r\n\r\n";

QString randomPath() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray bytes(reinterpret_cast<const char*>(words), sizeof words);
    return QLatin1Char('/') + QString::fromLatin1(bytes.toHex()) + QLatin1Char('/');
}

// Compares in a time that does not depend on where the texts differ.
bool sameSecret(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

PhoneServer::PhoneServer(QObject* parent) : QObject(parent) {}

PhoneServer::~PhoneServer() {
    stop();
}

bool PhoneServer::start(const QList<QHostAddress>& addresses, QByteArray page) {
    stop();
    page_ = std::move(page);
    path_ = randomPath();
    for (int attempt = 0; attempt < kPortAttempts && servers_.empty(); ++attempt) {
        // A port of the dynamic range drawn from the system's random source, so that the address
        // cannot be guessed from an earlier one; the last attempt takes any the system gives.
        // Every address must get the same port, or all start again on another.
        quint16 port =
            attempt + 1 < kPortAttempts
                ? static_cast<quint16>(QRandomGenerator::system()->bounded(kFirstPort, 65536))
                : 0;
        for (const QHostAddress& a : addresses) {
            auto* server = new QTcpServer(this);
            server->setMaxPendingConnections(kMaxConnections);
            if (!server->listen(a, port)) {
                delete server;
                stop();
                break;
            }
            port = server->serverPort();
            connect(server, &QTcpServer::newConnection, this, [this, server] { accept(server); });
            servers_.push_back(server);
        }
        port_ = port;
    }
    if (servers_.empty())
        port_ = 0;
    return !servers_.empty();
}

void PhoneServer::stop() {
    for (QTcpServer* s : servers_) {
        s->close();
        delete s;
    }
    servers_.clear();
    for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
        socket->abort();
        socket->deleteLater();
    }
    connections_ = 0;
}

QString PhoneServer::url(const QHostAddress& host) const {
    const QString h = host.protocol() == QAbstractSocket::IPv6Protocol
                          ? QLatin1Char('[') + host.toString() + QLatin1Char(']')
                          : host.toString();
    return QStringLiteral("http://%1:%2%3").arg(h).arg(port_).arg(path_);
}

void PhoneServer::accept(QTcpServer* server) {
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        if (connections_ >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        ++connections_;
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --connections_;
            socket->deleteLater();
        });
        // A request that is not whole in time is dropped without an answer.
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
        timer->start(requestTimeoutMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    }
}

void PhoneServer::read(QTcpSocket* socket) {
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    // Never more than the limit is held; a request that has not ended its head by then is
    // refused.
    QByteArray held = socket->property("held").toByteArray();
    held += socket->read(kMaxRequestBytes + 1 - held.size());
    const qsizetype end = held.indexOf("\r\n\r\n");
    if (end < 0) {
        if (held.size() > kMaxRequestBytes) {
            answer(socket, kTooLarge, {});
        } else {
            socket->setProperty("held", held);
        }
        return;
    }
    const QByteArray line = held.left(held.indexOf("\r\n"));
    const QList<QByteArray> parts = line.split(' ');
    const bool served = parts.size() == 3 && parts[0] == "GET" && parts[2].startsWith("HTTP/1.") &&
                        sameSecret(parts[1], path_.toLatin1());
    if (!served) {
        answer(socket, kNotFound, {});
        return;
    }
    const QByteArray head =
        "HTTP/1.1 200 OK\r\n"
        "Content-Type: text/html; charset=utf-8\r\n"
        "Content-Length: " +
        QByteArray::number(page_.size()) +
        "\r\n"
        "Cache-Control: no-store\r\n"
        "X-Content-Type-Options: nosniff\r\n"
        "Referrer-Policy: no-referrer\r\n"
        "Connection: close\r\n\r\n";
    answer(socket, head, page_);
}

void PhoneServer::answer(QTcpSocket* socket, const QByteArray& head, const QByteArray& body) {
    socket->setProperty("answered", true);
    socket->setProperty("held", QVariant());
    socket->write(head);
    if (!body.isEmpty())
        socket->write(body);
    socket->disconnectFromHost();
}

}  // namespace pv::qt
