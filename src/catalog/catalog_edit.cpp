#include "catalog/catalog_edit.h"

#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/text.h"

namespace pv {

namespace {

std::string_view field(const std::string& bytes, std::size_t recordLength, std::size_t k,
                       std::size_t offset = 0, std::size_t width = kNameLength) {
    return std::string_view(bytes).substr(k * recordLength + offset, width);
}

std::string_view itemCategory(const std::string& bytes, std::size_t k) {
    return field(bytes, kItemRecordLength, k);
}
std::string_view itemName(const std::string& bytes, std::size_t k) {
    return field(bytes, kItemRecordLength, k, kNameLength);
}

// The whole file in one read; a missing file is created empty, as opening it for reading does.
std::string readCatalogFile(const std::string& path) {
    try {
        return readFile(path, true);
    } catch (const FileError& e) {
        throw CatalogReadError(e);
    }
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
void rewriteThrough(const std::string& lstPath, const std::string& tmpPath,
                    const std::string& bytes) {
    replaceFile(tmpPath, bytes);
    try {
        renameFile(tmpPath, lstPath);
    } catch (const FileError&) {
        try {
            deleteFile(tmpPath);
        } catch (const FileError&) {
        }
        throw;
    }
}

}  // namespace

const char* failureOf(const FileError& e) {
    return dynamic_cast<const CatalogReadError*>(&e) ? "could not be read" : "could not be written";
}

// ---- categories ----

bool addCategory(const std::string& folder, const std::string& name) {
    const std::string path = folder + kCategoryFile;
    const std::string bytes = readCatalogFile(path);
    const std::string key = UCase(Trim(name));
    const std::size_t n = bytes.size() / kCategoryRecordLength;
    for (std::size_t k = 0; k < n; ++k)
        if (UCase(Trim(field(bytes, kCategoryRecordLength, k))) == key)
            return false;
    writeNextRecord(path, kCategoryRecordLength, bytes.size(), categoryRecord(name));
    return true;
}

CategoryRename renameCategory(const std::string& folder, const std::string& oldName,
                              const std::string& newName) {
    const std::string catPath = folder + kCategoryFile;
    const std::string itemPath = folder + kItemFile;
    // Both files are read before either is written, so that an unreadable one changes nothing.
    const std::string cats = readCatalogFile(catPath);
    std::string items = readCatalogFile(itemPath);
    const std::string key = Trim(oldName);
    const std::string newField = categoryRecord(newName);

    CategoryRename result;
    std::size_t catRecord = 0;
    const std::size_t nc = cats.size() / kCategoryRecordLength;
    for (std::size_t k = 0; k < nc && !result.categoryRenamed; ++k) {
        if (Trim(field(cats, kCategoryRecordLength, k)) == key) {
            result.categoryRenamed = true;
            catRecord = k;
        }
    }

    std::size_t first = 0, last = 0;
    const std::size_t ni = items.size() / kItemRecordLength;
    for (std::size_t k = 0; k < ni; ++k) {
        if (Trim(itemCategory(items, k)) != key)
            continue;
        items.replace(k * kItemRecordLength, kNameLength, newField);
        if (result.itemsRenamed++ == 0)
            first = k;
        last = k;
    }

    if (result.categoryRenamed)
        writeRecord(catPath, kCategoryRecordLength, catRecord + 1, newField);
    if (result.itemsRenamed > 0) {
        // One in-place write of the span from the first renamed record to the last; the records
        // between them go back unchanged.
        try {
            writeRecord(itemPath, kItemRecordLength, first + 1,
                        std::string_view(items).substr(first * kItemRecordLength,
                                                       (last - first + 1) * kItemRecordLength));
        } catch (const FileError&) {
            // Without its items the renamed category would show empty, and the items would be
            // orphans: put the old name back.
            if (result.categoryRenamed) {
                try {
                    writeRecord(
                        catPath, kCategoryRecordLength, catRecord + 1,
                        field(cats, kCategoryRecordLength, catRecord, 0, kCategoryRecordLength));
                } catch (const FileError&) {
                }
            }
            throw;
        }
    }
    return result;
}

std::string withoutCategory(const std::string& categoryBytes, const std::string& name) {
    const std::string key = Trim(name);
    const std::size_t n = categoryBytes.size() / kCategoryRecordLength;
    std::string out;
    out.reserve(n * kCategoryRecordLength);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string_view rec = field(categoryBytes, kCategoryRecordLength, k);
        if (Trim(rec) != key)
            out.append(rec);
    }
    return out;
}

std::size_t deleteCategory(const std::string& folder, const std::string& name) {
    const std::string path = folder + kCategoryFile;
    const std::string bytes = readCatalogFile(path);
    const std::string kept = withoutCategory(bytes, name);
    rewriteThrough(path, folder + kCategoryTmpFile, kept);
    return (bytes.size() - kept.size()) / kCategoryRecordLength;
}

// ---- line items ----

bool addItem(const std::string& folder, const ItemRecord& record) {
    const std::string path = folder + kItemFile;
    const std::string bytes = readCatalogFile(path);
    const std::string rec = record.bytes();
    const std::size_t n = bytes.size() / kItemRecordLength;
    for (std::size_t k = 0; k < n; ++k)
        if (field(bytes, kItemRecordLength, k, 0, kItemRecordLength) == rec)
            return false;
    writeNextRecord(path, kItemRecordLength, bytes.size(), rec);
    return true;
}

bool renameItem(const std::string& folder, const std::string& category, const std::string& oldItem,
                const std::string& newItem) {
    const std::string path = folder + kItemFile;
    const std::string bytes = readCatalogFile(path);
    const std::string cat = fixedField(category, kNameLength);
    const std::string key = Trim(oldItem);
    const std::size_t n = bytes.size() / kItemRecordLength;
    for (std::size_t k = 0; k < n; ++k) {
        if (itemCategory(bytes, k) == cat && Trim(itemName(bytes, k)) == key) {
            writeRecord(path, kItemRecordLength, k + 1, ItemRecord::of(cat, Trim(newItem)).bytes());
            return true;
        }
    }
    return false;
}

bool moveItem(const std::string& folder, const std::string& item, const std::string& category) {
    const std::string path = folder + kItemFile;
    const std::string bytes = readCatalogFile(path);
    const std::string key = Trim(item);
    const std::size_t n = bytes.size() / kItemRecordLength;
    for (std::size_t k = 0; k < n; ++k) {
        if (Trim(itemName(bytes, k)) == key) {
            writeRecord(path, kItemRecordLength, k + 1,
                        ItemRecord::of(category, itemName(bytes, k)).bytes());
            return true;
        }
    }
    return false;
}

std::string withoutItem(const std::string& itemBytes, const std::string& category,
                        const std::string& item) {
    const std::string catKey = Trim(category);
    const std::string itemKey = Trim(item);
    const std::size_t n = itemBytes.size() / kItemRecordLength;
    std::string out;
    out.reserve(n * kItemRecordLength);
    for (std::size_t k = 0; k < n; ++k) {
        if (Trim(itemCategory(itemBytes, k)) == catKey && Trim(itemName(itemBytes, k)) == itemKey)
            continue;
        out.append(field(itemBytes, kItemRecordLength, k, 0, kItemRecordLength));
    }
    return out;
}

std::size_t deleteItem(const std::string& folder, const std::string& category,
                       const std::string& item) {
    const std::string path = folder + kItemFile;
    const std::string bytes = readCatalogFile(path);
    const std::string kept = withoutItem(bytes, category, item);
    rewriteThrough(path, folder + kItemTmpFile, kept);
    return (bytes.size() / kItemRecordLength) - kept.size() / kItemRecordLength;
}

// ---- the catalogue as a whole ----

std::string withoutOrphans(const std::string& itemBytes, const std::string& categoryBytes) {
    // One group per distinct trimmed category name, in the order of its first record: a name
    // that stands twice must not copy its items twice.
    std::unordered_map<std::string, std::size_t> groupOf;
    const std::size_t nc = categoryBytes.size() / kCategoryRecordLength;
    for (std::size_t c = 0; c < nc; ++c)
        groupOf.try_emplace(Trim(field(categoryBytes, kCategoryRecordLength, c)), groupOf.size());

    std::vector<std::vector<std::size_t>> groups(groupOf.size());
    const std::size_t nb = itemBytes.size() / kItemRecordLength;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < nb; ++r) {
        if (Trim(itemName(itemBytes, r)).empty())
            continue;
        const auto it = groupOf.find(Trim(itemCategory(itemBytes, r)));
        if (it == groupOf.end())
            continue;
        groups[it->second].push_back(r);
        ++kept;
    }

