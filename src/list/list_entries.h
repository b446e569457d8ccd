#pragma once
// Work on the entries of today's list that does not need the window.

#include <string>
#include <string_view>
#include <vector>

#include "platform/list_box.h"

namespace pv {

// The first entry whose trimmed text equals the trimmed `text`, exactly; -1 when none does.
int findTrimmed(const ListBox& list, std::string_view text);

// The text of an entry made from the catalogue: trimmed category label, separator, space, item.
std::string catalogueEntry(std::string_view category, std::string_view item);

// Adds the entries to a sorted list as one addItem after another would, each followed by its
// check mark, but in O(n log n): a list file of thousands of lines loads at once.
void addEntries(ListBox& list, const std::vector<ListBox::Entry>& entries);
void addEntries(ListBox& list, std::span<const ListBox::EntryView> entries);

}  // namespace pv
