#pragma once
// The addresses the phone's page is served at, one per list file, kept in the data folder's
// phone.lst so that a list sent again is the same site to the phone's browser, which then keeps
// what it stored for it. One line a list, CR LF ended: port, token, the list file's path.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/phone_link.h"

namespace pv {

inline constexpr const char* kPhoneAddressesFile = "phone.lst";

class PhoneAddresses {
  public:
    // Lines that cannot be read are passed over: that list gets a new address.
    static PhoneAddresses parse(std::string_view bytes);
    std::string format() const;

    std::optional<PhoneAddress> find(const std::filesystem::path& listFile) const;
    // False when the list had that address already.
    bool set(const std::filesystem::path& listFile, const PhoneAddress& address);
    bool empty() const { return byList_.empty(); }

  private:
    std::map<std::string, PhoneAddress> byList_;
};

// Reads the folder's addresses; a missing or unreadable file holds none. Throws nothing.
PhoneAddresses readPhoneAddresses(const std::filesystem::path& dataFolder);
// Writes them through the safe replace. Throws FileError.
void writePhoneAddresses(const std::filesystem::path& dataFolder, const PhoneAddresses& addresses);

}  // namespace pv
