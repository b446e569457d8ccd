#include "platform/text.h"

#include <algorithm>
#include <array>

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

std::string fixedField(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, std::min(width, s.size())));
    out.resize(width, ' ');
    return out;
}

std::string firstChars(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, std::min(n, s.size())));
}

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

}  // namespace pv
