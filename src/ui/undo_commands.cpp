// Items menu: Undo and Redo of the changes of today's list.

#include <cassert>
#include <string>

#include "list/list_history.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/list_commands.h"
#include "ui/program.h"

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

ListCommands::ListChange::ListChange(ListCommands& s, std::string caption)
    : s_(s), caption_(std::move(caption)), whole_(true), before_(s.screen.todaysList.entries()) {}

ListCommands::ListChange::ListChange(ListCommands& s, std::string caption, ByEntries)
    : s_(s),
      caption_(std::move(caption)),
      whole_(false),
      countBefore_(s.screen.todaysList.count()),
      revision_(s.screen.todaysList.revision()) {}

int ListCommands::ListChange::add(std::string_view text) {
    return add(text, s_.screen.todaysList.sorted() ? s_.screen.todaysList.sortedPosition(text)
                                                   : s_.screen.todaysList.count());
}

int ListCommands::ListChange::add(std::string_view text, int index) {
    const int row = s_.screen.todaysList.addItem(text, index);
    pieces_.push_back(
        {row,
         {},
         {{std::string(s_.screen.todaysList.textAt(row)), s_.screen.todaysList.checked(row)}}});
    revision_ = s_.screen.todaysList.revision();
    return row;
}

void ListCommands::ListChange::remove(int index) {
    ListHistory::Piece piece{
        index,
        {{std::string(s_.screen.todaysList.textAt(index)), s_.screen.todaysList.checked(index)}},
        {}};
    s_.screen.todaysList.removeItem(index);
    pieces_.push_back(std::move(piece));
    revision_ = s_.screen.todaysList.revision();
}

ListCommands::ListChange::~ListChange() {
    if (whole_) {
        s_.today.history.record(std::move(caption_), before_, s_.screen.todaysList.entries());
    } else if (s_.screen.todaysList.revision() != revision_) {
        // Changed past the pieces: the history no longer knows what the list was.
        assert(!"today's list changed outside its ListChange");
        s_.today.history.clear();
    } else {
        s_.today.history.record(std::move(caption_), std::move(pieces_), countBefore_,
                                s_.screen.todaysList);
    }
    s_.refreshUndoMenus();
}

void ListCommands::startListHistory() {
    today.history.clear();
    refreshUndoMenus();
}

void ListCommands::refreshUndoMenus() {
    screen.menuUndo.setCaption(
        today.history.canUndo() ? menuCaption("Undo", today.history.undoCaption()) : "Undo");
    screen.menuRedo.setCaption(
        today.history.canRedo() ? menuCaption("Redo", today.history.redoCaption()) : "Redo");
    commands.refresh();
}

namespace {

void showStep(ListCommands& s, int restoredAt) {
    // The entry put back is the one the user looks for; after an undone addition there is none.
    s.screen.todaysList.setCurrentIndex(restoredAt >= 0 ? restoredAt : -1);
    s.refreshStatusText();
    s.refreshUndoMenus();
}

}  // namespace

void ListCommands::undo() {
    showStep(*this, today.history.undo(screen.todaysList));
}

void ListCommands::redo() {
    showStep(*this, today.history.redo(screen.todaysList));
}

void ListCommands::onTodaysListItemCheck(int index) {
    const ListBox::Entry now{std::string(screen.todaysList.textAt(index)),
                             screen.todaysList.checked(index)};
    ListHistory::Step step;
    step.caption = (now.checked ? "Check " : "Uncheck ") + now.text;
    step.at = index;
    step.before = {{now.text, !now.checked}};
    step.after = {now};
    step.countAfter = screen.todaysList.count();
    today.history.record(std::move(step));
    refreshUndoMenus();
}

}  // namespace pv
