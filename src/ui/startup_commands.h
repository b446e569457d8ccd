#pragma once
// Start-up and close.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pv {

class Autosave;
class CatalogueCommands;
class CommandTable;
class HelpCommands;
class ListCommands;
class MainScreen;
class OptionCommands;
class RecipeBook;
class RecipeCommands;
class Selection;
class TodaysList;
class ViewCommands;
struct Installation;
struct Services;

class StartupCommands {
  public:
    // Called once the start is done and the window shows.
    std::function<void()> started;
    // Start-up and close run the steps of the other subsystems in their order, so each class
    // whose steps they run is given; `place` is where the start finds and sets the folders.
    StartupCommands(TodaysList& today, RecipeBook& recipes, Selection& selection,
                    Autosave& autosave, CatalogueCommands& catalogueCommands,
                    ListCommands& listCommands, RecipeCommands& recipeCommands,
                    OptionCommands& optionCommands, ViewCommands& viewCommands,
                    HelpCommands& helpCommands, CommandTable& commands, Installation& place,
                    MainScreen& screen, Services& svc);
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
    TodaysList& today;
    RecipeBook& recipes;
    Selection& selection;
    Autosave& autosave;
    CatalogueCommands& catalogueCommands;
    ListCommands& listCommands;
    RecipeCommands& recipeCommands;
    OptionCommands& optionCommands;
    ViewCommands& viewCommands;
    HelpCommands& helpCommands;
    CommandTable& commands;
    Installation& place;
    MainScreen& screen;
    Services& svc;
};

}  // namespace pv
