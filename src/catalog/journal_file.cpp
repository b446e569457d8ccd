#include "catalog/journal_file.h"

#include <array>
#include <system_error>

#include "platform/fault_layer.h"
#include "platform/files.h"

namespace pv {

namespace {

constexpr std::string_view kCheckWord = "check ";
constexpr std::size_t kCheckLineLength = kCheckWord.size() + 8 + 2;

// The CRC table, and fifteen more derived from it, so that the sum takes sixteen bytes a step
// (the catalogue files are summed whole, megabytes at a time): table k gives the CRC of a byte
// followed by k zero bytes.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 16>;

CrcTables crcTables() {
    CrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t k = 1; k < t.size(); ++k)
        for (std::uint32_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}

std::uint32_t word(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

std::uint32_t checksum(std::string_view bytes, std::uint32_t crc) {
    static const CrcTables t = crcTables();
    crc = ~crc;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    for (; n >= 16; n -= 16, p += 16) {
        const std::uint32_t a = word(p) ^ crc, b = word(p + 4), c = word(p + 8), d = word(p + 12);
        crc = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^
              t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^
              t[7][c & 0xFF] ^ t[6][(c >> 8) & 0xFF] ^ t[5][(c >> 16) & 0xFF] ^ t[4][c >> 24] ^
              t[3][d & 0xFF] ^ t[2][(d >> 8) & 0xFF] ^ t[1][(d >> 16) & 0xFF] ^ t[0][d >> 24];
    }
    for (; n > 0; --n, ++p) crc = t[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::string checksumText(std::uint32_t crc) {
    static const char digits[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4) out[static_cast<std::size_t>(i)] = digits[crc & 15];
    return out;
}

std::string withCheckLine(const std::string& body) {
    return body + std::string(kCheckWord) + checksumText(checksum(body)) + "\r\n";
}

bool checkLineHolds(std::string_view text, std::string& body) {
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

std::string setJournalAside(const std::filesystem::path& folder, const char* name) {
    std::string from = (folder / name).string();
    for (int n = 1; n < 1000; ++n) {
        std::string to = from + ".aside" + (n == 1 ? std::string() : std::to_string(n));
        if (fileExists(to))
            continue;
        std::error_code ec;
        fault::rename(from, to, ec);
        if (ec)
            return from;
        fault::syncFolder(folder.string());
        return to;
    }
    return from;
}

}  // namespace pv
