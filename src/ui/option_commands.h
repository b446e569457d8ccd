#pragma once
// The Options menu and the settings record behind it.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pv {

class Control;
class FileError;
class MainScreen;
class MenuItem;
class Options;
class ViewCommands;
struct Installation;
struct Services;

class OptionCommands {
  public:
    // `viewCommands` lays the window out again once the toolbar or the fonts change.
    OptionCommands(Options& options, ViewCommands& viewCommands, const Installation& place,
                   MainScreen& screen, Services& svc);
    OptionCommands(const OptionCommands&) = delete;
    OptionCommands& operator=(const OptionCommands&) = delete;

    // Checks the option menu items and shows the toolbar as the options say.
    void applyOptionFlags();
    void loadSettings();
    // False when the file could not be written (the user has been told once).
    bool saveSettings();
    // An option kept in pv20.ini: the options are read from the file, changed and written back.
    void changeSettings(const std::function<void(Options&)>& change);
    // Tells of a pv20.ini failure the first time in a run only; one message is enough.
    void reportSettingsFailure(const FileError& e);
    // Where the settings are kept: pv20.ini in the data folder.
    std::filesystem::path settingsFile() const;
    void adjustFonts();
    // Empties every tool tip of the window, keeping the texts for restoreToolTips.
    void clearToolTips();
    // Gives back the tips that clearToolTips took away.
    void restoreToolTips();
    void toggleBoldFonts();
    void toggleToolbar();
    void toggleToolTips();
    void toggleLargePrint();
    void togglePrintTwoColumns();
    void printLongerPage();
    void printShorterPage();

    // What the commands work on.
    Options& options;
    ViewCommands& viewCommands;
    const Installation& place;
    MainScreen& screen;
    Services& svc;

  private:
    bool settingsFailureTold_ = false;
    struct HiddenTips {
        bool held = false;
        std::vector<std::pair<Control*, std::string>> controls;
        std::vector<std::pair<MenuItem*, std::string>> menus;
        std::vector<std::string> buttons;  // by position, from 1
    };
    HiddenTips hiddenTips_;
};

}  // namespace pv
