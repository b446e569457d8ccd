#pragma once
// Printing and the clipboard: the shopping list in one or two columns, the recipe, the preview.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/installation.h"
#include "app/options.h"
#include "list/todays_list.h"
#include "output/print_pages.h"
#include "recipes/recipe_book.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

class Program;

class PrintCommands {
  public:
    explicit PrintCommands(Program& program);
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
    // Shows the pages of "Print Preview..."; the desktop layer sets it.
    PrintPreview* preview = nullptr;

    // What the commands work on.
    Options& options;
    Installation& place;
    RecipeBook& recipes;
    MainScreen& screen;
    Services& svc;
    TodaysList& today;
};

}  // namespace pv
