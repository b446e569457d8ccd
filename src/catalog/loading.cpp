// Filling the category and line-item lists from the catalogue files.

#include "catalog/catalog_files.h"

#include <algorithm>
#include <cstdint>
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

void ItemGather::start(std::string_view category) {
    category_.assign(category);
    matchable_ = category.size() == kNameLength;
    seen_ = 0;
    found_.clear();
    views_.clear();
}

namespace {

std::uint64_t word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace

void ItemGather::see(std::string_view fileBytes) {
    const std::size_t whole = recordsIn(fileBytes, kItemRecordLength) * kItemRecordLength;
    if (!matchable_ || whole <= seen_) {
        seen_ = std::max(seen_, whole);
        return;
    }
    // The 30-byte field as four overlapping words (0, 8, 16, 22): a record matches when all four
    // are equal, which costs four loads and no branch for most records.
    static_assert(kNameLength == 30);
    const char* key = category_.data();
    const std::uint64_t k0 = word(key), k1 = word(key + 8), k2 = word(key + 16),
                        k3 = word(key + 22);
    const char* const end = fileBytes.data() + whole;
    for (const char* r = fileBytes.data() + seen_; r != end; r += kItemRecordLength) {
        if (((word(r) ^ k0) | (word(r + 8) ^ k1) | (word(r + 16) ^ k2) | (word(r + 22) ^ k3)) == 0)
            found_.append(r + kNameLength, kNameLength);
    }
    seen_ = whole;
}

std::span<const std::string_view> ItemGather::items() {
    // Made once the texts no longer move.
    const std::size_t n = found_.size() / kNameLength;
    if (views_.size() != n) {
        views_.clear();
        views_.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            views_.emplace_back(found_.data() + i * kNameLength, kNameLength);
    }
    return views_;
}

}  // namespace pv
