// Help, the About box and the website commands.

#include "app/data_folder.h"
#include "platform/text.h"
#include "ui/help_context.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

constexpr const char* kMaker = "Brimcote";

}  // namespace

int helpContextFor(const MenuItem* openMenu, const Control* focused) {
    if (openMenu)
        return openMenu->helpContext();
    return focused ? focused->helpContext() : 0;
}

void MainScreen::setHelpContexts() {
    categoryList.setHelpContext(20);
    itemList.setHelpContext(30);
    todaysList.setHelpContext(40);
    for (Control* c : std::initializer_list<Control*>{&editItemBox, &editItemCancelButton})
        c->setHelpContext(70);
    for (Control* c :
         std::initializer_list<Control*>{&recipePanel, &recipeList, &newRecipeButton,
                                         &saveIngredientsButton, &getIngredientsButton})
        c->setHelpContext(100);
    fileMenu.setHelpContext(310);
    optionsMenu.setHelpContext(320);
    helpMenu.setHelpContext(330);
}

void MainScreen::initHelp() {
    // Where the manual would lie beside the program; start-up names it relative to the data
    // folder right after.
    helpFile = dataFolderOf(programFolder) + "pvdle20.HLP";
    svc.help.init(helpFile);
}

void MainScreen::quitHelp() {
    svc.help.quit();
}

void MainScreen::showHelpContents() {
    svc.help.contents(helpFile);
}

void MainScreen::showContextHelp(const MenuItem* openMenu, const Control* focused) {
    const int context = helpContextFor(openMenu, focused);
    if (context == 0) {
        svc.help.contents(helpFile);
    } else {
        svc.help.topic(helpFile, context);
    }
}

void MainScreen::onWindowKeyDown(Control& focused, int keyCode, int /*shift*/) {
    if (keyCode == kKeyF1)
        showContextHelp(nullptr, &focused);
}

void MainScreen::showAbout() {
    std::string text = std::string("Provendle! 2.0") + kCrLf + "Copyright \xA9 " + kMaker +
                       ". All rights reserved.";
    if (distributorName != kMaker) {
        text += std::string(kCrLf) + "Distributed by " + distributorName + "." + kCrLf + "Visit " +
                distributorName + " at " + distributorUrl;
    }
    svc.dialogs.msgBox({text, "Provendle!", Buttons::OK, Icon::Information, 1});
}

namespace {

// Both website commands: ask, find the default browser, hand it the address. The browser is
// asked for by the address itself, so no page has to be written anywhere to find it.
void visitWebsite(Services& svc, const std::string& url, Icon icon, const std::string& title) {
    const Answer a = svc.dialogs.msgBox(
        {std::string("Please make sure your internet connection is active!") + kCrLf + "Continue?",
         title, Buttons::YesNo, icon, 1});
    if (a != Answer::Yes)
        return;
    const std::string browser = Trim(svc.shell.findExecutable(url));
    if (browser.empty()) {
        svc.dialogs.msgBox({"Could not find your Browser", "Browser Not Found", Buttons::OK,
                            Icon::Exclamation, 1});
        return;
    }
    if (!svc.shell.execute(browser, url))
        svc.dialogs.msgBox(
            {"Web Page not Opened", "URL Failed", Buttons::OK, Icon::Exclamation, 1});
}

}  // namespace

void MainScreen::visitMakerWebsite() {
    visitWebsite(svc, build.HomeUrl, Icon::Information, "Visit our Website");
}

void MainScreen::visitDistributorWebsite() {
    visitWebsite(svc, distributorUrl, Icon::Exclamation, "Run default web browser");
}

}  // namespace pv
