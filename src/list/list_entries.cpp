#include "list/list_entries.h"

#include "platform/text.h"

namespace pv {

int findTrimmed(const ListBox& list, std::string_view text) {
    const std::string_view want = trimmedView(text);
    for (int i = 0; i < list.count(); ++i) {
        if (trimmedView(list.textAt(i)) == want)
            return i;
    }
    return -1;
}

std::string catalogueEntry(std::string_view category, std::string_view item) {
    std::string entry = Trim(category);
    entry += kSeparator;
    entry += ' ';
    entry += item;
    return entry;
}

// Each check mark travels with its entry, so it lands on the very entry that carried it even
// among entries that sort equal but differ in case.
void addEntries(ListBox& list, const std::vector<ListBox::Entry>& entries) {
    list.addItems(entries);
}

void addEntries(ListBox& list, std::span<const ListBox::EntryView> entries) {
    list.addItemViews(entries);
}

}  // namespace pv
