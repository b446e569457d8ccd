// How many a recipe serves and its ingredients' amounts: the side file, the scaling, the serving
// count command and the "for how many?" box of Get Ingredient List.

#include "recipes/recipe_servings.h"

#include <gtest/gtest.h>

#include "list/todays_list.h"
#include "recipes/recipe_fixture.h"
#include "ui/list_commands.h"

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

// Today's list as "text = amount" lines, in its order ("text" alone for none).
std::vector<std::string> withAmounts(const TodaysList& today) {
    std::vector<std::string> out;
    for (int i = 0; i < today.entries().count(); ++i) {
        std::string line(today.entries().textAt(i));
        if (!today.amountAt(i).empty())
            line += " = " + std::string(today.amountAt(i));
        out.push_back(std::move(line));
    }
    return out;
}

int indexOf(const TodaysList& today, const std::string& text) {
    for (int i = 0; i < today.entries().count(); ++i)
        if (today.entries().textAt(i) == text)
            return i;
    return -1;
}

// A soup for 4 cooked for 6, then a pie that shares three of its ingredients: the amounts are
// scaled, an ingredient the list has already takes the new amount into its own, and each recipe
// is one step of Undo. An ingredient without an amount on an entry without one is skipped.
TEST_F(Servings, TwoRecipesAddTheirAmountsToTheEntriesTheyShare) {
    const std::string leeks = "Produce" + kDeg + " Leeks", milk = "Dairy" + kDeg + " Milk",
                      salt = "Baking" + kDeg + " Salt", rolls = "Bakery" + kDeg + " Rolls",
                      eggs = "Dairy" + kDeg + " Eggs";
    recipe("Soup", leeks + "\r\n" + milk + "\r\n" + salt + "\r\n");
    h.folder.write("Soup.rcp.serves", "Serves=4\r\n" + leeks + "\t2\r\n" + milk + "\t500 ml\r\n");
    recipe("Pie", milk + "\r\n" + leeks + "\r\n" + rolls + "\r\n" + eggs + "\r\n");
    h.folder.write("Pie.rcp.serves", milk + "\t200 ml\r\n" + leeks + "\t1\r\n" + eggs + "\t3\r\n");
    add(milk);
    add(rolls);
    s.today.setAmount(indexOf(s.today, milk), "250 ml");
    ASSERT_EQ(withAmounts(s.today), (std::vector<std::string>{rolls, milk + " = 250 ml"}));

    select("Soup");
    h.dialogs.answer(Answer::Yes).input("6");
    s.recipeCommands.getIngredientList();
    const std::vector<std::string> afterSoup{rolls, salt, milk + " = 1 l", leeks + " = 3"};
    EXPECT_EQ(withAmounts(s.today), afterSoup);

    // The pie says no serving count: nothing is asked and its amounts go on as they are.
    select("Pie");
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.getIngredientList();
    EXPECT_EQ(withAmounts(s.today), (std::vector<std::string>{rolls, salt, eggs + " = 3",
                                                              milk + " = 1.2 l", leeks + " = 4"}));
    s.listCommands.undo();
    EXPECT_EQ(withAmounts(s.today), afterSoup);
    s.listCommands.undo();
    EXPECT_EQ(withAmounts(s.today), (std::vector<std::string>{rolls, milk + " = 250 ml"}));
}

// Save Ingredient List writes the entries' amounts beside the ingredients, keeping the count the
// recipe serves; once no entry has one, only the count is left.
TEST_F(Servings, SaveIngredientListKeepsTheAmountsTheEntriesCarry) {
    const std::string leeks = "Produce" + kDeg + " Leeks", milk = "Dairy" + kDeg + " Milk";
    recipe("Soup", leeks + "\r\n");
    h.folder.write("Soup.rcp.serves", "Serves=4\r\n" + leeks + "\t2\r\n");
    add(milk);
    add(leeks);
    s.today.setAmount(indexOf(s.today, milk), "1 l");
    select("Soup");
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.saveIngredientList();
    EXPECT_EQ(h.folder.read("Soup.rcp"), milk + "\r\n" + leeks + "\r\n");
    EXPECT_EQ(h.folder.read("Soup.rcp.serves"), "Serves=4\r\n" + milk + "\t1 l\r\n");

    s.today.setAmount(indexOf(s.today, milk), "");
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.saveIngredientList();
    EXPECT_EQ(h.folder.read("Soup.rcp.serves"), "Serves=4\r\n");
}

}  // namespace
}  // namespace pv
