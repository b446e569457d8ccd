#include "catalog/catalog_edit.h"

#include <unordered_map>

#include "platform/text.h"

namespace pv {

// ---- categories ----

std::optional<std::string> categoryToAdd(std::string_view bytes, std::string_view name) {
    // Equal under the list order is equal once both are upper-cased, without a copy of either;
    // names of another length never are.
    const std::string_view key = trimmedView(name);
    const bool exists = findRecord(bytes, kCategoryRecordLength, [&](RecordView r) {
                            const std::string_view field = trimmedView(r.category());
                            return field.size() == key.size() && listOrder(field, key) == 0;
                        }) != kNoRecord;
    if (exists)
        return std::nullopt;
    return categoryRecord(name);
}

std::string withoutCategory(std::string_view categoryBytes, std::string_view name) {
    const std::string_view key = trimmedView(name);
    std::string out;
    out.reserve(categoryBytes.size());
    forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView r) {
        if (trimmedView(r.category()) != key)
            out.append(r.bytes());
    });
    return out;
}

std::vector<RecordRun> recordRuns(const std::vector<std::size_t>& records, std::size_t recordLength,
                                  std::size_t gapBytes) {
    std::vector<RecordRun> runs;
    for (const std::size_t k : records) {
        if (!runs.empty() && (k - runs.back().end()) * recordLength < gapBytes) {
            runs.back().count = k + 1 - runs.back().first;
        } else {
            runs.push_back({k, 1});
        }
    }
    return runs;
}

// ---- line items ----

bool holdsItem(std::string_view bytes, const ItemRecord& record) {
    const std::string rec = record.bytes();
    return findRecord(bytes, kItemRecordLength, [&](RecordView r) { return r.bytes() == rec; }) !=
           kNoRecord;
}

namespace {

// The first record filed under `category` exactly whose trimmed item is `item` trimmed.
std::size_t itemRecord(std::string_view bytes, std::string_view category, std::string_view item) {
    const std::string cat = fixedField(category, kNameLength);
    const std::string_view key = trimmedView(item);
    return findRecord(bytes, kItemRecordLength, [&](RecordView r) {
        return r.category() == cat && trimmedView(r.item()) == key;
    });
}

RecordChange changeOf(std::string_view bytes, std::size_t k, std::string after) {
    return {k, std::string(recordAt(bytes, kItemRecordLength, k).bytes()), std::move(after)};
}

}  // namespace

RecordChange itemRenamed(std::string_view bytes, std::string_view category,
                         std::string_view oldItem, std::string_view newItem) {
    const std::size_t k = itemRecord(bytes, category, oldItem);
    if (k == kNoRecord)
        return {};
    return changeOf(bytes, k, ItemRecord::of(category, trimmedView(newItem)).bytes());
}

RecordChange itemMoved(std::string_view bytes, std::string_view fromCategory, std::string_view item,
                       std::string_view category) {
    const std::size_t k = itemRecord(bytes, fromCategory, item);
    if (k == kNoRecord)
        return {};
    return changeOf(bytes, k,
                    ItemRecord::of(category, recordAt(bytes, kItemRecordLength, k).item()).bytes());
}

std::vector<std::size_t> itemRecordsOf(std::string_view bytes, std::string_view category,
                                       std::string_view item) {
    const TrimmedName ofCategory(category), named(item);
    std::vector<std::size_t> found;
    forEachRecord(bytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        if (ofCategory(r.category()) && named(r.item()))
            found.push_back(k);
    });
    return found;
}

// ---- the catalogue as a whole ----

std::string withoutOrphans(std::string_view itemBytes, std::string_view categoryBytes) {
    // One group per distinct trimmed category name, in the order of its first record: a name
    // that stands twice must not copy its items twice. The keys are views into categoryBytes.
    std::unordered_map<std::string_view, std::size_t> groupOf;
    forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView c) {
        groupOf.try_emplace(trimmedView(c.category()), groupOf.size());
    });

    std::vector<std::vector<std::size_t>> groups(groupOf.size());
    std::size_t kept = 0;
    forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        if (trimmedView(r.item()).empty())
            return;
        const auto it = groupOf.find(trimmedView(r.category()));
        if (it == groupOf.end())
            return;
        groups[it->second].push_back(k);
        ++kept;
    });

    std::string out;
    out.reserve(kept * kItemRecordLength);
    for (const auto& g : groups)
        for (std::size_t k : g) out.append(recordAt(itemBytes, kItemRecordLength, k).bytes());
    return out;
}

}  // namespace pv
