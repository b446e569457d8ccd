/*
 * Spells out the expected menu bar and toolbar as constant tables that a test can walk beside the
 * real widgets. Three functions hand out the data: one gives the menus as rows grouped by menu,
 * one gives the names ticked at design time, and one gives the toolbar positions. The functions
 * build their table on the first call in a local static and return a const reference to it, so
 * callers share one copy and may keep pointers into it. Order carries meaning in the menu and
 * toolbar tables, since rows have no position field and a test has to match them by index.
 */
#pragma once
// The design of the main window's menus and toolbar, for the tests of the screen and of the
// desktop window alike.

#include <vector>

namespace pv::test {

// One menu title or menu item. The tables fill it by position, so a new field must be added to the
// rows in the same place as here.
struct MenuRow {
    // Separators have names of their own too, such as "fileSep1". Compare as text, not with == on
    // two pointers, which would compare addresses.
    const char* name;
    const char* caption;  // "-" for a separator
    // An "&" in the caption marks the access key and is separate from this key combination, which
    // is written out as "Ctrl+Shift+Z" is.
    const char* shortcut;
    // After the first start in an empty folder (the design marks differ: see designChecked).
    bool checked;
    // False at start-up for Undo and Redo and for the recipe commands that need the recipe view.
    bool enabled;
    // A hidden row keeps its place in the table, so indexes also count the items that the user
    // does not see.
    bool visible;
};

// The menu bar, left to right: each menu's title first, then its items.
inline const std::vector<std::vector<MenuRow>>& menuDesign() {
    // The outer index is the menu and the inner one the item, with the title at 0: menus[0][0] is
    // "&File" and menus[0][1] is "&Clear List and Start Over". A loop over the items alone
    // therefore starts at 1. Moving a row here states a new order on the screen.
    static const std::vector<std::vector<MenuRow>> menus = {
        {{"MU_File", "&File", "", false, true, true},
         {"mu_ClearList", "&Clear List and Start Over", "Ctrl+C", false, true, true},
         {"mu_SelectList", "&Select / Create New List", "Ctrl+S", false, true, true},
         {"fileSep1", "-", "", false, true, true},
         {"Menu_Print", "Print Shopping &List", "Ctrl+P", false, true, true},
         {"mu_PrintRecipe", "Print &Recipe", "", false, true, true},
         {"mu_ClipBoard", "C&opy Current List to Clipboard", "", false, true, true},
         {"mu_ClipNotes", "Copy Current Recipe &Notes to Clipboard", "", false, true, true},
         {"mu_SendToPhone", "Send List to &Phone...", "", false, true, true},
         {"mu_ShareList", "S&hare List...", "", false, true, true},
         {"mu_SyncNow", "Sync No&w", "", false, true, true},
         {"mu_StopSharing", "Stop Sharin&g", "", false, true, true},
         {"fileSep2", "-", "", false, true, true},
         {"MU_Import", "&Import", "", false, true, true},
         {"mu_export", "&Export", "", false, true, true},
         {"mu_DataInformation", "&Data Information", "", false, true, true},
         {"MU_Purge", "P&urge Orphan Line Items", "", false, true, true},
         {"fileSep3", "-", "", false, true, true},
         {"mu_PrintPreview", "Print Pre&view...", "", false, true, true},
         {"MU_File_Exit", "E&xit", "Ctrl+Q", false, true, true}},
        {{"mu_Items", "&Items", "", false, true, true},
         {"mu_ShowItemLists", "&Show Item Lists", "Ctrl+I", false, true, true},
         {"itemsSep1", "-", "", false, true, true},
         {"mu_OneTime", "&One-Time Item", "", false, true, true},
         {"mu_SetAmount", "Set &Amount...", "Ctrl+M", false, true, true},
         {"itemsSep2", "-", "", false, true, true},
         {"mu_NewItem", "&New Item", "", false, true, true},
         {"mu_EditItem", "&Edit Item", "", false, true, true},
         {"mu_DeleteItem", "&Delete Item", "", false, true, true},
         {"itemsSep3", "-", "", false, true, true},
         {"mu_NewCategory", "New &Category", "", false, true, true},
         {"mu_EditCategory", "Edi&t Category", "", false, true, true},
         {"mu_DeleteCategory", "De&lete Category", "", false, true, true},
         {"mu_ShopOrder", "Shop O&rder...", "", false, true, true},
         {"itemsSep4", "-", "", false, true, true},
         {"mu_FindItem", "&Find Item...", "Ctrl+F", false, true, true},
         {"itemsSep5", "-", "", false, true, true},
         // Nothing to undo or redo after start-up.
         {"mu_Undo", "Undo", "Ctrl+Z", false, false, true},
         {"mu_Redo", "Redo", "Ctrl+Shift+Z", false, false, true}},
        {{"mu_RecipeTop", "&Recipes", "", false, true, true},
         {"mu_ShowRecipeCollection", "&Show Recipe Collection", "Ctrl+R", false, true, true},
         {"recipeSep1", "-", "", false, true, true},
         {"mu_NewRecipe", "&New Recipe", "", false, false, true},
         {"mu_DeleteRecipe", "&Delete Recipe", "", false, false, true},
         {"mu_SaveIngredientList", "Sa&ve Ingredient List", "", false, false, true},
         {"mu_GetIngredientList", "&Get Ingredient List", "", false, false, true},
         {"mu_ReNameRecipe", "&Re-Name a Recipe", "", false, false, true},
         {"mu_SetServingCount", "Set Serving &Count...", "", false, false, true}},
        {{"MU_Options", "&Options", "", false, true, true},
         {"MU_LP", "&Large Print", "", false, true, true},
         {"mu_Print2Columns", "Print 2 &Columns", "", false, true, true},
         {"MU_TT", "&Tool Tips", "", true, true, true},
         {"mu_FontToggle", "&Bold Fonts", "", false, true, true},
         {"mu_ToolbarToggle", "&Show Toolbar", "", true, true, true},
         // Off until the user turns it on; kept in shop_order.ini, not in pv20.ini.
         {"mu_SortByShopOrder", "Sort by Shop Or&der", "", false, true, true},
         // Shown once there is more than one shop.
         {"mu_ChooseShop", "Choose Sho&p...", "", false, true, false},
         {"optionsSep1", "-", "", false, true, true},
         {"mu_PrintLonger", "Print L&onger Page", "", false, true, true},
         {"mu_PrintShorter", "Print S&horter Page", "", false, true, true}},
        {{"MU_Help", "&Help", "", false, true, true},
         {"MU_Inst", "Contents", "", false, true, true},
         {"MU_About", "&About", "", false, true, true},
         {"MU_BrowseDefault", "Visit Brimcote Website", "", false, true, true},
         {"MU_HostBrowse", "Visit (host) Website", "", false, true, false}},
    };
    return menus;
}

// The items ticked in the design, before start-up reads the options.
inline const std::vector<const char*>& designChecked() {
    // Differs from the checked fields above in two names: MU_LP and mu_FontToggle are ticked here
    // but clear after the first start, while MU_TT and mu_ToolbarToggle are ticked in both.
    static const std::vector<const char*> names = {"MU_LP", "MU_TT", "mu_FontToggle",
                                                   "mu_ToolbarToggle"};
    return names;
}

// One toolbar position, button or separator, filled by position like MenuRow.
struct ToolbarRow {
    // The button's identity; the tool tip is just its wording.
    const char* key;  // empty for a separator
    const char* toolTip;
    // The state after start-up. Separators carry true as a filler, so look at the key before
    // reading anything into it.
    bool enabled;
};

// The sixteen positions of the toolbar, from the left.
inline const std::vector<ToolbarRow>& toolbarDesign() {
    // Separators take up positions of their own: they stand at 2, 4, 7, 10 and 13, counted from 0,
    // which leaves eleven buttons. "Items" is the one disabled button, because the program starts
    // in the item view that this button leads to.
    static const std::vector<ToolbarRow> rows = {
        {"NewCat", "Create a new category", true},
        {"NewItem", "Add a new item to this category", true},
        {"", "", true},
        {"Special", "Add a one-time item to your shopping list", true},
        {"", "", true},
        {"Open", "Select a shopping list to work with", true},
        {"Clear", "Erase your shopping list and start over", true},
        {"", "", true},
        {"Print", "Print your shopping list or recipe", true},
        {"ClipBoard", "Copy your shopping list or recipe to clipboard", true},
        {"", "", true},
        {"Help", "Help contents", true},
        {"Web", "Visit our website!", true},
        {"", "", true},
        {"Recipes", "Show the recipe collection", true},
        {"Items", "Show the categories and line items", false},
    };
    return rows;
}

}  // namespace pv::test
