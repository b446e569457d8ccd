#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gestures.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/window_design.h"

namespace pv {
namespace {

TEST(MainScreen, MenusHaveTheirCaptionsShortcutsAndMarks) {
    test::Harness h;
    auto& s = h.screen;
    const auto& design = test::menuDesign();
    ASSERT_EQ(s.menuBar.size(), design.size());
    for (std::size_t m = 0; m < design.size(); ++m) {
        // The title, then its items.
        std::vector<MenuItem*> items{s.menuBar[m]};
        for (MenuItem* i : s.menuBar[m]->children()) items.push_back(i);
        ASSERT_EQ(items.size(), design[m].size()) << design[m][0].name;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const test::MenuRow& w = design[m][i];
            const MenuItem& item = *items[i];
            EXPECT_EQ(item.name(), w.name);
            EXPECT_EQ(item.Caption(), w.caption);
            EXPECT_EQ(item.isSeparator(), std::string(w.caption) == "-") << w.name;
            EXPECT_EQ(item.shortcut(), w.shortcut) << w.name;
            EXPECT_EQ(item.visible(), w.visible) << w.name;
            const auto& ticked = test::designChecked();
            const bool checked = std::find_if(ticked.begin(), ticked.end(), [&](const char* n) {
                                     return item.name() == n;
                                 }) != ticked.end();
            EXPECT_EQ(item.Checked(), checked) << w.name;
        }
    }
    std::vector<std::string> titles;
    for (MenuItem* m : s.menuBar) titles.push_back(m->Caption());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "Items", "Recipes", "Options", "&Help"}));
    EXPECT_EQ(s.MU_File.children().size(), 15u);
    EXPECT_TRUE(s.MU_File.children()[2]->isSeparator());
    EXPECT_FALSE(s.MU_HostBrowse.visible());
}

TEST(MainScreen, ToolbarHasSixteenPositions) {
    test::Harness h;
    const auto& b = h.screen.Toolbar1.buttons();
    ASSERT_EQ(b.size(), 16u);
    const auto& design = test::toolbarDesign();
    ASSERT_EQ(design.size(), 16u);
    for (std::size_t i = 0; i < b.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(b[i].key, design[i].key);
        EXPECT_EQ(b[i].separator(), std::string(design[i].key).empty());
        if (b[i].separator())
            continue;
        EXPECT_EQ(b[i].toolTip, design[i].toolTip);
        EXPECT_EQ(b[i].enabled, design[i].enabled);
        EXPECT_FALSE(b[i].picture.empty());
    }
    EXPECT_EQ(h.screen.Toolbar1.button("Web").toolTip, "Visit our website!");
    EXPECT_FALSE(h.screen.Toolbar1.button("Items").enabled);
}

TEST(MainScreen, ControlsStartInTheirDesignState) {
    test::Harness h;
    auto& s = h.screen;
    EXPECT_FALSE(s.MoveBox.visible());
    EXPECT_FALSE(s.MacroFrame.visible());
    EXPECT_FALSE(s.EditorBox.visible());
    EXPECT_EQ(s.CatEdit.Text(), "keep me!");
    EXPECT_EQ(s.StatusBar1.panelText("sb_cat"), "(No Recipe Selected)");
    EXPECT_EQ(s.StatusBar1.panelText("sb_today"), "Today's List");
    EXPECT_TRUE(s.TmpList.hasCheckBoxes());
    EXPECT_TRUE(s.CatList.sorted() && s.StdList.sorted() && s.TmpList.sorted());
    EXPECT_EQ(s.StdList.toolTip(), "Double-click to add to list, right-click to edit");
    EXPECT_EQ(s.File1.Pattern(), "*.rcp");
    EXPECT_EQ(s.MoveEd.Text(), "Text1");
}

TEST(MainScreen, GesturesReachTheHandlersTheEventTableBinds) {
    test::Harness h;
    auto& s = h.screen;
    h.folder.write("category.lst", test::categories({"Dairy"}));
    h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}}));
    h.load();
    test::clickName(s.CatList, "Dairy");
    EXPECT_EQ(s.CatEdit.Text(), fixedField("Dairy", 30));
    ASSERT_EQ(s.StdList.ListCount(), 1);
    gesture::click(s.StdList, 0);
    gesture::pressEnter(s.form, s.StdList);
    ASSERT_EQ(s.TmpList.ListCount(), 1);
    gesture::pressDelete(s.form, s.TmpList);
    EXPECT_EQ(s.TmpList.ListCount(), 0);

    gesture::click(s.StdList, 0);
    gesture::rightClick(s.StdList);
    EXPECT_TRUE(s.MoveBox.visible());
    gesture::click(s.MoveCancel);
    EXPECT_FALSE(s.MoveBox.visible());

    gesture::choose(s.mu_ShowRecipeCollection);
    EXPECT_TRUE(s.recipeView());
    gesture::click(s.Toolbar1, "Items");
    EXPECT_FALSE(s.recipeView());

    // The recipe controls reach their handlers: with no recipe selected Delete has nothing to
    // do, the new-recipe button asks for a name, and typing marks the notes changed.
    gesture::click(s.DeleteRecipe);
    EXPECT_TRUE(h.dialogs.shown.empty());
    h.dialogs.input("");
    gesture::click(s.NewRecipeButton);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].title, "New Recipe");
    EXPECT_FALSE(s.NotesChanged);
    gesture::type(s.EditorBox, "Stir");
    EXPECT_TRUE(s.NotesChanged);
}

}  // namespace
}  // namespace pv