    std::string out;
    out.reserve(kept * kItemRecordLength);
    for (const auto& g : groups)
        for (std::size_t r : g)
            out.append(field(itemBytes, kItemRecordLength, r, 0, kItemRecordLength));
    return out;
}

PurgeCounts purgeOrphans(const std::string& folder) {
    const std::string itemPath = folder + kItemFile;
    const std::string items = readCatalogFile(itemPath);
    const std::string cats = readCatalogFile(folder + kCategoryFile);
    PurgeCounts counts;
    counts.before = items.size() / kItemRecordLength;
    rewriteThrough(itemPath, folder + kItemTmpFile, withoutOrphans(items, cats));
    // Counted from the file as it now stands, not from what was meant to be written.
    counts.after = recordCount(itemPath, kItemRecordLength);
    return counts;
}

DataSummary dataSummary(const std::string& folder) {
    DataSummary s;
    for (auto [name, length, count] :
         {std::tuple{kItemFile, kItemRecordLength, &s.items},
          std::tuple{kCategoryFile, kCategoryRecordLength, &s.categories}}) {
        const std::string path = folder + name;
        try {
            ensureFile(path);
        } catch (const FileError& e) {
            throw CatalogReadError(e);
        }
        *count = recordCount(path, length);
    }
    return s;
}

}  // namespace pv
