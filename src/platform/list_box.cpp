#include "platform/list_box.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

namespace pv {

void ListBox::setChecked(int i, bool on) {
    auto& e = entries_.at(static_cast<std::size_t>(i));
    if (e.checked == on)
        return;
    e.checked = on;
    notify(Change::Entry, i);
}

void ListBox::setListIndex(int i) {
    setIndex(listIndex_, i, ListCount());
}

std::string ListBox::Text() const {
    return listIndex_ < 0 ? std::string() : List(listIndex_);
}

int ListBox::sortedPosition(const std::string& text) const {
    auto it = std::upper_bound(
        entries_.begin(), entries_.end(), text,
        [](const std::string& t, const Entry& e) { return listOrder(t, e.text) < 0; });
    return static_cast<int>(it - entries_.begin());
}

int ListBox::AddItem(std::string text) {
    const int at = sorted_ ? sortedPosition(text) : ListCount();
    return AddItem(std::move(text), at);
}

int ListBox::AddItem(std::string text, int index) {
    if (index < 0)
        throw std::out_of_range("ListBox::AddItem: negative index");
    index = std::min(index, ListCount());
    entries_.insert(entries_.begin() + index, Entry{std::move(text), false});
    newIndex_ = index;
    // The current entry keeps pointing at the same entry, as a list box does.
    if (listIndex_ >= index)
        ++listIndex_;
    notify(Change::Inserted, index);
    return index;
}

void ListBox::AddItems(std::vector<std::string> texts) {
    if (texts.empty())
        return;
    if (!sorted_ || entries_.empty()) {
        const auto first = entries_.size();
        for (auto& t : texts) entries_.push_back(Entry{std::move(t), false});
        if (sorted_) {
            std::stable_sort(
                entries_.begin() + static_cast<long>(first), entries_.end(),
                [](const Entry& a, const Entry& b) { return listOrder(a.text, b.text) < 0; });
        }
    } else {
        std::vector<Entry> added;
        added.reserve(texts.size());
        for (auto& t : texts) added.push_back(Entry{std::move(t), false});
        std::stable_sort(added.begin(), added.end(), [](const Entry& a, const Entry& b) {
            return listOrder(a.text, b.text) < 0;
        });
        // The current entry keeps pointing at the same entry, moved down by the added entries
        // that sort before it.
        if (listIndex_ >= 0) {
            const std::string& current = entries_[static_cast<std::size_t>(listIndex_)].text;
            listIndex_ +=
                static_cast<int>(std::lower_bound(added.begin(), added.end(), current,
                                                  [](const Entry& e, const std::string& t) {
                                                      return listOrder(e.text, t) < 0;
                                                  }) -
                                 added.begin());
        }
        std::vector<Entry> merged;
        merged.reserve(entries_.size() + added.size());
        // Existing entries go first among equals, as with one AddItem after another.
        std::merge(std::make_move_iterator(entries_.begin()),
                   std::make_move_iterator(entries_.end()), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()), std::back_inserter(merged),
                   [](const Entry& a, const Entry& b) { return listOrder(a.text, b.text) < 0; });
        entries_ = std::move(merged);
    }
    newIndex_ = -1;
    notify(Change::Reset);
}

void ListBox::RemoveItem(int i) {
    if (i < 0 || i >= ListCount())
        throw std::out_of_range("ListBox::RemoveItem: no such entry");
    entries_.erase(entries_.begin() + i);
    if (listIndex_ == i) {
        listIndex_ = -1;
    } else if (listIndex_ > i) {
        --listIndex_;
    }
    notify(Change::Removed, i);
}

void ListBox::Clear() {
    entries_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    notify(Change::Reset);
}

}  // namespace pv
