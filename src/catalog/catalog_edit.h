#pragma once
// The catalogue's maintenance worked out on the bytes of its files, without touching them: what
// each operation would write. Catalogue (catalogue.h) writes it and keeps its bytes in step.
//
// Names are passed as the user or the selection has them; each function compares them the way
// its command does. Only whole records count; a partial record at a file's end is never matched.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/records.h"

namespace pv {

// One record overwritten where it stands: its number (from 0, kNoRecord for none) and its bytes
// before and after.
struct RecordChange {
    std::size_t record = kNoRecord;
    std::string before;
    std::string after;
    friend bool operator==(const RecordChange&, const RecordChange&) = default;
};

// ---- categories ----

// The record `name` makes (as typed, cut or padded to 30), unless a category of the same name is
// there already, compared trimmed and upper-cased.
[[nodiscard]] std::optional<std::string> categoryToAdd(std::string_view categoryBytes,
                                                       std::string_view name);

// category.lst without every record whose trimmed name equals the trimmed `name`.
[[nodiscard]] std::string withoutCategory(std::string_view categoryBytes, std::string_view name);

// A run of records written in place with one write: `count` records from record `first` (from 0).
struct RecordRun {
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t end() const { return first + count; }
    friend bool operator==(const RecordRun&, const RecordRun&) = default;
};

// The page of the disk's cache: a write of a few records costs a page, wherever in it they are.
inline constexpr std::size_t kPageBytes = 4096;

// The runs that write the records numbered `records` (ascending, no number twice) of
// `recordLength` bytes each: a record joins the run before it when fewer than `gapBytes` bytes
// lie between them, so that records on one page, or on neighbouring ones, go in one write and
// the bytes written between them dirty no page the records themselves do not. The records between
// those of a run are written as they stand.
[[nodiscard]] std::vector<RecordRun> recordRuns(const std::vector<std::size_t>& records,
                                                std::size_t recordLength,
                                                std::size_t gapBytes = kPageBytes);

// ---- line items ----

// Whether a record with the same two 30-character fields as `record` is there.
[[nodiscard]] bool holdsItem(std::string_view itemBytes, const ItemRecord& record);

// The first record filed under `category` exactly (all 30 characters) whose trimmed item equals
// the trimmed `oldItem`, and that record with the trimmed `newItem` as its item.
[[nodiscard]] RecordChange itemRenamed(std::string_view itemBytes, std::string_view category,
                                       std::string_view oldItem, std::string_view newItem);

// The first record filed under `fromCategory` exactly whose trimmed item equals the trimmed
// `item`, and that record filed under `category`. The same item name in another category is
// another item.
[[nodiscard]] RecordChange itemMoved(std::string_view itemBytes, std::string_view fromCategory,
                                     std::string_view item, std::string_view category);

// The numbers (from 0, ascending) of every record whose trimmed category and trimmed item equal
// the trimmed `category` and `item`.
[[nodiscard]] std::vector<std::size_t> itemRecordsOf(std::string_view itemBytes,
                                                     std::string_view category,
                                                     std::string_view item);

// ---- the catalogue as a whole ----

// std_item.lst with only the items whose trimmed category equals the trimmed name of a category
// record and whose trimmed name is not empty, grouped by category in the order of category.lst.
// A category that stands twice keeps its items once.
[[nodiscard]] std::string withoutOrphans(std::string_view itemBytes,
                                         std::string_view categoryBytes);

struct PurgeCounts {
    std::uintmax_t before = 0;
    std::uintmax_t after = 0;
    std::uintmax_t removed() const { return before - after; }
};

struct DataSummary {
    std::uintmax_t categories = 0;
    std::uintmax_t items = 0;
};

}  // namespace pv
