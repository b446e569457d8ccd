#include "platform/list_box.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/text.h"

namespace pv {

namespace {

// Bytes `from` .. `from`+7 of the sort key of `text`, big-endian, padded with zero bytes: where
// two such prefixes differ they are in listOrder, so only ties look at the texts themselves.
std::uint64_t packedKey(std::string_view text, std::size_t from) {
    std::uint64_t v = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        v = v << 8 | (i < text.size() ? static_cast<unsigned char>(upperCase1252(text[i])) : 0u);
    return v;
}

// Below this many spare bytes the text buffer is never compacted.
constexpr std::size_t kCompactFloor = 4096;

// Below this many entries a comparison sort is as quick as the radix passes.
constexpr std::size_t kRadixFloor = 512;
// Runs of entries with equal packed keys longer than this are ordered by whole keys made once.
constexpr long kKeyedRun = 16;

// Stable sort of [first, last) by (hi, lo): one least-significant-byte-first counting pass per key
// byte that is not the same in every entry, lo's bytes before hi's, through `scratch` (room for
// last - first entries).
template <typename Slot>
void radixSortByKey(Slot* first, Slot* last, Slot* scratch) {
    const std::size_t n = static_cast<std::size_t>(last - first);
    // counts[b][v]: how many entries have value v in key byte b (0..7 of lo, 8..15 of hi).
    std::vector<std::array<std::uint32_t, 256>> counts(16);
    for (auto& c : counts) c.fill(0);
    const auto byteOf = [](const Slot& s, int b) {
        return static_cast<unsigned>(((b < 8 ? s.lo : s.hi) >> (8 * (b % 8))) & 0xffu);
    };
    for (const Slot* p = first; p != last; ++p)
        for (int b = 0; b < 16; ++b) ++counts[static_cast<std::size_t>(b)][byteOf(*p, b)];
    Slot* from = first;
    Slot* to = scratch;
    for (int b = 0; b < 16; ++b) {
        auto& c = counts[static_cast<std::size_t>(b)];
        if (c[byteOf(*from, b)] == n)
            continue;  // every entry has the same byte here
        std::uint32_t at = 0;
        for (auto& v : c) {
            const std::uint32_t k = v;
            v = at;
            at += k;
        }
        for (const Slot* p = from; p != from + n; ++p) to[c[byteOf(*p, b)]++] = *p;
        std::swap(from, to);
    }
    if (from != first)
        std::copy(from, from + n, first);
}

}  // namespace

ListBox::Slot ListBox::slotFor(std::string_view text, bool checked, bool bought) {
    if (text_.size() + text.size() > UINT32_MAX)
        throw std::length_error("ListBox: too much text");
    Slot s{packedKey(text, 0),
           packedKey(text, 8),
           static_cast<std::uint32_t>(text_.size()),
           static_cast<std::uint32_t>(text.size()),
           checked,
           bought,
           sorted_ && rank_ ? rank_(text) : 0};
    text_.append(text);
    return s;
}

bool ListBox::before(const Slot& a, const Slot& b) const {
    if (a.group != b.group)
        return a.group < b.group;
    if (a.hi != b.hi)
        return a.hi < b.hi;
    if (a.lo != b.lo)
        return a.lo < b.lo;
    return listOrder(textOf(a), textOf(b)) < 0;
}

void ListBox::compactIfSparse() {
    if (unused_ < kCompactFloor || unused_ < text_.size() / 2)
        return;
    std::string packed;
    packed.reserve(text_.size() - unused_);
    for (Slot& s : slots_) {
        const auto at = static_cast<std::uint32_t>(packed.size());
        packed.append(textOf(s));
        s.at = at;
    }
    text_.swap(packed);
    unused_ = 0;
}

void ListBox::setChecked(int i, bool on) {
    auto& s = slots_.at(static_cast<std::size_t>(i));
    if (s.checked == on)
        return;
    s.checked = on;
    entriesChanged();
    notify(Change::Entry, i);
}

void ListBox::setBought(int i, bool on) {
    auto& s = slots_.at(static_cast<std::size_t>(i));
    if (s.bought == on)
        return;
    s.bought = on;
    entriesChanged();
    notify(Change::Entry, i);
}

void ListBox::noteChanged(int i) {
    entriesChanged();
    notify(Change::Entry, i);
}

std::vector<ListBox::Entry> ListBox::entries() const {
    std::vector<Entry> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_) out.push_back(Entry{std::string(textOf(s)), s.checked, s.bought});
    return out;
}

void ListBox::setCurrentIndex(int i) {
    setIndex(listIndex_, i, count());
}

std::string ListBox::text() const {
    return listIndex_ < 0 ? std::string() : std::string(textAt(listIndex_));
}

