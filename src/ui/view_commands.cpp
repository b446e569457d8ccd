// The window's layout pass and the two views.

#include "ui/view_commands.h"

#include <filesystem>
#include <system_error>

#include "ui/boxes.h"
#include "ui/layout.h"
#include "ui/program.h"

namespace pv {

ViewCommands::ViewCommands(Program& program)
    : catalogueCommands(program.catalogueCommands),
      helpCommands(program.helpCommands),
      listCommands(program.listCommands),
      place(program.place),
      printCommands(program.printCommands),
      recipeCommands(program.recipeCommands),
      recipes(program.recipes),
      screen(program.screen) {}

void ViewCommands::arrangeControls() {
    const Layout current{screen.itemList.geometry(),     screen.todaysList.geometry(),
                         screen.categoryList.geometry(), screen.notesEditor.geometry(),
                         screen.recipePanel.geometry(),  screen.recipeList.geometry(),
                         screen.editItemBox.geometry()};
    LayoutInput in;
    in.outerHeight = screen.form.minimized() ? 0 : screen.form.outerHeight();
    in.clientWidth = screen.form.scaleWidth();
    in.clientHeight = screen.form.scaleHeight();
    in.toolbarHeight = screen.toolbar.visible() ? screen.toolbar.height() : 0;
    in.statusHeight = screen.statusBar.height();
    in.recipeView = screen.recipeView();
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
}

namespace {

void setItemViewMenus(ViewCommands& s, bool itemView) {
    for (MenuItem* m :
         {&s.screen.menuNewRecipe, &s.screen.menuDeleteRecipe, &s.screen.menuSaveIngredientList,
          &s.screen.menuGetIngredientList, &s.screen.menuRenameRecipe})
        m->setEnabled(!itemView);
    for (MenuItem* m : {&s.screen.menuNewItem, &s.screen.menuEditItem, &s.screen.menuDeleteItem,
                        &s.screen.menuNewCategory, &s.screen.menuEditCategory,
                        &s.screen.menuDeleteCategory, &s.screen.menuFindItem})
        m->setEnabled(itemView);
    for (const char* key : {"NewCat", "NewItem", "Recipes"})
        s.screen.toolbar.setButtonEnabled(key, itemView);
    s.screen.toolbar.setButtonEnabled("Items", !itemView);
}

}  // namespace

void ViewCommands::showItemLists() {
    // A failed save has told the user; the hidden editor keeps the text and its change flag.
    if (recipes.notesChanged)
        recipeCommands.saveCurrentNotes();
    screen.notesEditor.setVisible(false);
    screen.recipePanel.setVisible(false);
    setItemViewMenus(*this, true);
    arrangeControls();
}

void ViewCommands::showRecipeCollection() {
    setItemViewMenus(*this, false);
    screen.findBox.setVisible(false);
    std::error_code ec;
    std::filesystem::current_path(place.dataFolder, ec);
    screen.recipePanel.setVisible(true);
    screen.notesEditor.setVisible(true);
    arrangeControls();
    // The recipe list takes the input focus, so the keys work in it at once.
    screen.recipeList.setFocus();
}

void ViewCommands::onToolbarButton(const std::string& key) {
    if (key == "NewCat") {
        catalogueCommands.newCategory();
    } else if (key == "NewItem") {
        catalogueCommands.newItem();
    } else if (key == "Special") {
        listCommands.oneTimeItem();
    } else if (key == "Open") {
        listCommands.selectList();
    } else if (key == "Clear") {
        listCommands.clearList();
    } else if (key == "Print") {
        // The view is told by the recipe list being on screen; neither command changes it.
        if (!screen.recipeListShown())
            printCommands.printShoppingList();
        if (screen.recipeListShown())
            printCommands.printRecipe();
    } else if (key == "ClipBoard") {
        if (!screen.recipeListShown())
            printCommands.copyListToClipboard();
        if (screen.recipeListShown())
            recipeCommands.copyNotesToClipboard();
    } else if (key == "Recipes") {
        showRecipeCollection();
    } else if (key == "Items") {
        showItemLists();
    } else if (key == "Help") {
        helpCommands.showHelpContents();
    } else if (key == "Web") {
        helpCommands.visitMakerWebsite();
    }
}

}  // namespace pv
