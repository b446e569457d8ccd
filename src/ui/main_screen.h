#pragma once
// MainScreen: the logical main window. It owns every control model and the menus; the command
// classes of ui/ hold what happens when they are used.

#include <string>
#include <vector>

#include "app/build_values.h"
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

    // ---- menus: their captions, shortcuts and commands are in the command table ----
    MenuItem fileMenu{"MU_File"};
    MenuItem menuClearList{"mu_ClearList"};
    MenuItem menuSelectList{"mu_SelectList"};
    MenuItem fileSep1{"fileSep1"};
    MenuItem menuPrintList{"Menu_Print"};
    MenuItem menuPrintRecipe{"mu_PrintRecipe"};
    MenuItem menuCopyList{"mu_ClipBoard"};
    MenuItem menuCopyNotes{"mu_ClipNotes"};
    MenuItem menuSendToPhone{"mu_SendToPhone"};
    MenuItem fileSep2{"fileSep2"};
    MenuItem menuImport{"MU_Import"};
    MenuItem menuExport{"mu_export"};
    MenuItem menuDataInformation{"mu_DataInformation"};
    MenuItem menuPurge{"MU_Purge"};
    MenuItem menuExit{"MU_File_Exit"};
    MenuItem fileSep3{"fileSep3"};
    MenuItem menuPrintPreview{"mu_PrintPreview"};

    MenuItem itemsMenu{"mu_Items"};
    MenuItem menuShowItemLists{"mu_ShowItemLists"};
    MenuItem itemsSep1{"itemsSep1"};
    MenuItem menuOneTimeItem{"mu_OneTime"};
    MenuItem itemsSep2{"itemsSep2"};
    MenuItem menuNewItem{"mu_NewItem"};
    MenuItem menuEditItem{"mu_EditItem"};
    MenuItem menuDeleteItem{"mu_DeleteItem"};
    MenuItem itemsSep3{"itemsSep3"};
    MenuItem menuNewCategory{"mu_NewCategory"};
    MenuItem menuEditCategory{"mu_EditCategory"};
    MenuItem menuDeleteCategory{"mu_DeleteCategory"};
    MenuItem menuShopOrder{"mu_ShopOrder"};
    MenuItem itemsSep4{"itemsSep4"};
    MenuItem menuFindItem{"mu_FindItem"};
    MenuItem itemsSep5{"itemsSep5"};
    MenuItem menuUndo{"mu_Undo"};
    MenuItem menuRedo{"mu_Redo"};

    MenuItem recipesMenu{"mu_RecipeTop"};
    MenuItem menuShowRecipeCollection{"mu_ShowRecipeCollection"};
    MenuItem recipeSep1{"recipeSep1"};
    MenuItem menuNewRecipe{"mu_NewRecipe"};
    MenuItem menuDeleteRecipe{"mu_DeleteRecipe"};
    MenuItem menuSaveIngredientList{"mu_SaveIngredientList"};
    MenuItem menuGetIngredientList{"mu_GetIngredientList"};
    MenuItem menuRenameRecipe{"mu_ReNameRecipe"};

    MenuItem optionsMenu{"MU_Options"};
    MenuItem menuLargePrint{"MU_LP"};
    MenuItem menuPrintTwoColumns{"mu_Print2Columns"};
    MenuItem menuToolTips{"MU_TT"};
    MenuItem menuBoldFonts{"mu_FontToggle"};
    MenuItem menuShowToolbar{"mu_ToolbarToggle"};
    MenuItem menuSortByShopOrder{"mu_SortByShopOrder"};
    MenuItem optionsSep1{"optionsSep1"};
    MenuItem menuPrintLonger{"mu_PrintLonger"};
    MenuItem menuPrintShorter{"mu_PrintShorter"};

    MenuItem helpMenu{"MU_Help"};
    MenuItem menuHelpContents{"MU_Inst"};
    MenuItem menuAbout{"MU_About"};
    MenuItem menuVisitMaker{"MU_BrowseDefault"};
    MenuItem menuVisitDistributor{"MU_HostBrowse"};

    // The menu bar's titles, left to right; each holds its items.
    std::vector<MenuItem*> menuBar;
    // Every menu item, titles and separators included, in menu order.
    std::vector<MenuItem*> menuItems();

    // ---- the splash window ----
    Splash splash{makerName()};

    // Whether the recipe view is shown, and in it the recipe list.
    bool recipeView() const { return recipePanel.visible() && notesEditor.visible(); }
    bool recipeListShown() const { return recipePanel.visible() && recipeList.visible(); }

  private:
    void buildControls();
    void setMenuMarks();
};

}  // namespace pv
