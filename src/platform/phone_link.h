#pragma once
// The page "Send List to Phone" serves on the local network, and what comes back from it. The
// page lasts: it is served until stopped (or the program ends), at an address kept per list, so
// that the phone's browser finds the same site, with what it stored, each time.

#include <cstdint>
#include <functional>
#include <string>

namespace pv {

struct PhoneAddress {
    std::uint16_t port = 0;  // 0: none yet
    std::string token;       // 32 lower-case hex digits, the page's secret path; empty: none yet
    friend bool operator==(const PhoneAddress&, const PhoneAddress&) = default;
};

// Whether `token` is a token as the server makes them.
bool validPhoneToken(const std::string& token);

struct PhoneServing {
    // The page (UTF-8 HTML) as it stands now, asked for at each request for it.
    std::function<std::string()> page;
    // Where to serve it: another port is taken when this one is in use (or none is given), and a
    // new token made when it has none.
    PhoneAddress address;
    // The phone struck an entry (bought true) or un-struck it, naming it by its key in the page.
    // False when the list has no such entry. Called on the window's thread.
    std::function<bool(const std::string& key, bool bought)> strike;
    // The box's "New Address" and "Stop Serving" buttons.
    std::function<void()> newAddress;
    std::function<void()> stop;
};

// Where the page went: the address served at (port 0: it could not be served), and whether the
// list's own port was in use, so that another was taken.
struct PhoneServed {
    PhoneAddress address;
    bool portWasTaken = false;
};

}  // namespace pv
