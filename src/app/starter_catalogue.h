#pragma once
// The starter catalogue: everyday categories with their common items, for a data folder that has
// never held a catalogue, so that a new user finds something to build a list from.

#include <filesystem>
#include <string>
#include <string_view>

namespace pv {

// Whether `folder` has no catalogue yet: neither category.lst nor
// std_item.lst, no std_item.new waiting to be merged and no merge left unfinished. A folder
// whose catalogue the user has emptied still has its files, so it never qualifies again.
bool hasNoCatalogue(const std::filesystem::path& folder);

// Writes `text` (in the import file's format: "[!]Category" lines, each followed by its items,
// Windows-1252) as category.new, then std_item.new, when the folder has no catalogue yet; the
// start-up merge then takes them over as a first installation. std_item.new comes last because
// it decides the merge: stopped before it, the folder still counts as having no catalogue and
// the next start writes both again. True when the files were written; a FileError when that
// failed.
bool plantStarterCatalogue(const std::filesystem::path& folder, std::string_view text);

}  // namespace pv
