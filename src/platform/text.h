#pragma once
// Text as the data files hold it: std::string of Windows-1252 bytes, one byte a character.

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace pv {

// Removes the space character (0x20) at both ends, and nothing else.
std::string trim(std::string_view s);
// `s` without the spaces at both ends, as a view into `s`: trim without a copy.
std::string_view trimmedView(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

// Upper case by the Windows-1252 letters, accented ones included.
extern const std::array<unsigned char, 256> kUpperCase1252;
inline char upperCase1252(char c) {
    return static_cast<char>(kUpperCase1252[static_cast<unsigned char>(c)]);
}
std::string upperCase(std::string_view s);

// Pads with spaces or cuts to exactly `width` bytes, as a fixed-width field does.
std::string fixedField(std::string_view s, std::size_t width);

// First `n` bytes of s (all of it when shorter).
std::string firstChars(std::string_view s, std::size_t n);

// The order of a sorted list box: alphabetical, ignoring case. Returns <0, 0 or >0. This is the
// one definition of the order; the sort keys below give the same order by construction.
int listOrder(std::string_view a, std::string_view b);

// The sort key of a text: every byte upper-cased through the Windows-1252 case table. Two keys
// compared with compareListKeys (bytes as unsigned, then the shorter first) are in listOrder,
// so a sorted list makes each entry's key once and then compares with memcmp.
std::string listKey(std::string_view s);
inline int compareListKeys(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    if (const int r = n ? std::memcmp(a.data(), b.data(), n) : 0)
        return r;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The degree sign that separates the category label from the item in an entry of today's list.
inline constexpr char kSeparator = static_cast<char>(176);

// Line break inside message texts.
inline constexpr const char* kCrLf = "\r\n";

// The program's texts (Windows-1252 bytes) as UTF-8 and back, for the formats that want UTF-8 (the
// phone's page, iCalendar). Each byte becomes its character; the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own number, so every text goes there and
// back unchanged. Back, a character Windows-1252 has no byte for, or a byte sequence that is not
// UTF-8, becomes '?'.
std::string utf8FromCp1252(std::string_view cp1252);
std::string cp1252FromUtf8(std::string_view utf8);

}  // namespace pv
