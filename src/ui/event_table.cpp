// Every event of the main window's controls and the handler it runs, in one table; the menus
// and the toolbar are bound by the command table. A control's events are
// raised through the gestures of platform/gestures.h; a slot left out here does nothing.

#include "ui/program.h"

namespace pv {

namespace {

template <typename Commands, typename... Args>
void on(Event<Args...>& slot, Commands& c, void (Commands::*handler)(Args...)) {
    slot.bind([&c, handler](Args... args) { (c.*handler)(std::forward<Args>(args)...); });
}

// A press on a list, whose handler asks only which button went down: the key state and where the
// pointer stood are the list's own matter.
template <typename Commands>
void onPress(Event<int, int, int, int>& slot, Commands& c, void (Commands::*handler)(int)) {
    slot.bind([&c, handler](int button, int, int, int) { (c.*handler)(button); });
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
    onPress(s.itemList.onMouseDown, catalogueCommands, &CatalogueCommands::onItemMouseDown);
    on(s.todaysList.onDoubleClick, listCommands, &ListCommands::onTodaysListDoubleClick);
    on(s.todaysList.onKeyDown, listCommands, &ListCommands::onTodaysListKeyDown);
    s.todaysList.onMouseDown.bind([this](int button, int shift, int, int) {
        listCommands.onTodaysListMouseDown(button, shift);
    });
    on(s.todaysList.onClick, listCommands, &ListCommands::onTodaysListClick);
    on(s.todaysList.onItemCheck, listCommands, &ListCommands::onTodaysListItemCheck);
    on(s.todaysList.onEntriesChange, autosave, &Autosave::changed);
    // A shared list syncs at the start, after each save as the user goes, and when another list
    // file is opened.
    autosave.listWritten = [this] { sharingCommands.listWritten(); };
    startupCommands.started = [this] { sharingCommands.follow(); };
    on(s.findBox.onChange, catalogueCommands, &CatalogueCommands::onFindTextChange);
    on(s.shopChooser.onChange, shopCommands, &ShopCommands::onShopChooserChange);
    on(s.findBox.onDoubleClick, catalogueCommands, &CatalogueCommands::onFindDoubleClick);
    on(s.findBox.onKeyPress, catalogueCommands, &CatalogueCommands::onFindKeyPress);
    on(s.recipeList.onClick, recipeCommands, &RecipeCommands::onRecipeClick);
    onPress(s.recipeList.onMouseDown, recipeCommands, &RecipeCommands::onRecipeMouseDown);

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
}

}  // namespace pv
