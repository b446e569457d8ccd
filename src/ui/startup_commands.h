#pragma once
// Start-up and close.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/installation.h"
#include "list/todays_list.h"
#include "recipes/recipe_book.h"
#include "ui/autosave.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

class Program;
class CommandTable;
class CatalogueCommands;
class HelpCommands;
class ListCommands;
class OptionCommands;
class RecipeCommands;
class ViewCommands;

class StartupCommands {
  public:
    explicit StartupCommands(Program& program);
    StartupCommands(const StartupCommands&) = delete;
    StartupCommands& operator=(const StartupCommands&) = delete;

    void startUp();
    // The start-up steps that put the data folder in order before anything reads it: its lock (the
    // result is false, and the program ends, when another copy holds it), then the leftovers of
    // a save that was stopped and the rest of an Edit Category that was.
    bool takeDataFolder();
    // Tells the user, once, when the data folder or a file in it that a session writes cannot be
    // written; the program then runs as usual. False when the folder itself cannot be written.
    bool warnIfUnwritable();
    void shutDown();
    void exitProgram();

    // What the commands work on.
    Autosave& autosave;
    CatalogueCommands& catalogueCommands;
    HelpCommands& helpCommands;
    ListCommands& listCommands;
    OptionCommands& optionCommands;
    Installation& place;
    RecipeCommands& recipeCommands;
    RecipeBook& recipes;
    MainScreen& screen;
    CommandTable& commands;
    Services& svc;
    TodaysList& today;
    ViewCommands& viewCommands;
};

}  // namespace pv