int ListBox::sortedPosition(std::string_view text) const {
    if (!sorted_) {
        // An unsorted list is in no order of its own; its order is asked for seldom.
        int lo = 0;
        int hi = count();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (listOrder(text, textAt(mid)) < 0) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return lo;
    }
    const Slot probe{packedKey(text, 0),     packedKey(text, 8), 0, 0, false, false,
                     rank_ ? rank_(text) : 0};
    const auto it =
        std::upper_bound(slots_.begin(), slots_.end(), probe, [&](const Slot& p, const Slot& s) {
            if (p.group != s.group)
                return p.group < s.group;
            if (p.hi != s.hi)
                return p.hi < s.hi;
            if (p.lo != s.lo)
                return p.lo < s.lo;
            return listOrder(text, textOf(s)) < 0;
        });
    return static_cast<int>(it - slots_.begin());
}

int ListBox::equalCount(std::string_view text) const {
    const int end = sortedPosition(text);
    int first = end;
    while (first > 0 && listOrder(textAt(first - 1), text) == 0) --first;
    return end - first;
}

int ListBox::findSorted(std::string_view text) const {
    const int end = sortedPosition(text);
    int found = -1;
    for (int i = end - 1; i >= 0 && listOrder(textAt(i), text) == 0; --i) {
        if (textAt(i) == text)
            found = i;
    }
    return found;
}

int ListBox::addItem(std::string_view text) {
    const int at = sorted_ ? sortedPosition(text) : count();
    return addItem(text, at);
}

int ListBox::addItem(std::string_view text, int index) {
    if (index < 0)
        throw std::out_of_range("ListBox::addItem: negative index");
    // A text taken from this list itself would move when the buffer is compacted or grows.
    const std::less<const char*> below;
    if (!text.empty() && !below(text.data(), text_.data()) &&
        below(text.data(), text_.data() + text_.size()))
        return addItem(std::string(text), index);
    index = std::min(index, count());
    compactIfSparse();
    slots_.insert(slots_.begin() + index, slotFor(text, false));
    newIndex_ = index;
    // The current entry keeps pointing at the same entry, as a list box does.
    if (listIndex_ >= index)
        ++listIndex_;
    entriesChanged();
    notify(Change::Inserted, index);
    return index;
}

// Entries whose first sixteen key bytes tie, as entries that share a long head do (a category's
// name on today's list): each one's whole key is made once and the run is ordered by the keys.
void ListBox::sortRunByKeys(std::vector<Slot>::iterator first, std::vector<Slot>::iterator last) {
    struct Keyed {
        std::string key;
        Slot slot;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(last - first));
    for (auto it = first; it != last; ++it) keyed.push_back({listKey(textOf(*it)), *it});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return compareListKeys(a.key, b.key) < 0;
    });
    for (auto& k : keyed) *first++ = k.slot;
}

// Sorts [first, last) into the list's order: the order stable_sort with before() gives.
void ListBox::sortSlots(std::vector<Slot>::iterator first, std::vector<Slot>::iterator last) {
    const auto less = [this](const Slot& a, const Slot& b) { return before(a, b); };
    const auto n = static_cast<std::size_t>(last - first);
    if (n < kRadixFloor) {
        std::stable_sort(first, last, less);
        return;
    }
    // By the packed keys first, then each run of equal keys by the texts themselves: the text
    // order in a fraction of the comparisons.
    std::vector<Slot> scratch(n);
    radixSortByKey(&*first, &*first + n, scratch.data());
    for (auto run = first; run != last;) {
        auto end = run + 1;
        while (end != last && end->hi == run->hi && end->lo == run->lo) ++end;
        if (end - run > kKeyedRun) {
            sortRunByKeys(run, end);
        } else if (end - run > 1) {
            std::stable_sort(run, end, less);
        }
        run = end;
    }
    if (!rank_)
        return;
    // Then the groups, most significant and so last: one counting pass, which keeps the text
    // order within each group.
    std::uint32_t top = 0;
    for (auto it = first; it != last; ++it) top = std::max(top, it->group);
    if (top >= 4 * n) {
        std::stable_sort(first, last,
                         [](const Slot& a, const Slot& b) { return a.group < b.group; });
        return;
    }
    std::vector<std::uint32_t> at(static_cast<std::size_t>(top) + 2, 0);
    for (auto it = first; it != last; ++it) ++at[it->group + 1u];
    for (std::size_t g = 1; g < at.size(); ++g) at[g] += at[g - 1];
    scratch.resize(n);
    for (auto it = first; it != last; ++it) scratch[at[it->group]++] = *it;
    std::copy(scratch.begin(), scratch.end(), first);
}

// Orders [first, last), a row of ascending runs, by merging neighbouring runs until one is
// left: a list that was in another group order is a few runs of its own order already.
void ListBox::mergeRuns(std::vector<Slot>::iterator first, std::vector<Slot>::iterator last) {
    const auto less = [this](const Slot& a, const Slot& b) { return before(a, b); };
    std::vector<std::vector<Slot>::iterator> bounds{first};
    for (auto it = first; it != last && it + 1 != last; ++it) {
        if (less(*(it + 1), *it))
            bounds.push_back(it + 1);
    }
    bounds.push_back(last);
    while (bounds.size() > 2) {
        std::vector<std::vector<Slot>::iterator> merged{bounds.front()};
        for (std::size_t k = 0; k + 2 < bounds.size(); k += 2) {
            std::inplace_merge(bounds[k], bounds[k + 1], bounds[k + 2], less);
            merged.push_back(bounds[k + 2]);
        }
        if (bounds.size() % 2 == 0)
            merged.push_back(bounds.back());
        bounds.swap(merged);
    }
}

