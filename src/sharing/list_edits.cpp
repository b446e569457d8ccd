/*
 * Works out the difference between two states of a list as edits, and replays such edits on
 * today's list, which may have moved on meanwhile. editsBetween records in each edit the marks and
 * amount the entry had before, and applyEdits compares these with the entry as it stands to decide
 * what may still change. The sharedEntries overloads turn a list into the form editsBetween
 * compares. The edits carry texts, not positions, so they survive entries moving in the list.
 */
#include "sharing/list_edits.h"

#include "list/list_entries.h"
#include "platform/translate.h"
#include "sharing/merge.h"

namespace pv {

std::vector<ListEdit> editsBetween(const std::vector<SharedEntry>& from,
                                   const std::vector<SharedEntry>& to) {
    std::vector<ListEdit> out;
    // For each entry of `to`, the index of its partner in `from`, or a negative number when it has
    // none and so is new.
    const std::vector<int> partner = pairByText(from, to);
    std::vector<bool> kept(from.size(), false);
    for (std::size_t t = 0; t < to.size(); ++t) {
        const SharedEntry& e = to[t];
        if (partner[t] < 0) {
            ListEdit add{ListEdit::Kind::Add, e.text, e.special, e.bought};
            add.amount = e.amount;
            out.push_back(std::move(add));
            continue;
        }
        const SharedEntry& f = from[static_cast<std::size_t>(partner[t])];
        kept[static_cast<std::size_t>(partner[t])] = true;
        if (f.special != e.special || f.bought != e.bought || f.amount != e.amount) {
            ListEdit mark{ListEdit::Kind::Mark, e.text, f.special, f.bought, e.special, e.bought};
            mark.amount = f.amount;
            mark.toAmount = e.amount;
            out.push_back(std::move(mark));
        }
    }
    // What found no partner is gone from `to`. From milk and tea to milk (bought) and eggs come a
    // Mark for milk, an Add for eggs, then a Remove for tea.
    for (std::size_t f = 0; f < from.size(); ++f) {
        if (!kept[f]) {
            ListEdit remove{ListEdit::Kind::Remove, from[f].text, from[f].special, from[f].bought};
            remove.amount = from[f].amount;
            out.push_back(std::move(remove));
        }
    }
    return out;
}

std::vector<SharedEntry> sharedEntries(const ListBox& list) {
    std::vector<SharedEntry> out;
    out.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i)
        out.push_back(sharedEntry(list.textAt(i), list.checked(i), list.bought(i)));
    return out;
}

std::vector<SharedEntry> sharedEntries(const TodaysList& list) {
    std::vector<SharedEntry> out = sharedEntries(list.entries());
    // out[i] stands for list entry i, so the amounts can be filled in by position.
    if (!list.amounts().empty())
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i].amount = std::string(list.amountAt(static_cast<int>(i)));
    return out;
}

namespace {

// The entry of `text`, the one with marks `special` and `bought` first; -1 for none.
int find(const ListBox& list, const std::string& text, bool special, bool bought) {
    int any = -1;
    for (int i = 0; i < list.count(); ++i) {
        if (list.textAt(i) != text)
            continue;
        if (list.checked(i) == special && list.bought(i) == bought)
            return i;
        if (any < 0)
            any = i;
    }
    return any;
}

}  // namespace

int applyEdits(TodaysList& list, const std::vector<ListEdit>& edits) {
    if (edits.empty())
        return 0;
    ListBox& box = list.entries();
    int found = 0;
    // One step of the history, the list kept whole: the edits set marks as well.
    TodaysList::Change change(list, translate("Undo", "Sync"));
    for (const ListEdit& e : edits) {
        if (e.kind == ListEdit::Kind::Add) {
            // An Add needs no entry to find, so it counts as found even when the list already
            // holds that text.
            ++found;
            const int i = box.addItem(e.text);
            box.setChecked(i, e.special);
            box.setBought(i, e.bought);
            if (!e.amount.empty())
                change.setAmount(e.text, e.amount, i);
            continue;
        }
        const int i = find(box, e.text, e.special, e.bought);
        // An entry whose marks changed meanwhile is a change of its own, kept over the removal.
        if (i < 0 || (e.kind == ListEdit::Kind::Remove &&
                      (box.checked(i) != e.special || box.bought(i) != e.bought ||
                       list.amountAt(i) != e.amount)))
            continue;
        ++found;
        if (e.kind == ListEdit::Kind::Remove) {
            // The text is copied before the removal, after which index i no longer names this
            // entry.
            const std::string text(box.textAt(i));
            box.removeItem(i);
            // Its amount goes with it, unless another entry of its text stays.
            if (!e.amount.empty() && findTrimmed(box, text) < 0)
                change.setAmount(text, "", -1);
        } else {
            // Special, bought and amount are weighed one by one. If the sync turns bought on and
            // the user has set special meanwhile, bought still changes while special stays as the
            // user left it.
            if (box.checked(i) == e.special)
                box.setChecked(i, e.toSpecial);
            if (box.bought(i) == e.bought)
                box.setBought(i, e.toBought);
            if (list.amountAt(i) == e.amount && e.amount != e.toAmount)
                change.setAmount(e.text, e.toAmount, i);
        }
    }
    return found;
}

}  // namespace pv
