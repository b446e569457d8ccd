#include "catalog/catalog_edit.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text.h"

namespace pv {

namespace {

// The whole file in one read; a missing file is created empty, as opening it for reading does.
std::string readCatalogFile(const std::string& path) {
    return readFile(path, true);
}

// Record n + 1 of a file of n records. A partial record at the end is overwritten rather than
// appended to, so that the new record starts where the readers look for it.
void writeNextRecord(const std::string& path, std::size_t recordLength, std::size_t fileBytes,
                     const std::string& record) {
    if (fileBytes % recordLength == 0) {
        appendRecord(path, record);
    } else {
        writeRecord(path, recordLength, fileBytes / recordLength + 1, record);
    }
}

// The new content is complete under the companion's name before it takes the .lst file's place,
// and the rename replaces the old file in one step: whatever fails, the .lst file is either the
// old one or the new one.
void rewriteThrough(const std::string& lstPath, const char* companionName,
                    const std::string& bytes) {
    replaceThrough(lstPath, companionName, bytes);
}

}  // namespace

// ---- categories ----

bool addCategory(const std::string& folder, const std::string& name, std::string* fileAfter) {
    const std::string path = folder + kCategoryFile;
    const std::string bytes = readCatalogFile(path);
    // Equal under the list order is equal once both are upper-cased, without a copy of either;
    // names of another length never are.
    const std::string_view key = trimmedView(name);
    const bool exists = findRecord(bytes, kCategoryRecordLength, [&](RecordView r) {
                            const std::string_view field = trimmedView(r.category());
                            return field.size() == key.size() && listOrder(field, key) == 0;
                        }) != kNoRecord;
    std::string record;
    if (!exists) {
        record = categoryRecord(name);
        writeNextRecord(path, kCategoryRecordLength, bytes.size(), record);
    }
    if (fileAfter) {
        if (exists) {
            *fileAfter = bytes;
        } else {
            // As writeNextRecord left it: the whole records, then the new one.
            const std::size_t whole = bytes.size() / kCategoryRecordLength * kCategoryRecordLength;
            *fileAfter = std::string_view(bytes).substr(0, whole);
            *fileAfter += record;
        }
    }
    return !exists;
}

// renameCategory is in category_intent.cpp, with the intent record that keeps its two writes
// together.

std::string withoutCategory(const std::string& categoryBytes, const std::string& name) {
    const std::string_view key = trimmedView(name);
    std::string out;
    out.reserve(categoryBytes.size());
    forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView r) {
        if (trimmedView(r.category()) != key)
            out.append(r.bytes());
    });
    return out;
}

std::size_t deleteCategory(const std::string& folder, const std::string& name) {
    const std::string path = folder + kCategoryFile;
    const std::string bytes = readCatalogFile(path);
    const std::string kept = withoutCategory(bytes, name);
    rewriteThrough(path, kCategoryTmpFile, kept);
    return recordsIn(bytes, kCategoryRecordLength) - recordsIn(kept, kCategoryRecordLength);
}

// ---- line items ----

bool addItem(const std::string& folder, const ItemRecord& record) {
    const std::string path = folder + kItemFile;
    std::string bytes = readCatalogFile(path);
    return addItemTo(path, bytes, record);
}

bool addItemTo(const std::string& path, std::string& bytes, const ItemRecord& record) {
    const std::string rec = record.bytes();
    if (findRecord(bytes, kItemRecordLength, [&](RecordView r) { return r.bytes() == rec; }) !=
        kNoRecord)
        return false;
    writeNextRecord(path, kItemRecordLength, bytes.size(), rec);
    bytes.resize(recordsIn(bytes, kItemRecordLength) * kItemRecordLength);
    bytes += rec;
    return true;
}

bool renameItem(const std::string& folder, const std::string& category, const std::string& oldItem,
                const std::string& newItem) {
    const std::string path = folder + kItemFile;
    std::string bytes = readCatalogFile(path);
    return renameItemIn(path, bytes, category, oldItem, newItem).record != kNoRecord;
}

namespace {

// Record k becomes `rec`, in the file and in its bytes.
RecordChange overwrite(const std::string& path, std::string& bytes, std::size_t k,
                       std::string rec) {
    RecordChange change{k, std::string(recordAt(bytes, kItemRecordLength, k).bytes()),
                        std::move(rec)};
    writeRecord(path, kItemRecordLength, k + 1, change.after);
    bytes.replace(k * kItemRecordLength, kItemRecordLength, change.after);
    return change;
}

}  // namespace

