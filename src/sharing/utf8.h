#pragma once
// The program's texts (Windows-1252 bytes) as UTF-8 and back, for the formats that want UTF-8.

#include <string>
#include <string_view>

namespace pv {

// Each byte as its character in UTF-8. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their own number, so every text goes there and back unchanged.
std::string utf8FromCp1252(std::string_view cp1252);
// The reverse; a character Windows-1252 has no byte for, or a byte sequence that is not UTF-8,
// becomes '?'.
std::string cp1252FromUtf8(std::string_view utf8);

}  // namespace pv
