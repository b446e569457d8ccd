#pragma once
// Edit Category changes two files in place: the category record in category.lst and the category
// field of its items in std_item.lst. A kill or a failure between the two would leave the
// category renamed and its items under the old name, orphans that no list shows. So the rename
// first writes what it is about to do to category.jnl, its intent record, and removes it only
// once both files are written and on disk:
//
//  - a failure in either write puts the old fields back (the user is told the rename failed);
//  - a kill, a power cut, or a failure that cannot be put back leaves the intent record, and the
//    next start finishes the rename from it (finishCategoryRename), before anything reads the
//    catalogue.
//
// The item records go in runs: records on the same page or on neighbouring ones in one write,
// with the records between them as they stand, and one sync for all the runs; a category spread
// through a large file writes the pages that hold its records.
//
// The intent record names every record the rename writes (the items as a bitmap of record
// numbers), with its old and new field, the runs of item records it writes, and the lengths of
// both files. It is only acted on while the files still agree with it: same lengths, and each
// named field holding its old bytes, its new bytes, or a mix of the two (a write torn by a power
// cut), and with the old fields put back category.lst and the bytes of the runs must give the
// checksums it names. It ends in a check line of its own. One that is cut short, or does not agree
// with the files, is set aside (renamed, not deleted) and the user is told. The records are named
// by number, so it is written whole through the safe replace. Records of the forms before (the
// checksums of both whole files, or none, and the span from the first item to the last) are still
// finished, by the same runs.

#include <cstddef>
#include <filesystem>
#include <string>

#include "catalog/records.h"

namespace pv {

inline constexpr const char* kCategoryIntentFile = "category.jnl";

struct CategoryRename {
    bool categoryRenamed = false;
    std::size_t itemsRenamed = 0;
    // The category record renamed (from 0, kNoRecord for none) and its bytes before.
    std::size_t categoryRecord = kNoRecord;
    std::string oldCategoryRecord;
};
// Gives the first category record whose trimmed name equals the trimmed `oldName`, and the
// category field of every item so filed, the name `newName` as typed, overwriting the records in
// place under the intent record: after any failure or kill the catalogue reads as before the
// rename or, at the latest after the next start, as after it. `cats` and `items` are the bytes of
// category.lst and std_item.lst in `folder`, read in that order, and take the new fields too.
// After a failure they hold the old fields again.
[[nodiscard]] CategoryRename writeCategoryRename(const std::filesystem::path& folder,
                                                 std::string& cats, std::string& items,
                                                 const std::string& oldName,
                                                 const std::string& newName);

// Finishes a rename that an earlier run left unfinished; true when there was one to finish. Throws
// FileError (the intent record stays for the next try). An intent record that does not prove
// itself is set aside, its new name stored in `setAside` (else that is emptied).
bool finishCategoryRename(const std::filesystem::path& folder, std::string* setAside = nullptr);

}  // namespace pv
