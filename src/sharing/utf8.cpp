/*
 * Converts between Windows-1252 and UTF-8, with `kHigh` giving the Unicode numbers of the bytes
 * 0x80 to 0x9F and the other bytes standing for their own number.
 */
#include "sharing/utf8.h"

#include <array>
#include <cstdint>

namespace pv {

namespace {

// Unicode of the bytes 0x80 .. 0x9F.
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Outside 0x80 to 0x9F a byte equals its Unicode number. Other numbers are searched for in the
// table: 0x20AC stands at index 0 and gives 0x80.
char byteOf(std::uint32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string utf8FromCp1252(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        const std::uint32_t u = (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80u] : b;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // The highest number in the table is 0x2122, so three bytes are enough. The byte 0x80
            // is 0x20AC and becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::string cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t n = 0;
        std::uint32_t u = 0;
        if (b < 0x80) {
            n = 1;
            u = b;
        } else if ((b & 0xE0) == 0xC0) {
            n = 2;
            u = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3;
            u = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4;
            u = b & 0x07u;
        }
        // n is still 0 for a byte that cannot start a character; the length test keeps the loop
        // inside the text.
        bool whole = n > 0 && i + n <= utf8.size();
        for (std::size_t k = 1; whole && k < n; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            whole = (c & 0xC0) == 0x80;
            u = (u << 6) | (c & 0x3Fu);
        }
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        out += byteOf(u);
        i += n;
    }
    return out;
}

}  // namespace pv
