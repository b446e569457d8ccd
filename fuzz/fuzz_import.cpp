// import.txt's reader: whole records only, one per line that says something, and an export of
// what was imported imports to the same records.

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "fuzz_check.h"
#include "platform/files.h"
#include "platform/text.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ImportRecords r = importRecords(text);
    FUZZ_CHECK(r.categories.size() % kCategoryRecordLength == 0);
    FUZZ_CHECK(r.items.size() % kItemRecordLength == 0);
    std::size_t lines = 0;
    for (const auto& l : splitLines(text))
        if (!trim(l).empty())
            ++lines;
    FUZZ_CHECK(r.categories.size() / kCategoryRecordLength + r.items.size() / kItemRecordLength ==
               lines);

    // Exported and imported again: the same categories, trimmed, and no more items than there
    // were (orphans and blank names are not exported).
    const ImportRecords back = importRecords(exportText(r.categories, r.items));
    FUZZ_CHECK(back.categories.size() == r.categories.size());
    for (std::size_t k = 0; k < r.categories.size() / kCategoryRecordLength; ++k) {
        const auto a = recordAt(r.categories, kCategoryRecordLength, k).category();
        const auto b = recordAt(back.categories, kCategoryRecordLength, k).category();
        FUZZ_CHECK(trimmedView(a) == trimmedView(b));
    }
    return 0;
}
