#pragma once
// Files a save stopped half-way leaves in the data folder: the temporary file of a whole-file
// replace (".<name>.<number>.part"), the companions of a record-file rewrite (category.tmp,
// std_item.tmp) and the desktop layer's writability probe (".provendle-probe-<uuid>"). None of them
// holds anything the program would read: the file they were to replace is still whole.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

// Whether a file name is one the program makes for a moment and then renames or removes.
bool isLeftoverName(std::string_view name);

// Removes the leftovers from `folder` (ending in its separator) and gives their names. Only for a
// program that holds the folder's lock: another copy's leftovers may still be in use. A leftover
// that cannot be removed stays; it is harmless.
std::vector<std::string> removeLeftovers(const std::filesystem::path& folder);

}  // namespace pv
