/*
 * Seals a journal's text with a last line holding the checksum of all before it, and on reading
 * accepts the text only if recomputing gives the same line.
 */
#include "catalog/journal_file.h"

#include <cstddef>
#include <system_error>

#include "platform/fault_layer.h"
#include "platform/files.h"

namespace pv {

namespace {

constexpr std::string_view kCheckWord = "check ";
constexpr std::size_t kCheckLineLength = kCheckWord.size() + 8 + 2;

}  // namespace

std::string checksumText(std::uint32_t crc) {
    static const char digits[] = "0123456789abcdef";
    std::string out(8, '0');
    // Filled from the right, four bits a digit, so leading zeros stay: 0x1A gives 0000001a.
    for (int i = 7; i >= 0; --i, crc >>= 4) out[static_cast<std::size_t>(i)] = digits[crc & 15];
    return out;
}

std::string withCheckLine(const std::string& body) {
    return body + std::string(kCheckWord) + checksumText(checksum(body)) + "\r\n";
}

bool checkLineHolds(std::string_view text, std::string& body) {
    // Guards the subtractions below, which would wrap round for a shorter text.
    if (text.size() < kCheckLineLength)
        return false;
    const std::string_view line = text.substr(text.size() - kCheckLineLength);
    const std::string_view before = text.substr(0, text.size() - kCheckLineLength);
    if (!line.starts_with(kCheckWord) || !line.ends_with("\r\n") ||
        line.substr(kCheckWord.size(), 8) != checksumText(checksum(before)))
        return false;
    body = before;
    return true;
}

}  // namespace pv
