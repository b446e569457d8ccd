#pragma once
// Printing and the clipboard: the shopping list in one or two columns, the recipe, the preview.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Those who print through the commands set the printer or the preview they print to.
#include "output/print_pages.h"

namespace pv {

class MainScreen;
class Options;
class RecipeBook;
class TodaysList;
struct Installation;
struct Services;

class PrintCommands {
  public:
    PrintCommands(TodaysList& today, RecipeBook& recipes, const Options& options,
                  const Installation& place, MainScreen& screen, Services& svc);
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void printShoppingList();
    void printOneColumn();
    void printTwoColumns();
    void copyListToClipboard();
    void copyTwoColumns();
    void printRecipe();
    void printPreview();
    // Where the printing commands print: the printer, or the preview's recorder.
    Printer& printer();
    Printer* printRedirect = nullptr;
    // Today's list is printed without the entries marked bought (the preview's way).
    bool leaveOutBought = false;
    // Shows the pages of "Print Preview..."; the desktop layer sets it.
    PrintPreview* preview = nullptr;

    // What the commands work on.
    TodaysList& today;
    RecipeBook& recipes;
    const Options& options;
    const Installation& place;
    MainScreen& screen;
    Services& svc;
};

}  // namespace pv
