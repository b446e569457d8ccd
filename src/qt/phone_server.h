#pragma once
// The little web server behind "Send List to Phone": it serves one page at one secret path,
// and takes one kind of request back, the strike of an entry:
//
//   PUT /<token>/bought?on=1&k=<key> HTTP/1.1      (on=0 un-strikes)
//
// answered 204 once the strike is taken, 409 when the list has no such entry (it changed since
// the page was loaded). A strike sets the mark rather than toggles it, so sending it twice does
// no harm. Anything else gets the same 404, whatever was wrong with it.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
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

    // The longest entry key a strike may carry.
    static constexpr qsizetype kMaxKeyBytes = 512;

    // The page, asked for at each request for it; the strike of an entry, false when the list
    // has no entry of that key.
    using Page = std::function<QByteArray()>;
    using Strike = std::function<bool(const QByteArray& key, bool on)>;

    // Listens on every one of `addresses` on one port, under the secret path of `token` (32 hex
    // digits; empty: a new random one), and serves the page there. The port is `port` when it is
    // free on every address, else a random free one. False when no address could be listened on.
    bool start(const QList<QHostAddress>& addresses, Page page, Strike strike, quint16 port = 0,
               const QString& token = {});
    // The same for a page that never changes and takes no strikes.
    bool start(const QList<QHostAddress>& addresses, QByteArray page);
    // Stops listening and drops every connection, at once.
    void stop();
    bool listening() const { return !servers_.empty(); }
    // Tests shorten it.
    int requestTimeoutMs = kRequestTimeoutMs;

    quint16 port() const { return port_; }
    // The secret path, "/", 32 hex digits (128 bits from the system's random source) and "/".
    const QString& path() const { return path_; }
    // The 32 hex digits alone.
    QString token() const { return path_.mid(1, path_.size() - 2); }
    // A token made from the system's random source.
    static QString newToken();
    // The page's address on `host`, e.g. http://192.168.1.20:49152/0123.../
    QString url(const QHostAddress& host) const;

  private:
    void accept(QTcpServer* server);
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& head, const QByteArray& body);

    bool listenAll(const QList<QHostAddress>& addresses, quint16 port);
    void strike(QTcpSocket* socket, const QByteArray& rest);

    std::vector<QTcpServer*> servers_;
    Page page_;
    Strike strike_;
    QString path_;
    quint16 port_ = 0;
    int connections_ = 0;
};

}  // namespace pv::qt
