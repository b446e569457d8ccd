// "Send List to Phone" on the desktop: the server on loopback with a real HTTP client, the box
// that runs it, the address it shows, and the Shop Order box. Every request goes to 127.0.0.1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "qt/phone_dialog.h"
#include "qt/phone_server.h"
#include "qt/qt_services.h"
#include "qt/shop_order_dialog.h"

namespace pv::qt {
namespace {

// Drives the page server, the box that controls it, the choice of addresses, the QR picture and
// the Shop Order box as a phone or a user would. Requests are raw bytes built by get() and sent by
// fetch(), whose waits keep Qt's event loop running while the answer is on its way. The server is
// tried alone first, then through ServedBox, which forces loopback with an environment variable
// that the whole process shares and that has to be unset again. Modal boxes block their caller, so
// whenModal() has to be armed before the call that opens one.
const QHostAddress kLoopback(QHostAddress::LocalHost);

struct Reply {
    // Tells a refused connection from one closed without an answer; `bytes` is empty in both.
    bool connected = false;
    QByteArray bytes;  // everything the server sent before it closed
};

// Sends `request` to 127.0.0.1:`port` and collects the answer until the server closes.
Reply fetch(quint16 port, const QByteArray& request) {
    Reply r;
    QTcpSocket socket;
    socket.connectToHost(kLoopback, port);
    // Waits for either outcome, so a refused port ends the wait at once instead of after 3
    // seconds. The wait therefore also succeeds on failure, and the state has to be checked again
    // after it.
    if (!QTest::qWaitFor(
            [&] {
                return socket.state() == QAbstractSocket::ConnectedState ||
                       socket.state() == QAbstractSocket::UnconnectedState;
            },
            3000) ||
        socket.state() != QAbstractSocket::ConnectedState)
        return r;
    r.connected = true;
    socket.write(request);
    const bool closed = QTest::qWaitFor(
        [&] {
            r.bytes += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        3000);
    // The close is the only end of an answer known here, as Content-Length is not parsed; a server
    // that stays connected costs the full 3 seconds and fails the test.
    EXPECT_TRUE(closed) << "the server kept the connection open";
    r.bytes += socket.readAll();
    return r;
}

// The path goes in unescaped and no body follows, so a test can send malformed targets and other
// methods in the same shape.
QByteArray get(const QString& path, const char* method = "GET") {
    return QByteArray(method) + ' ' + path.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// The two bytes C3 A9 are one UTF-8 letter, so comparing the end of a reply with this page also
// shows that non-ASCII bytes pass unchanged.
const QByteArray kPage = "<!DOCTYPE html><title>x</title><p>caf\xc3\xa9</p>";

TEST(PhoneServer, ServesThePageAtItsSecretPathAndNothingElse) {
    PhoneServer server;
    ASSERT_TRUE(server.start({kLoopback}, kPage));
    EXPECT_GE(server.port(), 49152);  // drawn from the dynamic range
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^/[0-9a-f]{32}/$")).match(server.path()).hasMatch());
    const Reply ok = fetch(server.port(), get(server.path()));
    ASSERT_TRUE(ok.connected);
    EXPECT_TRUE(ok.bytes.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(ok.bytes.contains("Content-Type: text/html; charset=utf-8\r\n"));
    EXPECT_TRUE(ok.bytes.endsWith("\r\n\r\n" + kPage));

    QString otherToken = server.path();
    // Index 0 is the slash, so index 5 is the fifth digit of the token. An "a" becomes "b" and
    // anything else becomes "a": the result always differs but is still a well-formed token.
    otherToken[5] = otherToken[5] == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
    // The last row gives its length, 5 bytes plus CR LF CR LF making 9, because the zero byte
    // inside would otherwise end the string early.
    const struct {
        const char* what;
        QByteArray request;
    } refused[] = {
        {"another token", get(otherToken)},
        {"no token", get(QStringLiteral("/"))},
        {"the token without its slash", get(server.path().chopped(1))},
        {"below the token", get(server.path() + QStringLiteral("x"))},
        {"a query", get(server.path() + QStringLiteral("?a=1"))},
        {"POST", get(server.path(), "POST")},
        {"HEAD", get(server.path(), "HEAD")},
        {"PUT", get(server.path(), "PUT")},
        {"no HTTP version", "GET " + server.path().toLatin1() + "\r\n\r\n"},
        {"not HTTP at all", QByteArray("\x16\x03\x01\x02\x00\r\n\r\n", 9)},
    };
    for (const auto& c : refused) {
        const Reply r = fetch(server.port(), c.request);
        // The whole reply is compared, so a wrong token, a wrong method and a malformed request
        // must be answered with identical bytes.
        EXPECT_EQ(r.bytes,
                  "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
            << c.what;
    }
    // Another start is another secret.
    const QString first = server.path();
    // Started again without a stop() in between. The port is read anew below, since this start may
    // have drawn another one.
    ASSERT_TRUE(server.start({kLoopback}, kPage));
    EXPECT_NE(server.path(), first);
    EXPECT_TRUE(fetch(server.port(), get(first)).bytes.startsWith("HTTP/1.1 404"));
}

TEST(PhoneServer, CutsOffOversizedAndSlowRequestsAndKeepsServing) {
    PhoneServer server;
    // Well under the 3 seconds the test waits below, so it is the server's limit that ends the
    // slow connection.
    server.requestTimeoutMs = 300;
    ASSERT_TRUE(server.start({kLoopback}, kPage));
    // The padding alone is as long as the limit, so with the request line added the request is
    // certain to exceed it.
    const QByteArray huge = "GET " + server.path().toLatin1() + " HTTP/1.1\r\nX-Pad: " +
                            QByteArray(PhoneServer::kMaxRequestBytes, 'a') + "\r\n\r\n";
    const Reply big = fetch(server.port(), huge);
    EXPECT_TRUE(big.bytes.startsWith("HTTP/1.1 431 ")) << big.bytes.left(40).toStdString();

    // Half a request, then silence: closed without an answer once the time is up.
    QTcpSocket slow;
    slow.connectToHost(kLoopback, server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.state() == QAbstractSocket::ConnectedState; }));
    slow.write("GET " + server.path().toLatin1());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return slow.state() == QAbstractSocket::UnconnectedState; }, 3000));
    // Nothing to read means no status line was sent either, not even a refusal.
    EXPECT_TRUE(slow.readAll().isEmpty());

