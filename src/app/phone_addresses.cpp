/*
 * Turns the bytes of phone.lst into a map from list path to port and token and back, with the
 * path's text as the key throughout, so that two spellings of one path are two entries.
 */
#include "app/phone_addresses.h"

#include <charconv>

#include "platform/files.h"

namespace pv {

PhoneAddresses PhoneAddresses::parse(std::string_view bytes) {
    PhoneAddresses out;
    for (const std::string& line : splitLines(bytes)) {
        const std::size_t a = line.find(' ');
        const std::size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
        // The path is everything after the second space and may hold spaces itself: in "8080 abc
        // /My List.pvl" a is 4, b is 8 and the path starts at 9.
        if (b == std::string::npos || b + 1 >= line.size())
            continue;
        unsigned port = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + a, port);
        const std::string token = line.substr(a + 1, b - a - 1);
        // The number must end right at the first space, which refuses "80x", and its range is
        // checked before the cast, where 65536 would wrap to 0.
        if (error != std::errc() || end != line.data() + a || port == 0 || port > 65535 ||
            !validPhoneToken(token))
            continue;
        out.byList_[line.substr(b + 1)] = {static_cast<std::uint16_t>(port), token};
    }
    return out;
}

std::string PhoneAddresses::format() const {
    std::string out;
    for (const auto& [list, address] : byList_)
        out += std::to_string(address.port) + " " + address.token + " " + list + "\r\n";
    return out;
}

std::optional<PhoneAddress> PhoneAddresses::find(const std::filesystem::path& listFile) const {
    const auto it = byList_.find(listFile.string());
    if (it == byList_.end())
        return std::nullopt;
    return it->second;
}

bool PhoneAddresses::set(const std::filesystem::path& listFile, const PhoneAddress& address) {
    // A list not known yet gets a default entry here, which the address then overwrites.
    PhoneAddress& kept = byList_[listFile.string()];
    if (kept == address)
        return false;
    kept = address;
    return true;
}

PhoneAddresses readPhoneAddresses(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kPhoneAddressesFile;
    if (!fileExists(file))
        return {};
    try {
        return PhoneAddresses::parse(readFile(file));
    } catch (const FileError&) {
        return {};
    }
}

void writePhoneAddresses(const std::filesystem::path& dataFolder, const PhoneAddresses& addresses) {
    replaceFile(dataFolder / kPhoneAddressesFile, addresses.format());
}

}  // namespace pv
