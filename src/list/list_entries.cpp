#include "list/list_entries.h"

#include <algorithm>
#include <numeric>

#include "platform/text.h"

namespace pv {

int findTrimmed(const ListBox& list, std::string_view text) {
    const std::string_view want = trimmedView(text);
    for (int i = 0; i < list.ListCount(); ++i) {
        if (trimmedView(list.List(i)) == want)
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

void addEntries(ListBox& list, std::vector<ListBox::Entry> entries) {
    if (entries.empty())
        return;
    // Where each entry ends up: one AddItem after another puts an entry after every equal one
    // already there, so among equals the old entries come first, then the new ones in the order
    // given. Entries equal under the sort order may still differ in case, and the check mark must
    // land on the very entry that carried it, so the positions are worked out before the insert.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return listOrder(entries[a].text, entries[b].text) < 0;
    });
    std::vector<int> checkedAt;
    if (list.sorted()) {
        for (std::size_t k = 0; k < order.size(); ++k) {
            const auto& e = entries[order[k]];
            if (e.checked)
                checkedAt.push_back(static_cast<int>(k) + list.sortedPosition(e.text));
        }
    } else {
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (entries[k].checked)
                checkedAt.push_back(list.ListCount() + static_cast<int>(k));
        }
    }
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (auto& e : entries) texts.push_back(std::move(e.text));
    list.AddItems(std::move(texts));
    for (int i : checkedAt) list.setChecked(i, true);
}

}  // namespace pv