    EXPECT_TRUE(fetch(server.port(), get(server.path())).bytes.startsWith("HTTP/1.1 200"));
}

TEST(PhoneServer, TakesAStrikeOfOneShapeWithTheTokenAndNothingElse) {
    PhoneServer server;
    std::vector<std::pair<QByteArray, bool>> struck;
    // The handler's result picks the status: true gives 204, false gives 409. Only the key 1.1.4d
    // is known here.
    ASSERT_TRUE(server.start(
        {kLoopback}, [] { return kPage; },
        [&](const QByteArray& key, bool on) {
            struck.emplace_back(key, on);
            return key == "1.1.4d";
        }));
    // Filled in two steps: arg(1) and then arg("1.1.4d") give "bought?on=1&k=1.1.4d" after the
    // token path.
    const QString put = server.path() + QStringLiteral("bought?on=%1&k=%2");
    auto status = [&](const QString& path, const char* method = "PUT") {
        // Twelve characters are "HTTP/1.1" with a space and the three digits of the status.
        return fetch(server.port(), get(path, method)).bytes.left(12);
    };
    EXPECT_EQ(status(put.arg(1).arg(QStringLiteral("1.1.4d"))), "HTTP/1.1 204");
    EXPECT_EQ(status(put.arg(0).arg(QStringLiteral("1.1.4d"))), "HTTP/1.1 204");
    // A key the list does not have: the page learns the list changed.
    EXPECT_EQ(status(put.arg(1).arg(QStringLiteral("1.2.4d"))), "HTTP/1.1 409");
    // The unknown key is in the list as well: the handler was asked about it, and its false became
    // the 409.
    const std::vector<std::pair<QByteArray, bool>> taken = {
        {"1.1.4d", true}, {"1.1.4d", false}, {"1.2.4d", true}};
    EXPECT_EQ(struck, taken);

    QString wrongToken = server.path();
    wrongToken[1] = wrongToken[1] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    // In turn: another token, a value other than 0 or 1, an empty key, an extra parameter, a
    // percent escape, a key one character too long and another name. The "%2F" reaches the server
    // as written because no further arg() follows it.
    for (const QString& refused :
         {wrongToken + QStringLiteral("bought?on=1&k=1.1.4d"), put.arg(2).arg("1.1.4d"),
          put.arg(1).arg(QString()), put.arg(1).arg(QStringLiteral("1.1.4d&x=1")),
          put.arg(1).arg(QStringLiteral("1.1.%2F")),
          put.arg(1).arg(QString(PhoneServer::kMaxKeyBytes + 1, QLatin1Char('a'))),
          server.path() + QStringLiteral("other")})
        EXPECT_EQ(status(refused), "HTTP/1.1 404") << refused.toStdString();
    // The strike is a PUT, never a GET that a link or a prefetch could make.
    EXPECT_EQ(status(put.arg(1).arg(QStringLiteral("1.1.4d")), "GET"), "HTTP/1.1 404");
    // Still the three from above, so neither the refused requests nor the GET reached the handler.
    EXPECT_EQ(struck.size(), 3u);
}

TEST(PhoneServer, KeepsTheListsPortAndTokenAndTakesAnotherPortWhenItsIsInUse) {
    const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
    PhoneServer first;
    ASSERT_TRUE(first.start(
        {kLoopback}, [] { return kPage; }, {}, 0, token));
    const quint16 port = first.port();
    EXPECT_EQ(first.token(), token);
    // Frees the port, so that the next server can be given the same one.
    first.stop();

    PhoneServer again;
    ASSERT_TRUE(again.start(
        {kLoopback}, [] { return kPage; }, {}, port, token));
    EXPECT_EQ(again.port(), port);
    EXPECT_TRUE(
        fetch(port, get(QLatin1Char('/') + token + QLatin1Char('/'))).bytes.endsWith(kPage));

    // `again` is still listening on the port, so this start has to succeed on a different one.
    PhoneServer other;
    ASSERT_TRUE(other.start(
        {kLoopback}, [] { return kPage; }, {}, port, token));
    EXPECT_NE(other.port(), port);
}

// The box through the window's services, as the program opens it.
struct ServedBox {
    QtDialogs dialogs;
    PhoneServing serving;
    int newAddress = 0, stops = 0;
    ServedBox() {
        // phoneHosts() reads this on each call, so it has to be set before a test opens the box.
        qputenv("PROVENDLE_PHONE_ADDRESS", "127.0.0.1");
        serving.page = [] { return kPage.toStdString(); };
        // These callbacks hold `this`, so a ServedBox must stay where it was built and not be
        // copied or moved.
        serving.newAddress = [this] { ++newAddress; };
        serving.stop = [this] { ++stops; };
    }
    ~ServedBox() { qunsetenv("PROVENDLE_PHONE_ADDRESS"); }
    template <typename T>
    T* find(const char* name) {
        // Finds by object name inside the phone dialog, so call it after phoneBox(). A name that
        // does not match gives a null pointer.
        return dialogs.phoneDialog()->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST(PhoneBox, IsNotModalAndTheServingOutlivesIt) {
    ServedBox b;
    const PhoneServed served = b.dialogs.phoneBox(b.serving);
    ASSERT_NE(served.address.port, 0);
    EXPECT_TRUE(validPhoneToken(served.address.token));
    PhoneDialog* box = b.dialogs.phoneDialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Send List to Phone"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QString address = box->address();
    const QRegularExpression shape(
        QStringLiteral("^http://127\\.0\\.0\\.1:(\\d+)/([0-9a-f]{32})/$"));
    const auto m = shape.match(address);
    ASSERT_TRUE(m.hasMatch()) << address.toStdString();
    EXPECT_EQ(m.captured(1).toUInt(), served.address.port);
    EXPECT_EQ(m.captured(2).toStdString(), served.address.token);
    EXPECT_EQ(b.find<QLabel>("PhoneAddress")->text(), address);
    EXPECT_FALSE(b.find<QLabel>("PhoneCode")->pixmap().isNull());
    EXPECT_FALSE(b.find<QLabel>("PhonePortTaken")->isVisible());
    b.find<QPushButton>("CopyAddress")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), address);

