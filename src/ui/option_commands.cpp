// The display options of the Options menu: bold type, the toolbar and the tool tips.

#include "ui/option_commands.h"

#include "app/installation.h"
#include "app/options.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/services.h"
#include "ui/view_commands.h"

namespace pv {

OptionCommands::OptionCommands(Options& theOptions, ViewCommands& theViewCommands,
                               const Installation& thePlace, MainScreen& theScreen,
                               Services& theSvc)
    : options(theOptions),
      viewCommands(theViewCommands),
      place(thePlace),
      screen(theScreen),
      svc(theSvc) {}

// The status bar is one of the controls; menu items have no font of their own here and are left
// alone.
void OptionCommands::adjustFonts() {
    const bool bold = options.boldFonts();
    for (Control* c : screen.controls()) c->setBold(bold);
}

// The tips are kept aside, not thrown away, so that turning them on again shows them at once.
void OptionCommands::clearToolTips() {
    if (!hiddenTips_.held) {
        hiddenTips_.held = true;
        for (Control* c : screen.controls()) hiddenTips_.controls.emplace_back(c, c->toolTip());
        for (MenuItem* m : screen.menuItems()) hiddenTips_.menus.emplace_back(m, m->toolTip());
        for (const auto& b : screen.toolbar.buttons()) hiddenTips_.buttons.push_back(b.toolTip);
    }
    for (Control* c : screen.controls()) c->setToolTip("");
    for (MenuItem* m : screen.menuItems()) m->setToolTip("");
    for (std::size_t position = 1; position <= screen.toolbar.buttons().size(); ++position)
        screen.toolbar.setButtonToolTip(position, "");
}

void OptionCommands::restoreToolTips() {
    if (!hiddenTips_.held)
        return;
    for (const auto& [c, tip] : hiddenTips_.controls) c->setToolTip(tip);
    for (const auto& [m, tip] : hiddenTips_.menus) m->setToolTip(tip);
    for (std::size_t i = 0; i < hiddenTips_.buttons.size(); ++i)
        screen.toolbar.setButtonToolTip(i + 1, hiddenTips_.buttons[i]);
    hiddenTips_ = {};
}

void OptionCommands::applyOptionFlags() {
    screen.menuItem(Command::ToolTips).setChecked(options.toolTips());
    screen.menuItem(Command::PrintTwoColumns).setChecked(options.twoColumns());
    screen.menuItem(Command::BoldFonts).setChecked(options.boldFonts());
    screen.menuItem(Command::ShowToolbar).setChecked(options.showToolbar());
    screen.toolbar.setVisible(options.showToolbar());
    screen.menuItem(Command::LargePrint).setChecked(options.largePrint());
}

void OptionCommands::toggleBoldFonts() {
    options.setBoldFonts(!options.boldFonts());
    screen.menuItem(Command::BoldFonts).setChecked(options.boldFonts());
    saveSettings();
    adjustFonts();
}

void OptionCommands::toggleToolbar() {
    options.setShowToolbar(!options.showToolbar());
    screen.menuItem(Command::ShowToolbar).setChecked(options.showToolbar());
    screen.toolbar.setVisible(options.showToolbar());
    saveSettings();
    viewCommands.arrangeControls();
}

void OptionCommands::toggleToolTips() {
    const bool on = !options.toolTips();
    changeSettings([on](Options& o) { o.setToolTips(on); });
    screen.menuItem(Command::ToolTips).setChecked(options.toolTips());
    if (options.record().toolTipsOn() == 'N')
        clearToolTips();
    // On again they are back at once, as off takes them away at once; no restart to wait for.
    if (options.record().toolTipsOn() == 'Y')
        restoreToolTips();
}

}  // namespace pv
