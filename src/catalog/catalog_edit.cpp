#include "catalog/catalog_edit.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "catalog/name_table.h"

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
    // that stands twice must not copy its items twice. The names are views into categoryBytes.
    const std::size_t nc = recordsIn(categoryBytes, kCategoryRecordLength);
    NameTable groupOf(nc);
    forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView c) {
        groupOf.insert(trimmedView(c.category()), static_cast<std::uint32_t>(groupOf.size()));
    });
    const std::size_t groups = groupOf.size();

    // The group of each item, by its category field exactly as it stands: a catalogue holds few
    // distinct fields and many records of each, so each field is trimmed and looked up once.
    constexpr std::uint32_t kOrphan = NameTable::kNone - 1;
    NameTable groupOfField(groups + 64);
    const std::string blank(kNameLength, ' ');
    const std::size_t ni = recordsIn(itemBytes, kItemRecordLength);
    std::vector<std::uint32_t> itemGroup(ni, kOrphan);
    std::vector<std::uint32_t> kept(groups, 0);
    forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        if (r.item() == blank)
            return;
        std::uint32_t g = groupOfField.find(r.category());
        if (g == NameTable::kNone) {
            g = groupOf.find(trimmedView(r.category()));
            groupOfField.insert(r.category(), g == NameTable::kNone ? kOrphan : g);
        }
        if (g == NameTable::kNone || g == kOrphan)
            return;
        itemGroup[k] = g;
        ++kept[g];
    });

    // Each group's place in the new file; then one pass over the records in file order copies
    // each kept one to where its group's last one ended. The records are read from start to end
    // and written to as many places as there are groups, each place one record after the last.
    std::vector<std::size_t> next(groups);
    std::size_t at = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        next[g] = at;
        at += std::size_t{kept[g]} * kItemRecordLength;
    }
    std::string out(at, '\0');
    for (std::size_t k = 0; k < ni; ++k) {
        const std::uint32_t g = itemGroup[k];
        if (g == kOrphan)
            continue;
        std::memcpy(out.data() + next[g], itemBytes.data() + k * kItemRecordLength,
                    kItemRecordLength);
        next[g] += kItemRecordLength;
    }
    return out;
}

}  // namespace pv
