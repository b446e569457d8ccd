/*
 * Builds the 596-byte record from creation values or file bytes, and codes the page offset in it
 * low byte first.
 */
#include "app/settings_record.h"

#include <algorithm>

namespace pv {

SettingsRecord SettingsRecord::creationValues() {
    SettingsRecord r;
    r.data_.fill(' ');
    std::fill_n(r.data_.begin() + 0, 10, '\0');  // PageOffset 0, then 8 reserved zero bytes
    std::fill_n(r.data_.begin() + 96, 8, '\0');  // 8 reserved zero bytes
    const char flags[] = {'Y', 'N', 'N', 'Y', 'N', 'Y'};
    std::copy(std::begin(flags), std::end(flags), r.data_.begin() + 90);
    return r;
}

SettingsRecord SettingsRecord::fromBytes(std::string_view bytes) {
    SettingsRecord r = creationValues();
    // Bytes past the record are dropped; a 92-byte file keeps the creation values from byte 92 on.
    std::copy_n(bytes.begin(), std::min(bytes.size(), kSize), r.data_.begin());
    return r;
}

std::int16_t SettingsRecord::pageOffset() const {
    // Where char is signed, a byte above 127 would go negative without these casts: -2 is stored
    // as FE FF, giving 65534, then -2.
    const auto lo = static_cast<unsigned char>(data_[0]);
    const auto hi = static_cast<unsigned char>(data_[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void SettingsRecord::setPageOffset(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    data_[0] = static_cast<char>(u & 0xFF);
    data_[1] = static_cast<char>(u >> 8);
}

}  // namespace pv
