#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace pv {
namespace {

TEST(MainScreen, MenusHaveTheirCaptionsShortcutsAndMarks) {
    test::Harness h;
    auto& s = h.screen;
    struct Want {
        MenuItem* item;
        const char* caption;
        const char* shortcut;
        bool checked;
    };
    const Want want[] = {
        {&s.mu_ClearList, "Clear List and Start Over", "Ctrl+C", false},
        {&s.mu_SelectList, "Select / Create New List", "Ctrl+S", false},
        {&s.Menu_Print, "Print Shopping List", "Ctrl+P", false},
        {&s.mu_ShowItemLists, "Show Item Lists", "Ctrl+I", false},
        {&s.mu_ShowRecipeCollection, "Show Recipe Collection", "Ctrl+R", false},
        {&s.MU_File_Exit, "E&xit", "", false},
        {&s.MU_LP, "Large Print", "", true},
        {&s.mu_Print2Columns, "Print 2 Columns", "", false},
        {&s.MU_TT, "Tool Tips", "", true},
        {&s.mu_FontToggle, "Bold Fonts", "", true},
        {&s.mu_ToolbarToggle, "Show Toolbar", "", true},
        {&s.MU_About, "&About", "", false},
    };
    for (const auto& w : want) {
        EXPECT_EQ(w.item->Caption(), w.caption);
        EXPECT_EQ(w.item->shortcut(), w.shortcut) << w.caption;
        EXPECT_EQ(w.item->Checked(), w.checked) << w.caption;
    }
    std::vector<std::string> titles;
    for (MenuItem* m : s.menuBar) titles.push_back(m->Caption());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "Items", "Recipes", "Options", "&Help"}));
    EXPECT_EQ(s.MU_File.children().size(), 13u);
    EXPECT_TRUE(s.MU_File.children()[2]->isSeparator());
    EXPECT_FALSE(s.MU_HostBrowse.visible());
}

TEST(MainScreen, ToolbarHasSixteenPositions) {
    test::Harness h;
    const auto& b = h.screen.Toolbar1.buttons();
    ASSERT_EQ(b.size(), 16u);
    std::vector<std::string> keys;
    for (const auto& x : b) keys.push_back(x.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"NewCat", "NewItem", "", "Special", "", "Open",
                                              "Clear", "", "Print", "ClipBoard", "", "Help", "Web",
                                              "", "Recipes", "Items"}));
    EXPECT_EQ(h.screen.Toolbar1.button("Web").toolTip, "Visit our website!");
    EXPECT_FALSE(h.screen.Toolbar1.button("Items").enabled);
    for (const auto& x : b) {
        if (!x.separator()) {
            EXPECT_FALSE(x.picture.empty()) << x.key;
        }
    }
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

}  // namespace
}  // namespace pv
