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
    : s_(s), caption_(std::move(caption)), whole_(true), before_(s.todaysList.entries()) {}

MainScreen::ListChange::ListChange(MainScreen& s, std::string caption, ByEntries)
    : s_(s),
      caption_(std::move(caption)),
      whole_(false),
      countBefore_(s.todaysList.count()),
      revision_(s.todaysList.revision()) {}

int MainScreen::ListChange::add(std::string_view text) {
    return add(text,
               s_.todaysList.sorted() ? s_.todaysList.sortedPosition(text) : s_.todaysList.count());
}

int MainScreen::ListChange::add(std::string_view text, int index) {
    const int row = s_.todaysList.addItem(text, index);
    pieces_.push_back(
        {row, {}, {{std::string(s_.todaysList.textAt(row)), s_.todaysList.checked(row)}}});
    revision_ = s_.todaysList.revision();
    return row;
}

void MainScreen::ListChange::remove(int index) {
    ListHistory::Piece piece{
        index, {{std::string(s_.todaysList.textAt(index)), s_.todaysList.checked(index)}}, {}};
    s_.todaysList.removeItem(index);
    pieces_.push_back(std::move(piece));
    revision_ = s_.todaysList.revision();
}

MainScreen::ListChange::~ListChange() {
    if (whole_) {
        s_.listHistory.record(std::move(caption_), before_, s_.todaysList.entries());
    } else if (s_.todaysList.revision() != revision_) {
        // Changed past the pieces: the history no longer knows what the list was.
        assert(!"today's list changed outside its ListChange");
        s_.listHistory.clear();
    } else {
        s_.listHistory.record(std::move(caption_), std::move(pieces_), countBefore_, s_.todaysList);
    }
    s_.refreshUndoMenus();
}

void MainScreen::startListHistory() {
    listHistory.clear();
    refreshUndoMenus();
}

void MainScreen::refreshUndoMenus() {
    menuUndo.setCaption(listHistory.canUndo() ? menuCaption("Undo", listHistory.undoCaption())
                                              : "Undo");
    menuUndo.setEnabled(listHistory.canUndo());
    menuRedo.setCaption(listHistory.canRedo() ? menuCaption("Redo", listHistory.redoCaption())
                                              : "Redo");
    menuRedo.setEnabled(listHistory.canRedo());
}

namespace {

void showStep(MainScreen& s, int restoredAt) {
    // The entry put back is the one the user looks for; after an undone addition there is none.
    s.todaysList.setCurrentIndex(restoredAt >= 0 ? restoredAt : -1);
    s.refreshStatusText();
    s.refreshUndoMenus();
}

}  // namespace

void MainScreen::undo() {
    showStep(*this, listHistory.undo(todaysList));
}

void MainScreen::redo() {
    showStep(*this, listHistory.redo(todaysList));
}

void MainScreen::onTodaysListItemCheck(int index) {
    const ListBox::Entry now{std::string(todaysList.textAt(index)), todaysList.checked(index)};
    ListHistory::Step step;
    step.caption = (now.checked ? "Check " : "Uncheck ") + now.text;
    step.at = index;
    step.before = {{now.text, !now.checked}};
    step.after = {now};
    step.countAfter = todaysList.count();
    listHistory.record(std::move(step));
    refreshUndoMenus();
}

}  // namespace pv
