#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_folder.h"
#include "support/fake_services.h"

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
    EXPECT_FALSE(s.screen.menuVisitDistributor.visible());
    for (MenuItem* m :
         {&s.screen.menuNewRecipe, &s.screen.menuDeleteRecipe, &s.screen.menuSaveIngredientList,
          &s.screen.menuGetIngredientList, &s.screen.menuRenameRecipe})
        EXPECT_FALSE(m->enabled()) << m->name();
    EXPECT_FALSE(s.screen.recipeView());
    // The first layout pass ran.
    EXPECT_EQ(s.screen.todaysList.width(), 8895 - 3735);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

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
    h.clock.onPump = [&] {
        if (h.clock.pumps == 3)
            h.screen.splash.close();
    };
    h.load();
    EXPECT_EQ(h.clock.pumps, 3);
    EXPECT_TRUE(h.screen.form.visible());
    EXPECT_EQ(h.screen.form.caption(), "Provendle! 2.0");
}

TEST(Shutdown, ExitEndsTheProgram) {
    Harness h;
    h.load();
    h.program.startupCommands.exitProgram();
    EXPECT_TRUE(h.clock.ended);
}

TEST(Shutdown, ExitStaysOpenWhenTheListCannotBeSaved) {
    Harness h;
    h.load();
    h.screen.todaysList.addItem("special\xB0 bread");
    std::filesystem::remove(h.folder.path() / "My Shopping List.pvl");
    std::filesystem::create_directory(h.folder.path() / "My Shopping List.pvl");
    h.dialogs.answer(Answer::OK);
    h.program.startupCommands.exitProgram();
    EXPECT_FALSE(h.clock.ended);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_NE(h.dialogs.shown[0].box.text.find("My Shopping List.pvl"), std::string::npos);
    EXPECT_EQ(h.screen.todaysList.count(), 1);
}

}  // namespace
}  // namespace pv
