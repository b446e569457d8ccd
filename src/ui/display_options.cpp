// The display options of the Options menu: bold type, the toolbar and the tool tips.

#include "ui/main_screen.h"

namespace pv {

// The status bar is one of the controls; menu items have no font of their own here and are left
// alone.
void MainScreen::adjustFonts() {
    const bool bold = menuBoldFonts.checked();
    for (Control* c : controls()) c->setBold(bold);
}

// The tips exist only in the window's design, so once emptied they stay away until the next run.
void MainScreen::clearToolTips() {
    for (Control* c : controls()) c->setToolTip("");
    for (MenuItem* m : menuItems()) m->setToolTip("");
    for (std::size_t position = 1; position <= toolbar.buttons().size(); ++position)
        toolbar.setButtonToolTip(position, "");
}

void MainScreen::toggleBoldFonts() {
    menuBoldFonts.setChecked(!menuBoldFonts.checked());
    settings.setBoldFonts(flagOf(menuBoldFonts.checked()));
    saveSettings();
    adjustFonts();
}

void MainScreen::toggleToolbar() {
    menuShowToolbar.setChecked(!menuShowToolbar.checked());
    const bool shown = menuShowToolbar.checked();
    toolbar.setVisible(shown);
    settings.setShowToolbar(flagOf(shown));
    saveSettings();
    arrangeControls();
}

void MainScreen::toggleToolTips() {
    menuToolTips.setChecked(!menuToolTips.checked());
    const char flag = flagOf(menuToolTips.checked());
    changeSettings([flag](SettingsRecord& r) { r.setToolTipsOn(flag); });
    if (settings.ToolTipsOn() == 'N')
        clearToolTips();
    if (settings.ToolTipsOn() == 'Y') {
        svc.dialogs.msgBox({"The Tool Tips will reappear the next time you start the program.",
                            "Tool Tips On", Buttons::OK, Icon::Information, 1});
    }
}

}  // namespace pv
