#pragma once
// Every command of the window, defined once: its menu item (name, caption, shortcut), its toolbar
// button (key, picture, tool tip), the handler it runs and when it can be chosen. The menus and
// the toolbar are lists of commands, placed from these definitions; the enabled states are worked
// out here alone.

#include <array>
#include <functional>
#include <string>

#include "ui/command_ids.h"

namespace pv {

class Program;

class CommandTable {
  public:
    struct Definition {
        // The menu item: its name string, caption and shortcut.
        struct Item {
            const char* name = "";
            std::string caption = {};
            const char* shortcut = "";
        };
        // The toolbar button: its key, picture and tool tip.
        struct Button {
            const char* key = "";
            const char* picture = "";
            const char* toolTip = "";
        };
        Command id = {};
        Item item = {};      // no name for a command that no menu holds
        Button button = {};  // no key for a command not on the toolbar
        std::function<void()> run = {};
        std::function<bool()> enabledWhen = {};  // empty: always
        // The button's own rule where it differs from the menu item's.
        std::function<bool()> buttonEnabledWhen = {};
        // The menu item's design state, until start-up reads the options and the build.
        bool checked = false;
        bool hidden = false;
    };

    // Makes the menus and the toolbar of `program`'s screen from the definitions and binds them.
    explicit CommandTable(Program& program);
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    // Sets every menu item's and toolbar button's enabled state from what the program shows.
    void refresh();

  private:
    const Definition& definition(Command id) const;
    void run(Command id);

    Program& program_;
    std::array<Definition, kCommandCount> definitions_;
};

}  // namespace pv
