// The window's layout pass and the two views.

#include <filesystem>
#include <system_error>

#include "ui/layout.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::arrangeControls() {
    const Layout current{itemList.geometry(),    todaysList.geometry(),  categoryList.geometry(),
                         notesEditor.geometry(), recipePanel.geometry(), recipeList.geometry(),
                         editItemBox.geometry()};
    LayoutInput in;
    in.outerHeight = form.minimized() ? 0 : form.outerHeight();
    in.clientWidth = form.scaleWidth();
    in.clientHeight = form.scaleHeight();
    in.toolbarHeight = toolbar.visible() ? toolbar.height() : 0;
    in.statusHeight = statusBar.height();
    in.recipeView = recipeView();
    const Layout l = computeLayout(in, current);
    todaysList.setGeometry(l.todaysList);
    notesEditor.setGeometry(l.notesEditor);
    itemList.setGeometry(l.itemList);
    categoryList.setGeometry(l.categoryList);
    recipePanel.setGeometry(l.recipePanel);
    recipeList.setGeometry(l.recipeList);
    editItemBox.setGeometry(l.editItemBox);
    // The find box stands over the item list.
    findBox.setGeometry(l.itemList);
}

namespace {

void setItemViewMenus(MainScreen& s, bool itemView) {
    for (MenuItem* m : {&s.menuNewRecipe, &s.menuDeleteRecipe, &s.menuSaveIngredientList,
                        &s.menuGetIngredientList, &s.menuRenameRecipe})
        m->setEnabled(!itemView);
    for (MenuItem* m : {&s.menuNewItem, &s.menuEditItem, &s.menuDeleteItem, &s.menuNewCategory,
                        &s.menuEditCategory, &s.menuDeleteCategory, &s.menuFindItem})
        m->setEnabled(itemView);
    for (const char* key : {"NewCat", "NewItem", "Recipes"})
        s.toolbar.setButtonEnabled(key, itemView);
    s.toolbar.setButtonEnabled("Items", !itemView);
}

}  // namespace

void MainScreen::showItemLists() {
    // A failed save has told the user; the hidden editor keeps the text and its change flag.
    if (notesChanged)
        saveCurrentNotes();
    notesEditor.setVisible(false);
    recipePanel.setVisible(false);
    setItemViewMenus(*this, true);
    arrangeControls();
}

void MainScreen::showRecipeCollection() {
    setItemViewMenus(*this, false);
    findBox.setVisible(false);
    std::error_code ec;
    std::filesystem::current_path(dataFolder, ec);
    recipePanel.setVisible(true);
    notesEditor.setVisible(true);
    arrangeControls();
    // The recipe list takes the input focus, so the keys work in it at once.
    recipeList.setFocus();
}

void MainScreen::onToolbarButton(const std::string& key) {
    if (key == "NewCat") {
        newCategory();
    } else if (key == "NewItem") {
        newItem();
    } else if (key == "Special") {
        oneTimeItem();
    } else if (key == "Open") {
        selectList();
    } else if (key == "Clear") {
        clearList();
    } else if (key == "Print") {
        // The view is told by the recipe list being on screen; neither command changes it.
        if (!recipeListShown())
            printShoppingList();
        if (recipeListShown())
            printRecipe();
    } else if (key == "ClipBoard") {
        if (!recipeListShown())
            copyListToClipboard();
        if (recipeListShown())
            copyNotesToClipboard();
    } else if (key == "Recipes") {
        showRecipeCollection();
    } else if (key == "Items") {
        showItemLists();
    } else if (key == "Help") {
        showHelpContents();
    } else if (key == "Web") {
        visitMakerWebsite();
    }
}

}  // namespace pv