RecordChange renameItemIn(const std::string& path, std::string& bytes, const std::string& category,
                          const std::string& oldItem, const std::string& newItem) {
    const std::string cat = fixedField(category, kNameLength);
    const std::string_view key = trimmedView(oldItem);
    const std::size_t k = findRecord(bytes, kItemRecordLength, [&](RecordView r) {
        return r.category() == cat && trimmedView(r.item()) == key;
    });
    if (k == kNoRecord)
        return {};
    return overwrite(path, bytes, k, ItemRecord::of(cat, trimmedView(newItem)).bytes());
}

bool moveItem(const std::string& folder, const std::string& fromCategory, const std::string& item,
              const std::string& category) {
    const std::string path = folder + kItemFile;
    std::string bytes = readCatalogFile(path);
    return moveItemIn(path, bytes, fromCategory, item, category).record != kNoRecord;
}

RecordChange moveItemIn(const std::string& path, std::string& bytes,
                        const std::string& fromCategory, const std::string& item,
                        const std::string& category) {
    const std::string from = fixedField(fromCategory, kNameLength);
    const std::string_view key = trimmedView(item);
    const std::size_t k = findRecord(bytes, kItemRecordLength, [&](RecordView r) {
        return r.category() == from && trimmedView(r.item()) == key;
    });
    if (k == kNoRecord)
        return {};
    return overwrite(
        path, bytes, k,
        ItemRecord::of(category, recordAt(bytes, kItemRecordLength, k).item()).bytes());
}

std::size_t deleteItem(const std::string& folder, const std::string& category,
                       const std::string& item) {
    std::string bytes = readCatalogFile(folder + kItemFile);
    return deleteItemIn(folder, bytes, category, item).size();
}

std::vector<std::string> deleteItemIn(const std::string& folder, std::string& bytes,
                                      const std::string& category, const std::string& item) {
    const TrimmedName ofCategory(category), named(item);
    std::vector<std::size_t> gone;
    forEachRecord(bytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        if (ofCategory(r.category()) && named(r.item()))
            gone.push_back(k);
    });
    std::vector<std::string> removed;
    removed.reserve(gone.size());
    for (std::size_t k : gone) removed.emplace_back(recordAt(bytes, kItemRecordLength, k).bytes());

    // The file is written from the held bytes around the records that go (whole records only),
    // with no copy of the whole; the held bytes then close up the same way.
    const std::string_view all(bytes);
    const std::size_t whole = recordsIn(bytes, kItemRecordLength) * kItemRecordLength;
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t k : gone) {
        if (k * kItemRecordLength > from)
            pieces.push_back(all.substr(from, k * kItemRecordLength - from));
        from = (k + 1) * kItemRecordLength;
    }
    if (whole > from)
        pieces.push_back(all.substr(from, whole - from));
    replaceThrough(folder + kItemFile, kItemTmpFile, pieces);
    std::size_t to = 0;
    for (const std::string_view piece : pieces) {
        std::memmove(bytes.data() + to, piece.data(), piece.size());
        to += piece.size();
    }
    bytes.resize(to);
    return removed;
}

// ---- the catalogue as a whole ----

std::string withoutOrphans(const std::string& itemBytes, const std::string& categoryBytes) {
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

PurgeCounts purgeOrphans(const std::string& folder) {
    std::string items = readCatalogFile(folder + kItemFile);
    return purgeOrphansIn(folder, items);
}

PurgeCounts purgeOrphansIn(const std::string& folder, std::string& items) {
    const std::string itemPath = folder + kItemFile;
    const std::string cats = readCatalogFile(folder + kCategoryFile);
    PurgeCounts counts;
    counts.before = recordsIn(items, kItemRecordLength);
    std::string kept = withoutOrphans(items, cats);
    rewriteThrough(itemPath, kItemTmpFile, kept);
    items = std::move(kept);
    // Counted from the file as it now stands, not from what was meant to be written.
    counts.after = recordCount(itemPath, kItemRecordLength);
    return counts;
}

DataSummary dataSummary(const std::string& folder) {
    DataSummary s;
    s.items = recordCount(folder + kItemFile, kItemRecordLength);
    s.categories = recordCount(folder + kCategoryFile, kCategoryRecordLength);
    return s;
}

}  // namespace pv
