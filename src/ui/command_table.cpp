/*
 * Turns two tables of rows into the window's menu bar and toolbar, and ties each command to the
 * handler it runs. The constructor fills both tables first, then walks them in order, so row order
 * is screen order. A click on a menu command or button runs the row's handler and then works out
 * the enabled states again, since a command may have switched the view or changed the undo
 * history. The bound handlers point back at this object and its rows, so both tables must stay
 * unchanged, and the object alive, for as long as the screen can raise clicks.
 */
#include "ui/command_table.h"

#include "ui/program.h"

namespace pv {

namespace {

using MenuRow = CommandTable::MenuRow;
using ToolbarRow = CommandTable::ToolbarRow;

// The last field, true only here, makes the constructor open a new menu with this item. With no
// handler given, the item's click is left unbound.
MenuRow title(MenuItem& item, std::string caption) {
    return {&item, std::move(caption), "", {}, {}, true};
}

// A separator needs a MenuItem of its own, because it is added to the current menu as a child like
// a command; only its caption sets it apart.
MenuRow separator(MenuItem& item) {
    return {&item, "-", "", {}, {}, false};
}

// Leaving out enabledWhen gives an empty function, and refresh then never touches the item's
// enabled state.
MenuRow command(MenuItem& item, std::string caption, const char* shortcut,
                std::function<void()> run, std::function<bool()> enabledWhen = {}) {
    return {&item, std::move(caption), shortcut, std::move(run), std::move(enabledWhen), false};
}

// Rows belong to the nearest title above them, so moving a row past a title moves it to another
// menu. The program's place must be set up before this runs, as a Help caption takes the maker's
// name from it now; the handlers reach their command objects only when clicked.
std::vector<MenuRow> menuTable(Program& p) {
    MainScreen& s = p.screen;
    // The maintenance commands work on the item lists, the recipe commands on the recipe
    // collection: each is there only in its own view.
    const auto itemView = [&s] { return !s.recipeView(); };
    // The lambda refers to the screen itself, not to the local name s, so it stays valid after
    // this function returns, as long as the program lives.
    const auto recipeView = [&s] { return s.recipeView(); };
    // The history is asked at each refresh, not while the table is built, so Undo follows the list
    // as it changes.
    const auto canUndo = [&p] { return p.today.history().canUndo(); };
    const auto canRedo = [&p] { return p.today.history().canRedo(); };
    return {
        title(s.fileMenu, "&File"),
        command(s.menuClearList, "Clear List and Start Over", "Ctrl+C",
                [&p] { p.listCommands.clearList(); }),
        command(s.menuSelectList, "Select / Create New List", "Ctrl+S",
                [&p] { p.listCommands.selectList(); }),
        separator(s.fileSep1),
        command(s.menuPrintList, "Print Shopping List", "Ctrl+P",
                [&p] { p.printCommands.printShoppingList(); }),
        command(s.menuPrintRecipe, "Print Recipe", "", [&p] { p.printCommands.printRecipe(); }),
        command(s.menuCopyList, "Copy Current List to Clipboard", "",
                [&p] { p.printCommands.copyListToClipboard(); }),
        command(s.menuCopyNotes, "Copy Current Recipe Notes to Clipboard", "",
                [&p] { p.recipeCommands.copyNotesToClipboard(); }),
        command(s.menuSendToPhone, "Send List to Phone...", "",
                [&p] { p.shopCommands.sendListToPhone(); }),
        separator(s.fileSep2),
        command(s.menuImport, "Import", "", [&p] { p.catalogueCommands.importCatalogue(); }),
        command(s.menuExport, "Export", "", [&p] { p.catalogueCommands.exportCatalogue(); }),
        command(s.menuDataInformation, "Data Information", "",
                [&p] { p.catalogueCommands.showDataInformation(); }),
        command(s.menuPurge, "Purge Orphan Line Items", "",
                [&p] { p.catalogueCommands.purgeOrphanItems(); }),
        // The preview goes with the printing commands, before Exit, which stays last as in
        // every File menu; Ctrl+Q is the desktop's key for it.
        separator(s.fileSep3),
        command(s.menuPrintPreview, "Print Preview...", "",
                [&p] { p.printCommands.printPreview(); }),
        command(s.menuExit, "E&xit", "Ctrl+Q", [&p] { p.startupCommands.exitProgram(); }),
        title(s.itemsMenu, "&Items"),
        command(s.menuShowItemLists, "&Show Item Lists", "Ctrl+I",
                [&p] { p.viewCommands.showItemLists(); }),
        separator(s.itemsSep1),
        command(s.menuOneTimeItem, "&One-Time Item", "", [&p] { p.listCommands.oneTimeItem(); }),
        separator(s.itemsSep2),
        command(
            s.menuNewItem, "&New Item", "", [&p] { p.catalogueCommands.newItem(); }, itemView),
        command(
            s.menuEditItem, "&Edit Item", "", [&p] { p.catalogueCommands.editSelectedItem(); },
            itemView),
        command(
            s.menuDeleteItem, "&Delete Item", "",
            [&p] { p.catalogueCommands.deleteSelectedItem(); }, itemView),
        separator(s.itemsSep3),
        command(
            s.menuNewCategory, "New &Category", "", [&p] { p.catalogueCommands.newCategory(); },
            itemView),
        command(
            s.menuEditCategory, "Edi&t Category", "",
            [&p] { p.catalogueCommands.editSelectedCategory(); }, itemView),
        command(
            s.menuDeleteCategory, "De&lete Category", "",
            [&p] { p.catalogueCommands.deleteSelectedCategory(); }, itemView),
        command(
            s.menuShopOrder, "Shop O&rder...", "", [&p] { p.shopCommands.editShopOrder(); },
            itemView),
        separator(s.itemsSep4),
        command(
            s.menuFindItem, "&Find Item...", "Ctrl+F", [&p] { p.catalogueCommands.findItem(); },
            itemView),
        separator(s.itemsSep5),
        command(
            s.menuUndo, "Undo", "Ctrl+Z", [&p] { p.listCommands.undo(); }, canUndo),
        command(
            s.menuRedo, "Redo", "Ctrl+Shift+Z", [&p] { p.listCommands.redo(); }, canRedo),
        title(s.recipesMenu, "&Recipes"),
        command(s.menuShowRecipeCollection, "&Show Recipe Collection", "Ctrl+R",
                [&p] { p.viewCommands.showRecipeCollection(); }),
        separator(s.recipeSep1),
        command(
            s.menuNewRecipe, "&New Recipe", "", [&p] { p.recipeCommands.newRecipe(); }, recipeView),
        command(
            s.menuDeleteRecipe, "&Delete Recipe", "",
            [&p] { p.recipeCommands.deleteSelectedRecipe(); }, recipeView),
        command(
            s.menuSaveIngredientList, "Sa&ve Ingredient List", "",
            [&p] { p.recipeCommands.saveIngredientList(); }, recipeView),
        command(
            s.menuGetIngredientList, "&Get Ingredient List", "",
            [&p] { p.recipeCommands.getIngredientList(); }, recipeView),
        command(
            s.menuRenameRecipe, "&Re-Name a Recipe", "",
            [&p] { p.recipeCommands.renameSelectedRecipe(); }, recipeView),
        title(s.optionsMenu, "&Options"),
        command(s.menuLargePrint, "&Large Print", "",
                [&p] { p.optionCommands.toggleLargePrint(); }),
        command(s.menuPrintTwoColumns, "Print 2 &Columns", "",
                [&p] { p.optionCommands.togglePrintTwoColumns(); }),
        command(s.menuToolTips, "&Tool Tips", "", [&p] { p.optionCommands.toggleToolTips(); }),
        command(s.menuBoldFonts, "&Bold Fonts", "", [&p] { p.optionCommands.toggleBoldFonts(); }),
        command(s.menuShowToolbar, "&Show Toolbar", "", [&p] { p.optionCommands.toggleToolbar(); }),
        command(s.menuSortByShopOrder, "Sort by Shop Or&der", "",
                [&p] { p.shopCommands.toggleSortByShopOrder(); }),
        separator(s.optionsSep1),
        command(s.menuPrintLonger, "Print L&onger Page", "",
                [&p] { p.optionCommands.printLongerPage(); }),
        command(s.menuPrintShorter, "Print S&horter Page", "",
                [&p] { p.optionCommands.printShorterPage(); }),
        title(s.helpMenu, "&Help"),
        command(s.menuHelpContents, "Contents", "", [&p] { p.helpCommands.showHelpContents(); }),
        command(s.menuAbout, "&About", "", [&p] { p.helpCommands.showAbout(); }),
        command(s.menuVisitMaker, "Visit " + p.place.build.makerName + " Website", "",
                [&p] { p.helpCommands.visitMakerWebsite(); }),
        command(s.menuVisitDistributor, "Visit (host) Website", "",
                [&p] { p.helpCommands.visitDistributorWebsite(); }),
    };
}

// Buttons are known by key, as they have no MenuItem to point to. The last two have opposite
// conditions, so just one is enabled: in the recipe view Items is on, while Recipes, NewCat and
// NewItem are off. The menu commands for the same two views carry no condition.
std::vector<ToolbarRow> toolbarTable(Program& p) {
    MainScreen& s = p.screen;
    const auto itemView = [&s] { return !s.recipeView(); };
    const auto recipeView = [&s] { return s.recipeView(); };
    // One value is copied in wherever a gap is wanted. Its key is an empty string and not null,
    // because the constructor reads the key's first character.
    const ToolbarRow gap{"", "", "", {}, {}};
    return {
        {"NewCat", "Create a new category", "new-category",
         [&p] { p.catalogueCommands.newCategory(); }, itemView},
        {"NewItem", "Add a new item to this category", "new-item",
         [&p] { p.catalogueCommands.newItem(); }, itemView},
        gap,
        {"Special",
         "Add a one-time item to your shopping list",
         "one-time",
         [&p] { p.listCommands.oneTimeItem(); },
         {}},
        gap,
        {"Open",
         "Select a shopping list to work with",
         "open-list",
         [&p] { p.listCommands.selectList(); },
         {}},
        {"Clear",
         "Erase your shopping list and start over",
         "clear-list",
         [&p] { p.listCommands.clearList(); },
         {}},
        gap,
        {"Print",
         "Print your shopping list or recipe",
         "print",
         [&p] { p.viewCommands.printShown(); },
         {}},
        {"ClipBoard",
         "Copy your shopping list or recipe to clipboard",
         "clipboard",
         [&p] { p.viewCommands.copyShown(); },
         {}},
        gap,
        {"Help", "Help contents", "help", [&p] { p.helpCommands.showHelpContents(); }, {}},
        {"Web", "Visit our website!", "web", [&p] { p.helpCommands.visitMakerWebsite(); }, {}},
        gap,
        {"Recipes", "Show the recipe collection", "recipes",
         [&p] { p.viewCommands.showRecipeCollection(); }, itemView},
        {"Items", "Show the categories and line items", "items",
         [&p] { p.viewCommands.showItemLists(); }, recipeView},
    };
}

}  // namespace

// The rows must already sit in the members before the body runs, since the click handlers keep
// references to them; rows in a local vector would be gone by the first click. The closing refresh
// asks the view and the undo history, so the program's screen and today's list must be ready by
// now.
CommandTable::CommandTable(Program& program)
    : program_(program), menus_(menuTable(program)), toolbar_(toolbarTable(program)) {
    MainScreen& s = program.screen;
    // Stays null until the first title, so the table has to begin with one: a command or separator
    // before it would be added through a null pointer.
    MenuItem* menu = nullptr;
    for (const MenuRow& row : menus_) {
        row.item->setCaption(row.caption);
        row.item->setShortcut(row.shortcut);
        if (row.title) {
            menu = row.item;
            s.menuBar.push_back(menu);
        } else {
            menu->addChild(*row.item);
        }
        // Calling an empty std::function throws, so titles and separators get no click handler.
        if (row.run)
            row.item->onClick.bind([this, &row] {
                row.run();
                // Runs after the command has returned, so no command may destroy this table or the
                // screen while it runs.
                refresh();
            });
    }
    for (const ToolbarRow& row : toolbar_) {
        if (*row.key == '\0')
            s.toolbar.addSeparator();
        else
            s.toolbar.addButton(row.key, row.toolTip, row.picture);
    }
    // The toolbar reports a click by key alone, so one handler serves all buttons and looks the
    // row up. For "Print" it passes eight rows, gaps included, runs the ninth and stops. An
    // unknown key does nothing.
    s.toolbar.onButtonClick.bind([this](const std::string& key) {
        for (const ToolbarRow& row : toolbar_) {
            // Testing run first skips the gaps. The comparison is by content, as key is a
            // std::string, and the first match wins, so keys must be unique.
            if (row.run && key == row.key) {
                row.run();
                refresh();
                return;
            }
        }
    });
    // Sets the states for the view shown at the start; without it they would wait for the first
    // command.
    refresh();
}

// Asks each condition afresh and keeps no earlier result, so it can be called at any time and as
// often as wanted.
void CommandTable::refresh() {
    for (const MenuRow& row : menus_) {
        if (row.enabledWhen)
            row.item->setEnabled(row.enabledWhen());
    }
    for (const ToolbarRow& row : toolbar_) {
        if (row.enabledWhen)
            program_.screen.toolbar.setButtonEnabled(row.key, row.enabledWhen());
    }
}

}  // namespace pv
