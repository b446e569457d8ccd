#pragma once
// The recipe collection: ingredient lists, notes, and the recipe commands.

#include <map>
#include <string>

namespace pv {

class Autosave;
class ListCommands;
class MainScreen;
class RecipeBook;
class TodaysList;
struct Installation;
struct Services;

class RecipeCommands {
  public:
    // `autosave` is told of each change of the notes; `listCommands` shows today's list once
    // ingredients have been added to it.
    RecipeCommands(RecipeBook& recipes, TodaysList& today, Autosave& autosave,
                   ListCommands& listCommands, const Installation& place, MainScreen& screen,
                   Services& svc);
    RecipeCommands(const RecipeCommands&) = delete;
    RecipeCommands& operator=(const RecipeCommands&) = delete;

    // Writes today's list as the recipe's ingredient file, and the entries' amounts into the
    // recipe's servings file (its serving count kept). False when either could not be written
    // (the user has been told).
    [[nodiscard]] bool writeIngredientsTo(const std::string& outfile);
    // Adds the recipe's ingredients to today's list, each with its amount from `amounts` (by
    // ingredient line) added to what its entry has.
    void addIngredientsFrom(const std::string& infile,
                            const std::map<std::string, std::string>& amounts = {});
    void loadCurrentNotes();
    // False when the notes could not be written (the user has been told); the editor keeps its
    // text and the notes stay changed.
    [[nodiscard]] bool saveCurrentNotes();
    void onRecipeClick();
    void onRecipeMouseDown(int button);
    void onNotesChange();
    void newRecipe();
    void saveIngredientList();
    void getIngredientList();
    // Recipes > "Set Serving Count...": how many the current recipe serves.
    void setServingCount();
    void renameSelectedRecipe();
    void deleteSelectedRecipe();
    void copyNotesToClipboard();
    void onNewRecipeButtonClick();
    void onSaveIngredientsButtonClick();
    void onGetIngredientsButtonClick();
    void onDeleteRecipeButtonClick();
    // Re-reads the recipe list and marks the selected recipe in it.
    void refreshRecipeList();

    // What the commands work on.
    RecipeBook& recipes;
    TodaysList& today;
    Autosave& autosave;
    ListCommands& listCommands;
    const Installation& place;
    MainScreen& screen;
    Services& svc;
};

}  // namespace pv
