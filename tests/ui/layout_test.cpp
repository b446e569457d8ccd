/*
 * Checks how the window's space is shared among the lists, first by calling computeLayout alone,
 * then through the view commands of a whole program. computeLayout turns measurements and a
 * previous layout into a new set of rectangles, so those tests need no window. The last test gives
 * a real screen the same measurements, so the heights it expects after each switch are the ones
 * the direct calls established.
 */
#include "ui/layout.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace pv {
namespace {

TEST(Layout, ItemAndRecipeViewOfA9000By5000Window) {
    // The lists get 5000 - 600 - 400 = 4000 in height; two stacked ones take 2000 each, the lower
    // starting at 600 + 2000 = 2600.
    LayoutInput in{5910, 9000, 5000, 600, 400, false};
    const Layout item = computeLayout(in, {});
    EXPECT_EQ(item.itemList, (Rect{0, 600, 3735, 2000}));
    EXPECT_EQ(item.categoryList, (Rect{0, 2600, 3735, 2000}));
    // This list starts at 3720, 15 inside the left lists' edge at 3735, and is 9000 - 3720 - 15 =
    // 5265 wide.
    EXPECT_EQ(item.todaysList, (Rect{3720, 600, 5265, 4000}));
    EXPECT_EQ(item.editItemBox, item.itemList);

    in.recipeView = true;
    const Layout recipe = computeLayout(in, {});
    EXPECT_EQ(recipe.todaysList.height, 2000);
    EXPECT_EQ(recipe.notesEditor, (Rect{0, 2600, 9000, 2000}));
    EXPECT_EQ(recipe.recipePanel, (Rect{0, 600, 3735, 2000}));
    EXPECT_EQ(recipe.recipeList, (Rect{0, 600, 3735, 1400}));
}

TEST(Layout, TheShopChooserTakesTheTopOfTodaysList) {
    LayoutInput in{5910, 9000, 5000, 600, 400, false};
    const Layout without = computeLayout(in, {});
    in.shopChooser = true;
    for (const bool recipe : {false, true}) {
        in.recipeView = recipe;
        const Layout with = computeLayout(in, {});
        // The six values leave shopChooser at its default, so this is the height before the
        // chooser takes its share: 4000 in the item view, 2000 in the recipe view.
        const Rect list = computeLayout({5910, 9000, 5000, 600, 400, recipe}, {}).todaysList;
        EXPECT_EQ(with.shopChooser, (Rect{3720, 600, 5265, kShopChooserHeight}));
        EXPECT_EQ(with.todaysList,
                  (Rect{3720, 600 + kShopChooserHeight, 5265, list.height - kShopChooserHeight}));
        EXPECT_EQ(with.itemList, without.itemList);
    }
}

TEST(Layout, HiddenToolbarStartsTheListsAtTheTop) {
    const Layout l = computeLayout({5910, 9000, 5000, 0, 400, false}, {});
    EXPECT_EQ(l.itemList.top, 0);
    EXPECT_EQ(l.todaysList.height, 4600);
    EXPECT_EQ(l.categoryList, (Rect{0, 2300, 3735, 2300}));
}

TEST(Layout, ALowWindowMovesNothingAndANarrowOneGetsNoNegativeWidth) {
    Layout before;
    before.itemList = {1, 2, 3, 4};
    for (bool recipe : {false, true}) {
        // The item list passed in must come back as it was, in both views.
        const Layout l = computeLayout({5000, 9000, 4300, 600, 400, recipe}, before);
        EXPECT_EQ(l.itemList, before.itemList);
    }
    // The plain sum, 2000 - 3720 - 15 = -1735, has to be held at 0.
    EXPECT_EQ(computeLayout({5910, 2000, 5000, 600, 400, false}, {}).todaysList.width, 0);
    EXPECT_GT(kMinClientWidth, kStdListWidth);
}

TEST(Views, SwitchingViewsSetsTheEnabledStatesAndTheLayout) {
    test::Harness h;
    h.load();
    auto& s = h.program;
    // The sizes must be in place before the switch, which lays the lists out from them.
    s.screen.form.setClientSize(9000, 5000);
    s.screen.toolbar.setGeometry({0, 0, 9000, 600});
    s.screen.statusBar.setGeometry({0, 4600, 9000, 400});

    s.viewCommands.showRecipeCollection();
    EXPECT_TRUE(s.screen.recipeView());
    EXPECT_EQ(s.screen.todaysList.height(), 2000);
    EXPECT_EQ(s.screen.recipeList.height(), 1400);
    for (const char* key : {"NewCat", "NewItem", "Recipes"})
        EXPECT_FALSE(s.screen.toolbar.button(key).enabled) << key;
    EXPECT_TRUE(s.screen.toolbar.button("Items").enabled);
    EXPECT_TRUE(s.screen.toolbar.button("Special").enabled);
    for (MenuItem* m :
         {&s.screen.menuItem(Command::NewItem), &s.screen.menuItem(Command::EditItem),
          &s.screen.menuItem(Command::DeleteItem), &s.screen.menuItem(Command::NewCategory),
          &s.screen.menuItem(Command::EditCategory), &s.screen.menuItem(Command::DeleteCategory)})
        EXPECT_FALSE(m->enabled()) << m->name();
    for (MenuItem* m :
         {&s.screen.menuItem(Command::NewRecipe), &s.screen.menuItem(Command::DeleteRecipe),
          &s.screen.menuItem(Command::SaveIngredientList),
          &s.screen.menuItem(Command::GetIngredientList),
          &s.screen.menuItem(Command::RenameRecipe)})
        EXPECT_TRUE(m->enabled()) << m->name();
    // Unlike the item commands above, this one stays available in the recipe view.
    EXPECT_TRUE(s.screen.menuItem(Command::OneTimeItem).enabled());

    s.viewCommands.showItemLists();
    EXPECT_FALSE(s.screen.recipeView());
    EXPECT_FALSE(s.screen.recipePanel.visible());
    EXPECT_EQ(s.screen.todaysList.height(), 4000);
    EXPECT_FALSE(s.screen.toolbar.button("Items").enabled);
    EXPECT_TRUE(s.screen.toolbar.button("NewCat").enabled);
    EXPECT_TRUE(s.screen.menuItem(Command::NewCategory).enabled());
    EXPECT_FALSE(s.screen.menuItem(Command::NewRecipe).enabled());
}

}  // namespace
}  // namespace pv
