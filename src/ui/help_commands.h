#pragma once
// Help, About and the websites.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/installation.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

class Program;

class HelpCommands {
  public:
    explicit HelpCommands(Program& program);
    HelpCommands(const HelpCommands&) = delete;
    HelpCommands& operator=(const HelpCommands&) = delete;

    void initHelp();
    void quitHelp();
    void showHelpContents();
    void showAbout();
    void visitMakerWebsite();
    void visitDistributorWebsite();
    // F1: the topic of the open menu, or else of the focused control; either may be null.
    void showContextHelp(const MenuItem* openMenu, const Control* focused);
    // A key on any control reaches the window first; F1 opens the help at the control's topic.
    void onWindowKeyDown(Control& focused, int keyCode, int shift);
    void setHelpContexts();

    // What the commands work on.
    Installation& place;
    MainScreen& screen;
    Services& svc;
};

}  // namespace pv
