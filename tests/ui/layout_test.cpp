#include "ui/layout.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace pv {
namespace {

TEST(Layout, ItemAndRecipeViewOfA9000By5000Window) {
    LayoutInput in{5910, 9000, 5000, 600, 400, false};
    const Layout item = computeLayout(in, {});
    EXPECT_EQ(item.StdList, (Rect{0, 600, 3735, 2000}));
    EXPECT_EQ(item.CatList, (Rect{0, 2600, 3735, 2000}));
    EXPECT_EQ(item.TmpList, (Rect{3720, 600, 5265, 4000}));
    EXPECT_EQ(item.MoveBox, item.StdList);

    in.recipeView = true;
    const Layout recipe = computeLayout(in, {});
    EXPECT_EQ(recipe.TmpList.height, 2000);
    EXPECT_EQ(recipe.EditorBox, (Rect{0, 2600, 9000, 2000}));
    EXPECT_EQ(recipe.MacroFrame, (Rect{0, 600, 3735, 2000}));
    EXPECT_EQ(recipe.File1, (Rect{0, 600, 3735, 1400}));
}

TEST(Layout, HiddenToolbarStartsTheListsAtTheTop) {
    const Layout l = computeLayout({5910, 9000, 5000, 0, 400, false}, {});
    EXPECT_EQ(l.StdList.top, 0);
    EXPECT_EQ(l.TmpList.height, 4600);
    EXPECT_EQ(l.CatList, (Rect{0, 2300, 3735, 2300}));
}

TEST(Layout, ALowWindowMovesNothingAndANarrowOneGetsNoNegativeWidth) {
    Layout before;
    before.StdList = {1, 2, 3, 4};
    for (bool recipe : {false, true}) {
        const Layout l = computeLayout({5000, 9000, 4300, 600, 400, recipe}, before);
        EXPECT_EQ(l.StdList, before.StdList);
    }
    EXPECT_EQ(computeLayout({5910, 2000, 5000, 600, 400, false}, {}).TmpList.width, 0);
    EXPECT_GT(kMinClientWidth, kStdListWidth);
}

TEST(Views, SwitchingViewsSetsTheEnabledStatesAndTheLayout) {
    test::Harness h;
    h.load();
    auto& s = h.screen;
    s.form.setClientSize(9000, 5000);
    s.Toolbar1.setGeometry({0, 0, 9000, 600});
    s.StatusBar1.setGeometry({0, 4600, 9000, 400});

    s.mu_ShowRecipeCollection_Click();
    EXPECT_TRUE(s.recipeView());
    EXPECT_EQ(s.TmpList.height(), 2000);
    EXPECT_EQ(s.File1.height(), 1400);
    for (const char* key : {"NewCat", "NewItem", "Recipes"})
        EXPECT_FALSE(s.Toolbar1.button(key).enabled) << key;
    EXPECT_TRUE(s.Toolbar1.button("Items").enabled);
    EXPECT_TRUE(s.Toolbar1.button("Special").enabled);
    for (MenuItem* m : {&s.mu_NewItem, &s.mu_EditItem, &s.mu_DeleteItem, &s.mu_NewCategory,
                        &s.mu_EditCategory, &s.mu_DeleteCategory})
        EXPECT_FALSE(m->enabled()) << m->name();
    for (MenuItem* m : {&s.mu_NewRecipe, &s.mu_DeleteRecipe, &s.mu_SaveIngredientList,
                        &s.mu_GetIngredientList, &s.mu_ReNameRecipe})
        EXPECT_TRUE(m->enabled()) << m->name();
    EXPECT_TRUE(s.mu_OneTime.enabled());

    s.mu_ShowItemLists_Click();
    EXPECT_FALSE(s.recipeView());
    EXPECT_FALSE(s.MacroFrame.visible());
    EXPECT_EQ(s.TmpList.height(), 4000);
    EXPECT_FALSE(s.Toolbar1.button("Items").enabled);
    EXPECT_TRUE(s.Toolbar1.button("NewCat").enabled);
    EXPECT_TRUE(s.mu_NewCategory.enabled());
    EXPECT_FALSE(s.mu_NewRecipe.enabled());
}

}  // namespace
}  // namespace pv
