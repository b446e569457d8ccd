#include "list/list_history.h"

#include <algorithm>

namespace pv {

ListHistory::Step listChange(const ListHistory::Entries& before, const ListHistory::Entries& now) {
    const std::size_t shorter = std::min(before.size(), now.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == now[head]) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    ListHistory::Step step;
    step.at = static_cast<int>(head);
    step.before.assign(before.begin() + static_cast<long>(head),
                       before.end() - static_cast<long>(tail));
    step.after.assign(now.begin() + static_cast<long>(head), now.end() - static_cast<long>(tail));
    step.countAfter = static_cast<int>(now.size());
    return step;
}

void ListHistory::clear() {
    undo_.clear();
    redo_.clear();
}

void ListHistory::record(std::string caption, const Entries& before, const Entries& now) {
    Step step = listChange(before, now);
    if (step.before.empty() && step.after.empty())
        return;
    step.caption = std::move(caption);
    record(std::move(step));
}

void ListHistory::record(Step step) {
    undo_.push_back(std::move(step));
    redo_.clear();
}

bool ListHistory::replace(ListBox& list, int at, const Entries& from, const Entries& to,
                          int countFrom) {
    const int n = static_cast<int>(from.size());
    if (list.ListCount() != countFrom || at < 0 || at + n > countFrom)
        return false;
    for (int i = 0; i < n; ++i) {
        const ListBox::Entry& was = from[static_cast<std::size_t>(i)];
        if (list.List(at + i) != was.text || list.checked(at + i) != was.checked)
            return false;
    }
    if (at == 0 && n == countFrom) {
        list.Clear();
    } else {
        // From the end of the run, so that each removal moves only what follows the run.
        for (int i = at + n - 1; i >= at; --i) list.RemoveItem(i);
    }
    for (std::size_t i = 0; i < to.size(); ++i) {
        const int row = list.AddItem(to[i].text, at + static_cast<int>(i));
        list.setChecked(row, to[i].checked);
    }
    return true;
}

// A step on either stack is the change that was made last; taking it back is the same change the
// other way round, which then stands on the other stack.
int ListHistory::takeBack(std::vector<Step>& from, std::vector<Step>& to, ListBox& list) {
    if (from.empty())
        return -1;
    Step step = std::move(from.back());
    from.pop_back();
    if (!replace(list, step.at, step.after, step.before, step.countAfter)) {
        clear();
        return -2;
    }
    const int shown = step.before.empty() ? -1 : step.at;
    step.countAfter += static_cast<int>(step.before.size()) - static_cast<int>(step.after.size());
    std::swap(step.before, step.after);
    to.push_back(std::move(step));
    return shown;
}

int ListHistory::undo(ListBox& list) {
    return takeBack(undo_, redo_, list);
}

int ListHistory::redo(ListBox& list) {
    return takeBack(redo_, undo_, list);
}

}  // namespace pv
