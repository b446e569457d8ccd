// pv20.ini's reader: any file gives a whole record that keeps every byte the file had in it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/settings_record.h"
#include "fuzz_check.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SettingsRecord r = SettingsRecord::fromBytes(bytes);
    const std::string_view out = r.bytes();
    FUZZ_CHECK(out.size() == SettingsRecord::kSize);
    const std::size_t n = std::min(bytes.size(), out.size());
    FUZZ_CHECK(out.substr(0, n) == bytes.substr(0, n));
    // What a short file lacks takes the creation values.
    const SettingsRecord fresh = SettingsRecord::creationValues();
    FUZZ_CHECK(out.substr(n) == fresh.bytes().substr(n));
    FUZZ_CHECK(SettingsRecord::fromBytes(out).bytes() == out);
    return 0;
}
