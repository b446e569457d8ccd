// The window's layout pass and the two views.

#include "ui/view_commands.h"

#include <filesystem>
#include <system_error>

#include "app/installation.h"
#include "recipes/recipe_book.h"
#include "ui/boxes.h"
#include "ui/command_table.h"
#include "ui/layout.h"
#include "ui/main_screen.h"
#include "ui/print_commands.h"
#include "ui/recipe_commands.h"

namespace pv {

ViewCommands::ViewCommands(RecipeBook& theRecipes, RecipeCommands& theRecipeCommands,
                           PrintCommands& thePrintCommands, CommandTable& theCommands,
                           const Installation& thePlace, MainScreen& theScreen)
    : recipes(theRecipes),
      recipeCommands(theRecipeCommands),
      printCommands(thePrintCommands),
      commands(theCommands),
      place(thePlace),
      screen(theScreen) {}

void ViewCommands::arrangeControls() {
    const Layout current{screen.itemList.geometry(),     screen.todaysList.geometry(),
                         screen.categoryList.geometry(), screen.notesEditor.geometry(),
                         screen.recipePanel.geometry(),  screen.recipeList.geometry(),
                         screen.editItemBox.geometry(),  screen.shopChooser.geometry()};
    LayoutInput in;
    in.outerHeight = screen.form.minimized() ? 0 : screen.form.outerHeight();
    in.clientWidth = screen.form.scaleWidth();
    in.clientHeight = screen.form.scaleHeight();
    in.toolbarHeight = screen.toolbar.visible() ? screen.toolbar.height() : 0;
    in.statusHeight = screen.statusBar.height();
    in.recipeView = screen.recipeView();
    in.shopChooser = screen.shopChooser.visible();
    const Layout l = computeLayout(in, current);
    screen.todaysList.setGeometry(l.todaysList);
    screen.notesEditor.setGeometry(l.notesEditor);
    screen.itemList.setGeometry(l.itemList);
    screen.categoryList.setGeometry(l.categoryList);
    screen.recipePanel.setGeometry(l.recipePanel);
    screen.recipeList.setGeometry(l.recipeList);
    screen.editItemBox.setGeometry(l.editItemBox);
    // The find box stands over the item list.
    screen.findBox.setGeometry(l.itemList);
    screen.shopChooser.setGeometry(l.shopChooser);
}

void ViewCommands::showItemLists() {
    // A failed save has told the user, and the view changes all the same: the hidden editor
    // keeps the text and its change flag, so the notes are saved at the next chance.
    if (recipes.notesChanged)
        (void)recipeCommands.saveCurrentNotes();
    screen.notesEditor.setVisible(false);
    screen.recipePanel.setVisible(false);
    arrangeControls();
    commands.refresh();
}

void ViewCommands::showRecipeCollection() {
    screen.findBox.setVisible(false);
    // The recipe list and every recipe file are reached by the data folder's full path; the
    // current folder is only where a file dialog opens, so a failure here stops nothing.
    std::error_code ec;
    std::filesystem::current_path(place.dataFolder, ec);
    screen.recipePanel.setVisible(true);
    screen.notesEditor.setVisible(true);
    arrangeControls();
    commands.refresh();
    // The recipe list takes the input focus, so the keys work in it at once.
    screen.recipeList.setFocus();
}

void ViewCommands::printShown() {
    // The view is told by the recipe list being on screen; neither command changes it.
    if (!screen.recipeListShown())
        printCommands.printShoppingList();
    if (screen.recipeListShown())
        printCommands.printRecipe();
}

void ViewCommands::copyShown() {
    if (!screen.recipeListShown())
        printCommands.copyListToClipboard();
    if (screen.recipeListShown())
        recipeCommands.copyNotesToClipboard();
}

}  // namespace pv
