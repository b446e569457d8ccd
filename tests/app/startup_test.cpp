#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "app/data_folder.h"
#include "platform/fault_layer.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"

namespace pv {
namespace {

using test::Harness;

TEST(StartUp, FirstStartInAnEmptyFolder) {
    Harness h;
    h.load();
    auto& s = h.program;
    const std::string folder = h.folder.path().string() + "/";
    EXPECT_EQ(s.place.dataFolder, folder);
    EXPECT_EQ(std::filesystem::current_path(), h.folder.path());
    EXPECT_EQ(s.screen.recipeList.path(), folder);
    for (const char* f : {"category.lst", "std_item.lst"}) {
        EXPECT_TRUE(h.folder.exists(f)) << f;
        EXPECT_EQ(h.folder.read(f), "") << f;
    }
    EXPECT_EQ(s.screen.categoryList.count(), 0);
    EXPECT_EQ(s.screen.itemList.count(), 0);
    EXPECT_EQ(s.screen.categoryEdit.text(), "");
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_EQ(s.today.file().string(), folder + "My Shopping List.pvl");
    EXPECT_EQ(s.today.name(), "My Shopping List");
    EXPECT_EQ(s.screen.form.caption(), "Provendle! 2.0");
    EXPECT_TRUE(s.screen.form.visible());
    EXPECT_FALSE(s.screen.splash.isOpen());
    EXPECT_FALSE(s.screen.menuItem(Command::VisitDistributor).visible());
    for (MenuItem* m :
         {&s.screen.menuItem(Command::NewRecipe), &s.screen.menuItem(Command::DeleteRecipe),
          &s.screen.menuItem(Command::SaveIngredientList),
          &s.screen.menuItem(Command::GetIngredientList),
          &s.screen.menuItem(Command::RenameRecipe)})
        EXPECT_FALSE(m->enabled()) << m->name();
    EXPECT_FALSE(s.screen.recipeView());
    // The first layout pass ran.
    EXPECT_EQ(s.screen.todaysList.width(), 8895 - 3735);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// Surrounding blanks are removed and a separator is added only where none is present, so the root
// folder stays "/" and does not become "//". Callers can then append a file name directly.
TEST(StartUp, DataFolderEndsInExactlyOneSeparator) {
    EXPECT_EQ(dataFolderOf("  /opt/provendle  "), "/opt/provendle/");
    EXPECT_EQ(dataFolderOf("/"), "/");
    EXPECT_EQ(dataFolderOf("/data/"), "/data/");
}

TEST(StartUp, SplashStaysTwoSecondsAfterTheMergeThenShowsTheWindow) {
    Harness h;
    h.clock.now =
        86'399'000;  // a second before midnight on a wall clock; the monotonic one does not care
    h.clock.step = 100;
    bool splashWasUp = false;
    bool mainHiddenMeanwhile = true;
    // Runs at each pump and gathers over the whole wait: one sight of the splash is enough for the
    // first flag, while one sight of the main window spoils the second for good.
    h.clock.onPump = [&] {
        splashWasUp = splashWasUp || h.screen.splash.isOpen();
        mainHiddenMeanwhile = mainHiddenMeanwhile && !h.screen.form.visible();
    };
    h.load();
    EXPECT_TRUE(splashWasUp);
    EXPECT_TRUE(mainHiddenMeanwhile);
    // More than two seconds: 2000 ms in 100 ms steps is 20 pumps, and one more to pass it.
    EXPECT_EQ(h.clock.pumps, 21);
    EXPECT_TRUE(h.screen.form.visible());
}

TEST(StartUp, ClosingTheSplashEarlyShowsTheWindowAtOnce) {
    Harness h;
    // The counter already includes the current pump when this runs. Closing the splash in the
    // third must therefore end the wait with the count at 3, well before the 21 pumps of a full
    // wait.
    h.clock.onPump = [&] {
        if (h.clock.pumps == 3)
            h.screen.splash.close();
    };
    h.load();
    EXPECT_EQ(h.clock.pumps, 3);
    EXPECT_TRUE(h.screen.form.visible());
    EXPECT_EQ(h.screen.form.caption(), "Provendle! 2.0");
}

TEST(StartUp, AFileThatCannotBeWrittenIsToldOnceBeforeTheUserWorks) {
    // The start-up check opens the list file before anything else of the start does; which file
    // call that is, a start without faults tells.
    std::uint64_t check = 0;
    {
        Harness h;
        h.folder.write("My Shopping List.pvl", "special\xB0 Cake\r\n");
        // A plan without a fault only records the file operations made while it is in scope, so it
        // has to be created before load().
        FaultPlan plan;
        h.load();
        const std::string open = "open " + h.folder.file("My Shopping List.pvl");
        const auto& log = plan.log();
        // The log counts from 0 and failAt() from 1, hence i + 1; 0 is left to mean that the open
        // was not found. The search stops at the first match, because later opens of the same file
        // belong to other steps.
        for (std::size_t i = 0; i < log.size() && check == 0; ++i)
            if (log[i] == open)
                check = i + 1;
        ASSERT_NE(check, 0u);
        EXPECT_TRUE(h.dialogs.shown.empty());
    }
    Harness h;
    // The folder must hold the same as in the recording run, or the operation number found there
    // would point at another call.
    h.folder.write("My Shopping List.pvl", "special\xB0 Cake\r\n");
    bool splashWasUp = false;
    h.clock.onPump = [&] { splashWasUp = true; };
    h.dialogs.answer(Answer::OK);
    {
        FaultPlan plan;
        // EROFS gives the "Read-only file system" line in the expected text. The fault strikes
        // once, so later uses of the list file succeed and its one entry is still loaded.
        plan.failAt(check, EROFS);
        h.load();
    }
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const MessageBoxRequest& box = h.dialogs.shown[0].box;
    EXPECT_EQ(box.text, "The file " + h.folder.file("My Shopping List.pvl") +
                            " of the data folder " + h.program.place.dataFolder.string() +
                            " cannot be written.\r\n\r\nRead-only file system\r\n\r\n"
                            "Provendle! starts all the same, but the changes you make cannot be "
                            "saved there; each save that fails will say so.");
    EXPECT_EQ(box.title, "Provendle!");
    EXPECT_EQ(box.icon, Icon::Exclamation);
    // The program then starts as ever.
    EXPECT_TRUE(splashWasUp);
    EXPECT_TRUE(h.screen.form.visible());
    EXPECT_EQ(h.screen.todaysList.count(), 1);
}

TEST(StartUp, AReadOnlyDataFolderIsToldOnce) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    Harness h;
    // With both catalogue files already in place the start need not create them, which keeps the
    // boxes to three: the folder, the settings and the list.
    h.folder.write("category.lst", "");
    h.folder.write("std_item.lst", "");
    std::filesystem::permissions(
        h.folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Ours first; then the settings and the list file, which are missing here, say they cannot
    // be made, as they did before.
    h.dialogs.answer(Answer::OK).answer(Answer::OK).answer(Answer::OK);
    h.load();
    // Restored before the first ASSERT, which would leave the test on failure: files in a folder
    // without write permission cannot be deleted.
    std::filesystem::permissions(h.folder.path(), std::filesystem::perms::owner_all);
    ASSERT_EQ(h.dialogs.shown.size(), 3u);
    const std::string told = "The data folder " + h.program.place.dataFolder.string() +
                             " cannot be written.\r\n\r\nPermission denied\r\n\r\n";
    EXPECT_TRUE(h.dialogs.shown[0].box.text.starts_with(told)) << h.dialogs.shown[0].box.text;
    EXPECT_TRUE(h.screen.form.visible());
}

TEST(StartUp, AReadOnlyFolderLeavesAnUpgradeForAStartThatCanTakeIt) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    // An empty std_item.new (nothing to merge, only to remove) and one with an item.
    for (const std::string& leftover : {std::string(), test::items({{"Dairy", "Cream"}})}) {
        Harness h;
        h.folder.write("category.lst", test::categories({"Dairy"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}}));
        // With the list file present there is no box for it, unlike in the test above. The empty
        // pv20.ini still needs its creation record, and that gives the second box.
        h.folder.write("My Shopping List.pvl", "");
        h.folder.write("pv20.ini", "");
        h.folder.write("std_item.new", leftover);
        std::filesystem::permissions(h.folder.path(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
        h.dialogs.answer(Answer::OK).answer(Answer::OK);
        h.load();
        std::filesystem::permissions(h.folder.path(), std::filesystem::perms::owner_all);
        // The folder is named once, the settings as ever; no question that could not be
        // carried out, and no file that could not be deleted.
        ASSERT_EQ(h.dialogs.shown.size(), 2u);
        EXPECT_TRUE(h.dialogs.shown[0].box.text.starts_with("The data folder "));
        EXPECT_EQ(h.dialogs.shown[1].box.text.find("std_item.new"), std::string::npos);
        // The upgrade must be left byte for byte, so that a later start with a writable folder can
        // still merge it. The existing catalogue is loaded meanwhile, as its one category shows.
        EXPECT_EQ(h.folder.read("std_item.new"), leftover);
        EXPECT_EQ(h.screen.categoryList.count(), 1);
    }
}

// A new list can be saved, so nothing holds the exit back; the next test is the counterpart.
TEST(Shutdown, ExitEndsTheProgram) {
    Harness h;
    h.load();
    h.program.startupCommands.exitProgram();
    EXPECT_TRUE(h.clock.ended);
}

// Leaving saves the list first, and a failed save cancels the exit, since the entries on screen
// would otherwise be lost. The box must name the file, and the entry must still be in the list.
TEST(Shutdown, ExitStaysOpenWhenTheListCannotBeSaved) {
    Harness h;
    h.load();
    h.screen.todaysList.addItem("special\xB0 bread");
    // A folder under the list's name makes the write fail even for root, which folder permissions
    // would not do.
    std::filesystem::remove(h.folder.path() / "My Shopping List.pvl");
    std::filesystem::create_directory(h.folder.path() / "My Shopping List.pvl");
    h.dialogs.answer(Answer::OK);
    h.program.startupCommands.exitProgram();
    EXPECT_FALSE(h.clock.ended);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_NE(h.dialogs.shown[0].box.text.find("My Shopping List.pvl"), std::string::npos);
    EXPECT_EQ(h.screen.todaysList.count(), 1);
}

// New Item and New Category append one record. A power cut on a file system that orders data
// weakly can keep the longer file but only one of the two pages a record straddles: the start
// cuts such a record off rather than show what is left of it.
TEST(StartUp, ARecordAppendedAcrossAPageAndTornIsCutOff) {
    constexpr std::size_t kPage = 4096;
    std::string cats, items;
    // Records up to just short of a page, then the appended one across its end.
    for (int k = 0; cats.size() + 30 <= kPage; ++k)
        cats += test::categories({"C" + std::to_string(k)});
    for (int k = 0; items.size() + 60 <= kPage; ++k)
        items += test::items({{"C0", "I" + std::to_string(k)}});
    const std::string newCat = test::categories({"Tea"});
    const std::string newItem = test::items({{"C0", "Green tea"}});
    struct Case {
        const char* name;
        bool firstPageLost;
    };
    for (const Case c : {Case{"the second page lost", false}, Case{"the first page lost", true}}) {
        SCOPED_TRACE(c.name);
        auto torn = [&](const std::string& before, const std::string& record) {
            std::string out = before + record;
            if (c.firstPageLost)
                std::fill(out.begin() + static_cast<std::ptrdiff_t>(before.size()),
                          out.begin() + static_cast<std::ptrdiff_t>(kPage), '\0');
            else
                std::fill(out.begin() + static_cast<std::ptrdiff_t>(kPage), out.end(), '\0');
            return out;
        };
        Harness h;
        h.folder.write("category.lst", torn(cats, newCat));
        h.folder.write("std_item.lst", torn(items, newItem));
        h.load();
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(h.folder.read("category.lst"), cats);
        EXPECT_EQ(h.folder.read("std_item.lst"), items);
        EXPECT_EQ(h.screen.categoryList.count(), static_cast<int>(cats.size() / 30));
        test::clickName(h.screen.categoryList, fixedField("C0", 30));
        EXPECT_EQ(h.screen.itemList.count(), static_cast<int>(items.size() / 60));
    }
}

}  // namespace
}  // namespace pv
