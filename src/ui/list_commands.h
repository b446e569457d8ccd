#pragma once
// Today's list: putting items on it, changing and removing entries, Clear List, the list files
// and undo.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

    bool scanTodaysListFor(const std::string& candidate);
    void centerOn(const std::string& newentry);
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
    // Adds the line item as a double-click in the item list does: the duplicate test, the sorted
    // insert, the status text, the entry made current, the selection boxes emptied.
    void addCatalogueEntry(const std::string& category, const std::string& item);
    // Adds the one-time item as "One-Time Item" does once the user has named it.
    void addOneTimeItem(const std::string& name);
    void onTodaysListItemCheck(int index);
    // Keeps a change of today's list made between its construction and its end as one step of
    // the history, named by `caption` ("Clear List").
    class ListChange {
      public:
        // Keeps the whole list as it stands, for a change that may touch any entry.
        ListChange(ListCommands& s, std::string caption);
        // For a change made only through add and remove below: keeps just the entries it
        // changes, so that a step on a long list costs what it changed.
        struct ByEntries {};
        ListChange(ListCommands& s, std::string caption, ByEntries);
        ~ListChange();
        ListChange(const ListChange&) = delete;
        ListChange& operator=(const ListChange&) = delete;

        // todaysList.addItem and todaysList.removeItem, kept in the step.
        int add(std::string_view text);
        int add(std::string_view text, int index);
        void remove(int index);

      private:
        ListCommands& s_;
        std::string caption_;
        bool whole_;
        ListHistory::Entries before_;
        std::vector<ListHistory::Piece> pieces_;
        int countBefore_ = 0;
        // The list's revision once the changes made through this are done: any other change
        // would make the pieces wrong.
        std::uint64_t revision_ = 0;
    };
    // A new list (start-up, another list file): nothing before it to undo.
    void startListHistory();
    // The captions and states of Undo and Redo, from the history.
    void refreshUndoMenus();
    void undo();
    void redo();
    void loadListFile();
    // False when the list could not be written (the user has been told).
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
