#include "sharing/list_edits.h"

#include "sharing/merge.h"

namespace pv {

std::vector<ListEdit> editsBetween(const std::vector<SharedEntry>& from,
                                   const std::vector<SharedEntry>& to) {
    std::vector<ListEdit> out;
    const std::vector<int> partner = pairByText(from, to);
    std::vector<bool> kept(from.size(), false);
    for (std::size_t t = 0; t < to.size(); ++t) {
        const SharedEntry& e = to[t];
        if (partner[t] < 0) {
            out.push_back({ListEdit::Kind::Add, e.text, e.special, e.bought});
            continue;
        }
        const SharedEntry& f = from[static_cast<std::size_t>(partner[t])];
        kept[static_cast<std::size_t>(partner[t])] = true;
        if (f.special != e.special || f.bought != e.bought)
            out.push_back({ListEdit::Kind::Mark, e.text, f.special, f.bought, e.special, e.bought});
    }
    for (std::size_t f = 0; f < from.size(); ++f)
        if (!kept[f])
            out.push_back({ListEdit::Kind::Remove, from[f].text, from[f].special, from[f].bought});
    return out;
}

std::vector<SharedEntry> sharedEntries(const ListBox& list) {
    std::vector<SharedEntry> out;
    out.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i)
        out.push_back(sharedEntry(list.textAt(i), list.checked(i), list.bought(i)));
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
    const TodaysList::Change change(list, "Sync");
    for (const ListEdit& e : edits) {
        if (e.kind == ListEdit::Kind::Add) {
            ++found;
            const int i = box.addItem(e.text);
            box.setChecked(i, e.special);
            box.setBought(i, e.bought);
            continue;
        }
        const int i = find(box, e.text, e.special, e.bought);
        // An entry whose marks changed meanwhile is a change of its own, kept over the removal.
        if (i < 0 || (e.kind == ListEdit::Kind::Remove &&
                      (box.checked(i) != e.special || box.bought(i) != e.bought)))
            continue;
        ++found;
        if (e.kind == ListEdit::Kind::Remove) {
            box.removeItem(i);
        } else {
            if (box.checked(i) == e.special)
                box.setChecked(i, e.toSpecial);
            if (box.bought(i) == e.bought)
                box.setBought(i, e.toBought);
        }
    }
    return found;
}

}  // namespace pv
