// Every event of the main window and the handler it runs, in one table. A control's events are
// raised through the gestures of platform/gestures.h; a slot left out here does nothing.

#include "ui/program.h"

namespace pv {

namespace {

template <typename Commands, typename... Args>
void on(Event<Args...>& slot, Commands& c, void (Commands::*handler)(Args...)) {
    slot.bind([&c, handler](Args... args) { (c.*handler)(std::forward<Args>(args)...); });
}

}  // namespace

void Program::bindEvents() {
    auto& s = screen;

    // ---- lists
    on(s.categoryList.onClick, catalogueCommands, &CatalogueCommands::onCategoryClick);
    on(s.categoryList.onDoubleClick, catalogueCommands, &CatalogueCommands::onCategoryDoubleClick);
    on(s.categoryList.onKeyPress, catalogueCommands, &CatalogueCommands::onCategoryKeyPress);
    on(s.itemList.onClick, listCommands, &ListCommands::onItemClick);
    on(s.itemList.onDoubleClick, listCommands, &ListCommands::onItemDoubleClick);
    on(s.itemList.onKeyPress, listCommands, &ListCommands::onItemKeyPress);
    on(s.itemList.onMouseDown, catalogueCommands, &CatalogueCommands::onItemMouseDown);
    on(s.todaysList.onDoubleClick, listCommands, &ListCommands::onTodaysListDoubleClick);
    on(s.todaysList.onKeyDown, listCommands, &ListCommands::onTodaysListKeyDown);
    on(s.todaysList.onMouseDown, listCommands, &ListCommands::onTodaysListMouseDown);
    on(s.todaysList.onItemCheck, listCommands, &ListCommands::onTodaysListItemCheck);
    on(s.findBox.onChange, catalogueCommands, &CatalogueCommands::onFindTextChange);
    on(s.findBox.onDoubleClick, catalogueCommands, &CatalogueCommands::onFindDoubleClick);
    on(s.findBox.onKeyPress, catalogueCommands, &CatalogueCommands::onFindKeyPress);
    on(s.recipeList.onClick, recipeCommands, &RecipeCommands::onRecipeClick);
    on(s.recipeList.onMouseDown, recipeCommands, &RecipeCommands::onRecipeMouseDown);

    // ---- the recipe panel and the notes editor
    on(s.newRecipeButton.onClick, recipeCommands, &RecipeCommands::onNewRecipeButtonClick);
    on(s.saveIngredientsButton.onClick, recipeCommands,
       &RecipeCommands::onSaveIngredientsButtonClick);
    on(s.getIngredientsButton.onClick, recipeCommands,
       &RecipeCommands::onGetIngredientsButtonClick);
    on(s.deleteRecipeButton.onClick, recipeCommands, &RecipeCommands::onDeleteRecipeButtonClick);
    on(s.notesEditor.onChange, recipeCommands, &RecipeCommands::onNotesChange);

    // ---- the "Edit Item" box
    on(s.deleteItemButton.onClick, catalogueCommands, &CatalogueCommands::onDeleteItemButtonClick);
    on(s.changeNameButton.onClick, catalogueCommands, &CatalogueCommands::onChangeNameButtonClick);
    on(s.editItemCancelButton.onClick, catalogueCommands,
       &CatalogueCommands::onEditItemCancelClick);

    // ---- the window: F1 on any control
    on(s.form.onKeyDown, helpCommands, &HelpCommands::onWindowKeyDown);

    // ---- toolbar
    on(s.toolbar.onButtonClick, viewCommands, &ViewCommands::onToolbarButton);

    // ---- menus
    on(s.menuClearList.onClick, listCommands, &ListCommands::clearList);
    on(s.menuSelectList.onClick, listCommands, &ListCommands::selectList);
    on(s.menuPrintList.onClick, printCommands, &PrintCommands::printShoppingList);
    on(s.menuPrintRecipe.onClick, printCommands, &PrintCommands::printRecipe);
    on(s.menuCopyList.onClick, printCommands, &PrintCommands::copyListToClipboard);
    on(s.menuCopyNotes.onClick, recipeCommands, &RecipeCommands::copyNotesToClipboard);
    on(s.menuImport.onClick, catalogueCommands, &CatalogueCommands::importCatalogue);
    on(s.menuExport.onClick, catalogueCommands, &CatalogueCommands::exportCatalogue);
    on(s.menuDataInformation.onClick, catalogueCommands, &CatalogueCommands::showDataInformation);
    on(s.menuPurge.onClick, catalogueCommands, &CatalogueCommands::purgeOrphanItems);
    on(s.menuExit.onClick, startupCommands, &StartupCommands::exitProgram);
    on(s.menuShowItemLists.onClick, viewCommands, &ViewCommands::showItemLists);
    on(s.menuOneTimeItem.onClick, listCommands, &ListCommands::oneTimeItem);
    on(s.menuNewItem.onClick, catalogueCommands, &CatalogueCommands::newItem);
    on(s.menuEditItem.onClick, catalogueCommands, &CatalogueCommands::editSelectedItem);
    on(s.menuDeleteItem.onClick, catalogueCommands, &CatalogueCommands::deleteSelectedItem);
    on(s.menuNewCategory.onClick, catalogueCommands, &CatalogueCommands::newCategory);
    on(s.menuEditCategory.onClick, catalogueCommands, &CatalogueCommands::editSelectedCategory);
    on(s.menuDeleteCategory.onClick, catalogueCommands, &CatalogueCommands::deleteSelectedCategory);
    on(s.menuShowRecipeCollection.onClick, viewCommands, &ViewCommands::showRecipeCollection);
    on(s.menuNewRecipe.onClick, recipeCommands, &RecipeCommands::newRecipe);
    on(s.menuDeleteRecipe.onClick, recipeCommands, &RecipeCommands::deleteSelectedRecipe);
    on(s.menuSaveIngredientList.onClick, recipeCommands, &RecipeCommands::saveIngredientList);
    on(s.menuGetIngredientList.onClick, recipeCommands, &RecipeCommands::getIngredientList);
    on(s.menuRenameRecipe.onClick, recipeCommands, &RecipeCommands::renameSelectedRecipe);
    on(s.menuLargePrint.onClick, optionCommands, &OptionCommands::toggleLargePrint);
    on(s.menuPrintTwoColumns.onClick, optionCommands, &OptionCommands::togglePrintTwoColumns);
    on(s.menuToolTips.onClick, optionCommands, &OptionCommands::toggleToolTips);
    on(s.menuBoldFonts.onClick, optionCommands, &OptionCommands::toggleBoldFonts);
    on(s.menuShowToolbar.onClick, optionCommands, &OptionCommands::toggleToolbar);
    on(s.menuPrintLonger.onClick, optionCommands, &OptionCommands::printLongerPage);
    on(s.menuPrintShorter.onClick, optionCommands, &OptionCommands::printShorterPage);
    on(s.menuHelpContents.onClick, helpCommands, &HelpCommands::showHelpContents);
    on(s.menuAbout.onClick, helpCommands, &HelpCommands::showAbout);
    on(s.menuVisitMaker.onClick, helpCommands, &HelpCommands::visitMakerWebsite);
    on(s.menuVisitDistributor.onClick, helpCommands, &HelpCommands::visitDistributorWebsite);
    on(s.menuPrintPreview.onClick, printCommands, &PrintCommands::printPreview);
    on(s.menuFindItem.onClick, catalogueCommands, &CatalogueCommands::findItem);
    on(s.menuUndo.onClick, listCommands, &ListCommands::undo);
    on(s.menuRedo.onClick, listCommands, &ListCommands::redo);
}

}  // namespace pv
