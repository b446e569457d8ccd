// Every event of the main window and the handler it runs, in one table. A control's events are
// raised through the gestures of platform/gestures.h; a slot left out here does nothing.

#include "ui/main_screen.h"

namespace pv {

namespace {

template <typename... Args>
void on(Event<Args...>& slot, MainScreen& s, void (MainScreen::*handler)(Args...)) {
    slot.bind([&s, handler](Args... args) { (s.*handler)(std::forward<Args>(args)...); });
}

}  // namespace

void MainScreen::bindEvents() {
    using S = MainScreen;
    auto& s = *this;

    // ---- lists
    on(categoryList.onClick, s, &S::onCategoryClick);
    on(categoryList.onDoubleClick, s, &S::onCategoryDoubleClick);
    on(categoryList.onKeyPress, s, &S::onCategoryKeyPress);
    on(itemList.onClick, s, &S::onItemClick);
    on(itemList.onDoubleClick, s, &S::onItemDoubleClick);
    on(itemList.onKeyPress, s, &S::onItemKeyPress);
    on(itemList.onMouseDown, s, &S::onItemMouseDown);
    on(todaysList.onDoubleClick, s, &S::onTodaysListDoubleClick);
    on(todaysList.onKeyDown, s, &S::onTodaysListKeyDown);
    on(todaysList.onMouseDown, s, &S::onTodaysListMouseDown);
    on(todaysList.onItemCheck, s, &S::onTodaysListItemCheck);
    on(findBox.onChange, s, &S::onFindTextChange);
    on(findBox.onDoubleClick, s, &S::onFindDoubleClick);
    on(findBox.onKeyPress, s, &S::onFindKeyPress);
    on(recipeList.onClick, s, &S::onRecipeClick);
    on(recipeList.onMouseDown, s, &S::onRecipeMouseDown);

    // ---- the recipe panel and the notes editor
    on(newRecipeButton.onClick, s, &S::onNewRecipeButtonClick);
    on(saveIngredientsButton.onClick, s, &S::onSaveIngredientsButtonClick);
    on(getIngredientsButton.onClick, s, &S::onGetIngredientsButtonClick);
    on(deleteRecipeButton.onClick, s, &S::onDeleteRecipeButtonClick);
    on(notesEditor.onChange, s, &S::onNotesChange);

    // ---- the "Edit Item" box
    on(deleteItemButton.onClick, s, &S::onDeleteItemButtonClick);
    on(changeNameButton.onClick, s, &S::onChangeNameButtonClick);
    on(editItemCancelButton.onClick, s, &S::onEditItemCancelClick);

    // ---- the window: F1 on any control
    on(form.onKeyDown, s, &S::onWindowKeyDown);

    // ---- toolbar
    on(toolbar.onButtonClick, s, &S::onToolbarButton);

    // ---- menus
    on(menuClearList.onClick, s, &S::clearList);
    on(menuSelectList.onClick, s, &S::selectList);
    on(menuPrintList.onClick, s, &S::printShoppingList);
    on(menuPrintRecipe.onClick, s, &S::printRecipe);
    on(menuCopyList.onClick, s, &S::copyListToClipboard);
    on(menuCopyNotes.onClick, s, &S::copyNotesToClipboard);
    on(menuImport.onClick, s, &S::importCatalogue);
    on(menuExport.onClick, s, &S::exportCatalogue);
    on(menuDataInformation.onClick, s, &S::showDataInformation);
    on(menuPurge.onClick, s, &S::purgeOrphanItems);
    on(menuExit.onClick, s, &S::exitProgram);
    on(menuShowItemLists.onClick, s, &S::showItemLists);
    on(menuOneTimeItem.onClick, s, &S::oneTimeItem);
    on(menuNewItem.onClick, s, &S::newItem);
    on(menuEditItem.onClick, s, &S::editSelectedItem);
    on(menuDeleteItem.onClick, s, &S::deleteSelectedItem);
    on(menuNewCategory.onClick, s, &S::newCategory);
    on(menuEditCategory.onClick, s, &S::editSelectedCategory);
    on(menuDeleteCategory.onClick, s, &S::deleteSelectedCategory);
    on(menuShowRecipeCollection.onClick, s, &S::showRecipeCollection);
    on(menuNewRecipe.onClick, s, &S::newRecipe);
    on(menuDeleteRecipe.onClick, s, &S::deleteSelectedRecipe);
    on(menuSaveIngredientList.onClick, s, &S::saveIngredientList);
    on(menuGetIngredientList.onClick, s, &S::getIngredientList);
    on(menuRenameRecipe.onClick, s, &S::renameSelectedRecipe);
    on(menuLargePrint.onClick, s, &S::toggleLargePrint);
    on(menuPrintTwoColumns.onClick, s, &S::togglePrintTwoColumns);
    on(menuToolTips.onClick, s, &S::toggleToolTips);
    on(menuBoldFonts.onClick, s, &S::toggleBoldFonts);
    on(menuShowToolbar.onClick, s, &S::toggleToolbar);
    on(menuPrintLonger.onClick, s, &S::printLongerPage);
    on(menuPrintShorter.onClick, s, &S::printShorterPage);
    on(menuHelpContents.onClick, s, &S::showHelpContents);
    on(menuAbout.onClick, s, &S::showAbout);
    on(menuVisitMaker.onClick, s, &S::visitMakerWebsite);
    on(menuVisitDistributor.onClick, s, &S::visitDistributorWebsite);
    on(menuPrintPreview.onClick, s, &S::printPreview);
    on(menuFindItem.onClick, s, &S::findItem);
    on(menuUndo.onClick, s, &S::undo);
    on(menuRedo.onClick, s, &S::redo);
}

}  // namespace pv
