#pragma once
// MainScreen: the logical main window. It owns every control model and the menus; the command
// classes of ui/ hold what happens when they are used.

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/file_list_box.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "ui/find_box.h"
#include "ui/splash.h"

namespace pv {

class MainScreen {
  public:
    MainScreen();
    MainScreen(const MainScreen&) = delete;
    MainScreen& operator=(const MainScreen&) = delete;

    // ---- the window and its controls, in the order of their creation ----
    Form form{"MainScreen"};
    Toolbar toolbar{"Toolbar1"};
    TextBox notesEditor{"EditorBox", true};
    Frame editItemBox{"MoveBox"};
    Button deleteItemButton{"DeleteItem"};
    Button changeNameButton{"ChangeName"};
    TextBox editItemName{"MoveEd"};
    Button editItemCancelButton{"MoveCancel"};
    Label editItemHint{"Label1"};
    Frame recipePanel{"MacroFrame"};
    Button deleteRecipeButton{"DeleteRecipe"};
    Button getIngredientsButton{"RunMacro"};
    Button saveIngredientsButton{"SaveMacro"};
    Button newRecipeButton{"NewRecipeButton"};
    FileListBox recipeList{"File1"};
    Label recipeListLabel{"Label2"};
    StatusBar statusBar{"StatusBar1"};
    TextBox categoryEdit{"CatEdit"};
    ListBox categoryList{"CatList", true};
    TextBox todaysEdit{"TmpEdit"};
    TextBox itemEdit{"StdEdit"};
    ListBox todaysList{"TmpList", true, true};
    ListBox itemList{"StdList", true};
    // Over the item view while the user looks for an item by name; not one of the window's
    // designed controls, so not in controls().
    FindBox findBox{"FindBox1"};

    // Every control of the window, containers before their children; the menu items are apart.
    std::vector<Control*> controls();

    // ---- menus ----
    MenuItem fileMenu{"MU_File", "&File"};
    MenuItem menuClearList{"mu_ClearList", "Clear List and Start Over", "Ctrl+C"};
    MenuItem menuSelectList{"mu_SelectList", "Select / Create New List", "Ctrl+S"};
    MenuItem fileSep1{"fileSep1", "-"};
    MenuItem menuPrintList{"Menu_Print", "Print Shopping List", "Ctrl+P"};
    MenuItem menuPrintRecipe{"mu_PrintRecipe", "Print Recipe"};
    MenuItem menuCopyList{"mu_ClipBoard", "Copy Current List to Clipboard"};
    MenuItem menuCopyNotes{"mu_ClipNotes", "Copy Current Recipe Notes to Clipboard"};
    MenuItem fileSep2{"fileSep2", "-"};
    MenuItem menuImport{"MU_Import", "Import"};
    MenuItem menuExport{"mu_export", "Export"};
    MenuItem menuDataInformation{"mu_DataInformation", "Data Information"};
    MenuItem menuPurge{"MU_Purge", "Purge Orphan Line Items"};
    MenuItem menuExit{"MU_File_Exit", "E&xit"};
    MenuItem fileSep3{"fileSep3", "-"};
    MenuItem menuPrintPreview{"mu_PrintPreview", "Print Preview..."};

    MenuItem itemsMenu{"mu_Items", "Items"};
    MenuItem menuShowItemLists{"mu_ShowItemLists", "Show Item Lists", "Ctrl+I"};
    MenuItem itemsSep1{"itemsSep1", "-"};
    MenuItem menuOneTimeItem{"mu_OneTime", "One-Time Item"};
    MenuItem itemsSep2{"itemsSep2", "-"};
    MenuItem menuNewItem{"mu_NewItem", "New Item"};
    MenuItem menuEditItem{"mu_EditItem", "Edit Item"};
    MenuItem menuDeleteItem{"mu_DeleteItem", "Delete Item"};
    MenuItem itemsSep3{"itemsSep3", "-"};
    MenuItem menuNewCategory{"mu_NewCategory", "New Category"};
    MenuItem menuEditCategory{"mu_EditCategory", "Edit Category"};
    MenuItem menuDeleteCategory{"mu_DeleteCategory", "Delete Category"};
    MenuItem itemsSep4{"itemsSep4", "-"};
    MenuItem menuFindItem{"mu_FindItem", "Find Item...", "Ctrl+F"};
    MenuItem itemsSep5{"itemsSep5", "-"};
    MenuItem menuUndo{"mu_Undo", "Undo", "Ctrl+Z"};
    MenuItem menuRedo{"mu_Redo", "Redo", "Ctrl+Shift+Z"};

    MenuItem recipesMenu{"mu_RecipeTop", "Recipes"};
    MenuItem menuShowRecipeCollection{"mu_ShowRecipeCollection", "Show Recipe Collection",
                                      "Ctrl+R"};
    MenuItem recipeSep1{"recipeSep1", "-"};
    MenuItem menuNewRecipe{"mu_NewRecipe", "New Recipe"};
    MenuItem menuDeleteRecipe{"mu_DeleteRecipe", "Delete Recipe"};
    MenuItem menuSaveIngredientList{"mu_SaveIngredientList", "Save Ingredient List"};
    MenuItem menuGetIngredientList{"mu_GetIngredientList", "Get Ingredient List"};
    MenuItem menuRenameRecipe{"mu_ReNameRecipe", "Re-Name a Recipe"};

    MenuItem optionsMenu{"MU_Options", "Options"};
    MenuItem menuLargePrint{"MU_LP", "Large Print"};
    MenuItem menuPrintTwoColumns{"mu_Print2Columns", "Print 2 Columns"};
    MenuItem menuToolTips{"MU_TT", "Tool Tips"};
    MenuItem menuBoldFonts{"mu_FontToggle", "Bold Fonts"};
    MenuItem menuShowToolbar{"mu_ToolbarToggle", "Show Toolbar"};
    MenuItem optionsSep1{"optionsSep1", "-"};
    MenuItem menuPrintLonger{"mu_PrintLonger", "Print Longer Page"};
    MenuItem menuPrintShorter{"mu_PrintShorter", "Print Shorter Page"};

    MenuItem helpMenu{"MU_Help", "&Help"};
    MenuItem menuHelpContents{"MU_Inst", "Contents"};
    MenuItem menuAbout{"MU_About", "&About"};
    MenuItem menuVisitMaker{"MU_BrowseDefault", "Visit Brimcote Website"};
    MenuItem menuVisitDistributor{"MU_HostBrowse", "Visit (host) Website"};

    // The menu bar's titles, left to right; each holds its items.
    std::vector<MenuItem*> menuBar;
    // Every menu item, titles and separators included, in menu order.
    std::vector<MenuItem*> menuItems();

    // ---- the splash window ----
    Splash splash;

    // Whether the recipe view is shown, and in it the recipe list.
    bool recipeView() const { return recipePanel.visible() && notesEditor.visible(); }
    bool recipeListShown() const { return recipePanel.visible() && recipeList.visible(); }

  private:
    void buildControls();
    void buildMenus();
    void buildToolbar();
};

}  // namespace pv
