#pragma once
// The undo history of today's list: each change is kept as the run of entries it replaced and the
// run it put in their place, so a step costs what it changed, not the whole list.

#include <string>
#include <vector>

#include "list/entry_amounts.h"
#include "platform/list_box.h"

namespace pv {

class ListHistory {
  public:
    using Entries = std::vector<ListBox::Entry>;

    // One replacement: at position `at`, `before` replaced by `after`.
    struct Piece {
        int at = 0;
        Entries before;
        Entries after;
    };

    // One change: at position `at`, `before` was replaced by `after`, leaving `countAfter`
    // entries.
    struct Step {
        std::string caption;  // what the change did, as the menu names it: "Clear List"
        int at = 0;
        Entries before;
        Entries after;
        int countAfter = 0;
        // A change of entries far apart (one taken out of the middle and put at the top) is kept
        // as its replacements in the order they were made, rather than as everything between
        // them: `before` and `after` then stay empty, while `at` and the lengths of that one run
        // still say what the list shows after undo and redo.
        std::vector<Piece> pieces;
        int runBefore = 0;
        int runAfter = 0;
        // The amounts the change set or took off, put back with its entries. A change of
        // amounts alone has no entries, and `at` is then the entry it was about.
        std::vector<AmountChange> amounts;
    };

    // A new list: nothing to undo or redo.
    void clear();
    // Keeps the change from `before` to `now` as one step, unless nothing changed. Anything undone
    // can no longer be redone. Each returns whether it kept a step.
    bool record(std::string caption, const Entries& before, const Entries& now);
    bool record(Step step);
    // Keeps the change that `pieces` made, one after the other, to a list of `countBefore`
    // entries, leaving it as `now`: the same step as a record of the whole list before and after,
    // at the cost of what changed.
    bool record(std::string caption, std::vector<Piece> pieces, int countBefore,
                const ListBox& now);
    // The amounts a change set or took off: part of the step just kept when `kept`, else a step
    // of their own named `caption`, about entry `at` of a list of `count` entries.
    void recordAmounts(bool kept, std::vector<AmountChange> changes, std::string caption, int at,
                       int count);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    const std::string& undoCaption() const { return undo_.back().caption; }
    const std::string& redoCaption() const { return redo_.back().caption; }

    // Puts the list back as it stood before the last change (or after the last undone one).
    // Returns the position of the first entry put back, -1 when the step only removed entries.
    // When the list is not as the history left it, nothing is changed, the history is cleared and
    // the result is -2. The amounts of the step are put back into `amounts` where given.
    int undo(ListBox& list, EntryAmounts* amounts = nullptr);
    int redo(ListBox& list, EntryAmounts* amounts = nullptr);

  private:
    static bool replace(ListBox& list, int at, const Entries& from, const Entries& to,
                        int countFrom);
    static bool replacePieces(ListBox& list, std::vector<Piece>& pieces, int countFrom);
    int takeBack(std::vector<Step>& from, std::vector<Step>& to, ListBox& list,
                 EntryAmounts* amounts);

    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

// The shortest step that turns `before` into `now`: what lies between their common start and
// their common end.
ListHistory::Step listChange(const ListHistory::Entries& before, const ListHistory::Entries& now);

}  // namespace pv
