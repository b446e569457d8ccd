// Items menu: Undo and Redo of the changes of today's list.

#include <cassert>
#include <string>

#include "list/list_history.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

// Enough to tell one entry from another in a menu.
constexpr std::size_t kCaptionLength = 48;

// "Undo Add Dairy° Milk": the entry trimmed, cut when long, and an ampersand in it shown as one
// rather than taken for the menu's key letter.
std::string menuCaption(const char* command, const std::string& step) {
    std::string what = Trim(step);
    if (what.size() > kCaptionLength)
        what = RTrim(what.substr(0, kCaptionLength - 3)) + "...";
    std::string out = command;
    out += ' ';
    for (char c : what) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

}  // namespace

MainScreen::ListChange::ListChange(MainScreen& s, std::string caption)
    : s_(s), caption_(std::move(caption)), whole_(true), before_(s.TmpList.entries()) {}

MainScreen::ListChange::ListChange(MainScreen& s, std::string caption, ByEntries)
    : s_(s),
      caption_(std::move(caption)),
      whole_(false),
      countBefore_(s.TmpList.ListCount()),
      revision_(s.TmpList.revision()) {}

int MainScreen::ListChange::add(std::string_view text) {
    return add(text,
               s_.TmpList.sorted() ? s_.TmpList.sortedPosition(text) : s_.TmpList.ListCount());
}

int MainScreen::ListChange::add(std::string_view text, int index) {
    const int row = s_.TmpList.AddItem(text, index);
    pieces_.push_back({row, {}, {{std::string(s_.TmpList.List(row)), s_.TmpList.checked(row)}}});
    revision_ = s_.TmpList.revision();
    return row;
}

void MainScreen::ListChange::remove(int index) {
    ListHistory::Piece piece{
        index, {{std::string(s_.TmpList.List(index)), s_.TmpList.checked(index)}}, {}};
    s_.TmpList.RemoveItem(index);
    pieces_.push_back(std::move(piece));
    revision_ = s_.TmpList.revision();
}

MainScreen::ListChange::~ListChange() {
    if (whole_) {
        s_.listHistory.record(std::move(caption_), before_, s_.TmpList.entries());
    } else if (s_.TmpList.revision() != revision_) {
        // Changed past the pieces: the history no longer knows what the list was.
        assert(!"today's list changed outside its ListChange");
        s_.listHistory.clear();
    } else {
        s_.listHistory.record(std::move(caption_), std::move(pieces_), countBefore_, s_.TmpList);
    }
    s_.refreshUndoMenus();
}

void MainScreen::startListHistory() {
    listHistory.clear();
    refreshUndoMenus();
}

void MainScreen::refreshUndoMenus() {
    mu_Undo.setCaption(listHistory.canUndo() ? menuCaption("Undo", listHistory.undoCaption())
                                             : "Undo");
    mu_Undo.setEnabled(listHistory.canUndo());
    mu_Redo.setCaption(listHistory.canRedo() ? menuCaption("Redo", listHistory.redoCaption())
                                             : "Redo");
    mu_Redo.setEnabled(listHistory.canRedo());
}

namespace {

void showStep(MainScreen& s, int restoredAt) {
    // The entry put back is the one the user looks for; after an undone addition there is none.
    s.TmpList.setListIndex(restoredAt >= 0 ? restoredAt : -1);
    s.RefreshStatusText();
    s.refreshUndoMenus();
}

}  // namespace

void MainScreen::mu_Undo_Click() {
    showStep(*this, listHistory.undo(TmpList));
}

void MainScreen::mu_Redo_Click() {
    showStep(*this, listHistory.redo(TmpList));
}

void MainScreen::TmpList_ItemCheck(int Index) {
    const ListBox::Entry now{std::string(TmpList.List(Index)), TmpList.checked(Index)};
    ListHistory::Step step;
    step.caption = (now.checked ? "Check " : "Uncheck ") + now.text;
    step.at = Index;
    step.before = {{now.text, !now.checked}};
    step.after = {now};
    step.countAfter = TmpList.ListCount();
    listHistory.record(std::move(step));
    refreshUndoMenus();
}

}  // namespace pv
