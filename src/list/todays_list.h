#pragma once
// Today's list: its entries with their marks, the list file it is kept in, its name, and the undo
// history of its entries.
//
// The entries are the list box the window shows, not a copy of them: a list may hold thousands of
// entries, and one store means nothing to keep in step. The window's current entry lives there
// too; the list leaves it to the commands, except where a change puts an entry in its place.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "list/entry_amounts.h"
#include "list/list_history.h"
#include "platform/list_box.h"

namespace pv {

// A one-time item's name is cut to this many characters.
inline constexpr std::size_t kOneTimeLength = 30;
// The label a one-time item carries in place of a category.
inline constexpr const char* kOneTimeLabel = "special";

// What one of the list's rules changed.
struct ListChange {
    // The entries it put on the list, in the order they went on.
    std::vector<std::string> added;
    // The entries it took off, with their marks.
    std::vector<ListBox::Entry> removed;
    // Where the entry it was about stands now: the one added, or found there already, or changed
    // (Modify); for a removal the place it left. -1 for a rule of many entries.
    int at = -1;
};

class TodaysList {
  public:
    explicit TodaysList(ListBox& entries) : entries_(entries) {}
    TodaysList(const TodaysList&) = delete;
    TodaysList& operator=(const TodaysList&) = delete;

    ListBox& entries() { return entries_; }
    const ListBox& entries() const { return entries_; }

    const std::filesystem::path& file() const { return file_; }
    // The name the window and the printouts give the list: the list file's name, as a rule.
    const std::string& name() const { return name_; }
    // Names the file the list is kept in, and the list; its entries stay as they are.
    void setFile(std::filesystem::path file, std::string name);

    // Adds the entries of the list file to the list, as a new list with nothing to undo. Throws
    // FileError; the file then counts as unread when it exists, so that saving over it needs the
    // user's word.
    void load();
    // Another list file takes the place of this one: the entries go, and those of `file` come
    // in (see load). Throws FileError.
    void open(const std::filesystem::path& file);
    // The list file exists but could not be read when it was opened.
    bool fileUnread() const { return fileUnread_; }
    // Writes the entries to the list file, which is replaced only once the new one is whole,
    // then their amounts to the amounts file beside it (which goes when no entry has one).
    // Throws FileError.
    void save();
    // The entries changed since the list file was last read or written.
    bool unsaved() const { return entries_.revision() != savedRevision_; }
    // Deletes the list file (the file a link leads to; the link stays). Throws FileError.
    void deleteFile();

    // ---- the list's rules, each one step of the undo history (none when it changed nothing)
    //
    // The duplicate test: whether an entry's text, trimmed of spaces, is exactly `candidate`
    // trimmed. On an empty list the one comparison is with the empty text, so a blank candidate
    // counts as present. Afterwards the last entry is current, where a walk through the list
    // ends; the list is hidden meanwhile.
    bool scanForDuplicate(std::string_view candidate);
    // Makes the first entry whose trimmed text is `entry` trimmed current; with none the last.
    void centerOn(std::string_view entry);
    // The line item `item` (as the item list shows it) of `category`: added unless the duplicate
    // test finds it; either way the entry of that text becomes current.
    // An amount ("2", "500 g") is added to the amount the entry has.
    ListChange addCatalogueEntry(std::string_view category, std::string_view item,
                                 std::string_view amount = {});
    // A one-time item: "special", the separator, a space and `name` cut to 30 characters, added
    // even when it stands there already, and the first entry of that text made current.
    // An amount goes with the entry added.
    ListChange addOneTimeItem(std::string_view name, std::string_view amount = {});
    // Modify: the current entry replaced by `text` cut to 62 characters, unchecked, at the top
    // of the list outside the sorted order, with no duplicate test. The list is left without a
    // current entry. Nothing changes without a current entry.
    ListChange modifyCurrent(std::string_view text);
    // A recipe's ingredient lines, as read, less those the list or an earlier line holds already
    // (newIngredients), in one step. The current entry ends where the duplicate test of the last
    // line leaves it.
    ListChange addIngredients(const std::vector<std::string>& lines);
    // The same with an amount for each line (`amounts` as long as `lines`, "" for none): a line
    // the list holds already, or an earlier line, has its amount added to that entry's.
    ListChange addIngredients(const std::vector<std::string>& lines,
                              const std::vector<std::string>& amounts);
    // Removes entry `index`.
    ListChange remove(int index);
    // Clear List: every entry goes.
    ListChange clear();
    // Set Amount: the amount of entry `index` ("" takes it off).
    ListChange setAmount(int index, std::string_view amount);

    // The amount of entry `index` ("" for none), valid until the amounts next change; and all.
    std::string_view amountAt(int index) const { return amounts_.of(entries_.textAt(index)); }
    const EntryAmounts& amounts() const { return amounts_; }
    // The amount of each entry, in the list's order; empty when no entry has one.
    std::vector<std::string> amountsInOrder() const;

    ListHistory& history() { return history_; }
    const ListHistory& history() const { return history_; }
    // Keeps the tick or untick of entry `index` by the user, its mark already changed, as a step.
    void recordCheck(int index);
    // Undo and redo of the last step; see ListHistory::undo for the result.
    [[nodiscard]] int undo() { return history_.undo(entries_, &amounts_); }
    [[nodiscard]] int redo() { return history_.redo(entries_, &amounts_); }

    // Keeps a change of the entries made between its construction and its end as one step of the
    // history, named by `caption` ("Clear List").
    class Change {
      public:
        // Keeps the whole list as it stands, for a change that may touch any entry.
        Change(TodaysList& list, std::string caption);
        // For a change made only through add and remove below: keeps just the entries it
        // changes, so that a step on a long list costs what it changed.
        struct ByEntries {};
        Change(TodaysList& list, std::string caption, ByEntries);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        // addItem and removeItem of the entries, kept in the step. An entry removed takes its
        // amount with it, unless another entry of its text stays.
        int add(std::string_view text);
        int add(std::string_view text, int index);
        void remove(int index);
        // The amount of the entry of text `entry`, at `row` (-1: rows unknown), kept in the step.
        void setAmount(std::string_view entry, std::string_view amount, int row);

      private:
        TodaysList& list_;
        std::string caption_;
        bool whole_;
        ListHistory::Entries before_;
        std::vector<ListHistory::Piece> pieces_;
        int countBefore_ = 0;
        std::vector<AmountChange> amounts_;
        int amountAt_ = -1;
        // The list's revision once the changes made through this are done: any other change
        // would make the pieces wrong.
        std::uint64_t revision_ = 0;
    };

  private:
    ListBox& entries_;
    std::filesystem::path file_;
    std::string name_;
    bool fileUnread_ = false;
    std::uint64_t savedRevision_ = 0;
    ListHistory history_;
    EntryAmounts amounts_;
};

}  // namespace pv
