#include "platform/list_box.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/text.h"

namespace pv {

namespace {

bool keyLess(const std::string& a, const std::string& b) {
    return compareListKeys(a, b) < 0;
}

// The first 16 bytes of a key as two numbers, padded with zero bytes: where two such prefixes
// differ they are in the keys' order, so a sort compares numbers and only looks at the keys
// themselves on a tie.
struct SortSlot {
    std::uint64_t hi;
    std::uint64_t lo;
    std::size_t index;
};

std::uint64_t packed(const std::string& key, std::size_t from) {
    std::uint64_t v = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        v = v << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return v;
}

}  // namespace

void ListBox::setChecked(int i, bool on) {
    auto& e = entries_.at(static_cast<std::size_t>(i));
    if (e.checked == on)
        return;
    e.checked = on;
    ++revision_;
    notify(Change::Entry, i);
}

void ListBox::setListIndex(int i) {
    setIndex(listIndex_, i, ListCount());
}

std::string ListBox::Text() const {
    return listIndex_ < 0 ? std::string() : List(listIndex_);
}

int ListBox::sortedPosition(std::string_view text) const {
    if (!sorted_) {
        // An unsorted list has no keys; its order is asked for seldom.
        auto it = std::upper_bound(
            entries_.begin(), entries_.end(), text,
            [](std::string_view t, const Entry& e) { return listOrder(t, e.text) < 0; });
        return static_cast<int>(it - entries_.begin());
    }
    const std::string key = listKey(text);
    return static_cast<int>(std::upper_bound(keys_.begin(), keys_.end(), key, keyLess) -
                            keys_.begin());
}

int ListBox::equalCount(std::string_view text) const {
    const std::string key = listKey(text);
    const auto [b, e] = std::equal_range(keys_.begin(), keys_.end(), key, keyLess);
    return static_cast<int>(e - b);
}

int ListBox::findSorted(std::string_view text) const {
    const std::string key = listKey(text);
    const auto [b, e] = std::equal_range(keys_.begin(), keys_.end(), key, keyLess);
    for (auto it = b; it != e; ++it) {
        const auto i = static_cast<std::size_t>(it - keys_.begin());
        if (entries_[i].text == text)
            return static_cast<int>(i);
    }
    return -1;
}

int ListBox::AddItem(std::string text) {
    const int at = sorted_ ? sortedPosition(text) : ListCount();
    return AddItem(std::move(text), at);
}

int ListBox::AddItem(std::string text, int index) {
    if (index < 0)
        throw std::out_of_range("ListBox::AddItem: negative index");
    index = std::min(index, ListCount());
    if (sorted_)
        keys_.insert(keys_.begin() + index, listKey(text));
    entries_.insert(entries_.begin() + index, Entry{std::move(text), false});
    newIndex_ = index;
    // The current entry keeps pointing at the same entry, as a list box does.
    if (listIndex_ >= index)
        ++listIndex_;
    ++revision_;
    notify(Change::Inserted, index);
    return index;
}

void ListBox::sortFrom(std::size_t first) {
    const std::size_t n = entries_.size() - first;
    std::vector<SortSlot> order;
    order.reserve(n);
    for (std::size_t i = first; i < entries_.size(); ++i)
        order.push_back({packed(keys_[i], 0), packed(keys_[i], 8), i});
    std::stable_sort(order.begin(), order.end(), [&](const SortSlot& a, const SortSlot& b) {
        if (a.hi != b.hi)
            return a.hi < b.hi;
        if (a.lo != b.lo)
            return a.lo < b.lo;
        return keyLess(keys_[a.index], keys_[b.index]);
    });
    std::vector<Entry> entries;
    std::vector<std::string> keys;
    entries.reserve(n);
    keys.reserve(n);
    for (const SortSlot& slot : order) {
        const std::size_t i = slot.index;
        entries.push_back(std::move(entries_[i]));
        keys.push_back(std::move(keys_[i]));
    }
    std::move(entries.begin(), entries.end(), entries_.begin() + static_cast<long>(first));
    std::move(keys.begin(), keys.end(), keys_.begin() + static_cast<long>(first));
}

void ListBox::AddItems(std::vector<std::string> texts) {
    std::vector<Entry> entries;
    entries.reserve(texts.size());
    for (auto& t : texts) entries.push_back(Entry{std::move(t), false});
    AddItems(std::move(entries));
}

void ListBox::AddItems(std::vector<Entry> added) {
    if (added.empty())
        return;
    const std::size_t first = entries_.size();
    entries_.reserve(first + added.size());
    for (auto& e : added) entries_.push_back(std::move(e));
    if (sorted_) {
        keys_.reserve(entries_.size());
        for (std::size_t i = first; i < entries_.size(); ++i)
            keys_.push_back(listKey(entries_[i].text));
        sortFrom(first);
        if (first > 0) {
            // The current entry keeps pointing at the same entry, moved down by the added
            // entries that sort before it.
            if (listIndex_ >= 0) {
                const auto& current = keys_[static_cast<std::size_t>(listIndex_)];
                listIndex_ +=
                    static_cast<int>(std::lower_bound(keys_.begin() + static_cast<long>(first),
                                                      keys_.end(), current, keyLess) -
                                     (keys_.begin() + static_cast<long>(first)));
            }
            // Existing entries go first among equals, as with one AddItem after another: a
            // stable merge of the two sorted runs, entries and keys moved together.
            std::vector<std::size_t> order(entries_.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::inplace_merge(
                order.begin(), order.begin() + static_cast<long>(first), order.end(),
                [&](std::size_t a, std::size_t b) { return keyLess(keys_[a], keys_[b]); });
            std::vector<Entry> entries;
            std::vector<std::string> keys;
            entries.reserve(order.size());
            keys.reserve(order.size());
            for (std::size_t i : order) {
                entries.push_back(std::move(entries_[i]));
                keys.push_back(std::move(keys_[i]));
            }
            entries_ = std::move(entries);
            keys_ = std::move(keys);
        }
    }
    newIndex_ = -1;
    ++revision_;
    notify(Change::Reset);
}

void ListBox::RemoveItem(int i) {
    if (i < 0 || i >= ListCount())
        throw std::out_of_range("ListBox::RemoveItem: no such entry");
    entries_.erase(entries_.begin() + i);
    if (sorted_)
        keys_.erase(keys_.begin() + i);
    if (listIndex_ == i) {
        listIndex_ = -1;
    } else if (listIndex_ > i) {
        --listIndex_;
    }
    ++revision_;
    notify(Change::Removed, i);
}

void ListBox::Clear() {
    entries_.clear();
    keys_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    ++revision_;
    notify(Change::Reset);
}

}  // namespace pv
