// Items menu: Undo and Redo of the changes of today's list.

#include <string>

#include "list/list_history.h"
#include "list/todays_list.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/command_table.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

namespace {

// Enough to tell one entry from another in a menu.
constexpr std::size_t kCaptionLength = 48;

// "Undo Add Dairy° Milk": the entry trimmed, cut when long, and an ampersand in it shown as one
// rather than taken for the menu's key letter.
// `command` holds %1 where the step goes.
std::string menuCaption(const std::string& command, const std::string& step) {
    std::string what = trim(step);
    if (what.size() > kCaptionLength)
        what = trimRight(what.substr(0, kCaptionLength - 3)) + "...";
    std::string shown;
    for (char c : what) {
        shown += c;
        if (c == '&')
            shown += '&';
    }
    return fillIn(command, {shown});
}

}  // namespace

void ListCommands::startListHistory() {
    today.history().clear();
    refreshUndoMenus();
}

void ListCommands::refreshUndoMenus() {
    const ListHistory& history = today.history();
    screen.menuItem(Command::Undo)
        .setCaption(history.canUndo()
                        ? menuCaption(translate("Menus", "Undo %1"), history.undoCaption())
                        : translate("Menus", "Undo"));
    screen.menuItem(Command::Redo)
        .setCaption(history.canRedo()
                        ? menuCaption(translate("Menus", "Redo %1"), history.redoCaption())
                        : translate("Menus", "Redo"));
    commands.refresh();
}

void ListCommands::showListChanged() {
    refreshStatusText();
    refreshUndoMenus();
}

namespace {

void showStep(ListCommands& s, int restoredAt) {
    // The entry put back is the one the user looks for; after an undone addition there is none.
    s.today.entries().setCurrentIndex(restoredAt >= 0 ? restoredAt : -1);
    s.showListChanged();
}

}  // namespace

void ListCommands::undo() {
    showStep(*this, today.undo());
}

void ListCommands::redo() {
    showStep(*this, today.redo());
}

void ListCommands::onTodaysListItemCheck(int index) {
    today.recordCheck(index);
    showListChanged();
}

}  // namespace pv
