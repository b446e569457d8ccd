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

// The ingredient lines to add to a list holding `entries`, in file order: a line goes on unless
// an entry, or a line added before it, has the same trimmed text (exact case). On an empty list a
// blank line counts as present, as the list's duplicate test has it. `lastLineAdded` tells
// whether the file's last line was among them.
struct NewIngredients {
    std::vector<std::string> lines;
    bool lastLineAdded = false;
};
NewIngredients newIngredients(const std::vector<ListBox::Entry>& entries,
                              const std::vector<std::string>& lines);

// Adds the entries to a sorted list as one addItem after another would, each followed by its
// check mark, but in O(n log n): a list file of thousands of lines loads at once.
void addEntries(ListBox& list, const std::vector<ListBox::Entry>& entries);
void addEntries(ListBox& list, std::span<const ListBox::EntryView> entries);

}  // namespace pv
