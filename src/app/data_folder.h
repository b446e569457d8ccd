#pragma once
// Where the program keeps its data files.

#include <string>

namespace pv {

// The program's data folder from the folder it lives in: trimmed, ending in one separator.
std::string dataFolderOf(const std::string& programFolder);

}  // namespace pv
