#pragma once
// Reading the catalogue files without the window.

#include <string>
#include <string_view>
#include <vector>

namespace pv {

// The name fields of the records in `categoryFileBytes` (the bytes of category.lst), in record
// order, blanks included.
std::vector<std::string> categoryNames(const std::string& categoryFileBytes);

// The item fields of the records in `itemFileBytes` (the bytes of std_item.lst) whose category
// field equals `category` exactly: all 30 characters, case and blanks included.
std::vector<std::string> itemsOfCategory(const std::string& itemFileBytes,
                                         const std::string& category);
// The same as views into `itemFileBytes`, for filling a list without a string per item.
std::vector<std::string_view> itemViewsOfCategory(std::string_view itemFileBytes,
                                                  std::string_view category);
std::vector<std::string_view> categoryNameViews(std::string_view categoryFileBytes);

}  // namespace pv
