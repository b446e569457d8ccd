#pragma once
// Reading the catalogue files' records for the lists, without the window.

#include <string_view>
#include <vector>

namespace pv {

// The name fields of the records in `categoryFileBytes` (the bytes of category.lst), in record
// order, blanks included, as views into those bytes.
std::vector<std::string_view> categoryNameViews(std::string_view categoryFileBytes);

// The item fields of the records in `itemFileBytes` (the bytes of std_item.lst) whose category
// field equals `category` exactly: all 30 characters, case and blanks included. Views into
// `itemFileBytes`, for filling a list without a string per item.
std::vector<std::string_view> itemViewsOfCategory(std::string_view itemFileBytes,
                                                  std::string_view category);

}  // namespace pv
