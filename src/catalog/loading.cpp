// Filling the category and line-item lists from the catalogue files.

#include "catalog/catalog_files.h"

#include <cstring>
#include <string_view>

#include "catalog/records.h"
#include "platform/text.h"

namespace pv {

std::vector<std::string_view> categoryNameViews(std::string_view categoryFileBytes) {
    std::vector<std::string_view> names;
    names.reserve(recordsIn(categoryFileBytes, kCategoryRecordLength));
    forEachRecord(categoryFileBytes, kCategoryRecordLength,
                  [&](RecordView r) { names.push_back(r.category()); });
    return names;
}

std::vector<std::string_view> itemViewsOfCategory(std::string_view itemFileBytes,
                                                  std::string_view category) {
    std::vector<std::string_view> items;
    if (category.size() != kNameLength)
        return items;
    forEachRecord(itemFileBytes, kItemRecordLength, [&](RecordView r) {
        // The full padded field against the full text: case and blanks count.
        if (std::memcmp(r.category().data(), category.data(), kNameLength) == 0)
            items.push_back(r.item());
    });
    return items;
}

}  // namespace pv
