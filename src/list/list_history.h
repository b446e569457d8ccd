#pragma once
// The undo history of today's list: each change is kept as the run of entries it replaced and the
// run it put in their place, so a step costs what it changed, not the whole list.

#include <string>
#include <vector>

#include "platform/list_box.h"

namespace pv {

class ListHistory {
  public:
    using Entries = std::vector<ListBox::Entry>;

    // One change: at position `at`, `before` was replaced by `after`, leaving `countAfter`
    // entries.
    struct Step {
        std::string caption;  // what the change did, as the menu names it: "Clear List"
        int at = 0;
        Entries before;
        Entries after;
        int countAfter = 0;
    };

    // A new list: nothing to undo or redo.
    void clear();
    // Keeps the change from `before` to `now` as one step, unless nothing changed. Anything undone
    // can no longer be redone.
    void record(std::string caption, const Entries& before, const Entries& now);
    void record(Step step);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    const std::string& undoCaption() const { return undo_.back().caption; }
    const std::string& redoCaption() const { return redo_.back().caption; }

    // Puts the list back as it stood before the last change (or after the last undone one).
    // Returns the position of the first entry put back, -1 when the step only removed entries.
    // When the list is not as the history left it, nothing is changed, the history is cleared and
    // the result is -2.
    int undo(ListBox& list);
    int redo(ListBox& list);

  private:
    static bool replace(ListBox& list, int at, const Entries& from, const Entries& to,
                        int countFrom);
    int takeBack(std::vector<Step>& from, std::vector<Step>& to, ListBox& list);

    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

// The shortest step that turns `before` into `now`: what lies between their common start and
// their common end.
ListHistory::Step listChange(const ListHistory::Entries& before, const ListHistory::Entries& now);

}  // namespace pv
