#pragma once
// The recipe collection: ingredient lists, notes, and the recipe commands.

#include <string>

#include "app/installation.h"
#include "list/todays_list.h"
#include "recipes/recipe_book.h"
#include "ui/autosave.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

class Program;
class ListCommands;

class RecipeCommands {
  public:
    explicit RecipeCommands(Program& program);
    RecipeCommands(const RecipeCommands&) = delete;
    RecipeCommands& operator=(const RecipeCommands&) = delete;

    // Writes today's list as the recipe's ingredient file. False when it could not be written
    // (the user has been told).
    [[nodiscard]] bool writeIngredientsTo(const std::string& outfile);
    void addIngredientsFrom(const std::string& infile);
    void loadCurrentNotes();
    // False when the notes could not be written (the user has been told); the editor keeps its
    // text and the notes stay changed.
    bool saveCurrentNotes();
    void onRecipeClick();
    void onRecipeMouseDown(int button, int shift, int x, int y);
    void onNotesChange();
    void newRecipe();
    void saveIngredientList();
    void getIngredientList();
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
    Autosave& autosave;
    ListCommands& listCommands;
    Installation& place;
    RecipeBook& recipes;
    MainScreen& screen;
    Services& svc;
    TodaysList& today;
};

}  // namespace pv
