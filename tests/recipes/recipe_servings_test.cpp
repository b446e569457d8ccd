// How many a recipe serves and its ingredients' amounts: the side file, the scaling, the serving
// count command and the "for how many?" box of Get Ingredient List.

#include "recipes/recipe_servings.h"

#include <gtest/gtest.h>

#include "recipes/recipe_fixture.h"

namespace pv {
namespace {

const std::string kDeg(1, kSeparator);

TEST(RecipeServingsFile, ReadsBackWhatItWritesAndSkipsWhatItCannotRead) {
    const RecipeServings s{
        4, {{"Dairy" + kDeg + " Milk", "500 ml"}, {"special" + kDeg + " salt", "a pinch"}}};
    const std::string bytes = formatServings(s);
    EXPECT_EQ(bytes, "Serves=4\r\nDairy" + kDeg + " Milk\t500 ml\r\nspecial" + kDeg +
                         " salt\ta pinch\r\n");
    EXPECT_EQ(parseServings(bytes), s);
    EXPECT_EQ(formatServings({}), "");
    EXPECT_EQ(parseServings("Serves=lots\r\nno tab here\r\n\t2\r\nEggs\t\r\nEggs\t3\r\n"),
              (RecipeServings{0, {{"Eggs", "3"}}}));
}

TEST(RecipeServingsFile, ServingCountsAreWholeNumbersInRange) {
    struct Case {
        const char* typed;
        std::optional<int> count;
    } cases[] = {{"4", 4},
                 {" 12 ", 12},
                 {"999", 999},
                 {"0", std::nullopt},
                 {"1000", std::nullopt},
                 {"-2", std::nullopt},
                 {"2.5", std::nullopt},
                 {"six", std::nullopt},
                 {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(parseServingCount(c.typed), c.count) << c.typed;
}

TEST(RecipeServingsScaling, HalvesThirdsAndTextsKept) {
    const RecipeServings forFour{4, {{"milk", "500 ml"}, {"flour", "2 cups"}, {"salt", "a pinch"}}};
    EXPECT_EQ(scaledAmounts(forFour, 2),
              (std::map<std::string, std::string>{
                  {"milk", "250 ml"}, {"flour", "1 cup"}, {"salt", "a pinch"}}));
    EXPECT_EQ(scaledAmounts(forFour, 6)["milk"], "750 ml");
    const RecipeServings forThree{3, {{"flour", "1 cup"}}};
    EXPECT_EQ(scaledAmounts(forThree, 1)["flour"], "1/3 cup");
    EXPECT_EQ(scaledAmounts(forThree, 3)["flour"], "1 cup");
    // A recipe that does not say how many it serves keeps its amounts.
    const RecipeServings unsaid{0, {{"flour", "1 cup"}}};
    EXPECT_EQ(scaledAmounts(unsaid, 8), unsaid.amounts);
}

class Servings : public test::RecipeTest {};

TEST_F(Servings, ARecipeThatNeverSaysIsAskedNothingAndKeepsItsFilesAsTheyAre) {
    const std::string soup = "Produce" + kDeg + " Leeks\r\n";
    recipe("Soup", soup);
    select("Soup");
    h.dialogs.shown.clear();
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.getIngredientList();
    ASSERT_EQ(h.dialogs.shown.size(), 1u) << "no box but Confirm";
    EXPECT_EQ(s.screen.todaysList.count(), 1);
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.saveIngredientList();
    EXPECT_EQ(h.folder.read("Soup.rcp"), soup);
    EXPECT_FALSE(h.folder.exists("Soup.rcp.serves"));
}

TEST_F(Servings, TheCountIsKeptBesideTheRecipeAndGetIngredientListAsksForHowMany) {
    const std::string soup = "Produce" + kDeg + " Leeks\r\n";
    recipe("Soup", soup);
    select("Soup");
    h.dialogs.input("4");
    s.recipeCommands.setServingCount();
    EXPECT_EQ(h.dialogs.shown.back().defaultText, "");
    EXPECT_EQ(h.folder.read("Soup.rcp.serves"), "Serves=4\r\n");
    EXPECT_EQ(h.folder.read("Soup.rcp"), soup);

    // The box proposes the recipe's own count; Enter keeps it.
    h.dialogs.answer(Answer::Yes).input("4");
    s.recipeCommands.getIngredientList();
    const auto& asked = h.dialogs.shown.back();
    EXPECT_EQ(asked.title, "Get Ingredient List");
    EXPECT_EQ(asked.prompt, "For how many?");
    EXPECT_EQ(asked.defaultText, "4");
    EXPECT_EQ(s.screen.todaysList.count(), 1);

    // Cancelled or mistyped: nothing is added.
    s.today.clear();
    h.dialogs.answer(Answer::Yes).input("");
    s.recipeCommands.getIngredientList();
    h.dialogs.answer(Answer::Yes).input("a lot").answer(Answer::OK);
    s.recipeCommands.getIngredientList();
    EXPECT_EQ(lastBox().text, "Please give a whole number from 1 to 999.");
    EXPECT_EQ(s.screen.todaysList.count(), 0);

    // 0 says nothing again: the side file goes.
    h.dialogs.input("0");
    s.recipeCommands.setServingCount();
    EXPECT_EQ(h.dialogs.shown.back().defaultText, "4");
    EXPECT_FALSE(h.folder.exists("Soup.rcp.serves"));
}

}  // namespace
}  // namespace pv
