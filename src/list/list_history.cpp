/*
 * Turns changes to a list box into steps that can be taken back and made again, held on two
 * stacks. The record functions cut a change down to what differs, push it on undo_ and empty
 * redo_; recordAmounts can then join amounts to the step on top, so it has to follow the record
 * whose result it is given. undo and redo both run takeBack, which checks that the list still
 * reads as the step left it, puts the earlier entries back and moves the reversed step to the
 * other stack. A mismatch empties both stacks.
 */
#include "list/list_history.h"

#include <algorithm>

namespace pv {

// A, B, C turned into A, X, C gives head 1 and tail 1: the step stands at 1 with B before and X
// after.
ListHistory::Step listChange(const ListHistory::Entries& before, const ListHistory::Entries& now) {
    const std::size_t shorter = std::min(before.size(), now.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == now[head]) ++head;
    std::size_t tail = 0;
    // The tail must not reach into the head. When A, A becomes A, head is 1 and an unlimited tail
    // would count the one remaining A again.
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

namespace {

int sizeOf(const ListHistory::Entries& e) {
    return static_cast<int>(e.size());
}

// Borrows its text from a piece or from the list, so it must be used before either changes.
struct EntryRef {
    std::string_view text;
    bool checked;
};

// Entry k of the list as it stood before pieces[from], the list `now` standing after all of them:
// followed through the later pieces, it is either one they took out or one of `now`.
EntryRef entryBefore(const ListBox& now, const std::vector<ListHistory::Piece>& pieces,
                     std::size_t from, int k) {
    // After a piece that took one entry out at 2, k = 2 is found in the piece itself, k = 1 stays
    // as it is, and k = 5 becomes 4 and is read from the list.
    for (std::size_t j = from; j < pieces.size(); ++j) {
        const ListHistory::Piece& p = pieces[j];
        if (k < p.at)
            continue;
        if (k < p.at + sizeOf(p.before)) {
            const ListBox::Entry& e = p.before[static_cast<std::size_t>(k - p.at)];
            return {e.text, e.checked};
        }
        k += sizeOf(p.after) - sizeOf(p.before);
    }
    return {now.textAt(k), now.checked(k)};
}

bool sameEntry(EntryRef a, const ListBox& list, int k) {
    return a.text == list.textAt(k) && a.checked == list.checked(k);
}

// Whether `list` stands as `pieces` left it, `countAfter` entries long.
bool standsAfter(const ListBox& list, const std::vector<ListHistory::Piece>& pieces,
                 int countAfter) {
    if (list.count() != countAfter)
        return false;
    int count = countAfter;
    // The entries piece j put in are looked up as they stood before piece j + 1, and count is the
    // list's length at that moment. Nothing is changed here, so a caller can still refuse the
    // whole step.
    for (std::size_t j = pieces.size(); j-- > 0;) {
        const ListHistory::Piece& p = pieces[j];
        if (p.at < 0 || p.at + sizeOf(p.after) > count)
            return false;
        for (int t = 0; t < sizeOf(p.after); ++t) {
            const EntryRef e = entryBefore(list, pieces, j + 1, p.at + t);
            const ListBox::Entry& want = p.after[static_cast<std::size_t>(t)];
            if (e.text != want.text || e.checked != want.checked)
                return false;
        }
        count += sizeOf(p.before) - sizeOf(p.after);
    }
    return true;
}

}  // namespace

bool ListHistory::record(std::string caption, std::vector<Piece> pieces, int countBefore,
                         const ListBox& now) {
    const int nb = countBefore, nn = now.count();
    const int shorter = std::min(nb, nn);
    // What lies before the first piece and after the last is the same entry before and after;
    // from there on the run is found as listChange finds it.
    int head = shorter, tail = shorter, count = nb, entries = 0;
    for (const Piece& p : pieces) {
        head = std::min(head, p.at);
        // A piece's position refers to the list at the time it was made, so what lies behind it is
        // measured with the running count, not with nb.
        tail = std::min(tail, count - p.at - sizeOf(p.before));
        count += sizeOf(p.after) - sizeOf(p.before);
        entries += sizeOf(p.before) + sizeOf(p.after);
    }
    if (count != nn || head < 0 || tail < 0) {
        // The pieces do not describe the list: nothing in the history can be trusted to fit it.
        clear();
        return false;
    }
    while (head < shorter && sameEntry(entryBefore(now, pieces, 0, head), now, head)) ++head;
    // Head may just have grown over entries that tail had counted; an overlap would make a run
    // length negative.
    tail = std::min(tail, shorter - head);
    while (tail < shorter - head &&
           sameEntry(entryBefore(now, pieces, 0, nb - 1 - tail), now, nn - 1 - tail))
        ++tail;
    const int runBefore = nb - head - tail, runAfter = nn - head - tail;
    // An entry added and taken out again ends here: no step is kept, and what was undone can still
    // be redone.
    if (runBefore == 0 && runAfter == 0)
        return false;
    Step step;
    step.caption = std::move(caption);
    step.at = head;
    step.countAfter = nn;
    // With 1000 different entries, moving the one at 500 to the top makes a run of 501 on each
    // side, but its two pieces hold 2 entries, so the pieces are kept.
    if (pieces.size() == 1 || runBefore + runAfter <= entries) {
        for (int k = head; k < nb - tail; ++k) {
            const EntryRef e = entryBefore(now, pieces, 0, k);
            step.before.push_back({std::string(e.text), e.checked});
        }
        for (int k = head; k < nn - tail; ++k)
            step.after.push_back({std::string(now.textAt(k)), now.checked(k)});
    } else {
        step.pieces = std::move(pieces);
        step.runBefore = runBefore;
        step.runAfter = runAfter;
    }
    return record(std::move(step));
}

void ListHistory::clear() {
    undo_.clear();
    redo_.clear();
}

bool ListHistory::record(std::string caption, const Entries& before, const Entries& now) {
    Step step = listChange(before, now);
    if (step.before.empty() && step.after.empty())
        return false;
    step.caption = std::move(caption);
    return record(std::move(step));
}

bool ListHistory::record(Step step) {
    undo_.push_back(std::move(step));
    // The undone steps fit a list that this change has replaced.
    redo_.clear();
    return true;
}

void ListHistory::recordAmounts(bool kept, std::vector<AmountChange> changes, std::string caption,
                                int at, int count) {
    std::erase_if(changes, [](const AmountChange& c) { return c.before == c.after; });
    if (changes.empty())
        return;
    // The amounts go to the newest step, replacing those it holds.
    if (kept && !undo_.empty()) {
        undo_.back().amounts = std::move(changes);
        return;
    }
    Step step;
    step.caption = std::move(caption);
    step.at = at;
    step.countAfter = count;
    step.amounts = std::move(changes);
    record(std::move(step));
}

bool ListHistory::replace(ListBox& list, int at, const Entries& from, const Entries& to,
                          int countFrom) {
    const int n = static_cast<int>(from.size());
    if (list.count() != countFrom || at < 0 || at + n > countFrom)
        return false;
    // The whole run is compared before the first removal, so a refusal leaves the list as it was.
    for (int i = 0; i < n; ++i) {
        const ListBox::Entry& was = from[static_cast<std::size_t>(i)];
        if (list.textAt(at + i) != was.text || list.checked(at + i) != was.checked)
            return false;
    }
    if (at == 0 && n == countFrom) {
        list.clear();
    } else {
        // From the end of the run, so that each removal moves only what follows the run.
        for (int i = at + n - 1; i >= at; --i) list.removeItem(i);
    }
    for (std::size_t i = 0; i < to.size(); ++i) {
        const int row = list.addItem(to[i].text, at + static_cast<int>(i));
        list.setChecked(row, to[i].checked);
    }
    return true;
}

// Takes back the pieces, the last first, and leaves in their place the pieces that make them
// again.
bool ListHistory::replacePieces(ListBox& list, std::vector<Piece>& pieces, int countFrom) {
    // Tested for all pieces at once, since a mismatch met halfway would leave some of them already
    // taken back.
    if (!standsAfter(list, pieces, countFrom))
        return false;
    int count = countFrom;
    for (std::size_t j = pieces.size(); j-- > 0;) {
        Piece& p = pieces[j];
        if (!replace(list, p.at, p.after, p.before, count))
            return false;
        count += sizeOf(p.before) - sizeOf(p.after);
        std::swap(p.before, p.after);
    }
    // Pieces are stored in the order they were made, and the last one was taken back first.
    std::reverse(pieces.begin(), pieces.end());
    return true;
}

// A step on either stack is the change that was made last; taking it back is the same change the
// other way round, which then stands on the other stack.
int ListHistory::takeBack(std::vector<Step>& from, std::vector<Step>& to, ListBox& list,
                          EntryAmounts* amounts) {
    if (from.empty())
        return -1;
    Step step = std::move(from.back());
    from.pop_back();
    // Swapping before and after makes the same loop serve the opposite step later.
    const auto putBackAmounts = [&step, &list, amounts] {
        for (AmountChange& c : step.amounts) {
            if (amounts)
                amounts->set(c.entry, c.before);
            std::swap(c.before, c.after);
        }
        if (!step.amounts.empty())
            list.noteChanged(-1);
    };
    if (!step.pieces.empty()) {
        if (!replacePieces(list, step.pieces, step.countAfter)) {
            clear();
            return -2;
        }
        putBackAmounts();
        const int shown = step.runBefore == 0 ? -1 : step.at;
        // The length the list has now, worked out before the swap below, which would turn the sign
        // round: one entry added to 4 gives 5 + 0 - 1 = 4.
        step.countAfter += step.runBefore - step.runAfter;
        std::swap(step.runBefore, step.runAfter);
        to.push_back(std::move(step));
        return shown;
    }
    if (!replace(list, step.at, step.after, step.before, step.countAfter)) {
        clear();
        return -2;
    }
    putBackAmounts();
    // A step of amounts alone has an empty before run too, yet it still has an entry to show.
    const bool amountsAlone = step.before.empty() && step.after.empty() && !step.amounts.empty();
    const int shown = step.before.empty() && !amountsAlone ? -1 : step.at;
    step.countAfter += static_cast<int>(step.before.size()) - static_cast<int>(step.after.size());
    std::swap(step.before, step.after);
    to.push_back(std::move(step));
    return shown;
}

int ListHistory::undo(ListBox& list, EntryAmounts* amounts) {
    return takeBack(undo_, redo_, list, amounts);
}

int ListHistory::redo(ListBox& list, EntryAmounts* amounts) {
    return takeBack(redo_, undo_, list, amounts);
}

}  // namespace pv
