#pragma once
// Help, About and the websites.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pv {

class Control;
class MainScreen;
class MenuItem;
struct Installation;
struct Services;

class HelpCommands {
  public:
    HelpCommands(Installation& place, MainScreen& screen, Services& svc);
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
