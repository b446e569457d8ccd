#pragma once
// The starter catalogue: everyday categories with their common items, for a data folder that has
// never held a catalogue, so that a new user finds something to build a list from.
//
// It is planted as category.new and std_item.new, which the start-up merge then takes over as a
// first installation. The start that plants it first writes starter.jnl, its intent record, and
// the start that finds the starter taken drops it: a planting that fails or is stopped, and the
// start that goes on to make the empty catalogue files, leave the record, so that the next start
// plants again. The record is empty and names no file: its presence is all it says.

#include <filesystem>
#include <string>
#include <string_view>

namespace pv {

inline constexpr const char* kStarterIntentFile = "starter.jnl";

// Whether `folder` is to get the starter catalogue: it has no catalogue yet (neither
// category.lst nor std_item.lst, no std_item.new waiting to be merged and no merge left
// unfinished), or an earlier planting did not finish and the catalogue is still empty. A folder
// whose catalogue the user has emptied still has its files, so it never qualifies again.
bool hasNoCatalogue(const std::filesystem::path& folder);

// Writes `text` (in the import file's format: "[!]Category" lines, each followed by its items,
// Windows-1252) as category.new, then std_item.new, when the folder is to get it, under the
// intent record. std_item.new comes last because it decides the merge: there are both files or,
// to the merge, neither. True when the files were written; a FileError when that failed (the
// intent record stays for the next start).
bool plantStarterCatalogue(const std::filesystem::path& folder, std::string_view text);

// After the start-up merge: drops the intent record once the catalogue is no longer empty (the
// starter taken over, or the user's own records there). Throws FileError.
void settleStarterCatalogue(const std::filesystem::path& folder);

}  // namespace pv
