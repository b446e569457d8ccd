#include "qt/phone_server.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace pv::qt {

namespace {

constexpr int kPortAttempts = 16;
constexpr int kFirstPort = 49152;

// The same answer for a wrong path, a wrong token, a wrong method and a malformed request, so
// that nothing can be learnt from it.
const QByteArray kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const QByteArray kNoContent =
    "HTTP/1.1 204 No Content\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
const QByteArray kConflict =
    "HTTP/1.1 409 Conflict\r\nContent-Length: 0\r\nCache-Control: no-store\r\nConnection: "
    "close\r\n\r\n";
const QByteArray kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: "
    "close\r\n\r\n";

bool keyByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '-' || c == '_';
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

QString PhoneServer::newToken() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray bytes(reinterpret_cast<const char*>(words), sizeof words);
    return QString::fromLatin1(bytes.toHex());
}

// Every address must get the same port, or none is kept.
bool PhoneServer::listenAll(const QList<QHostAddress>& addresses, quint16 port) {
    for (const QHostAddress& a : addresses) {
        auto* server = new QTcpServer(this);
        server->setMaxPendingConnections(kMaxConnections);
        if (!server->listen(a, port)) {
            delete server;
            stop();
            return false;
        }
        port = server->serverPort();
        connect(server, &QTcpServer::newConnection, this, [this, server] { accept(server); });
        servers_.push_back(server);
    }
    port_ = port;
    return !servers_.empty();
}

bool PhoneServer::start(const QList<QHostAddress>& addresses, QByteArray page) {
    return start(addresses, [page = std::move(page)] { return page; }, {});
}

bool PhoneServer::start(const QList<QHostAddress>& addresses, Page page, Strike strike,
                        quint16 port, const QString& token) {
    stop();
    page_ = std::move(page);
    strike_ = std::move(strike);
    path_ = QLatin1Char('/') + (token.isEmpty() ? newToken() : token) + QLatin1Char('/');
    bool listening = port != 0 && listenAll(addresses, port);
    for (int attempt = 0; attempt < kPortAttempts && !listening; ++attempt) {
        // A port of the dynamic range drawn from the system's random source, so that the address
        // cannot be guessed from an earlier one; the last attempt takes any the system gives.
        const quint16 random =
            attempt + 1 < kPortAttempts
                ? static_cast<quint16>(QRandomGenerator::system()->bounded(kFirstPort, 65536))
                : 0;
        listening = listenAll(addresses, random);
    }
    if (!listening)
        port_ = 0;
    return listening;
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
    const QByteArray secret = path_.toLatin1();
    const bool wellFormed = parts.size() == 3 && parts[2].startsWith("HTTP/1.");
    // The token is compared whole, in a time that does not tell how much of it was right.
    const bool known = wellFormed && sameSecret(parts[1].left(secret.size()), secret);
    if (known && parts[0] == "PUT" && strike_) {
        strike(socket, parts[1].mid(secret.size()));
        return;
    }
    if (!known || parts[0] != "GET" || parts[1].size() != secret.size()) {
        answer(socket, kNotFound, {});
        return;
    }
    const QByteArray page = page_();
    const QByteArray head =
        "HTTP/1.1 200 OK\r\n"
        "Content-Type: text/html; charset=utf-8\r\n"
        "Content-Length: " +
        QByteArray::number(page.size()) +
        "\r\n"
        "Cache-Control: no-store\r\n"
        "X-Content-Type-Options: nosniff\r\n"
        "Referrer-Policy: no-referrer\r\n"
        "Connection: close\r\n\r\n";
    answer(socket, head, page);
}

void PhoneServer::strike(QTcpSocket* socket, const QByteArray& rest) {
    // bought?on=0|1&k=KEY, nothing more and nothing else.
    static const QByteArray kStart = "bought?on=";
    static const QByteArray kKey = "&k=";
    const qsizetype keyAt = kStart.size() + 1 + kKey.size();
    const bool shaped = rest.startsWith(kStart) && rest.size() > keyAt &&
                        rest.size() - keyAt <= kMaxKeyBytes &&
                        (rest[kStart.size()] == '0' || rest[kStart.size()] == '1') &&
                        rest.mid(kStart.size() + 1, kKey.size()) == kKey;
    const QByteArray key = shaped ? rest.mid(keyAt) : QByteArray();
    if (!shaped || !std::all_of(key.begin(), key.end(), keyByte)) {
        answer(socket, kNotFound, {});
        return;
    }
    answer(socket, strike_(key, rest[kStart.size()] == '1') ? kNoContent : kConflict, {});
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
