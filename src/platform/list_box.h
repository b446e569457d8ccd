#pragma once
// A list box: entries of text with a check mark each, optionally kept sorted, with one current
// entry (currentIndex, -1 for none).

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/events.h"

namespace pv {

class ListBox : public Control, public ListEvents {
  public:
    struct Entry {
        std::string text;
        bool checked = false;
        // Bought in the shop: today's list strikes it through. Not part of a list file.
        bool bought = false;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    // An entry whose text lives elsewhere, for filling the list without a string per entry.
    struct EntryView {
        std::string_view text;
        bool checked = false;
        bool bought = false;
    };

    // A group number for an entry's text: a sorted list with a rank keeps lower groups first
    // and its usual order within each group. The number must follow from the text's letters
    // alone, regardless of case, so that entries that sort equal stay in one group.
    using Rank = std::function<std::uint32_t(std::string_view text)>;

    ListBox(std::string name, bool sorted, bool checkBoxes = false)
        : Control(std::move(name)), sorted_(sorted), checkBoxes_(checkBoxes) {}

    bool sorted() const { return sorted_; }
    bool hasCheckBoxes() const { return checkBoxes_; }

    int count() const { return static_cast<int>(slots_.size()); }
    // The text of entry i, valid until the list next changes.
    std::string_view textAt(int i) const { return textOf(slots_.at(static_cast<std::size_t>(i))); }
    // The check mark of entry i (the list box's "Selected" of a check-box list).
    bool checked(int i) const { return slots_.at(static_cast<std::size_t>(i)).checked; }
    void setChecked(int i, bool on);
    // The bought mark of entry i; setting it tells the observer as a change of the entry.
    bool bought(int i) const { return slots_.at(static_cast<std::size_t>(i)).bought; }
    void setBought(int i, bool on);
    // Entry i (every entry for -1) shows something kept beside the list box that changed, such
    // as its amount: tells the observer as a change of the entry, and counts as a change of the
    // entries.
    void noteChanged(int i);
    // Entry i with its marks.
    Entry entryAt(int i) const {
        const Slot& s = slots_.at(static_cast<std::size_t>(i));
        return Entry{std::string(textOf(s)), s.checked, s.bought};
    }
    // A copy of the entries, in order.
    std::vector<Entry> entries() const;

    int currentIndex() const { return listIndex_; }
    // Any value outside 0 .. count-1 means no current entry.
    void setCurrentIndex(int i);
    // Index of the entry last added or inserted (-1 before any).
    int newIndex() const { return newIndex_; }
    // Text of the current entry, empty when there is none.
    std::string text() const;

    // Sorted lists put the text in its sorted position (after equal entries); unsorted ones
    // append. Returns the position.
    int addItem(std::string_view text);
    // Inserts at `index` regardless of sorting; an index past the end appends.
    int addItem(std::string_view text, int index);
    // Adds many entries at once, as successive addItem calls would, in O(n log n).
    void addItems(const std::vector<std::string>& texts);
    void addItemViews(std::span<const std::string_view> texts);
    // The same with check marks: each mark stays on the entry that carried it, as when every
    // addItem is followed by setting the mark of the entry just added.
    void addItems(const std::vector<Entry>& entries);
    void addItemViews(std::span<const EntryView> entries);
    void removeItem(int i);
    void clear();

    // Where a sorted list would put `text`.
    int sortedPosition(std::string_view text) const;
    // The first entry of a sorted list whose text is exactly `text`, -1 for none; and the number
    // of entries that sort equal to `text` (the same letters in any case).
    int findSorted(std::string_view text) const;
    int equalCount(std::string_view text) const;
    // Orders the list by `rank` from now on (an empty one: by the texts alone, as designed),
    // each entry's group worked out once. The current entry stays the same entry.
    void setRank(Rank rank);
    bool ranked() const { return static_cast<bool>(rank_); }

    // Counts the changes of the entries (not of the current entry), so that a copy of what the
    // list was filled from can tell whether it still shows just that.
    std::uint64_t revision() const { return revision_; }

    // The user ticked or cleared the check box of entry `Index`; the mark has changed already.
    Event<int> onItemCheck;
    // The entries changed, by the program or the user: each time revision() moves on.
    Event<> onEntriesChange;

  private:
    // One entry: its text as a span of `text_`, and the first 16 bytes of its sort key packed
    // into two numbers, so that ordering entries mostly compares numbers.
    struct Slot {
        std::uint64_t hi;
        std::uint64_t lo;
        std::uint32_t at;
        std::uint32_t size;
        bool checked;
        bool bought;
        std::uint32_t group = 0;  // from rank_, 0 without one
    };

    std::string_view textOf(const Slot& s) const { return {text_.data() + s.at, s.size}; }
    Slot slotFor(std::string_view text, bool checked, bool bought = false);
    bool before(const Slot& a, const Slot& b) const;
    void sortRunByKeys(std::vector<Slot>::iterator first, std::vector<Slot>::iterator last);
    void sortSlots(std::vector<Slot>::iterator first, std::vector<Slot>::iterator last);
    void mergeRuns(std::vector<Slot>::iterator first, std::vector<Slot>::iterator last);
    template <typename Each>
    void addAll(std::size_t n, std::size_t bytes, Each each);
    void compactIfSparse();
    void entriesChanged() {
        ++revision_;
        onEntriesChange();
    }

    bool sorted_;
    bool checkBoxes_;
    Rank rank_;
    std::vector<Slot> slots_;
    // Every entry's text, one after another: no allocation per entry, and the capacity stays
    // for the next fill.
    std::string text_;
    // Bytes of text_ that no entry uses any more.
    std::size_t unused_ = 0;
    int listIndex_ = -1;
    int newIndex_ = -1;
    std::uint64_t revision_ = 0;
};

}  // namespace pv
