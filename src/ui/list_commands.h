#pragma once
// Today's list: putting items on it, changing and removing entries, Clear List, the list files
// and undo.

#include <string>

#include "list/todays_list.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

class Program;
class CommandTable;
class CatalogueCommands;

class ListCommands {
  public:
    explicit ListCommands(Program& program);
    ListCommands(const ListCommands&) = delete;
    ListCommands& operator=(const ListCommands&) = delete;

    void clearSelectionBoxes();
    // The second status bar panel: count, " Items listed for: ", list name.
    void refreshStatusText();
    void onItemClick();
    void onItemDoubleClick();
    void onItemKeyPress(int keyAscii);
    void onTodaysListDoubleClick();
    void onTodaysListKeyDown(int keyCode, int shift);
    void onTodaysListMouseDown(int button, int shift, int x, int y);
    void oneTimeItem();
    void clearList();
    // Adds the line item as a double-click in the item list does (TodaysList::addCatalogueEntry),
    // then shows the count and empties the selection boxes.
    void addCatalogueEntry(const std::string& category, const std::string& item);
    // Adds the one-time item as "One-Time Item" does once the user has named it.
    void addOneTimeItem(const std::string& name);
    void onTodaysListItemCheck(int index);
    // A new list (start-up, another list file): nothing before it to undo.
    void startListHistory();
    // The captions and states of Undo and Redo, from the history.
    void refreshUndoMenus();
    // After any change of today's list: the count in the status bar and the Undo and Redo menus.
    void showListChanged();
    void undo();
    void redo();
    // Reads the list file into today's list as a new list; a failure is shown.
    void loadListFile();
    // False when the list could not be written or the user would not have it replaced (the user
    // has been told).
    bool saveListFile();
    void selectList();

    // What the commands work on.
    CatalogueCommands& catalogueCommands;
    MainScreen& screen;
    CommandTable& commands;
    Services& svc;
    TodaysList& today;
};

}  // namespace pv
