/*
 * Handles text held as Windows-1252 bytes: trimming, upper-casing, fixed-width fields, list order,
 * and conversion to and from UTF-8. One case table lies under upperCase, listOrder and listKey, so
 * keys and direct comparison agree; a change to the table changes all three together. The two
 * conversions share the table for 0x80 to 0x9F, read by index one way and searched the other way.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pv {

std::string trimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return std::string(s.substr(b));
}

std::string trimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return std::string(s.substr(0, e));
}

// The second loop stops at `b`, so a text of nothing but spaces gives an empty view and `e - b`
// cannot go below zero. The view points into the caller's text and must not outlive it.
std::string_view trimmedView(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

std::string trim(std::string_view s) {
    return std::string(trimmedView(s));
}

namespace {

// Small letters lie 0x20 above their capitals in both letter ranges: 0xE9 becomes 0xC9. 0xF7 is
// the division sign, not a letter, and stays. 0xFF needs its own case, since 0xFF - 0x20 = 0xDF is
// the sharp s; 0xDF itself has no capital here and is left as it is.
constexpr char upperOf(unsigned char u) {
    const char c = static_cast<char>(u);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 0x20);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<char>(u - 0x20);
    switch (u) {
        case 0x9A:
            return static_cast<char>(0x8A);  // s caron
        case 0x9C:
            return static_cast<char>(0x8C);  // oe
        case 0x9E:
            return static_cast<char>(0x8E);  // z caron
        case 0xFF:
            return static_cast<char>(0x9F);  // y diaeresis
        default:
            return c;
    }
}

}  // namespace

// The case table: built at compile time, so that it is ready before any static initialiser sorts.
constexpr std::array<unsigned char, 256> kUpperCase1252 = [] {
    std::array<unsigned char, 256> t{};
    for (int u = 0; u < 256; ++u)
        t[static_cast<std::size_t>(u)] =
            static_cast<unsigned char>(upperOf(static_cast<unsigned char>(u)));
    return t;
}();

namespace {

inline unsigned char upperByte(char c) {
    return kUpperCase1252[static_cast<unsigned char>(c)];
}

}  // namespace

std::string upperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(upperByte(c));
    return out;
}

// The cut comes first, then resize fills up: "Milk" at width 6 gets two spaces, at width 2 it
// becomes "Mi".
std::string fixedField(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, std::min(width, s.size())));
    out.resize(width, ' ');
    return out;
}

std::string firstChars(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, std::min(n, s.size())));
}

// The first differing byte decides, compared unsigned so that accented capitals (0xC0 and up) come
// after Z. Where one text begins the other, the shorter comes first: "Egg" before "eggs".
int listOrder(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = upperByte(a[i]);
        const unsigned char cb = upperByte(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string listKey(std::string_view s) {
    std::string key(s.size(), '\0');
    for (std::size_t i = 0; i < s.size(); ++i) key[i] = static_cast<char>(upperByte(s[i]));
    return key;
}

namespace {

// Unicode of the bytes 0x80 .. 0x9F.
constexpr std::array<std::uint16_t, 32> kUnicodeOf80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// ASCII and 0xA0 to 0xFF have the same number in both sets; the rest is searched in the table,
// where index 0 holds 0x20AC, so the euro sign gives 0x80.
char cp1252ByteOf(std::uint32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < kUnicodeOf80To9F.size(); ++i)
        if (kUnicodeOf80To9F[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string utf8FromCp1252(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        // No character here needs four UTF-8 bytes, as the table's largest value is 0x2122. Byte
        // 0x80 becomes 0x20AC and is written as E2 82 AC.
        const std::uint32_t u = (b >= 0x80 && b <= 0x9F) ? kUnicodeOf80To9F[b - 0x80u] : b;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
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
        // The length is checked before any following byte is read, so a sequence cut off at the
        // end of the text is not read past it. `n` stays 0 for a byte that cannot start a
        // character.
        bool whole = n > 0 && i + n <= utf8.size();
        for (std::size_t k = 1; whole && k < n; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            whole = (c & 0xC0) == 0x80;
            u = (u << 6) | (c & 0x3Fu);
        }
        // Just one byte is skipped, so reading picks up again at the next possible start: E2
        // followed by "A" gives "?A", and the letter is not lost.
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        out += cp1252ByteOf(u);
        i += n;
    }
    return out;
}

}  // namespace pv
