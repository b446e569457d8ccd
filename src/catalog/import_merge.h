#pragma once
// Import into a catalogue that has items, merged as the import file is read.
//
// The outcome is the one of writing category.new and std_item.new and merging them
// (upgrade_merge.h), byte for byte, without the .new files: each item record of the import that
// has no identical record among the old ones is appended to std_item.lst as it is read, repeats as
// often as they come, so that what is held is the catalogue and a piece of the import, whatever
// its size. The categories wait in a file of their own until the end, as they are merged only when
// the import has items; without any, they become category.new, as the merge leaves it.
//
// Before the first byte is appended, the append journal is written (writeAppendJournal): a stop
// is undone by cutting both files back, and a failure undoes it at once.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pv {

struct ImportMerged {
    std::uintmax_t categoryLines = 0;
    std::uintmax_t itemLines = 0;
    std::uintmax_t categoriesAdded = 0;
    std::uintmax_t itemsAdded = 0;
};

// Whether the import can be merged as it is read into these files: std_item.lst has items, so
// that the merge appends, and both files end in a whole record, so that cutting them back gives
// them as they were.
bool mergesAsRead(std::string_view categoryBytes, std::string_view itemBytes);

// The import file at `importPath` merged into the catalogue of `folder`, whose files hold
// `categoryBytes` and `itemBytes` (mergesAsRead of them true). A failure is a FileError; the
// catalogue is then as before.
ImportMerged mergeImportAsRead(const std::filesystem::path& folder,
                               const std::filesystem::path& importPath,
                               std::string_view categoryBytes, std::string_view itemBytes);

}  // namespace pv