    const QString path = QStringLiteral("/%1/").arg(m.captured(2));
    b.find<QPushButton>("Close")->click();
    EXPECT_FALSE(box->isVisible());
    // The box is closed by now, yet the page still arrives: closing hides the box and leaves the
    // server running.
    EXPECT_TRUE(fetch(served.address.port, get(path)).bytes.endsWith(kPage));

    // Sent again at the list's address: the same one, the box shown again.
    b.serving.address = served.address;
    const PhoneServed again = b.dialogs.phoneBox(b.serving);
    EXPECT_EQ(again.address, served.address);
    EXPECT_FALSE(again.portWasTaken);
    // The same pointer as before the close, so the box has to be kept and shown again, not
    // replaced.
    EXPECT_TRUE(box->isVisible());
}

TEST(PhoneBox, ItsButtonsAndStopPhone) {
    ServedBox b;
    const PhoneServed served = b.dialogs.phoneBox(b.serving);
    ASSERT_NE(served.address.port, 0);
    b.find<QPushButton>("NewAddress")->click();
    EXPECT_EQ(b.newAddress, 1);
    b.find<QPushButton>("StopServing")->click();
    EXPECT_EQ(b.stops, 1);
    EXPECT_FALSE(b.dialogs.phoneDialog()->isVisible());

    // Opened once more so that stopPhone() has both a visible box and a running server to end.
    b.dialogs.phoneBox(b.serving);
    b.dialogs.stopPhone();
    EXPECT_FALSE(b.dialogs.phoneServer()->listening());
    EXPECT_FALSE(b.dialogs.phoneDialog()->isVisible());
    // The path can be empty because only the connection counts: a closed port refuses before any
    // request is written.
    EXPECT_FALSE(fetch(served.address.port, get(QString())).connected);
}

TEST(PhoneBox, SaysSoWhenTheListsPortIsInUse) {
    ServedBox b;
    QTcpServer squatter;
    // No port is given, so the system picks a free one, and the squatter holds it until the test
    // ends.
    ASSERT_TRUE(squatter.listen(kLoopback));
    b.serving.address = {squatter.serverPort(), "0123456789abcdef0123456789abcdef"};
    const PhoneServed served = b.dialogs.phoneBox(b.serving);
    EXPECT_TRUE(served.portWasTaken);
    EXPECT_NE(served.address.port, squatter.serverPort());
    EXPECT_EQ(served.address.token, b.serving.address.token);
    QLabel* taken = b.find<QLabel>("PhonePortTaken");
    EXPECT_TRUE(taken->isVisible());
    // The notice names the port that was in use, not the one taken instead.
    EXPECT_TRUE(taken->text().contains(QString::number(squatter.serverPort())));
}

TEST(PhoneBox, TheTestingAddressMustBeLoopback) {
    qputenv("PROVENDLE_PHONE_ADDRESS", "127.0.0.1");
    PhoneHosts hosts = phoneHosts();
    EXPECT_EQ(hosts.shown, kLoopback);
    EXPECT_EQ(hosts.listen, QList<QHostAddress>{kLoopback});
    EXPECT_TRUE(hosts.forTesting);

    // Anything else is not taken from it: the box goes by the computer's own addresses.
    qputenv("PROVENDLE_PHONE_ADDRESS", "203.0.113.9");
    hosts = phoneHosts();
    qunsetenv("PROVENDLE_PHONE_ADDRESS");
    EXPECT_NE(hosts.shown, QHostAddress(QStringLiteral("203.0.113.9")));
    EXPECT_TRUE(hosts.listen.contains(kLoopback));
    for (const QHostAddress& a : hosts.listen) {
        bool ok = false;
        const quint32 v = a.toIPv4Address(&ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(a.isLoopback() || (v >> 24) == 10 || (v >> 20) == 0xAC1 || (v >> 16) == 0xC0A8)
            << a.toString().toStdString();
    }
}

TEST(QrCode, HasTheQuietZoneAndRefusesWhatDoesNotFit) {
    const QImage code = qrCodeImage("http://127.0.0.1:1/0123456789abcdef0123456789abcdef/", 3);
    ASSERT_FALSE(code.isNull());
    EXPECT_EQ(code.width(), code.height());
    // At 3 pixels a module the margin of 4 modules is 12 pixels wide, so pixel 11 is the last
    // white one on the diagonal and pixel 12 the first of the code.
    EXPECT_EQ(code.pixelColor(3 * 4 - 1, 3 * 4 - 1), QColor(Qt::white));
    EXPECT_EQ(code.pixelColor(3 * 4, 3 * 4), QColor(Qt::black));  // a finder pattern's corner
    // The largest QR code holds under 3000 bytes, so 8000 cannot fit and the image comes back
    // null.
    EXPECT_TRUE(qrCodeImage(QByteArray(8000, 'x'), 1).isNull());
}

// Runs `act` on the modal box once it is up.
void whenModal(std::function<void(QWidget*)> act) {
    // On the heap because this function returns before the box exists; the timer then fires inside
    // the event loop of the modal box.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            // Stopped before `act` runs, since `act` may process events and another tick would run
            // it twice. deleteLater() is used because the timer is still emitting its signal.
            poll->stop();
            poll->deleteLater();
            act(d);
        }
    });
    poll->start();
}

