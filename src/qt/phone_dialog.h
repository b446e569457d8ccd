#pragma once
// The "Send List to Phone" box: a QR code of the page's address, the address itself, Copy
// Address, New Address, Stop Serving and Close. The box is not modal, and the page is served by a
// server that outlives it: closing the box leaves the page there for the whole shop.

#include <QDialog>
#include <QHostAddress>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

#include "qt/phone_server.h"

class QLabel;

namespace pv::qt {

// Where the page is served: the address the phone is shown, and every address listened on.
struct PhoneHosts {
    QHostAddress shown;
    QList<QHostAddress> listen;
    bool localNetwork = false;  // false: no local network address was found
    bool forTesting = false;    // the address came from PROVENDLE_PHONE_ADDRESS
};

// The computer's local network address (a private IPv4 address of an interface that is up)
// and loopback. PROVENDLE_PHONE_ADDRESS, for testing, names a loopback address to listen on and
// show instead; an address that is not loopback is not taken from it.
PhoneHosts phoneHosts();

// The QR code of `text`, black modules on white with the four-module quiet zone, `scale`
// pixels a module; a null image when the text does not fit in a code.
QImage qrCodeImage(const QByteArray& text, int scale);

class PhoneDialog : public QDialog {
    Q_OBJECT
  public:
    // The box of what `server` serves; the server outlives the box.
    explicit PhoneDialog(PhoneServer& server, QWidget* parent = nullptr);

    // Shows what the server serves now on `hosts`; `takenPort`, when not 0, was the list's own
    // port, found in use.
    void showServing(const PhoneHosts& hosts, quint16 takenPort = 0);

    // The page's address as shown and held by the QR code; empty when nothing is served.
    QString address() const { return address_; }
    const PhoneServer& server() const { return server_; }

    // The buttons New Address and Stop Serving.
    std::function<void()> onNewAddress;
    std::function<void()> onStop;

  private:
    PhoneServer& server_;
    QString address_;
    QLabel* hint_;
    QLabel* taken_;
    QLabel* code_;
    QLabel* addressLabel_;
    QWidget* copy_;
    QWidget* newAddress_;
    QWidget* stop_;
};

}  // namespace pv::qt
