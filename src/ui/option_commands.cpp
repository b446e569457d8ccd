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
    const bool bold = options.boldFonts();
    for (Control* c : screen.controls()) c->setBold(bold);
}

// The tips exist only in the window's design, so once emptied they stay away until the next run.
void OptionCommands::clearToolTips() {
    for (Control* c : screen.controls()) c->setToolTip("");
    for (MenuItem* m : screen.menuItems()) m->setToolTip("");
    for (std::size_t position = 1; position <= screen.toolbar.buttons().size(); ++position)
        screen.toolbar.setButtonToolTip(position, "");
}

void OptionCommands::applyOptionFlags() {
    screen.menuToolTips.setChecked(options.toolTips());
    screen.menuPrintTwoColumns.setChecked(options.twoColumns());
    screen.menuBoldFonts.setChecked(options.boldFonts());
    screen.menuShowToolbar.setChecked(options.showToolbar());
    screen.toolbar.setVisible(options.showToolbar());
    screen.menuLargePrint.setChecked(options.largePrint());
}

void OptionCommands::toggleBoldFonts() {
    options.setBoldFonts(!options.boldFonts());
    screen.menuBoldFonts.setChecked(options.boldFonts());
    saveSettings();
    adjustFonts();
}

void OptionCommands::toggleToolbar() {
    options.setShowToolbar(!options.showToolbar());
    screen.menuShowToolbar.setChecked(options.showToolbar());
    screen.toolbar.setVisible(options.showToolbar());
    saveSettings();
    viewCommands.arrangeControls();
}

void OptionCommands::toggleToolTips() {
    const bool on = !options.toolTips();
    changeSettings([on](Options& o) { o.setToolTips(on); });
    screen.menuToolTips.setChecked(options.toolTips());
    if (options.record().ToolTipsOn() == 'N')
        clearToolTips();
    if (options.record().ToolTipsOn() == 'Y') {
        svc.dialogs.msgBox({"The Tool Tips will reappear the next time you start the program.",
                            "Tool Tips On", Buttons::OK, Icon::Information, 1});
    }
}

}  // namespace pv
