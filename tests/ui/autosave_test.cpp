// Today's list and the notes written as the user goes: when the changes rest, at the latest two
// seconds after the first one, never over a list file that could not be read, and with a failure
// told once rather than every two seconds.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/fault_layer.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::Harness;

const std::string kDeg(1, kSeparator);
const char* const kList = "My Shopping List.pvl";

class AutosaveTest : public testing::Test {
  protected:
    void SetUp() override {
        h.folder.write("category.lst", test::categories({"Dairy", "Bakery"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}, {"Bakery", "Bread"}}));
        h.folder.write(kList, "Dairy" + kDeg + " Cream\r\n");
        h.folder.write("Soup.rcp", "");
        h.folder.write("Soup.txt", "Boil.\r\n");
        h.load();
        h.clock.advance(5000);
    }

    void add(const std::string& category, const std::string& item) {
        h.program.listCommands.addCatalogueEntry(category, item);
    }
    std::string list() const { return h.folder.read(kList); }

    Harness h;
};

TEST_F(AutosaveTest, TheListIsWrittenOnceItsChangesHaveRested) {
    const std::string before = list();
    add("Dairy", "Milk");
    const int current = h.screen.todaysList.currentIndex();
    h.clock.advance(999);
    EXPECT_EQ(list(), before);
    h.clock.advance(1);
    EXPECT_EQ(list(), "Dairy" + kDeg + " Cream\r\nDairy" + kDeg + " Milk\r\n");
    // Written behind the user's back, it leaves the list as the user left it.
    EXPECT_EQ(h.screen.todaysList.currentIndex(), current);
    EXPECT_FALSE(h.clock.alarmSet());
    EXPECT_TRUE(h.dialogs.shown.empty());

    // Undo is a change like any other.
    h.program.listCommands.undo();
    h.clock.advance(1000);
    EXPECT_EQ(list(), before);
}

TEST_F(AutosaveTest, ChangesThatNeverRestAreWrittenTwoSecondsAfterTheFirst) {
    add("Dairy", "Milk");
    for (int i = 0; i < 3; ++i) {
        h.clock.advance(600);
        h.screen.todaysList.setChecked(0, i % 2 == 0);
    }
    // 1,800 ms on, the last change 0 ms ago: nothing yet.
    EXPECT_EQ(list(), "Dairy" + kDeg + " Cream\r\n");
    h.clock.advance(200);
    EXPECT_EQ(list(), "*Dairy" + kDeg + " Cream\r\nDairy" + kDeg + " Milk\r\n");
}

TEST_F(AutosaveTest, NotesAreWrittenToTheirRecipe) {
    auto& recipes = h.screen.recipeList;
    recipes.setCurrentIndex(0);
    h.program.recipeCommands.onRecipeClick();
    h.screen.notesEditor.setText("Boil.\r\nSalt.");
    h.program.recipeCommands.onNotesChange();
    h.clock.advance(1000);
    EXPECT_EQ(h.folder.read("Soup.txt"), "Boil.\r\nSalt.\r\n");
    EXPECT_FALSE(h.program.recipes.notesChanged);
    // The list was not changed, so it is not written either.
    EXPECT_EQ(list(), "Dairy" + kDeg + " Cream\r\n");
}

TEST_F(AutosaveTest, AFailureIsToldOnceUntilAWriteWorksAgain) {
    {
        FaultPlan plan;
        plan.failFrom(1, ENOSPC);
        h.dialogs.answer(Answer::OK);
        add("Dairy", "Milk");
        h.clock.advance(1000);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_NE(h.dialogs.shown[0].box.text.find(h.folder.file(kList)), std::string::npos);
        add("Bakery", "Bread");
        h.clock.advance(1000);
        EXPECT_EQ(h.dialogs.shown.size(), 1u);
    }
    EXPECT_EQ(list(), "Dairy" + kDeg + " Cream\r\n");
    h.screen.todaysList.setChecked(0, true);
    h.clock.advance(1000);
    EXPECT_EQ(list(),
              "*Bakery" + kDeg + " Bread\r\nDairy" + kDeg + " Cream\r\nDairy" + kDeg + " Milk\r\n");
    {
        FaultPlan plan;
        plan.failFrom(1, EROFS);
        h.dialogs.answer(Answer::OK);
        h.screen.todaysList.setChecked(0, false);
        h.clock.advance(1000);
    }
    EXPECT_EQ(h.dialogs.shown.size(), 2u);
}

TEST_F(AutosaveTest, AListFileThatCouldNotBeReadIsNotWrittenOver) {
    {
        FaultPlan plan;
        plan.failFrom(1, EIO);
        EXPECT_THROW(h.program.today.open(h.folder.file(kList)), FileError);
    }
    add("Dairy", "Milk");
    h.clock.advance(5000);
    EXPECT_EQ(list(), "Dairy" + kDeg + " Cream\r\n");
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(AutosaveTest, NothingIsWrittenOnceTheProgramHasEnded) {
    h.program.startupCommands.shutDown();
    const std::string atClose = list();
    add("Dairy", "Milk");
    h.clock.advance(5000);
    EXPECT_EQ(list(), atClose);
    EXPECT_FALSE(h.clock.alarmSet());
}

}  // namespace
}  // namespace pv
