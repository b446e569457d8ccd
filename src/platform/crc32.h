#pragma once
// The CRC-32 of zlib and PNG (polynomial 0xEDB88320, bit-reflected), which the catalogue's
// journals keep of the files they protect: sixteen bytes a step by tables, or 64 by carry-less
// multiplication where the processor has it.

#include <cstdint>
#include <string_view>

namespace pv {

// CRC-32 (the zlib one) of `bytes`, continuing from `crc` so that a file can be summed in pieces.
std::uint32_t checksum(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace pv
