/*
 * Builds the main window's menus and toolbar from one list of command definitions and keeps their
 * enabled states in step with the program. The constructor files each definition under its
 * command's number, refuses gaps and repeats, and then walks the menu and toolbar layouts to
 * create the controls. A menu click carries its command straight to run, while a toolbar click
 * arrives as a key that is looked up in the toolbar layout first. Both ways end in run, which
 * calls the handler and then refresh, so the rules are asked again after each command.
 */
#include "ui/command_table.h"

#include <stdexcept>
#include <variant>

#include "platform/translate.h"
#include "ui/program.h"

namespace pv {

namespace {

using Definition = CommandTable::Definition;

// A place in a menu or on the toolbar: a command, or a separator (named in a menu).
struct Separator {
    // Handed to the screen only for a separator in a menu; the toolbar's addSeparator takes no
    // name, so separators there leave this at its default.
    const char* name = "";
};
using Place = std::variant<Command, Separator>;

// One menu of the menu bar. The order of the places is the order in which the constructor adds
// them. The caption is kept untranslated and goes through translateMarked when the menu is made,
// unlike the items' captions, which are translated while the definitions are built.
struct MenuLayout {
    Menu id;
    const char* name;
    const char* caption;
    std::vector<Place> places;
};

// The handlers and rules returned here refer to the program and its screen and copy neither, so
// they may only be called while the program object lives. Captions are worked out once, during
// this call: the maker's name, for example, is read now, and a later change to it would not reach
// the menu.
std::vector<Definition> definitions(Program& p) {
    MainScreen& s = p.screen;
    // The maintenance commands work on the item lists, the recipe commands on the recipe
    // collection: each is there only in its own view. A view's toolbar button is off in the view
    // it leads to, while its menu item may be given in either.
    const auto itemView = [&s] { return !s.recipeView(); };
    // The opposite of itemView, so exactly one of the two holds at any time. A command given one
    // of them as its rule is therefore off whenever a command given the other is on.
    const auto recipeView = [&s] { return s.recipeView(); };
    // The history is fetched from today's list at each call and not remembered, so the answer fits
    // whatever history the list has when refresh asks.
    const auto canUndo = [&p] { return p.today.history().canUndo(); };
    const auto canRedo = [&p] { return p.today.history().canRedo(); };
    // The order of these entries does not matter, since the constructor files each by its id; the
    // grouping is for the reader. Within an entry the fields must follow the order of their
    // declaration in Definition, as C++ requires of designated initializers. A new command needs
    // an entry here as well as its name in the enum, and then a place in menuBar, toolbar or both
    // before the user can reach it.
    return {
        // ---- File
        {.id = Command::ClearList,
         .item = {"mu_ClearList", translate("Menus", "&Clear List and Start Over"), "Ctrl+C"},
         .button = {"Clear", "clear-list",
                    PV_MARK("Toolbar", "Erase your shopping list and start over")},
         .run = [&p] { p.listCommands.clearList(); }},
        {.id = Command::SelectList,
         .item = {"mu_SelectList", translate("Menus", "&Select / Create New List"), "Ctrl+S"},
         .button = {"Open", "open-list", PV_MARK("Toolbar", "Select a shopping list to work with")},
         .run = [&p] { p.listCommands.selectList(); }},
        {.id = Command::PrintShoppingList,
         .item = {"Menu_Print", translate("Menus", "Print Shopping &List"), "Ctrl+P"},
         .run = [&p] { p.printCommands.printShoppingList(); }},
        {.id = Command::PrintRecipe,
         .item = {"mu_PrintRecipe", translate("Menus", "Print &Recipe")},
         .run = [&p] { p.printCommands.printRecipe(); }},
        {.id = Command::CopyList,
         .item = {"mu_ClipBoard", translate("Menus", "C&opy Current List to Clipboard")},
         .run = [&p] { p.printCommands.copyListToClipboard(); }},
        {.id = Command::CopyNotes,
         .item = {"mu_ClipNotes", translate("Menus", "Copy Current Recipe &Notes to Clipboard")},
         .run = [&p] { p.recipeCommands.copyNotesToClipboard(); }},
        {.id = Command::SendToPhone,
         .item = {"mu_SendToPhone", translate("Menus", "Send List to &Phone...")},
         .run = [&p] { p.shopCommands.sendListToPhone(); }},
        {.id = Command::ShareList,
         .item = {"mu_ShareList", translate("Menus", "S&hare List...")},
         .run = [&p] { p.sharingCommands.shareList(); }},
        {.id = Command::SyncNow,
         .item = {"mu_SyncNow", translate("Menus", "Sync No&w")},
         .run = [&p] { p.sharingCommands.syncNow(); }},
        {.id = Command::StopSharing,
         .item = {"mu_StopSharing", translate("Menus", "Stop Sharin&g")},
         .run = [&p] { p.sharingCommands.stopSharing(); }},
        {.id = Command::Import,
         .item = {"MU_Import", translate("Menus", "&Import")},
         .run = [&p] { p.catalogueCommands.importCatalogue(); }},
        {.id = Command::Export,
         .item = {"mu_export", translate("Menus", "&Export")},
         .run = [&p] { p.catalogueCommands.exportCatalogue(); }},
        {.id = Command::DataInformation,
         .item = {"mu_DataInformation", translate("Menus", "&Data Information")},
         .run = [&p] { p.catalogueCommands.showDataInformation(); }},
        {.id = Command::Purge,
         .item = {"MU_Purge", translate("Menus", "P&urge Orphan Line Items")},
         .run = [&p] { p.catalogueCommands.purgeOrphanItems(); }},
        {.id = Command::PrintPreview,
         .item = {"mu_PrintPreview", translate("Menus", "Print Pre&view...")},
         .run = [&p] { p.printCommands.printPreview(); }},
        // Ctrl+Q is the desktop's key for leaving a program.
        {.id = Command::Exit,
         .item = {"MU_File_Exit", translate("Menus", "E&xit"), "Ctrl+Q"},
         .run = [&p] { p.startupCommands.exitProgram(); }},

        // ---- Items
        {.id = Command::ShowItemLists,
         .item = {"mu_ShowItemLists", translate("Menus", "&Show Item Lists"), "Ctrl+I"},
         .button = {"Items", "items", PV_MARK("Toolbar", "Show the categories and line items")},
         .run = [&p] { p.viewCommands.showItemLists(); },
         .buttonEnabledWhen = recipeView},
        {.id = Command::OneTimeItem,
         .item = {"mu_OneTime", translate("Menus", "&One-Time Item")},
         .button = {"Special", "one-time",
                    PV_MARK("Toolbar", "Add a one-time item to your shopping list")},
         .run = [&p] { p.listCommands.oneTimeItem(); }},
        {.id = Command::SetAmount,
         .item = {"mu_SetAmount", "Set &Amount...", "Ctrl+M"},
         .run = [&p] { p.listCommands.setAmount(); }},
        {.id = Command::NewItem,
         .item = {"mu_NewItem", translate("Menus", "&New Item")},
         .button = {"NewItem", "new-item", PV_MARK("Toolbar", "Add a new item to this category")},
         .run = [&p] { p.catalogueCommands.newItem(); },
         .enabledWhen = itemView},
        {.id = Command::EditItem,
         .item = {"mu_EditItem", translate("Menus", "&Edit Item")},
         .run = [&p] { p.catalogueCommands.editSelectedItem(); },
         .enabledWhen = itemView},
        {.id = Command::DeleteItem,
         .item = {"mu_DeleteItem", translate("Menus", "&Delete Item")},
         .run = [&p] { p.catalogueCommands.deleteSelectedItem(); },
         .enabledWhen = itemView},
        {.id = Command::NewCategory,
         .item = {"mu_NewCategory", translate("Menus", "New &Category")},
         .button = {"NewCat", "new-category", PV_MARK("Toolbar", "Create a new category")},
         .run = [&p] { p.catalogueCommands.newCategory(); },
         .enabledWhen = itemView},
        {.id = Command::EditCategory,
         .item = {"mu_EditCategory", translate("Menus", "Edi&t Category")},
         .run = [&p] { p.catalogueCommands.editSelectedCategory(); },
         .enabledWhen = itemView},
        {.id = Command::DeleteCategory,
         .item = {"mu_DeleteCategory", translate("Menus", "De&lete Category")},
         .run = [&p] { p.catalogueCommands.deleteSelectedCategory(); },
         .enabledWhen = itemView},
        {.id = Command::ShopOrder,
         .item = {"mu_ShopOrder", translate("Menus", "Shop O&rder...")},
         .run = [&p] { p.shopCommands.editShopOrder(); },
         .enabledWhen = itemView},
        {.id = Command::FindItem,
         .item = {"mu_FindItem", translate("Menus", "&Find Item..."), "Ctrl+F"},
         .run = [&p] { p.catalogueCommands.findItem(); },
         .enabledWhen = itemView},
        // Their captions come to name the step they take as the list's history changes.
        {.id = Command::Undo,
         .item = {"mu_Undo", translate("Menus", "Undo"), "Ctrl+Z"},
         .run = [&p] { p.listCommands.undo(); },
         .enabledWhen = canUndo},
        {.id = Command::Redo,
         .item = {"mu_Redo", translate("Menus", "Redo"), "Ctrl+Shift+Z"},
         .run = [&p] { p.listCommands.redo(); },
         .enabledWhen = canRedo},

        // ---- Recipes
        {.id = Command::ShowRecipeCollection,
         .item = {"mu_ShowRecipeCollection", translate("Menus", "&Show Recipe Collection"),
                  "Ctrl+R"},
         .button = {"Recipes", "recipes", PV_MARK("Toolbar", "Show the recipe collection")},
         .run = [&p] { p.viewCommands.showRecipeCollection(); },
         .buttonEnabledWhen = itemView},
        {.id = Command::NewRecipe,
         .item = {"mu_NewRecipe", translate("Menus", "&New Recipe")},
         .run = [&p] { p.recipeCommands.newRecipe(); },
         .enabledWhen = recipeView},
        {.id = Command::DeleteRecipe,
         .item = {"mu_DeleteRecipe", translate("Menus", "&Delete Recipe")},
         .run = [&p] { p.recipeCommands.deleteSelectedRecipe(); },
         .enabledWhen = recipeView},
        {.id = Command::SaveIngredientList,
         .item = {"mu_SaveIngredientList", translate("Menus", "Sa&ve Ingredient List")},
         .run = [&p] { p.recipeCommands.saveIngredientList(); },
         .enabledWhen = recipeView},
        {.id = Command::GetIngredientList,
         .item = {"mu_GetIngredientList", translate("Menus", "&Get Ingredient List")},
         .run = [&p] { p.recipeCommands.getIngredientList(); },
         .enabledWhen = recipeView},
        {.id = Command::RenameRecipe,
         .item = {"mu_ReNameRecipe", translate("Menus", "&Re-Name a Recipe")},
         .run = [&p] { p.recipeCommands.renameSelectedRecipe(); },
         .enabledWhen = recipeView},
        {.id = Command::SetServingCount,
         .item = {"mu_SetServingCount", translate("Menus", "Set Serving &Count...")},
         .run = [&p] { p.recipeCommands.setServingCount(); },
         .enabledWhen = recipeView},

        // ---- Options
        {.id = Command::LargePrint,
         .item = {"MU_LP", translate("Menus", "&Large Print")},
         .run = [&p] { p.optionCommands.toggleLargePrint(); },
         .checked = true},
        {.id = Command::PrintTwoColumns,
         .item = {"mu_Print2Columns", translate("Menus", "Print 2 &Columns")},
         .run = [&p] { p.optionCommands.togglePrintTwoColumns(); }},
        {.id = Command::ToolTips,
         .item = {"MU_TT", translate("Menus", "&Tool Tips")},
         .run = [&p] { p.optionCommands.toggleToolTips(); },
         .checked = true},
        {.id = Command::BoldFonts,
         .item = {"mu_FontToggle", translate("Menus", "&Bold Fonts")},
         .run = [&p] { p.optionCommands.toggleBoldFonts(); },
         .checked = true},
        {.id = Command::ShowToolbar,
         .item = {"mu_ToolbarToggle", translate("Menus", "&Show Toolbar")},
         .run = [&p] { p.optionCommands.toggleToolbar(); },
         .checked = true},
        {.id = Command::SortByShopOrder,
         .item = {"mu_SortByShopOrder", translate("Menus", "Sort by Shop Or&der")},
         .run = [&p] { p.shopCommands.toggleSortByShopOrder(); }},
        // Shown by the shop commands once there is more than one shop.
        {.id = Command::ChooseShop,
         .item = {"mu_ChooseShop", translate("Menus", "Choose Sho&p...")},
         .run = [&p] { p.shopCommands.chooseShop(); },
         .hidden = true},
        {.id = Command::PrintLonger,
         .item = {"mu_PrintLonger", translate("Menus", "Print L&onger Page")},
         .run = [&p] { p.optionCommands.printLongerPage(); }},
        {.id = Command::PrintShorter,
         .item = {"mu_PrintShorter", translate("Menus", "Print S&horter Page")},
         .run = [&p] { p.optionCommands.printShorterPage(); }},

        // ---- Help
        {.id = Command::HelpContents,
         .item = {"MU_Inst", translate("Menus", "Contents")},
         .button = {"Help", "help", PV_MARK("Toolbar", "Help contents")},
         .run = [&p] { p.helpCommands.showHelpContents(); }},
        {.id = Command::About,
         .item = {"MU_About", translate("Menus", "&About")},
         .run = [&p] { p.helpCommands.showAbout(); }},
        {.id = Command::VisitMaker,
         .item = {"MU_BrowseDefault",
                  fillIn(translate("Menus", "Visit %1 Website"), {p.place.build.makerName})},
         .button = {"Web", "web", PV_MARK("Toolbar", "Visit our website!")},
         .run = [&p] { p.helpCommands.visitMakerWebsite(); }},
        // Shown, with the distributor's name, by start-up in a distributor's build.
        {.id = Command::VisitDistributor,
         .item = {"MU_HostBrowse", translate("Menus", "Visit (host) Website")},
         .run = [&p] { p.helpCommands.visitDistributorWebsite(); },
         .hidden = true},

        // ---- the toolbar's own
        {.id = Command::PrintShown,
         .button = {"Print", "print", PV_MARK("Toolbar", "Print your shopping list or recipe")},
         .run = [&p] { p.viewCommands.printShown(); }},
        {.id = Command::CopyShown,
         .button = {"ClipBoard", "clipboard",
                    PV_MARK("Toolbar", "Copy your shopping list or recipe to clipboard")},
         .run = [&p] { p.viewCommands.copyShown(); }},
    };
}

// A command placed here must have an item name in its definition, because addMenuItem is given
// that name. PrintShown and CopyShown have none and so appear only on the toolbar.
const std::vector<MenuLayout>& menuBar() {
    // Built on the first call and then kept until the program ends, so the constructor and each
    // refresh walk the same layout without making it again.
    static const std::vector<MenuLayout> menus = {
        {Menu::File,
         "MU_File",
         PV_MARK("Menus", "&File"),
         {
             Command::ClearList,
             Command::SelectList,
             Separator{"fileSep1"},
             Command::PrintShoppingList,
             Command::PrintRecipe,
             Command::CopyList,
             Command::CopyNotes,
             Command::SendToPhone,
             Command::ShareList,
             Command::SyncNow,
             Command::StopSharing,
             Separator{"fileSep2"},
             Command::Import,
             Command::Export,
             Command::DataInformation,
             Command::Purge,
             // The preview goes with the printing commands, before Exit, which stays last as in
             // every File menu.
             Separator{"fileSep3"},
             Command::PrintPreview,
             Command::Exit,
         }},
        {Menu::Items,
         "mu_Items",
         PV_MARK("Menus", "&Items"),
         {
             Command::ShowItemLists,
             Separator{"itemsSep1"},
             Command::OneTimeItem,
             Command::SetAmount,
             Separator{"itemsSep2"},
             Command::NewItem,
             Command::EditItem,
             Command::DeleteItem,
             Separator{"itemsSep3"},
             Command::NewCategory,
             Command::EditCategory,
             Command::DeleteCategory,
             Command::ShopOrder,
             Separator{"itemsSep4"},
             Command::FindItem,
             Separator{"itemsSep5"},
             Command::Undo,
             Command::Redo,
         }},
        {Menu::Recipes,
         "mu_RecipeTop",
         PV_MARK("Menus", "&Recipes"),
         {
             Command::ShowRecipeCollection,
             Separator{"recipeSep1"},
             Command::NewRecipe,
             Command::DeleteRecipe,
             Command::SaveIngredientList,
             Command::GetIngredientList,
             Command::RenameRecipe,
             Command::SetServingCount,
         }},
        {Menu::Options,
         "MU_Options",
         PV_MARK("Menus", "&Options"),
         {
             Command::LargePrint,
             Command::PrintTwoColumns,
             Command::ToolTips,
             Command::BoldFonts,
             Command::ShowToolbar,
             Command::SortByShopOrder,
             Command::ChooseShop,
             Separator{"optionsSep1"},
             Command::PrintLonger,
             Command::PrintShorter,
         }},
        {Menu::Help,
         "MU_Help",
         PV_MARK("Menus", "&Help"),
         {
             Command::HelpContents,
             Command::About,
             Command::VisitMaker,
             Command::VisitDistributor,
         }},
    };
    return menus;
}

// Sixteen positions, left to right.
const std::vector<Place>& toolbar() {
    // clang-format off
    static const std::vector<Place> places = {
        Command::NewCategory,
        Command::NewItem,
        Separator{},
        Command::OneTimeItem,
        Separator{},
        Command::SelectList,
        Command::ClearList,
        Separator{},
        Command::PrintShown,
        Command::CopyShown,
        Separator{},
        Command::HelpContents,
        Command::VisitMaker,
        Separator{},
        Command::ShowRecipeCollection,
        Command::ShowItemLists,
    };
    // clang-format on
    return places;
}

}  // namespace

// The work goes in three steps whose order matters: fill and check the definitions, create the
// controls from them, then set the enabled states. An exception from the checks comes before
// anything has been added to the screen. The screen and today's list must already be usable, since
// the closing refresh asks both of them.
CommandTable::CommandTable(Program& program) : program_(program) {
    // Each definition in the place of its id, so that one left out or given twice stops the
    // program at once rather than leave a menu item that runs nothing.
    for (Definition& d : definitions(program)) {
        // The command's number is the index: ClearList is 0 and goes in the first slot, and
        // CopyShown, the last of the enum, is 50 and goes in the last of the 51. A number beyond
        // the array makes at() throw std::out_of_range. This works only while the enum's values
        // run from 0 without gaps and CopyShown stays last, as kCommandCount is counted from it.
        Definition& slot = definitions_.at(static_cast<std::size_t>(d.id));
        // A handler in the slot is the sign that the slot is taken, as each slot starts with an
        // empty one. The message joins the menu name and the button key because a command may have
        // just one of them: PrintShown has no item name and is told by its key, Print.
        if (slot.run)
            throw std::logic_error(std::string("a command defined twice: ") + d.item.name +
                                   d.button.key);
        // Moving is enough, because the list of definitions is a temporary that lasts only as long
        // as this loop.
        slot = std::move(d);
    }
    // Finds the slots that no definition filled. If the entry for Redo were left out, slot 28
    // would still hold an empty handler and start-up would stop here, instead of failing later
    // when the item was chosen.
    for (const Definition& d : definitions_) {
        if (!d.run)
            throw std::logic_error("a command without a definition");
    }

    MainScreen& s = program.screen;
    for (const MenuLayout& layout : menuBar()) {
        MenuItem& menu = s.addMenu(layout.id, layout.name);
        menu.setCaption(translateMarked("Menus", layout.caption));
        // Each place is either a separator or a command, so once the separator case has been dealt
        // with, std::get cannot throw.
        for (const Place& place : layout.places) {
            if (const auto* gap = std::get_if<Separator>(&place)) {
                s.addSeparator(menu, gap->name);
                continue;
            }
            const Command id = std::get<Command>(place);
            const Definition& d = definition(id);
            MenuItem& item = s.addMenuItem(menu, id, d.item.name);
            item.setCaption(d.item.caption);
            item.setShortcut(d.item.shortcut);
            // The checked and hidden marks are applied only here. Neither run nor refresh touches
            // them again, so a later change to an item's mark or visibility stays as it was set.
            item.setChecked(d.checked);
            item.setVisible(!d.hidden);
            // The id is captured by value, since the loop's own variable is gone by the time of a
            // click. The table is captured by address, so it must stay where it is and outlive the
            // clicks; its deleted copy operations also rule out moving it.
            item.onClick.bind([this, id] { run(id); });
        }
    }
    // Buttons are added in layout order under their keys, and the key is all that a click hands
    // back. A command placed on the toolbar therefore needs a key of its own in its definition.
    for (const Place& place : toolbar()) {
        if (std::holds_alternative<Separator>(place)) {
            s.toolbar.addSeparator();
            continue;
        }
        const Definition& d = definition(std::get<Command>(place));
        s.toolbar.addButton(d.button.key, translateMarked("Toolbar", d.button.toolTip),
                            d.button.picture);
    }
    // Turns a button's key back into its command by searching the layout from the left. The key
    // Clear, for instance, passes NewCat, NewItem, Special and Open, with the separators skipped,
    // and matches ClearList. The first match wins, so two buttons with one key would both run the
    // left one's command. A key that matches nothing does nothing.
    s.toolbar.onButtonClick.bind([this](const std::string& key) {
        for (const Place& place : toolbar()) {
            const auto* id = std::get_if<Command>(&place);
            if (id && key == definition(*id).button.key) {
                run(*id);
                return;
            }
        }
    });
    // Must come after the menus are filled, because refresh looks up the menu items by command.
    // Without it, items and buttons with a rule would keep the state they were created with until
    // the first command ran.
    refresh();
}

// The constructor has made sure that each slot holds a handler, so callers need not test for a
// missing definition. The reference stays valid as long as the table does.
const CommandTable::Definition& CommandTable::definition(Command id) const {
    return definitions_.at(static_cast<std::size_t>(id));
}

// The handler may change the view or the undo history, so the rules are asked after it returns. If
// it throws, refresh is skipped and the enabled states stay as they were. The table must still
// exist when the handler comes back.
void CommandTable::run(Command id) {
    definition(id).run();
    refresh();
}

// Walks the layouts, not the definitions, so it asks the screen only for menu items that the
// constructor added. Commands without a rule are passed over, and their state is left to whoever
// sets it. Nothing here notices a change by itself: code that alters the view or the history
// without going through run has to call this afterwards. A rule may be asked twice in one pass,
// for the item and for the button, so it should only look and change nothing.
void CommandTable::refresh() {
    MainScreen& s = program_.screen;
    for (const MenuLayout& layout : menuBar()) {
        for (const Place& place : layout.places) {
            const auto* id = std::get_if<Command>(&place);
            if (id && definition(*id).enabledWhen)
                s.menuItem(*id).setEnabled(definition(*id).enabledWhen());
        }
    }
    for (const Place& place : toolbar()) {
        const auto* id = std::get_if<Command>(&place);
        if (!id)
            continue;
        const Definition& d = definition(*id);
        // The button's own rule comes first, then the menu item's. In the item view NewItem has
        // only the item's rule, itemView, so its button is on; ShowItemLists has the button rule
        // recipeView, so its button is off while its menu item stays untouched. ClearList has
        // neither, which leaves an empty function that the test below skips; calling it would
        // throw std::bad_function_call.
        const auto& when = d.buttonEnabledWhen ? d.buttonEnabledWhen : d.enabledWhen;
        if (when)
            s.toolbar.setButtonEnabled(d.button.key, when());
    }
}

}  // namespace pv
