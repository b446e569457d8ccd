// The checksum is zlib's CRC-32 for every length, start and piece: the folding by carry-less
// multiplication takes 64 bytes a step and the tables 16, so lengths around those, unaligned
// starts, and a file's worth of bytes.

#include "platform/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace pv {
namespace {

std::uint32_t plainCrc(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

std::uint32_t zlibCrc(std::string_view bytes, std::uint32_t crc = 0) {
    return static_cast<std::uint32_t>(
        crc32_z(crc, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

TEST(Crc32, IsTheCrcOfEveryLengthAndStart) {
    std::mt19937 rng(3);
    std::string bytes(4096 + 64, '\0');
    for (char& ch : bytes) ch = static_cast<char>(rng());
    EXPECT_EQ(checksum("123456789"), 0xCBF43926u);
    for (std::size_t start = 0; start < 17; ++start)
        for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 79u, 80u, 127u,
                              128u, 129u, 255u, 1000u, 4096u}) {
            const std::string_view v = std::string_view(bytes).substr(start, n);
            EXPECT_EQ(checksum(v), plainCrc(v)) << start << " " << n;
            // Summed in two pieces, as a file written in pieces is.
            EXPECT_EQ(checksum(v.substr(n / 3), checksum(v.substr(0, n / 3))), plainCrc(v));
        }
}

// zlib's crc32 on random bytes and on records as the catalogue files hold them (mostly blanks),
// continued from any value, as a sum carried from piece to piece is; up to a few megabytes.
TEST(Crc32, AgreesWithZlib) {
    std::mt19937 rng(11);
    std::string noise(3 * 1024 * 1024 + 77, '\0');
    for (char& ch : noise) ch = static_cast<char>(rng());
    std::string records;
    while (records.size() < noise.size()) {
        std::string rec(60, ' ');
        rec.replace(0, 12, "Category " + std::to_string(rng() % 1000));
        rec.replace(30, 12, "Item " + std::to_string(rng() % 100000));
        records += rec;
    }
    EXPECT_EQ(checksum(""), zlibCrc(""));
    for (const std::string* bytes : {&noise, &records}) {
        for (const std::size_t n :
             {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{4095},
              std::size_t{65'536}, std::size_t{1'000'003}, bytes->size()}) {
            for (const std::size_t start : {std::size_t{0}, std::size_t{5}}) {
                const std::string_view v = std::string_view(*bytes).substr(start, n);
                SCOPED_TRACE(testing::Message() << (bytes == &noise ? "noise" : "records") << ", "
                                                << v.size() << " bytes from " << start);
                EXPECT_EQ(checksum(v), zlibCrc(v));
                for (const std::uint32_t from :
                     {0x1u, 0xCBF43926u, 0xFFFFFFFFu, static_cast<std::uint32_t>(rng())})
                    EXPECT_EQ(checksum(v, from), zlibCrc(v, from)) << from;
            }
        }
    }
}

}  // namespace
}  // namespace pv
