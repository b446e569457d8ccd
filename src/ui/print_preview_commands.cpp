// "Print Preview...": the printing command of the view, with its questions, printed into a
// recorder, whose documents the preview shows.

#include "output/print_pages.h"

#include "output/print_pages.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/print_commands.h"
#include "ui/services.h"

namespace pv {

Printer& PrintCommands::printer() {
    return printRedirect ? *printRedirect : svc.printer;
}

void PrintCommands::printPreview() {
    PageRecorder pages;
    {
        // The command runs as it does for the printer, questions and all; only its pages stay
        // here.
        Printer* const was = printRedirect;
        printRedirect = &pages;
        leaveOutBought = true;
        struct Restore {
            PrintCommands& s;
            Printer* was;
            ~Restore() {
                s.printRedirect = was;
                s.leaveOutBought = false;
            }
        } restore{*this, was};
        // As the toolbar's Print button: the recipe in the recipe view, else today's list.
        if (screen.recipeListShown()) {
            printRecipe();
        } else {
            printShoppingList();
        }
    }
    if (!pages.documents().empty() && preview)
        preview->show(pages.documents());
}

}  // namespace pv
