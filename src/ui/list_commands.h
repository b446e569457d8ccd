#pragma once
// Today's list: putting items on it, changing and removing entries, Clear List, the list files
// and undo.

#include <string>

namespace pv {

class CommandTable;
class MainScreen;
class Selection;
class TodaysList;
struct Services;

class ListCommands {
  public:
    // `selection` is the category and item picked in the catalogue lists; `commands` sets the
    // enabled states once Undo and Redo change.
    ListCommands(TodaysList& today, Selection& selection, MainScreen& screen,
                 CommandTable& commands, Services& svc);
    ListCommands(const ListCommands&) = delete;
    ListCommands& operator=(const ListCommands&) = delete;

    void clearSelectionBoxes();
    // The second status bar panel: count, " Items listed for: ", list name.
    void refreshStatusText();
    // How sharing stands, shown after the count when the list is shared.
    std::string sharingStatus;
    void onItemClick();
    void onItemDoubleClick();
    void onItemKeyPress(int keyAscii);
    void onTodaysListDoubleClick();
    void onTodaysListKeyDown(int keyCode, int shift);
    void onTodaysListMouseDown(int button);
    void oneTimeItem();
    void clearList();
    // Set Amount: the amount of the current entry of today's list, asked in the amount box.
    void setAmount();
    // Adds the line item as a double-click in the item list does (TodaysList::addCatalogueEntry),
    // then shows the count and empties the selection boxes.
    void addCatalogueEntry(const std::string& category, const std::string& item);
    // The same with an amount ("2", "500 g") added to the entry's.
    void addCatalogueEntry(const std::string& category, const std::string& item,
                           const std::string& amount);
    // Adds the one-time item as "One-Time Item" does once the user has named it.
    void addOneTimeItem(const std::string& name, const std::string& amount = {});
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
    [[nodiscard]] bool saveListFile();
    void selectList();

    // What the commands work on.
    TodaysList& today;
    Selection& selection;
    MainScreen& screen;
    CommandTable& commands;
    Services& svc;
};

}  // namespace pv
