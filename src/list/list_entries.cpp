#include "list/list_entries.h"

#include <unordered_set>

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
    std::string entry = trim(category);
    entry += kSeparator;
    entry += ' ';
    entry += item;
    return entry;
}

NewIngredients newIngredients(const std::vector<ListBox::Entry>& entries,
                              const std::vector<std::string>& lines) {
    NewIngredients out;
    // Views into `entries` and `lines`, which outlive the set.
    std::unordered_set<std::string_view> present;
    present.reserve(entries.size() + lines.size());
    for (const auto& e : entries) present.insert(trimmedView(e.text));
    bool listEmpty = entries.empty();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view t = trimmedView(lines[i]);
        const bool duplicate = listEmpty ? t.empty() : present.count(t) > 0;
        if (duplicate)
            continue;
        out.lines.push_back(lines[i]);
        present.insert(t);
        listEmpty = false;
        out.lastLineAdded = i + 1 == lines.size();
    }
    return out;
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
