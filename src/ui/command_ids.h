#pragma once
// The names of the window's commands and of the menus of its menu bar. The screen's menu items
// are looked up by them; what each command is and where it is placed is the command table's
// (ui/command_table.cpp).

#include <cstddef>

namespace pv {

enum class Command {
    // File
    ClearList,
    SelectList,
    PrintShoppingList,
    PrintRecipe,
    CopyList,
    CopyNotes,
    SendToPhone,
    ShareList,
    SyncNow,
    StopSharing,
    Import,
    Export,
    DataInformation,
    Purge,
    PrintPreview,
    Exit,
    // Items
    ShowItemLists,
    OneTimeItem,
    SetAmount,
    NewItem,
    EditItem,
    DeleteItem,
    NewCategory,
    EditCategory,
    DeleteCategory,
    ShopOrder,
    FindItem,
    Undo,
    Redo,
    // Recipes
    ShowRecipeCollection,
    NewRecipe,
    DeleteRecipe,
    SaveIngredientList,
    GetIngredientList,
    RenameRecipe,
    SetServingCount,
    // Options
    LargePrint,
    PrintTwoColumns,
    ToolTips,
    BoldFonts,
    ShowToolbar,
    SortByShopOrder,
    ChooseShop,
    PrintLonger,
    PrintShorter,
    // Help
    HelpContents,
    About,
    VisitMaker,
    VisitDistributor,
    // The toolbar's own, which act on what the view shows: the list or the recipe.
    PrintShown,
    CopyShown,
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::CopyShown) + 1;

enum class Menu { File, Items, Recipes, Options, Help };
inline constexpr std::size_t kMenuCount = static_cast<std::size_t>(Menu::Help) + 1;

}  // namespace pv
