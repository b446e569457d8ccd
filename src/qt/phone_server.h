#pragma once
// The little web server behind "Send List to Phone": it serves one page at one secret path
// and nothing else, and only while it runs.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace pv::qt {

class PhoneServer : public QObject {
    Q_OBJECT
  public:
    // What a request may take: anything larger or slower is cut off.
    static constexpr qsizetype kMaxRequestBytes = qsizetype{8} * 1024;
    static constexpr int kRequestTimeoutMs = 5000;
    static constexpr int kMaxConnections = 32;

    explicit PhoneServer(QObject* parent = nullptr);
    ~PhoneServer() override;
    PhoneServer(const PhoneServer&) = delete;
    PhoneServer& operator=(const PhoneServer&) = delete;

    // Listens on every one of `addresses` on one random free port, under a new random path,
    // and serves `page` (UTF-8 HTML) there. False when no address could be listened on.
    bool start(const QList<QHostAddress>& addresses, QByteArray page);
    // Stops listening and drops every connection, at once.
    void stop();
    bool listening() const { return !servers_.empty(); }
    // Tests shorten it.
    int requestTimeoutMs = kRequestTimeoutMs;

    quint16 port() const { return port_; }
    // The secret path, "/" and 32 hex digits (128 bits from the system's random source).
    const QString& path() const { return path_; }
    // The page's address on `host`, e.g. http://192.168.1.20:49152/0123.../
    QString url(const QHostAddress& host) const;

  private:
    void accept(QTcpServer* server);
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& head, const QByteArray& body);

    std::vector<QTcpServer*> servers_;
    QByteArray page_;
    QString path_;
    quint16 port_ = 0;
    int connections_ = 0;
};

}  // namespace pv::qt
