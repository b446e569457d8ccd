#pragma once
// MainScreen: the logical main window. It owns every control model and the menus; the command
// classes of ui/ hold what happens when they are used.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "app/build_values.h"
#include "platform/controls.h"
#include "platform/file_list_box.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "ui/command_ids.h"
#include "ui/find_box.h"
#include "ui/shop_chooser.h"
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
    // Above today's list once there is more than one shop; not in controls() either.
    ShopChooser shopChooser{"ShopChooser"};

    // Every control of the window, containers before their children; the menu items are apart.
    std::vector<Control*> controls();

    // ---- menus: made by the command table from its definitions
    // The menu bar's titles, left to right; each holds its items.
    std::vector<MenuItem*> menuBar;
    // Every menu item, titles and separators included, in menu order.
    std::vector<MenuItem*> menuItems();
    // A menu's title, and the item of a command in its menu; std::out_of_range for a command no
    // menu holds (the toolbar's own).
    MenuItem& menuTitle(Menu menu);
    MenuItem& menuItem(Command command);
    // Adds a menu to the end of the menu bar, and an item to the end of a menu: a separator, or
    // the item of a command.
    MenuItem& addMenu(Menu menu, std::string name);
    MenuItem& addSeparator(MenuItem& menu, std::string name);
    MenuItem& addMenuItem(MenuItem& menu, Command command, std::string name);

    // ---- the splash window ----
    Splash splash{makerName()};

    // Whether the recipe view is shown, and in it the recipe list.
    bool recipeView() const { return recipePanel.visible() && notesEditor.visible(); }
    bool recipeListShown() const { return recipePanel.visible() && recipeList.visible(); }

  private:
    void buildControls();
    MenuItem& addTo(MenuItem& menu, std::string name);

    // The menu items themselves; a deque, so that adding one moves none.
    std::deque<MenuItem> menuStore_;
    std::array<MenuItem*, kMenuCount> titles_{};
    std::array<MenuItem*, kCommandCount> commandItems_{};
};

}  // namespace pv
