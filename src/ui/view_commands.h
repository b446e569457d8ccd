#pragma once
// The window's layout and its two views, the item lists and the recipe collection.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/installation.h"
#include "recipes/recipe_book.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

class Program;
class CommandTable;
class CatalogueCommands;
class HelpCommands;
class ListCommands;
class PrintCommands;
class RecipeCommands;

class ViewCommands {
  public:
    explicit ViewCommands(Program& program);
    ViewCommands(const ViewCommands&) = delete;
    ViewCommands& operator=(const ViewCommands&) = delete;

    void arrangeControls();
    void showItemLists();
    void showRecipeCollection();
    // The toolbar's Print and Copy: the recipe in the recipe view, else today's list.
    void printShown();
    void copyShown();

    // What the commands work on.
    CatalogueCommands& catalogueCommands;
    HelpCommands& helpCommands;
    ListCommands& listCommands;
    Installation& place;
    PrintCommands& printCommands;
    RecipeCommands& recipeCommands;
    RecipeBook& recipes;
    MainScreen& screen;
    CommandTable& commands;
};

}  // namespace pv
