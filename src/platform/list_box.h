#pragma once
// A list box: entries of text with a check mark each, optionally kept sorted, with one current
// entry (ListIndex, -1 for none).

#include <cstdint>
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
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    ListBox(std::string name, bool sorted, bool checkBoxes = false)
        : Control(std::move(name)), sorted_(sorted), checkBoxes_(checkBoxes) {}

    bool sorted() const { return sorted_; }
    bool hasCheckBoxes() const { return checkBoxes_; }

    int ListCount() const { return static_cast<int>(entries_.size()); }
    const std::string& List(int i) const { return entries_.at(static_cast<std::size_t>(i)).text; }
    // The check mark of entry i (the list box's "Selected" of a check-box list).
    bool checked(int i) const { return entries_.at(static_cast<std::size_t>(i)).checked; }
    void setChecked(int i, bool on);
    const std::vector<Entry>& entries() const { return entries_; }

    int ListIndex() const { return listIndex_; }
    // Any value outside 0 .. ListCount-1 means no current entry.
    void setListIndex(int i);
    // Index of the entry last added or inserted (-1 before any).
    int NewIndex() const { return newIndex_; }
    // Text of the current entry, empty when there is none.
    std::string Text() const;

    // Sorted lists put the text in its sorted position (after equal entries); unsorted ones
    // append. Returns the position.
    int AddItem(std::string text);
    // Inserts at `index` regardless of sorting; an index past the end appends.
    int AddItem(std::string text, int index);
    // Adds many entries at once, as successive AddItem calls would, in O(n log n).
    void AddItems(std::vector<std::string> texts);
    // The same with check marks: each mark stays on the entry that carried it, as when every
    // AddItem is followed by setting the mark of the entry just added.
    void AddItems(std::vector<Entry> entries);
    void RemoveItem(int i);
    void Clear();

    // Where a sorted list would put `text`.
    int sortedPosition(std::string_view text) const;
    // The first entry of a sorted list whose text is exactly `text`, -1 for none; and the number
    // of entries that sort equal to `text` (the same letters in any case).
    int findSorted(std::string_view text) const;
    int equalCount(std::string_view text) const;
    // Counts the changes of the entries (not of the current entry), so that a copy of what the
    // list was filled from can tell whether it still shows just that.
    std::uint64_t revision() const { return revision_; }

    // The user ticked or cleared the check box of entry `Index`; the mark has changed already.
    Event<int> ItemCheck;

  private:
    // The entries from `first` on, sorted stably by their keys.
    void sortFrom(std::size_t first);

    bool sorted_;
    bool checkBoxes_;
    std::vector<Entry> entries_;
    // A sorted list's entries' sort keys, made once per entry (text.h), beside the entries.
    std::vector<std::string> keys_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    std::uint64_t revision_ = 0;
};

}  // namespace pv
