// Help, the About box and the website commands.

#include "ui/help_commands.h"

#include "app/data_folder.h"
#include "app/installation.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/help_context.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

// Only references are kept, so the installation, the screen and the services must outlive this
// object.
HelpCommands::HelpCommands(Installation& thePlace, MainScreen& theScreen, Services& theSvc)
    : place(thePlace), screen(theScreen), svc(theSvc) {}

int helpContextFor(const MenuItem* openMenu, const Control* focused) {
    // An open menu decides even when its own number is 0: with the item list (30) focused, the
    // result is still 0, not 30.
    if (openMenu)
        return openMenu->helpContext();
    return focused ? focused->helpContext() : 0;
}

void HelpCommands::setHelpContexts() {
    screen.categoryList.setHelpContext(20);
    screen.itemList.setHelpContext(30);
    screen.todaysList.setHelpContext(40);
    // The box and its button share one number, so F1 gives the same topic whichever of them has
    // the focus.
    for (Control* c :
         std::initializer_list<Control*>{&screen.editItemBox, &screen.editItemCancelButton})
        c->setHelpContext(70);
    for (Control* c : std::initializer_list<Control*>{
             &screen.recipePanel, &screen.recipeList, &screen.newRecipeButton,
             &screen.saveIngredientsButton, &screen.getIngredientsButton})
        c->setHelpContext(100);
    // These numbers count only when a caller passes the open menu to showContextHelp;
    // onWindowKeyDown passes null and so goes by the focused control.
    screen.menuTitle(Menu::File).setHelpContext(310);
    screen.menuTitle(Menu::Options).setHelpContext(320);
    screen.menuTitle(Menu::Help).setHelpContext(330);
}

void HelpCommands::initHelp() {
    // Where the manual would lie beside the program; start-up names it relative to the data
    // folder right after.
    place.helpFile = dataFolderOf(place.programFolder) + "pvdle20.HLP";
    // The path must be set before this call. The later help calls read place.helpFile afresh, so a
    // path changed after this point is the one they use.
    svc.help.init(place.helpFile);
}

void HelpCommands::quitHelp() {
    svc.help.quit();
}

void HelpCommands::showHelpContents() {
    svc.help.contents(place.helpFile);
}

void HelpCommands::showContextHelp(const MenuItem* openMenu, const Control* focused) {
    const int context = helpContextFor(openMenu, focused);
    // 0 stands for no topic, so it must not reach topic() as if it were a number.
    if (context == 0) {
        svc.help.contents(place.helpFile);
    } else {
        svc.help.topic(place.helpFile, context);
    }
}

void HelpCommands::onWindowKeyDown(Control& focused, int keyCode, int /*shift*/) {
    if (keyCode == kKeyF1)
        showContextHelp(nullptr, &focused);
}

void HelpCommands::showAbout() {
    //: %1 is the copyright sign, %2 the maker's name.
    std::string text = std::string("Provendle! 2.0") + kCrLf +
                       fillIn(translate("Help", "Copyright %1 %2. All rights reserved."),
                              {"\xA9", place.build.makerName});
    // The names are compared exactly, so a difference in case or spacing is enough to add the
    // distributor's lines. The name fills both places marked %1, the address %2.
    if (place.distributorName != place.build.makerName) {
        text +=
            std::string(kCrLf) + fillIn(translate("Help", "Distributed by %1.\r\nVisit %1 at %2"),
                                        {place.distributorName, place.distributorUrl});
    }
    svc.dialogs.msgBox({text, "Provendle!", Buttons::OK, Icon::Information, 1});
}

namespace {

// Both website commands: ask, find the default browser, hand it the address. The browser is
// asked for by the address itself, so no page has to be written anywhere to find it.
void visitWebsite(Services& svc, const std::string& url, Icon icon, const std::string& title) {
    const Answer a = svc.dialogs.msgBox(
        {translate("Help", "Please make sure your internet connection is active!\r\nContinue?"),
         title, Buttons::YesNo, icon, 1});
    if (a != Answer::Yes)
        return;
    // The result is trimmed first, so one made up of blanks counts as no browser found.
    const std::string browser = trim(svc.shell.findExecutable(url));
    if (browser.empty()) {
        svc.dialogs.msgBox({translate("Help", "Could not find your Browser"),
                            translate("Help", "Browser Not Found"), Buttons::OK, Icon::Exclamation,
                            1});
        return;
    }
    // Success shows nothing more; only a false result brings up a box.
    if (!svc.shell.execute(browser, url))
        svc.dialogs.msgBox({translate("Help", "Web Page not Opened"),
                            translate("Help", "URL Failed"), Buttons::OK, Icon::Exclamation, 1});
}

}  // namespace

void HelpCommands::visitMakerWebsite() {
    // The icon and title passed here dress the opening question only; the failure boxes have their
    // own.
    visitWebsite(svc, place.build.homeUrl, Icon::Information,
                 translate("Help", "Visit our Website"));
}

void HelpCommands::visitDistributorWebsite() {
    visitWebsite(svc, place.distributorUrl, Icon::Exclamation,
                 translate("Help", "Run default web browser"));
}

}  // namespace pv
