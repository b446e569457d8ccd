#pragma once
// Every command of the window, once: its menu item (with its caption and shortcut), its toolbar
// button, the handler it runs and when it can be chosen. The menus and the toolbar are built and
// bound from here, and their enabled states are worked out here alone.

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace pv {

class Program;

class CommandTable {
  public:
    // A menu title, a separator or a menu command, in menu order.
    struct MenuRow {
        MenuItem* item;
        std::string caption;  // "-" for a separator
        const char* shortcut;
        std::function<void()> run;          // empty for a title or a separator
        std::function<bool()> enabledWhen;  // empty: always
        bool title = false;
    };
    // A toolbar button: its key, tool tip and picture, and the command it runs.
    struct ToolbarRow {
        const char* key;  // empty for a separator
        const char* toolTip;
        const char* picture;
        std::function<void()> run;
        std::function<bool()> enabledWhen;  // empty: always
    };

    // Builds the menus and the toolbar of `program`'s screen from the table and binds them.
    explicit CommandTable(Program& program);
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    const std::vector<MenuRow>& menuRows() const { return menus_; }
    const std::vector<ToolbarRow>& toolbarRows() const { return toolbar_; }

    // Sets every menu item's and toolbar button's enabled state from what the program shows.
    void refresh();

  private:
    Program& program_;
    std::vector<MenuRow> menus_;
    std::vector<ToolbarRow> toolbar_;
};

}  // namespace pv
