// The list file's reader: whatever a file holds, saving what was read and reading that back gives
// the same entries, and saving again gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "list/list_file_format.h"
#include "platform/text.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto read = parseListFile(bytes);
    const std::string saved = formatListFile(read);
    const auto again = parseListFile(saved);
    const std::string savedAgain = formatListFile(again);
    FUZZ_CHECK(saved == savedAgain);

    // Every entry with a text survives with its text (as the trim sees it) and its mark.
    std::size_t j = 0;
    for (const auto& e : read) {
        if (trim(e.text).empty())
            continue;
        FUZZ_CHECK(j < again.size());
        FUZZ_CHECK(trim(again[j].text) == trim(e.text));
        FUZZ_CHECK(again[j].checked == e.checked);
        ++j;
    }
    FUZZ_CHECK(j == again.size());
    return 0;
}
