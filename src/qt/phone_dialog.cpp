/*
 * Serves the list to a phone on the local network and shows where to find it. QtDialogs::phoneBox
 * picks the host addresses, starts the server on them and hands the outcome to one non-modal
 * dialog, which is reused from call to call. The dialog draws the server's address as a QR code
 * and reads the server's state only in showServing, so that has to run again after each start.
 * Closing the box leaves the server running; stopping goes through the onStop callback or
 * stopPhone.
 */
#include "qt/phone_dialog.h"

#include <qrencode.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "qt/qt_services.h"

namespace pv::qt {

namespace {

// White margin around the code, in modules rather than pixels; QR readers need four on every side
// to find the symbol.
constexpr int kQuietZone = 4;
constexpr int kModulePixels = 6;

bool privateIPv4(const QHostAddress& a) {
    bool ok = false;
    const quint32 v = a.toIPv4Address(&ok);
    if (!ok)
        return false;
    return (v >> 24) == 10 || (v >> 20) == ((172u << 4) | 1u) || (v >> 16) == ((192u << 8) | 168u);
}

}  // namespace

PhoneHosts phoneHosts() {
    PhoneHosts hosts;
    const QByteArray forTesting = qgetenv("PROVENDLE_PHONE_ADDRESS");
    if (!forTesting.isEmpty()) {
        const QHostAddress a(QString::fromLatin1(forTesting));
        // Only a loopback address is taken from the variable; any other value is ignored and the
        // normal search below runs.
        if (a.isLoopback()) {
            hosts.shown = a;
            hosts.listen = {a};
            hosts.forTesting = true;
            return hosts;
        }
    }
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            if (privateIPv4(e.ip())) {
                hosts.shown = e.ip();
                hosts.localNetwork = true;
                break;
            }
        }
        // The break above leaves only the loop over one interface's addresses; this one ends the
        // search, so the first private address found wins.
        if (hosts.localNetwork)
            break;
    }
    const QHostAddress loopback(QHostAddress::LocalHost);
    if (!hosts.localNetwork)
        hosts.shown = loopback;
    hosts.listen = {hosts.shown};
    // Loopback is added only beside a network address. Without a network, shown is loopback
    // already and would be listed twice.
    if (hosts.localNetwork)
        hosts.listen.push_back(loopback);
    return hosts;
}

QImage qrCodeImage(const QByteArray& text, int scale) {
    // Version 0 lets the library choose the smallest symbol that fits, and the last argument keeps
    // upper and lower case distinct. The result belongs to the caller, hence QRcode_free as the
    // deleter.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code)
        return {};
    const int n = code->width;
    // The margin counts on both sides: a 21-module symbol at scale 6 gives (21 + 8) * 6 = 174
    // pixels.
    const int side = (n + 2 * kQuietZone) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Only the lowest bit of a module's byte says dark or light; the other bits carry the
            // library's own information about the module.
            if (code->data[y * n + x] & 1)
                painter.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale,
                                 Qt::black);
        }
    }
    return image;
}

