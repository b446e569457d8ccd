#pragma once
// Reading the catalogue files without the window.

#include <string>
#include <vector>

namespace pv {

// The item fields of the records in `itemFileBytes` (the bytes of std_item.lst) whose category
// field equals `category` exactly: all 30 characters, case and blanks included.
std::vector<std::string> itemsOfCategory(const std::string& itemFileBytes,
                                         const std::string& category);

// The program's data folder from the folder it lives in: trimmed, ending in one separator.
std::string dataFolderOf(const std::string& programFolder);

}  // namespace pv
