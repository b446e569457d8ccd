#pragma once
// The window's layout and its two views, the item lists and the recipe collection.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pv {

class CommandTable;
class MainScreen;
class PrintCommands;
class RecipeBook;
class RecipeCommands;
struct Installation;

class ViewCommands {
  public:
    // Leaving the recipe view saves the notes through `recipeCommands`; the toolbar's Print and
    // Copy run the command of the view shown; `commands` sets the menus' states for the view.
    ViewCommands(RecipeBook& recipes, RecipeCommands& recipeCommands, PrintCommands& printCommands,
                 CommandTable& commands, const Installation& place, MainScreen& screen);
    ViewCommands(const ViewCommands&) = delete;
    ViewCommands& operator=(const ViewCommands&) = delete;

    void arrangeControls();
    void showItemLists();
    void showRecipeCollection();
    // The toolbar's Print and Copy: the recipe in the recipe view, else today's list.
    void printShown();
    void copyShown();

    // What the commands work on.
    RecipeBook& recipes;
    RecipeCommands& recipeCommands;
    PrintCommands& printCommands;
    CommandTable& commands;
    const Installation& place;
    MainScreen& screen;
};

}  // namespace pv
