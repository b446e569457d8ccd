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

// Returns bare names without descending into subfolders. Directory iteration has no fixed order,
// so a set makes two snapshots comparable with ==.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out.insert(e.path().filename().string());
    return out;
}

// The window is not loaded here, so the numbers must already be in place once the harness is
// constructed.
TEST(HelpContext, ControlsAndMenusCarryTheirNumbersAndNoOtherDoes) {
    Harness h;
    auto& s = h.program;
    // Keyed by object address, so each entry stands for one particular control and not for a name
    // or a type. Several controls may share a number, as those around the recipe list do with 100.
    const std::map<const Control*, int> numbered = {{&s.screen.categoryList, 20},
                                                    {&s.screen.itemList, 30},
                                                    {&s.screen.todaysList, 40},
                                                    {&s.screen.editItemBox, 70},
                                                    {&s.screen.editItemCancelButton, 70},
                                                    {&s.screen.recipePanel, 100},
                                                    {&s.screen.recipeList, 100},
                                                    {&s.screen.saveIngredientsButton, 100},
                                                    {&s.screen.newRecipeButton, 100},
                                                    {&s.screen.getIngredientsButton, 100},
                                                    {&s.screen.menuTitle(Menu::File), 310},
                                                    {&s.screen.menuTitle(Menu::Options), 320},
                                                    {&s.screen.menuTitle(Menu::Help), 330}};
    // This is a copy, so adding the menu items leaves the screen's own list alone and lets one
    // loop check both kinds.
    std::vector<Control*> all = s.screen.controls();
    for (MenuItem* m : s.screen.menuItems()) all.push_back(m);
    for (const Control* c : all) {
        const auto it = numbered.find(c);
        // A control missing from the map must report 0, so giving a number to a new control fails
        // here until it is listed above.
        EXPECT_EQ(c->helpContext(), it == numbered.end() ? 0 : it->second) << c->name();
    }
}

// An open menu decides alone, even when it has no number: Items over today's list gives 0, not the
// list's 40. The focus counts only when no menu is open, and with neither the result is 0.
TEST(HelpContext, TheOpenMenuCountsBeforeTheFocusAndNoNumberMeansTheContents) {
    Harness h;
    auto& s = h.program;
    struct Case {
        // Either pointer may be null, meaning that no menu is open or that nothing has the focus.
        const MenuItem* menu;
        const Control* focus;
        int context;
    };
    const Case cases[] = {
        {nullptr, &s.screen.todaysList, 40},
        {nullptr, &s.screen.recipeList, 100},
        {nullptr, &s.screen.categoryList, 20},
        {&s.screen.menuTitle(Menu::Options), &s.screen.todaysList, 320},
        {&s.screen.menuTitle(Menu::Items), &s.screen.todaysList, 0},
        {nullptr, &s.screen.deleteItemButton, 0},
        {nullptr, &s.screen.deleteRecipeButton, 0},
        {nullptr, &s.screen.notesEditor, 0},
        {nullptr, nullptr, 0},
    };
    // The failure message prints "-" for a null pointer, because asking it for a name would
    // dereference null.
    for (const auto& c : cases)
        EXPECT_EQ(helpContextFor(c.menu, c.focus), c.context)
            << (c.menu ? c.menu->name() : "-") << " " << (c.focus ? c.focus->name() : "-");
}

