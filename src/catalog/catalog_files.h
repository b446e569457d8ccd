#pragma once
// Reading the catalogue files' records for the lists, without the window.

#include <cstddef>
#include <span>
#include <string>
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

// The same item fields gathered as the bytes of std_item.lst come in, for a file read in steps
// (ReadSteps, platform/files.h): each step's records are scanned while the processor's cache still
// holds them, and the item fields found are copied together, so that filling the list reads a few
// megabytes in a row rather than the records' places spread through a file larger than the cache.
// One gatherer serves click after click: its room is kept.
class ItemGather {
  public:
    // Starts again for `category` (all 30 characters; a field of another length matches nothing).
    void start(std::string_view category);
    // Scans the whole records of `fileBytes` past those seen since the start: `fileBytes` is the
    // file read so far, the bytes seen before unchanged.
    void see(std::string_view fileBytes);
    // The item fields found, in file order; views into the gatherer, valid until it starts again
    // or sees more.
    std::span<const std::string_view> items();

  private:
    std::string category_;
    bool matchable_ = false;
    std::size_t seen_ = 0;
    std::string found_;
    std::vector<std::string_view> views_;
};

}  // namespace pv
