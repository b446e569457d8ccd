#pragma once
// The program: the window's controls, the models they show, the command classes that work on
// them, and the services of the desktop. Its constructor binds every event of the window to its
// command.

#include "app/installation.h"
#include "app/options.h"
#include "catalog/catalogue.h"
#include "catalog/shop_order.h"
#include "list/todays_list.h"
#include "recipes/recipe_book.h"
#include "ui/autosave.h"
#include "ui/catalogue_commands.h"
#include "ui/command_table.h"
#include "ui/help_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/option_commands.h"
#include "ui/print_commands.h"
#include "ui/recipe_commands.h"
#include "ui/selection.h"
#include "ui/services.h"
#include "ui/sharing_commands.h"
#include "ui/shop_commands.h"
#include "ui/startup_commands.h"
#include "ui/view_commands.h"

namespace pv {

class Program {
  public:
    explicit Program(Services services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Services svc;
    MainScreen screen;

    // ---- the models
    Installation place;
    Options options;
    Catalogue catalogue;
    // The shop order is laid over the categories the window lists.
    ShopOrder shopOrder{screen.categoryList};
    // Today's list and the recipes work over the lists the window shows them in.
    TodaysList today{screen.todaysList};
    RecipeBook recipes{screen.recipeList};
    // Both written as the user goes.
    Autosave autosave{today, recipes, screen, svc};
    // The category and item picked in the catalogue lists, shown in the hidden edit boxes.
    Selection selection{screen.categoryEdit, screen.itemEdit};

    // ---- the commands, one class per subsystem, each given what it works on; a class is given
    // another only where its commands run that one's
    CatalogueCommands catalogueCommands{catalogue, selection, listCommands, shopCommands,
                                        place,     screen,    svc};
    ListCommands listCommands{today, selection, screen, commands, svc};
    RecipeCommands recipeCommands{recipes, today, autosave, listCommands, place, screen, svc};
    PrintCommands printCommands{today, recipes, options, place, screen, svc};
    OptionCommands optionCommands{options, viewCommands, place, screen, svc};
    ViewCommands viewCommands{recipes, recipeCommands, printCommands, commands, place, screen};
    HelpCommands helpCommands{place, screen, svc};
    StartupCommands startupCommands{
        today,        recipes,        selection,      autosave,     catalogueCommands,
        listCommands, recipeCommands, optionCommands, viewCommands, helpCommands,
        commands,     place,          screen,         svc};
    ShopCommands shopCommands{shopOrder, today, listCommands, viewCommands, place, screen, svc};
    SharingCommands sharingCommands{today, catalogue, listCommands, screen, svc};

    // ---- the menus and the toolbar, bound to the commands above
    CommandTable commands{*this};

  private:
    // Binds every event of the window to its handler (ui/event_table.cpp).
    void bindEvents();
};

}  // namespace pv
