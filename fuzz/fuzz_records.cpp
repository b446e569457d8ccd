// The record files' readers: category.lst and std_item.lst (and their .new companions), as the
// loading, the purge and the merge walk them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/catalog_edit.h"
#include "catalog/catalog_files.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "fuzz_check.h"
#include "platform/text.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The first byte splits the input into a category file and an item file.
    const std::size_t cut = size ? data[0] * size / 256 : 0;
    const std::string cats = bytes.substr(0, cut);
    const std::string items = bytes.substr(cut);

    const auto names = categoryNameViews(cats);
    FUZZ_CHECK(names.size() == cats.size() / kCategoryRecordLength);
    for (const auto& n : names) FUZZ_CHECK(n.size() == kNameLength);

    std::size_t listed = 0;
    for (const auto& n : names) {
        for (const auto& item : itemViewsOfCategory(items, n)) {
            FUZZ_CHECK(item.size() == kNameLength);
            ++listed;
        }
        // Every record a delete would take is one filed under that name, trimmed.
        for (std::size_t k : itemRecordsOf(items, n, "x")) {
            FUZZ_CHECK(k < items.size() / kItemRecordLength);
            FUZZ_CHECK(trimmedView(recordAt(items, kItemRecordLength, k).category()) ==
                       trimmedView(n));
        }
    }
    (void)listed;

    // Purge keeps whole records, each one of the file's, and never more than there were.
    const std::string kept = withoutOrphans(items, cats);
    FUZZ_CHECK(kept.size() % kItemRecordLength == 0);
    FUZZ_CHECK(kept.size() <= items.size() - items.size() % kItemRecordLength);
    forEachRecord(kept, kItemRecordLength,
                  [&](RecordView r) { FUZZ_CHECK(!trimmedView(r.item()).empty()); });
    // A second purge removes nothing more.
    FUZZ_CHECK(withoutOrphans(kept, cats).size() == kept.size());

    // The merge appends only new records, none that the old file has.
    const std::string added = recordsToAppend(cats, items, kCategoryRecordLength);
    FUZZ_CHECK(added.size() % kCategoryRecordLength == 0);
    forEachRecord(added, kCategoryRecordLength, [&](RecordView r) {
        FUZZ_CHECK(findRecord(cats, kCategoryRecordLength, [&](RecordView old) {
                       return old.bytes() == r.bytes();
                   }) == kNoRecord);
    });
    const std::string whole = cats.substr(0, cats.size() - cats.size() % kCategoryRecordLength);
    FUZZ_CHECK(recordsToAppend(whole + added, added, kCategoryRecordLength).empty());
    return 0;
}
