/*
 * Checks the main screen against tables of its expected design and then drives it as a user would.
 * The menu, toolbar and control tests look at a fresh Harness without loading any list files, so
 * they see the state the controls are built with. The gesture test writes a small catalogue first,
 * loads it, and sends clicks and keys to the controls, judging each by the change it leaves in the
 * program. Its steps build on one another: a category must be chosen before it has items to pick,
 * and an item picked before it can be added or edited.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/gestures.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/window_design.h"

namespace pv {
namespace {

TEST(MainScreen, MenusHaveTheirCaptionsShortcutsAndMarks) {
    test::Harness h;
    auto& s = h.program;
    const auto& design = test::menuDesign();
    // The loop below indexes the design by menu number, so a different count has to end the test
    // here.
    ASSERT_EQ(s.screen.menuBar.size(), design.size());
    for (std::size_t m = 0; m < design.size(); ++m) {
        // The title, then its items.
        std::vector<MenuItem*> items{s.screen.menuBar[m]};
        for (MenuItem* i : s.screen.menuBar[m]->children()) items.push_back(i);
        // Row 0 of a design menu is the title itself, so the sizes compared are the items plus
        // one.
        ASSERT_EQ(items.size(), design[m].size()) << design[m][0].name;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const test::MenuRow& w = design[m][i];
            SCOPED_TRACE(w.name);
            const MenuItem& item = *items[i];
            EXPECT_EQ(item.name(), w.name);
            EXPECT_EQ(item.caption(), w.caption);
            EXPECT_EQ(item.isSeparator(), std::string(w.caption) == "-") << w.name;
            EXPECT_EQ(item.shortcut(), w.shortcut) << w.name;
            EXPECT_EQ(item.visible(), w.visible) << w.name;
            // Ticked items are listed by name apart from the rows; an item missing from that list
            // must be unticked.
            const auto& ticked = test::designChecked();
            const bool checked = std::find_if(ticked.begin(), ticked.end(), [&](const char* n) {
                                     return item.name() == n;
                                 }) != ticked.end();
            EXPECT_EQ(item.checked(), checked) << w.name;
        }
    }
    std::vector<std::string> titles;
    for (MenuItem* m : s.screen.menuBar) titles.push_back(m->caption());
    EXPECT_EQ(titles,
              (std::vector<std::string>{"&File", "&Items", "&Recipes", "&Options", "&Help"}));
    // The count includes separators, such as the one at index 2.
    EXPECT_EQ(s.screen.menuTitle(Menu::File).children().size(), 20u);
    EXPECT_TRUE(s.screen.menuTitle(Menu::File).children()[2]->isSeparator());
    EXPECT_FALSE(s.screen.menuItem(Command::VisitDistributor).visible());
}

// Two items of one menu (or two menus of the bar) with one access key would make the key
// choose neither at once.
TEST(MainScreen, NoTwoCaptionsOfAMenuShareAnAccessKey) {
    test::Harness h;
    // Gives the character after the first '&' in lower case, so "&File" and "&find" would both
    // yield 'f' and clash. A caption without '&', or ending in it, yields '\0'. The cast keeps
    // tolower defined for bytes above 127, which may be negative as plain char.
    const auto keyOf = [](const std::string& caption) {
        const std::size_t at = caption.find('&');
        return at == std::string::npos || at + 1 == caption.size()
                   ? '\0'
                   : static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at + 1])));
    };
    // The first group is the bar's own titles; each menu's items then form another. Keys need to
    // differ only within a group, so a title and an item may share one.
    std::vector<std::vector<MenuItem*>> groups{h.screen.menuBar};
    for (MenuItem* title : h.screen.menuBar) groups.push_back(title->children());
    for (const auto& group : groups) {
        std::string keys;
        for (const MenuItem* item : group) {
            const char key = keyOf(item->caption());
            // Captions without a key are passed over here, otherwise two of them would count as a
            // clash.
            if (key == '\0')
                continue;
            EXPECT_EQ(keys.find(key), std::string::npos)
                << item->name() << " repeats '" << key << "'";
            keys.push_back(key);
        }
    }
    // The menus this program gave access keys have one on every command.
    for (const MenuItem* title :
         {&h.screen.menuTitle(Menu::Items), &h.screen.menuTitle(Menu::Recipes),
          &h.screen.menuTitle(Menu::Options)}) {
        EXPECT_NE(keyOf(title->caption()), '\0') << title->name();
        for (const MenuItem* item : title->children()) {
            // Undo and Redo name the change they take back; their captions are made as it goes.
            if (item->isSeparator() || item == &h.screen.menuItem(Command::Undo) ||
                item == &h.screen.menuItem(Command::Redo))
                continue;
            EXPECT_NE(keyOf(item->caption()), '\0') << item->name();
        }
    }
}

TEST(MainScreen, ToolbarHasSixteenPositions) {
    test::Harness h;
    const auto& b = h.screen.toolbar.buttons();
    // Separators take up positions too, so sixteen is more than the number of buttons that can be
    // pressed.
    ASSERT_EQ(b.size(), 16u);
    const auto& design = test::toolbarDesign();
    ASSERT_EQ(design.size(), 16u);
    for (std::size_t i = 0; i < b.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(b[i].key, design[i].key);
        // A separator is the position whose design row has an empty key; the checks after the skip
        // apply to real buttons only.
        EXPECT_EQ(b[i].separator(), std::string(design[i].key).empty());
        if (b[i].separator())
            continue;
        EXPECT_EQ(b[i].toolTip, design[i].toolTip);
        EXPECT_EQ(b[i].enabled, design[i].enabled);
        EXPECT_FALSE(b[i].picture.empty());
    }
    EXPECT_EQ(h.screen.toolbar.button("Web").toolTip, "Visit our website!");
    // The item lists are the view shown at the start, so the button leading to them is off until
    // the recipe view is opened.
    EXPECT_FALSE(h.screen.toolbar.button("Items").enabled);
}

TEST(MainScreen, ControlsStartInTheirDesignState) {
    test::Harness h;
    auto& s = h.program;
    EXPECT_FALSE(s.screen.editItemBox.visible());
    EXPECT_FALSE(s.screen.recipePanel.visible());
    EXPECT_FALSE(s.screen.notesEditor.visible());
    // This text stays only until a category is clicked, which replaces it with the category's
    // name, as the gesture test shows.
    EXPECT_EQ(s.screen.categoryEdit.text(), "keep me!");
    EXPECT_EQ(s.screen.statusBar.panelText("sb_cat"), "(No Recipe Selected)");
    EXPECT_EQ(s.screen.statusBar.panelText("sb_today"), "Today's List");
    EXPECT_TRUE(s.screen.todaysList.hasCheckBoxes());
    EXPECT_TRUE(s.screen.categoryList.sorted() && s.screen.itemList.sorted() &&
                s.screen.todaysList.sorted());
    EXPECT_EQ(s.screen.itemList.toolTip(), "Double-click to add to list, right-click to edit");
    EXPECT_EQ(s.screen.recipeList.pattern(), "*.rcp");
    EXPECT_EQ(s.screen.editItemName.text(), "Text1");
}

TEST(MainScreen, GesturesReachTheHandlersTheEventTableBinds) {
    test::Harness h;
    auto& s = h.program;
    // Both files must be written before load, which reads the catalogue from the folder.
    h.folder.write("category.lst", test::categories({"Dairy"}));
    h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}}));
    h.load();
    test::clickName(s.screen.categoryList, "Dairy");
    // The name is padded with blanks to 30 characters, so "Dairy" arrives with 25 after it.
    EXPECT_EQ(s.screen.categoryEdit.text(), fixedField("Dairy", 30));
    ASSERT_EQ(s.screen.itemList.count(), 1);
    // The click selects the row that Enter then adds to today's list.
    gesture::click(s.screen.itemList, 0);
    gesture::pressEnter(s.screen.form, s.screen.itemList);
    ASSERT_EQ(s.screen.todaysList.count(), 1);
    gesture::pressDelete(s.screen.form, s.screen.todaysList);
    EXPECT_EQ(s.screen.todaysList.count(), 0);

    // The item is selected anew before the right-click, which opens the edit box on it.
    gesture::click(s.screen.itemList, 0);
    gesture::rightClick(s.screen.itemList);
    EXPECT_TRUE(s.screen.editItemBox.visible());
    gesture::click(s.screen.editItemCancelButton);
    EXPECT_FALSE(s.screen.editItemBox.visible());

    // The two directions go by different routes, the menu one way and the toolbar back, so both
    // are shown to reach the view commands.
    gesture::choose(s.screen.menuItem(Command::ShowRecipeCollection));
    EXPECT_TRUE(s.screen.recipeView());
    gesture::click(s.screen.toolbar, "Items");
    EXPECT_FALSE(s.screen.recipeView());

    // The recipe controls reach their handlers: with no recipe selected Delete has nothing to
    // do, the new-recipe button asks for a name, and typing marks the notes changed.
    gesture::click(s.screen.deleteRecipeButton);
    // An empty record here also shows that none of the gestures so far opened a dialog, so the
    // count of 1 below belongs to the new-recipe button alone.
    EXPECT_TRUE(h.dialogs.shown.empty());
    // The answer is queued before the click, because the dialog is asked and answered while the
    // click is being handled.
    h.dialogs.input("");
    gesture::click(s.screen.newRecipeButton);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].title, "New Recipe");
    // Checked before typing as well, so that the mark can only come from the typed text.
    EXPECT_FALSE(s.recipes.notesChanged);
    gesture::type(s.screen.notesEditor, "Stir");
    EXPECT_TRUE(s.recipes.notesChanged);
}

}  // namespace
}  // namespace pv