void ListBox::setRank(Rank rank) {
    rank_ = std::move(rank);
    if (!sorted_)
        return;
    const std::uint32_t current =
        listIndex_ >= 0 ? slots_[static_cast<std::size_t>(listIndex_)].at : UINT32_MAX;
    // Each entry's group once; then one counting pass puts the groups in order, keeping the
    // order the entries had within each, and each group is merged from the runs it holds.
    std::uint32_t top = 0;
    for (Slot& s : slots_) {
        s.group = rank_ ? rank_(textOf(s)) : 0;
        top = std::max(top, s.group);
    }
    const std::size_t n = slots_.size();
    if (top < 4 * n + 16) {
        std::vector<std::uint32_t> at(static_cast<std::size_t>(top) + 2, 0);
        for (const Slot& s : slots_) ++at[s.group + 1u];
        for (std::size_t g = 1; g < at.size(); ++g) at[g] += at[g - 1];
        std::vector<Slot> scratch(n);
        for (const Slot& s : slots_) scratch[at[s.group]++] = s;
        slots_.swap(scratch);
    } else {
        std::stable_sort(slots_.begin(), slots_.end(),
                         [](const Slot& a, const Slot& b) { return a.group < b.group; });
    }
    for (auto run = slots_.begin(); run != slots_.end();) {
        auto end = run + 1;
        while (end != slots_.end() && end->group == run->group) ++end;
        mergeRuns(run, end);
        run = end;
    }
    if (listIndex_ >= 0) {
        const auto it = std::find_if(slots_.begin(), slots_.end(),
                                     [current](const Slot& s) { return s.at == current; });
        listIndex_ = static_cast<int>(it - slots_.begin());
    }
    newIndex_ = -1;
    entriesChanged();
    notify(Change::Reset);
}

template <typename Each>
void ListBox::addAll(std::size_t n, std::size_t bytes, Each each) {
    if (n == 0)
        return;
    compactIfSparse();
    const std::size_t first = slots_.size();
    slots_.reserve(first + n);
    text_.reserve(text_.size() + bytes);
    for (std::size_t i = 0; i < n; ++i) {
        const EntryView e = each(i);
        slots_.push_back(slotFor(e.text, e.checked, e.bought));
    }
    if (sorted_) {
        const auto less = [this](const Slot& a, const Slot& b) { return before(a, b); };
        const auto mid = slots_.begin() + static_cast<long>(first);
        sortSlots(mid, slots_.end());
        if (first > 0) {
            // The current entry keeps pointing at the same entry, moved down by the added
            // entries that sort before it.
            if (listIndex_ >= 0) {
                const Slot current = slots_[static_cast<std::size_t>(listIndex_)];
                listIndex_ +=
                    static_cast<int>(std::lower_bound(mid, slots_.end(), current, less) - mid);
            }
            // Existing entries go first among equals, as with one addItem after another.
            std::inplace_merge(slots_.begin(), mid, slots_.end(), less);
        }
    }
    newIndex_ = -1;
    entriesChanged();
    notify(Change::Reset);
}

void ListBox::addItems(const std::vector<std::string>& texts) {
    std::size_t bytes = 0;
    for (const auto& t : texts) bytes += t.size();
    addAll(texts.size(), bytes, [&](std::size_t i) { return EntryView{texts[i], false}; });
}

void ListBox::addItemViews(std::span<const std::string_view> texts) {
    std::size_t bytes = 0;
    for (const auto t : texts) bytes += t.size();
    addAll(texts.size(), bytes, [&](std::size_t i) { return EntryView{texts[i], false}; });
}

void ListBox::addItems(const std::vector<Entry>& added) {
    std::size_t bytes = 0;
    for (const auto& e : added) bytes += e.text.size();
    addAll(added.size(), bytes, [&](std::size_t i) {
        return EntryView{added[i].text, added[i].checked, added[i].bought};
    });
}

void ListBox::addItemViews(std::span<const EntryView> added) {
    std::size_t bytes = 0;
    for (const auto& e : added) bytes += e.text.size();
    addAll(added.size(), bytes, [&](std::size_t i) { return added[i]; });
}

void ListBox::removeItem(int i) {
    if (i < 0 || i >= count())
        throw std::out_of_range("ListBox::removeItem: no such entry");
    unused_ += slots_[static_cast<std::size_t>(i)].size;
    slots_.erase(slots_.begin() + i);
    if (listIndex_ == i) {
        listIndex_ = -1;
    } else if (listIndex_ > i) {
        --listIndex_;
    }
    entriesChanged();
    notify(Change::Removed, i);
}

void ListBox::clear() {
    slots_.clear();
    text_.clear();
    unused_ = 0;
    listIndex_ = -1;
    newIndex_ = -1;
    entriesChanged();
    notify(Change::Reset);
}

}  // namespace pv