// Keeps a reference to the server, which must therefore outlive the dialog.
PhoneDialog::PhoneDialog(PhoneServer& server, QWidget* parent) : QDialog(parent), server_(server) {
    setWindowTitle(tr("Send List to Phone"));
    setObjectName(QStringLiteral("PhoneDialog"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(18, 18, 18, 14);

    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    hint_->setObjectName(QStringLiteral("PhoneHint"));
    taken_ = new QLabel(this);
    taken_->setWordWrap(true);
    taken_->setObjectName(QStringLiteral("PhonePortTaken"));
    code_ = new QLabel(this);
    code_->setObjectName(QStringLiteral("PhoneCode"));
    code_->setAlignment(Qt::AlignCenter);
    addressLabel_ = new QLabel(this);
    addressLabel_->setObjectName(QStringLiteral("PhoneAddress"));
    addressLabel_->setAlignment(Qt::AlignCenter);
    addressLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(hint_);
    layout->addWidget(taken_);
    layout->addWidget(code_);
    layout->addWidget(addressLabel_);

    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton(tr("Copy Address"), this);
    copy->setObjectName(QStringLiteral("CopyAddress"));
    auto* newAddress = new QPushButton(tr("New Address"), this);
    newAddress->setObjectName(QStringLiteral("NewAddress"));
    newAddress->setToolTip(
        tr("Serve the list at a new secret address: a phone that had the old one no "
           "longer reaches it"));
    auto* stop = new QPushButton(tr("Stop Serving"), this);
    stop->setObjectName(QStringLiteral("StopServing"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    // Enter closes the box, as its one answer; the others are only ever clicked.
    for (QPushButton* b : {copy, newAddress, stop}) b->setAutoDefault(false);
    close->setDefault(true);
    buttons->addWidget(copy);
    buttons->addWidget(newAddress);
    buttons->addStretch();
    buttons->addWidget(stop);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    copy_ = copy;
    newAddress_ = newAddress;
    stop_ = stop;
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(address_); });
    connect(newAddress, &QPushButton::clicked, this, [this] {
        if (onNewAddress)
            onNewAddress();
    });
    // The button does not stop the server itself: that is left to onStop, and without one the box
    // merely hides.
    connect(stop, &QPushButton::clicked, this, [this] {
        if (onStop)
            onStop();
        hide();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    setMinimumWidth(460);
    close->setFocus();
}

// Brings the texts, code and buttons in line with the server's present state. takenPort is the
// port that was wanted but not obtained, 0 when there is nothing to report.
void PhoneDialog::showServing(const PhoneHosts& hosts, quint16 takenPort) {
    // Emptied first, so that when the server is not listening no earlier address remains to be
    // copied and both address buttons go grey below.
    address_.clear();
    if (server_.listening()) {
        address_ = server_.url(hosts.shown);
        code_->setPixmap(QPixmap::fromImage(qrCodeImage(address_.toLatin1(), kModulePixels)));
        addressLabel_->setText(address_);
        hint_->setText(hosts.forTesting
                           ? tr("Testing address (PROVENDLE_PHONE_ADDRESS): the list is served "
                                "on this computer only, until you stop serving it.")
                       : hosts.localNetwork
                           ? tr("Scan the code with the phone's camera, on the same network as "
                                "this computer. The list is served until you stop serving it, "
                                "with this box closed too; what you strike on the phone is "
                                "marked bought here.")
                           : tr("No local network was found: the address below works on this "
                                "computer only. The list is served until you stop serving it."));
    } else {
        code_->clear();
        addressLabel_->clear();
        hint_->setText(tr("The list could not be served: no free port was found."));
    }
    taken_->setVisible(takenPort != 0 && server_.listening());
    if (takenPort != 0)
        taken_->setText(tr("Port %1, this list's own, is in use by another program: "
                           "the list has a new address, which the phone must be "
                           "given again.")
                            .arg(takenPort));
    copy_->setEnabled(!address_.isEmpty());
    newAddress_->setEnabled(!address_.isEmpty());
    stop_->setEnabled(server_.listening());
}

PhoneServed QtDialogs::phoneBox(const PhoneServing& serving) {
    if (!phone_)
        phone_ = std::make_unique<PhoneServer>();
    const PhoneHosts hosts = phoneHosts();
    // The callbacks are copied out of serving because the server's handlers hold them after this
    // call has returned.
    const auto page = serving.page;
    const auto strike = serving.strike;
    const bool ok = phone_->start(
        hosts.listen, [page] { return page ? QByteArray::fromStdString(page()) : QByteArray(); },
        [strike](const QByteArray& key, bool on) {
            return strike && strike(key.toStdString(), on);
        },
        serving.address.port, QString::fromStdString(serving.address.token));
    PhoneServed served;
    if (ok) {
        served.address = {phone_->port(), phone_->token().toStdString()};
        // A wanted port of 0 means no preference, so it never counts as taken. If 8123 was asked
        // for and 8124 obtained, this is true and the box names 8123.
        served.portWasTaken = serving.address.port != 0 && phone_->port() != serving.address.port;
    }
    if (!phoneBox_)
        phoneBox_ = new PhoneDialog(*phone_, parent());
    // Set on every call, since the box may be left from an earlier one and still hold that call's
    // callbacks.
    phoneBox_->onNewAddress = serving.newAddress;
    phoneBox_->onStop = serving.stop;
    // Runs after a failed start too: the box then opens with the message that no free port was
    // found.
    phoneBox_->showServing(hosts, served.portWasTaken ? serving.address.port : 0);
    phoneBox_->show();
    phoneBox_->raise();
    phoneBox_->activateWindow();
    return served;
}

void QtDialogs::stopPhone() {
    if (phone_)
        phone_->stop();
    if (phoneBox_)
        phoneBox_->hide();
}

// The box goes here, before the members are destroyed, because it refers to the server that phone_
// owns.
QtDialogs::~QtDialogs() {
    delete phoneBox_;
}

}  // namespace pv::qt
