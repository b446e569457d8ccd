// The display options of the Options menu: bold type, the toolbar and the tool tips.

#include "ui/option_commands.h"

#include "ui/boxes.h"
#include "ui/program.h"

namespace pv {

OptionCommands::OptionCommands(Program& program)
    : options(program.options),
      place(program.place),
      screen(program.screen),
      svc(program.svc),
      viewCommands(program.viewCommands) {}

// The status bar is one of the controls; menu items have no font of their own here and are left
// alone.
void OptionCommands::adjustFonts() {
    const bool bold = screen.menuBoldFonts.checked();
    for (Control* c : screen.controls()) c->setBold(bold);
}

// The tips exist only in the window's design, so once emptied they stay away until the next run.
void OptionCommands::clearToolTips() {
    for (Control* c : screen.controls()) c->setToolTip("");
    for (MenuItem* m : screen.menuItems()) m->setToolTip("");
    for (std::size_t position = 1; position <= screen.toolbar.buttons().size(); ++position)
        screen.toolbar.setButtonToolTip(position, "");
}

void OptionCommands::toggleBoldFonts() {
    screen.menuBoldFonts.setChecked(!screen.menuBoldFonts.checked());
    options.record.setBoldFonts(flagOf(screen.menuBoldFonts.checked()));
    saveSettings();
    adjustFonts();
}

void OptionCommands::toggleToolbar() {
    screen.menuShowToolbar.setChecked(!screen.menuShowToolbar.checked());
    const bool shown = screen.menuShowToolbar.checked();
    screen.toolbar.setVisible(shown);
    options.record.setShowToolbar(flagOf(shown));
    saveSettings();
    viewCommands.arrangeControls();
}

void OptionCommands::toggleToolTips() {
    screen.menuToolTips.setChecked(!screen.menuToolTips.checked());
    const char flag = flagOf(screen.menuToolTips.checked());
    changeSettings([flag](SettingsRecord& r) { r.setToolTipsOn(flag); });
    if (options.record.ToolTipsOn() == 'N')
        clearToolTips();
    if (options.record.ToolTipsOn() == 'Y') {
        svc.dialogs.msgBox({"The Tool Tips will reappear the next time you start the program.",
                            "Tool Tips On", Buttons::OK, Icon::Information, 1});
    }
}

}  // namespace pv
