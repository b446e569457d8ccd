#pragma once
// Changing the catalogue files without the window: categories, line items, orphans.
//
// `folder` is the data folder, ending in its separator; the file names of records.h are appended
// to it. Names are passed as the user or the selection holders have them; each function stores and
// compares them the way its command does. Every file failure is a FileError naming the file and
// what was being done to it; a function that fails while reading has written nothing. No function
// leaves a record file half-written: a rewrite goes through its .tmp companion, which takes the
// .lst file's place only once it is complete.

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "platform/files.h"

namespace pv {

// ---- categories ----

// Appends `name` as typed (cut or padded to 30) unless a category of the same name exists,
// comparing both trimmed and upper-cased. True when it was added. `fileAfter`, when given, gets
// the file's bytes as the call leaves them.
bool addCategory(const std::string& folder, const std::string& name,
                 std::string* fileAfter = nullptr);

struct CategoryRename {
    bool categoryRenamed = false;
    std::size_t itemsRenamed = 0;
};
// Gives the first category record whose trimmed name equals the trimmed `oldName`, and the
// category field of every item so filed, the name `newName` as typed. The records are
// overwritten in place, under an intent record (category_intent.h): after any failure or kill the
// catalogue reads as before the rename or, at the latest after the next start, as after it.
CategoryRename renameCategory(const std::string& folder, const std::string& oldName,
                              const std::string& newName);

// Rewrites category.lst through category.tmp without every record whose trimmed name equals the
// trimmed `name`. Returns the number of records removed. Item records stay, as orphans.
std::size_t deleteCategory(const std::string& folder, const std::string& name);

// ---- line items ----

// Appends `record` unless a record with the same two 30-character fields exists. True when it
// was added.
bool addItem(const std::string& folder, const ItemRecord& record);

// The first record filed under `category` exactly (all 30 characters) whose trimmed item equals
// the trimmed `oldItem` gets the trimmed `newItem` as its item. True when a record was changed.
bool renameItem(const std::string& folder, const std::string& category, const std::string& oldItem,
                const std::string& newItem);

// The first record filed under `fromCategory` exactly (all 30 characters) whose trimmed item
// equals the trimmed `item` is filed under `category`. The same item name in another category is
// another item. True when a record was changed.
bool moveItem(const std::string& folder, const std::string& fromCategory, const std::string& item,
              const std::string& category);

// Rewrites std_item.lst through std_item.tmp without every record whose trimmed category and
// trimmed item equal the trimmed `category` and `item`. Returns the number of records removed.
std::size_t deleteItem(const std::string& folder, const std::string& category,
                       const std::string& item);

// ---- the catalogue as a whole ----

struct PurgeCounts {
    std::uintmax_t before = 0;
    std::uintmax_t after = 0;
    std::uintmax_t removed() const { return before - after; }
};
// Rewrites std_item.lst through std_item.tmp with only the items whose trimmed category equals
// the trimmed name of a category record and whose trimmed name is not empty, grouped by category
// in the order of category.lst. A category that stands twice keeps its items once.
PurgeCounts purgeOrphans(const std::string& folder);

struct DataSummary {
    std::uintmax_t categories = 0;
    std::uintmax_t items = 0;
};
// Plain record counts of both files, orphans and repeats included.
DataSummary dataSummary(const std::string& folder);

// ---- the same on file contents, for the functions above ----

std::string withoutCategory(const std::string& categoryBytes, const std::string& name);
std::string withoutOrphans(const std::string& itemBytes, const std::string& categoryBytes);

// ---- the item commands on bytes already read ----
// Each works on `itemBytes`, the bytes of std_item.lst at `itemPath` as they stand, writes the
// file as its namesake above does and changes `itemBytes` the same way. When the write fails the
// bytes may differ from the file: read them again.

bool addItemTo(const std::string& itemPath, std::string& itemBytes, const ItemRecord& record);

// One record overwritten in place: its number (from 0, kNoRecord for none) and its bytes before
// and after.
struct RecordChange {
    std::size_t record = kNoRecord;
    std::string before;
    std::string after;
};
RecordChange renameItemIn(const std::string& itemPath, std::string& itemBytes,
                          const std::string& category, const std::string& oldItem,
                          const std::string& newItem);
RecordChange moveItemIn(const std::string& itemPath, std::string& itemBytes,
                        const std::string& fromCategory, const std::string& item,
                        const std::string& category);
// The records removed, in file order.
std::vector<std::string> deleteItemIn(const std::string& folder, std::string& itemBytes,
                                      const std::string& category, const std::string& item);
PurgeCounts purgeOrphansIn(const std::string& folder, std::string& itemBytes);
// `categoryBytes` are those of category.lst, read before the item bytes; under the same intent
// record as renameCategory (category_intent.cpp).
CategoryRename renameCategoryIn(const std::string& folder, const std::string& categoryBytes,
                                std::string& itemBytes, const std::string& oldName,
                                const std::string& newName);

}  // namespace pv
