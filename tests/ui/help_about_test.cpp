// Help by contents and by context number, the About box and the two website commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/text.h"
#include "support/fake_services.h"
#include "ui/help_context.h"

namespace pv {
namespace {

using test::Harness;

std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out.insert(e.path().filename().string());
    return out;
}

TEST(HelpContext, ControlsAndMenusCarryTheirNumbersAndNoOtherDoes) {
    Harness h;
    auto& s = h.screen;
    const std::map<const Control*, int> numbered = {
        {&s.CatList, 20},          {&s.StdList, 30},     {&s.TmpList, 40},  {&s.MoveBox, 70},
        {&s.MoveCancel, 70},       {&s.MacroFrame, 100}, {&s.File1, 100},   {&s.SaveMacro, 100},
        {&s.NewRecipeButton, 100}, {&s.RunMacro, 100},   {&s.MU_File, 310}, {&s.MU_Options, 320},
        {&s.MU_Help, 330}};
    std::vector<Control*> all = s.controls();
    for (MenuItem* m : s.menuItems()) all.push_back(m);
    for (const Control* c : all) {
        const auto it = numbered.find(c);
        EXPECT_EQ(c->helpContext(), it == numbered.end() ? 0 : it->second) << c->name();
    }
}

TEST(HelpContext, TheOpenMenuCountsBeforeTheFocusAndNoNumberMeansTheContents) {
    Harness h;
    auto& s = h.screen;
    struct Case {
        const MenuItem* menu;
        const Control* focus;
        int context;
    };
    const Case cases[] = {
        {nullptr, &s.TmpList, 40},        {nullptr, &s.File1, 100},     {nullptr, &s.CatList, 20},
        {&s.MU_Options, &s.TmpList, 320}, {&s.mu_Items, &s.TmpList, 0}, {nullptr, &s.DeleteItem, 0},
        {nullptr, &s.DeleteRecipe, 0},    {nullptr, &s.EditorBox, 0},   {nullptr, nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpContextFor(c.menu, c.focus), c.context)
            << (c.menu ? c.menu->name() : "-") << " " << (c.focus ? c.focus->name() : "-");
}

TEST(Help, StartUpNamesTheManualContentsAndF1UseItAndTheCloseQuits) {
    Harness h;
    h.load();
    auto& s = h.screen;
    ASSERT_FALSE(h.help.calls.empty());
    EXPECT_EQ(h.help.calls.front(), "init " + h.folder.path().string() + "/pvdle20.HLP");
    EXPECT_EQ(s.helpFile, "pvdle20.hlp");
    h.help.calls.clear();

    s.MU_Inst.Click();
    s.MU_Inst.Click();
    s.showContextHelp(nullptr, &s.TmpList);
    s.showContextHelp(&s.MU_File, &s.TmpList);
    s.showContextHelp(nullptr, &s.StdEdit);
    EXPECT_EQ(h.help.calls,
              (std::vector<std::string>{"contents pvdle20.hlp", "contents pvdle20.hlp",
                                        "topic pvdle20.hlp 40", "topic pvdle20.hlp 310",
                                        "contents pvdle20.hlp"}));
    h.help.calls.clear();
    s.Form_Unload();
    EXPECT_EQ(h.help.calls, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST(Help, ExitLeavesHelpAlone) {
    Harness h;
    h.load();
    h.help.calls.clear();
    h.screen.MU_File_Exit.Click();
    EXPECT_TRUE(h.clock.ended);
    EXPECT_TRUE(h.help.calls.empty());
}

TEST(About, StandardAndDistributorBuilds) {
    const std::string notice = "Copyright \xA9 Brimcote. All rights reserved.";
    struct Case {
        BuildValues build;
        std::string text;
    };
    const Case cases[] = {
        {{"Brimcote", "https://www.brimcote.example/", "https://www.brimcote.example/"},
         "Provendle! 2.0\r\n" + notice},
        {{"Hillside Stores", "https://hillside.example/shop", "https://www.brimcote.example/"},
         "Provendle! 2.0\r\n" + notice +
             "\r\nDistributed by Hillside Stores.\r\nVisit Hillside Stores at "
             "https://hillside.example/shop"},
        // The comparison is exact: another spelling of the maker is a distributor.
        {{"brimcote", "https://b.example/", "https://www.brimcote.example/"},
         "Provendle! 2.0\r\n" + notice +
             "\r\nDistributed by brimcote.\r\nVisit brimcote at https://b.example/"},
    };
    for (const auto& c : cases) {
        Harness h;
        h.screen.build = c.build;
        h.load();
        h.dialogs.answer(Answer::OK);
        h.screen.MU_About.Click();
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        const auto& box = h.dialogs.shown[0].box;
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, "Provendle!");
        EXPECT_EQ(box.buttons, Buttons::OK);
        EXPECT_EQ(box.icon, Icon::Information);
    }
}

TEST(DistributorRule, TheHostItemShowsOnlyInADistributorBuildAndOpensItsAddress) {
    {
        Harness h;
        h.load();
        EXPECT_FALSE(h.screen.MU_HostBrowse.visible());
        EXPECT_EQ(h.screen.MU_HostBrowse.Caption(), "Visit (host) Website");
        EXPECT_EQ(h.screen.DistributorUrl, h.screen.build.HomeUrl);
    }
    Harness h;
    h.screen.build = {"Hillside Stores", "https://hillside.example/",
                      "https://www.brimcote.example/"};
    h.load();
    auto& s = h.screen;
    EXPECT_TRUE(s.MU_HostBrowse.visible());
    EXPECT_EQ(s.MU_HostBrowse.Caption(), "Visit Hillside Stores Website");
    h.dialogs.answer(Answer::Yes);
    s.MU_HostBrowse.Click();
    h.dialogs.answer(Answer::Yes);
    s.MU_BrowseDefault.Click();
    EXPECT_EQ(h.shell.started, (std::vector<std::pair<std::string, std::string>>{
                                   {"/usr/bin/browser %u", "https://hillside.example/"},
                                   {"/usr/bin/browser %u", "https://www.brimcote.example/"}}));
}

TEST(Website, AskThenOpenTheAddressInTheDefaultBrowser) {
    struct Case {
        void (MainScreen::*command)();
        Icon icon;
        const char* title;
    };
    const Case cases[] = {
        {&MainScreen::MU_BrowseDefault_Click, Icon::Information, "Visit our Website"},
        {&MainScreen::MU_HostBrowse_Click, Icon::Exclamation, "Run default web browser"},
    };
    for (const auto& c : cases) {
        for (Answer answer : {Answer::No, Answer::Yes}) {
            Harness h;
            h.load();
            const auto before = filesIn(h.folder.path());
            h.dialogs.answer(answer);
            (h.screen.*c.command)();
            ASSERT_EQ(h.dialogs.shown.size(), 1u) << c.title;
            const auto& box = h.dialogs.shown[0].box;
            EXPECT_EQ(box.text,
                      "Please make sure your internet connection is active!\r\nContinue?");
            EXPECT_EQ(box.title, c.title);
            EXPECT_EQ(box.buttons, Buttons::YesNo);
            EXPECT_EQ(box.icon, c.icon);
            EXPECT_EQ(box.defaultButton, 1);
            if (answer == Answer::No) {
                EXPECT_TRUE(h.shell.asked.empty());
                EXPECT_TRUE(h.shell.started.empty());
            } else {
                // The browser is the handler of the address itself.
                EXPECT_EQ(h.shell.asked, (std::vector<std::string>{h.screen.DistributorUrl}));
                ASSERT_EQ(h.shell.started.size(), 1u);
                EXPECT_EQ(h.shell.started[0].second, h.screen.DistributorUrl);
            }
            // Nothing is left in the data folder, nor written there on the way.
            EXPECT_EQ(filesIn(h.folder.path()), before);
        }
    }
}

TEST(Website, NoBrowserAndABrowserThatCannotStartEachHaveTheirBox) {
    struct Case {
        std::string program;
        bool starts;
        const char* text;
        const char* title;
        std::size_t startAttempts;
    };
    const Case cases[] = {
        {"", true, "Could not find your Browser", "Browser Not Found", 0},
        {"   ", true, "Could not find your Browser", "Browser Not Found", 0},
        {"/opt/gone/browser %u", false, "Web Page not Opened", "URL Failed", 1},
    };
    for (const auto& c : cases) {
        Harness h;
        h.load();
        h.shell.program = c.program;
        h.shell.starts = c.starts;
        h.dialogs.answer(Answer::Yes).answer(Answer::OK);
        h.screen.MU_BrowseDefault.Click();
        ASSERT_EQ(h.dialogs.shown.size(), 2u) << c.text;
        const auto& box = h.dialogs.shown[1].box;
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.buttons, Buttons::OK);
        EXPECT_EQ(box.icon, Icon::Exclamation);
        EXPECT_EQ(h.shell.started.size(), c.startAttempts);
    }
}

}  // namespace
}  // namespace pv