TEST(Help, StartUpNamesTheManualContentsAndF1UseItAndTheCloseQuits) {
    Harness h;
    h.load();
    auto& s = h.program;
    // Stops the test if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(h.help.calls.empty());
    // Start-up passes the full path, with the extension in capitals, while later calls use the
    // short lower-case name kept in place.helpFile.
    EXPECT_EQ(h.help.calls.front(), "init " + h.folder.path().string() + "/pvdle20.HLP");
    EXPECT_EQ(s.place.helpFile, "pvdle20.hlp");
    // Drops the start-up calls so that the exact list below covers only the requests made from
    // here on.
    h.help.calls.clear();

    s.screen.menuItem(Command::HelpContents).onClick();
    s.screen.menuItem(Command::HelpContents).onClick();
    s.helpCommands.showContextHelp(nullptr, &s.screen.todaysList);
    s.helpCommands.showContextHelp(&s.screen.menuTitle(Menu::File), &s.screen.todaysList);
    // This control has no help number, so the request falls back to the contents, the same call
    // that the menu command makes.
    s.helpCommands.showContextHelp(nullptr, &s.screen.itemEdit);
    EXPECT_EQ(h.help.calls,
              (std::vector<std::string>{"contents pvdle20.hlp", "contents pvdle20.hlp",
                                        "topic pvdle20.hlp 40", "topic pvdle20.hlp 310",
                                        "contents pvdle20.hlp"}));
    h.help.calls.clear();
    s.startupCommands.shutDown();
    EXPECT_EQ(h.help.calls, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// Help is told to quit by shutDown(), as the test above shows, while the Exit command ends the
// program without sending it anything.
TEST(Help, ExitLeavesHelpAlone) {
    Harness h;
    h.load();
    h.help.calls.clear();
    h.screen.menuItem(Command::Exit).onClick();
    EXPECT_TRUE(h.clock.ended);
    EXPECT_TRUE(h.help.calls.empty());
}

TEST(About, StandardAndDistributorBuilds) {
    const std::string notice = "Copyright \xA9 Brimcote. All rights reserved.";
    struct Case {
        BuildValues build;
        std::string text;
    };
    // The first case names the maker itself and gets two lines. Any other name adds two more, the
    // distributor's name and its address, each set off by a carriage return and line feed.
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
        SCOPED_TRACE("distributor " + c.build.distributorName);
        Harness h;
        // The build values have to be in place before load(), and each case gets a fresh harness
        // so that no dialog carries over from the one before.
        h.program.place.build = c.build;
        h.load();
        // The answer is queued before the click, because the box asks for it while the command is
        // still running.
        h.dialogs.answer(Answer::OK);
        h.screen.menuItem(Command::About).onClick();
        // Stops here on a wrong count, so that shown[0] below is not read from an empty list.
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
        EXPECT_FALSE(h.screen.menuItem(Command::VisitDistributor).visible());
        // The hidden item keeps its placeholder caption; only a distributor build puts a name in
        // place of "(host)".
        EXPECT_EQ(h.screen.menuItem(Command::VisitDistributor).caption(), "Visit (host) Website");
        EXPECT_EQ(h.program.place.distributorUrl, h.program.place.build.homeUrl);
    }
    Harness h;
    h.program.place.build = {"Hillside Stores", "https://hillside.example/",
                             "https://www.brimcote.example/"};
    h.load();
    auto& s = h.program;
    EXPECT_TRUE(s.screen.menuItem(Command::VisitDistributor).visible());
    EXPECT_EQ(s.screen.menuItem(Command::VisitDistributor).caption(),
              "Visit Hillside Stores Website");
    // One answer is queued for each click, since both website commands ask before they open
    // anything.
    h.dialogs.answer(Answer::Yes);
    s.screen.menuItem(Command::VisitDistributor).onClick();
    h.dialogs.answer(Answer::Yes);
    s.screen.menuItem(Command::VisitMaker).onClick();
    // Each entry pairs the browser's command line with the address. The %u is still unfilled at
    // this point, as the address travels separately.
    EXPECT_EQ(h.shell.started, (std::vector<std::pair<std::string, std::string>>{
                                   {"/usr/bin/browser %u", "https://hillside.example/"},
                                   {"/usr/bin/browser %u", "https://www.brimcote.example/"}}));
}

TEST(Website, AskThenOpenTheAddressInTheDefaultBrowser) {
    struct Case {
        // A pointer to member lets both commands run through the same checks; they differ only in
        // the icon and title of the question.
        void (HelpCommands::*command)();
        Icon icon;
        const char* title;
    };
    const Case cases[] = {
        {&HelpCommands::visitMakerWebsite, Icon::Information, "Visit our Website"},
        {&HelpCommands::visitDistributorWebsite, Icon::Exclamation, "Run default web browser"},
    };
    for (const auto& c : cases) {
        for (Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(testing::Message()
                         << c.title << ", answered " << (answer == Answer::Yes ? "Yes" : "No"));
            Harness h;
            h.load();
            // Taken after load(), so files written by start-up do not count as left behind by the
            // command.
            const auto before = filesIn(h.folder.path());
            h.dialogs.answer(answer);
            (h.program.helpCommands.*c.command)();
            ASSERT_EQ(h.dialogs.shown.size(), 1u) << c.title;
            const auto& box = h.dialogs.shown[0].box;
            EXPECT_EQ(box.text,
                      "Please make sure your internet connection is active!\r\nContinue?");
            EXPECT_EQ(box.title, c.title);
            EXPECT_EQ(box.buttons, Buttons::YesNo);
            EXPECT_EQ(box.icon, c.icon);
            EXPECT_EQ(box.defaultButton, 1);
            if (answer == Answer::No) {
                // Answering No must stop the command before it even looks up a browser, not merely
                // before it starts one.
                EXPECT_TRUE(h.shell.asked.empty());
                EXPECT_TRUE(h.shell.started.empty());
            } else {
                // The browser is the handler of the address itself.
                EXPECT_EQ(h.shell.asked,
                          (std::vector<std::string>{h.program.place.distributorUrl}));
                ASSERT_EQ(h.shell.started.size(), 1u);
                EXPECT_EQ(h.shell.started[0].second, h.program.place.distributorUrl);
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
        // How many starts the shell must have recorded; an attempt that fails is counted as well.
        std::size_t startAttempts;
    };
    // An empty or blank browser entry means none was found, so no start is attempted. Those cases
    // leave starts at true, so their box cannot come from a failed start. The last case has a
    // command line that fails, which gives one attempt and the other box.
    const Case cases[] = {
        {"", true, "Could not find your Browser", "Browser Not Found", 0},
        {"   ", true, "Could not find your Browser", "Browser Not Found", 0},
        {"/opt/gone/browser %u", false, "Web Page not Opened", "URL Failed", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("browser \"" + c.program + "\"");
        Harness h;
        h.load();
        // Set after load() and before the click, so the command has to look up the browser when it
        // runs.
        h.shell.program = c.program;
        h.shell.starts = c.starts;
        // Answers are used in order: Yes to the connection question, then OK to the box that
        // reports the failure.
        h.dialogs.answer(Answer::Yes).answer(Answer::OK);
        h.screen.menuItem(Command::VisitMaker).onClick();
        ASSERT_EQ(h.dialogs.shown.size(), 2u) << c.text;
        // shown[0] is the connection question, so the failure box is the second entry.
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