TEST(ShopOrderBox, MovesWithButtonsAndAltArrowsAndAnswersOkOrCancel) {
    ShopOrderDialog box(
        {QStringLiteral("Produce"), QStringLiteral("Dairy"), QStringLiteral("Frozen")});
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Shop Order"));
    auto* list = box.findChild<QListWidget*>(QStringLiteral("ShopOrderList"));
    auto* up = box.findChild<QPushButton*>(QStringLiteral("MoveUp"));
    auto* down = box.findChild<QPushButton*>(QStringLiteral("MoveDown"));
    EXPECT_FALSE(up->isEnabled());
    down->click();
    EXPECT_EQ(box.order(), (QStringList{"Dairy", "Produce", "Frozen"}));
    // The selection moves with the entry, so pressing a button again carries the same one further.
    EXPECT_EQ(list->currentRow(), 1);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(box.order(), (QStringList{"Dairy", "Frozen", "Produce"}));
    EXPECT_FALSE(down->isEnabled());
    // Produce goes from row 2 to 1 to 0, and the third press changes nothing, which restores the
    // starting order.
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);  // at the top already
    EXPECT_EQ(box.order(), (QStringList{"Produce", "Dairy", "Frozen"}));
    box.hide();

    QtDialogs dialogs;
    whenModal([](QWidget* d) {
        d->findChild<QPushButton*>(QStringLiteral("MoveDown"))->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
    // The name holds the single byte E9 and has to come back as that byte after being shown in the
    // list.
    EXPECT_EQ(dialogs.shopOrderBox({"Caf\xe9", "Dairy"}),
              (std::optional<std::vector<std::string>>{{"Dairy", "Caf\xe9"}}));
    whenModal([](QWidget* d) {
        d->findChild<QPushButton*>(QStringLiteral("MoveDown"))->click();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // The entry was moved before Escape, so a cancelled box must drop the new order and answer
    // with nothing.
    EXPECT_EQ(dialogs.shopOrderBox({"Caf\xe9", "Dairy"}), std::nullopt);
}

}  // namespace
}  // namespace pv::qt
