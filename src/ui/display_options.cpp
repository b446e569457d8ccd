// The display options of the Options menu: bold type, the toolbar and the tool tips.

#include "ui/main_screen.h"

namespace pv {

// The status bar is one of the controls; menu items have no font of their own here and are left
// alone.
void MainScreen::AdjustFonts() {
    const bool bold = mu_FontToggle.Checked();
    for (Control* c : controls()) c->setBold(bold);
}

// The tips exist only in the window's design, so once emptied they stay away until the next run.
void MainScreen::ClearToolTips() {
    for (Control* c : controls()) c->setToolTip("");
    for (MenuItem* m : menuItems()) m->setToolTip("");
    for (std::size_t position = 1; position <= Toolbar1.buttons().size(); ++position)
        Toolbar1.setButtonToolTip(position, "");
}

void MainScreen::mu_FontToggle_Click() {
    mu_FontToggle.setChecked(!mu_FontToggle.Checked());
    settings.setBoldFonts(flagOf(mu_FontToggle.Checked()));
    SaveConfig();
    AdjustFonts();
}

void MainScreen::mu_ToolbarToggle_Click() {
    mu_ToolbarToggle.setChecked(!mu_ToolbarToggle.Checked());
    const bool shown = mu_ToolbarToggle.Checked();
    Toolbar1.setVisible(shown);
    settings.setShowToolbar(flagOf(shown));
    SaveConfig();
    Form_Resize();
}

void MainScreen::MU_TT_Click() {
    MU_TT.setChecked(!MU_TT.Checked());
    const char flag = flagOf(MU_TT.Checked());
    changeSettings([flag](SettingsRecord& r) { r.setToolTipsOn(flag); });
    if (settings.ToolTipsOn() == 'N')
        ClearToolTips();
    if (settings.ToolTipsOn() == 'Y') {
        svc.dialogs.msgBox({"The Tool Tips will reappear the next time you start the program.",
                            "Tool Tips On", Buttons::OK, Icon::Information, 1});
    }
}

}  // namespace pv
