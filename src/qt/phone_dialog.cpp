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
        if (hosts.localNetwork)
            break;
    }
    const QHostAddress loopback(QHostAddress::LocalHost);
    if (!hosts.localNetwork)
        hosts.shown = loopback;
    hosts.listen = {hosts.shown};
    if (hosts.localNetwork)
        hosts.listen.push_back(loopback);
    return hosts;
}

QImage qrCodeImage(const QByteArray& text, int scale) {
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code)
        return {};
    const int n = code->width;
    const int side = (n + 2 * kQuietZone) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (code->data[y * n + x] & 1)
                painter.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale,
                                 Qt::black);
        }
    }
    return image;
}

PhoneDialog::PhoneDialog(const QByteArray& page, const PhoneHosts& hosts, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Send List to Phone"));
    setObjectName(QStringLiteral("PhoneDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(18, 18, 18, 14);

    auto* hint = new QLabel(this);
    hint->setWordWrap(true);
    hint->setObjectName(QStringLiteral("PhoneHint"));
    auto* code = new QLabel(this);
    code->setObjectName(QStringLiteral("PhoneCode"));
    code->setAlignment(Qt::AlignCenter);
    auto* address = new QLabel(this);
    address->setObjectName(QStringLiteral("PhoneAddress"));
    address->setAlignment(Qt::AlignCenter);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);

    if (server_.start(hosts.listen, page)) {
        address_ = server_.url(hosts.shown);
        code->setPixmap(QPixmap::fromImage(qrCodeImage(address_.toLatin1(), kModulePixels)));
        address->setText(address_);
        hint->setText(hosts.forTesting
                          ? tr("Testing address (PROVENDLE_PHONE_ADDRESS): the list is served "
                               "on this computer only, while this box is open.")
                      : hosts.localNetwork
                          ? tr("Scan the code with the phone's camera, on the same network as "
                               "this computer. The list is there while this box is open.")
                          : tr("No local network was found: the address below works on this "
                               "computer only. The list is there while this box is open."));
    } else {
        hint->setText(tr("The list could not be served: no free port was found."));
    }
    layout->addWidget(hint);
    layout->addWidget(code);
    layout->addWidget(address);

    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton(tr("Copy Address"), this);
    copy->setObjectName(QStringLiteral("CopyAddress"));
    copy->setEnabled(!address_.isEmpty());
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    // Enter closes the box, as its one answer; Copy Address is only ever clicked.
    copy->setAutoDefault(false);
    close->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(address_); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(420);
    close->setFocus();
}

void PhoneDialog::done(int result) {
    // Not a moment longer than the box is open.
    server_.stop();
    QDialog::done(result);
}

void QtDialogs::phoneBox(const std::string& pageHtml) {
    PhoneDialog box(QByteArray::fromStdString(pageHtml), phoneHosts(), parent());
    box.exec();
}

}  // namespace pv::qt
