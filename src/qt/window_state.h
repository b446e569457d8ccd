#pragma once
// Where the main window was left, kept between runs in a per-user state file of its own: the
// settings record of the data folder has a fixed layout with no room for it, and a window's place
// belongs to the user's screen rather than to the data.

#include <QString>

namespace pv::qt {

class MainWindow;

// $XDG_CONFIG_HOME/provendle/window.ini, by default ~/.config/provendle/window.ini (or the
// platform's own place for settings).
QString windowStateFile();

// Puts the window back where it was left; false when nothing is kept (the design place stays).
bool restoreWindowState(MainWindow& window);
void saveWindowState(const MainWindow& window);

}  // namespace pv::qt
