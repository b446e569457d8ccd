/*
 * Answers line commands on a local socket by inspecting or driving the program's widgets.
 * fromEnvironment creates the one hook, which the main window owns, and `listening` lets the
 * static note reach it from anywhere. Each line received goes through answer, whose text is sent
 * back followed by a line holding a dot. Menu choices and button clicks are queued on the event
 * loop rather than run inside answer.
 */
#include "qt/test_control.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

namespace pv::qt {

namespace {

TestControl* listening = nullptr;

QWidget* boxInFront() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Without a seat nothing is active; the last visible dialog shown is the one in front.
    QWidget* front = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && w->windowType() == Qt::Dialog)
            front = w;
    }
    return front;
}

QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

}  // namespace

// The first call with an address set creates the hook; later calls return the same one and ignore
// their `window`. Without an address the result is null.
TestControl* TestControl::fromEnvironment(QWidget& window) {
    const QString address = qEnvironmentVariable("PROVENDLE_TEST_CONTROL");
    if (!address.isEmpty() && !listening)
        listening = new TestControl(address, window);
    return listening;
}

void TestControl::note(const QByteArray& event) {
    if (listening)
        listening->events_ += event + '\n';
}

TestControl::TestControl(const QString& address, QWidget& window)
    : QObject(&window), server_(new QLocalServer(this)), window_(window) {
    // The access option takes effect when listening starts, so it is set before listen.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a socket file left by a crashed run would make listen fail, so the name is cleared
    // first.
    QLocalServer::removeServer(address);
    if (!server_->listen(address))
        qWarning("PROVENDLE_TEST_CONTROL: cannot listen on %s", qPrintable(address));
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // An incomplete line stays buffered until more data arrives, and several lines
                // arriving together are answered in turn.
                while (socket->canReadLine()) {
                    socket->write(answer(socket->readLine().trimmed()) + ".\n");
                    // Pushes the answer out before a queued click can run.
                    socket->flush();
                }
            });
        }
    });
}

QByteArray TestControl::answer(const QByteArray& command) {
    // Splits at the first blank only: "press Move Up" gives the verb "press" and the rest "Move
    // Up".
    const qsizetype blank = command.indexOf(' ');
    const QByteArray verb = blank < 0 ? command : command.left(blank);
    const QString rest = blank < 0 ? QString() : QString::fromUtf8(command.mid(blank + 1));
    if (verb == "events")
        return events_;
    if (verb == "platform")
        return QGuiApplication::platformName().toUtf8() + '\n';
    if (verb == "windows") {
        QByteArray out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->isWindow())
                continue;
            const QString name = w->objectName().isEmpty()
                                     ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
            out += (name + QLatin1Char('\t') + w->windowTitle() + QLatin1Char('\t') +
                    (w->isModal() ? QStringLiteral("modal") : QStringLiteral("-")))
                       .toUtf8() +
                   '\n';
        }
        return out;
    }
    if (verb == "menu") {
        auto* action = window_.findChild<QAction*>(rest);
        if (!action)
            return "error: no menu item " + rest.toUtf8() + '\n';
        // Triggering a disabled action does nothing, so the check is told instead of getting "ok".
        if (!action->isEnabled())
            return "error: " + rest.toUtf8() + " is disabled\n";
        // With the action as context, the queued call is dropped if the action is destroyed first.
        QTimer::singleShot(0, action, &QAction::trigger);
        return "ok\n";
    }
    if (verb == "status") {
        QByteArray out;
        if (const auto* bar = window_.findChild<QWidget*>(QStringLiteral("StatusBar1")))
            for (const QLabel* l : bar->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    out += l->text().toUtf8().replace('\n', ' ') + '\n';
        return out;
    }
    if (verb == "press" || verb == "texts") {
        QWidget* box = boxInFront();
        if (!box)
            return "error: no box is open\n";
        if (verb == "texts") {
            QByteArray out;
            for (const QLabel* l : box->findChildren<QLabel*>()) {
                // Line breaks within a label become blanks, so that one label stays one line of
                // the answer.
                if (l->isVisible() && !l->text().isEmpty())
                    out += l->text().toUtf8().replace('\n', ' ') + '\n';
            }
            return out;
        }
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
            // Matches without the mnemonic mark: "Move Up" finds the button labelled "Move &Up".
            if (b->isVisible() && plain(b->text()) == rest) {
                QTimer::singleShot(0, b, &QAbstractButton::click);
                return "ok\n";
            }
        }
        return "error: no button " + rest.toUtf8() + " in " + box->windowTitle().toUtf8() + '\n';
    }
    return "error: unknown command " + verb + '\n';
}

}  // namespace pv::qt
