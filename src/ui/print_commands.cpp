// "Print Shopping List": today's list on the printer, in one column or two.

#include "ui/print_commands.h"

#include <optional>

#include "app/installation.h"
#include "app/options.h"
#include "list/todays_list.h"
#include "output/print_layout.h"
#include "output/print_pages.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

PrintCommands::PrintCommands(TodaysList& theToday, RecipeBook& theRecipes,
                             const Options& theOptions, const Installation& thePlace,
                             MainScreen& theScreen, Services& theSvc)
    : today(theToday),
      recipes(theRecipes),
      options(theOptions),
      place(thePlace),
      screen(theScreen),
      svc(theSvc) {}

namespace {

// `page` counts from 0. For 0 nothing came out, so the text speaks of the whole list; for 2 it
// names page 3 and says that the pages before it were printed.
void tellRefused(PrintCommands& s, std::size_t page, const std::string& why) {
    std::string text =
        page == 0 ? translate("Print", "The shopping list could not be printed.")
                  : fillIn(translate("Print",
                                     "Page %1 of the shopping list could not be printed; the "
                                     "pages before it were."),
                           {std::to_string(page + 1)});
    if (!why.empty())
        text += std::string(kCrLf) + kCrLf + why;
    s.svc.dialogs.msgBox(
        {text, translate("Print", "Print Shopping List"), Buttons::OK, Icon::Exclamation, 1});
}

// Asks first, then lays out all pages, and only then turns to the printer, so Cancel leaves both
// the printer and the current entry untouched. Yes prints category names, No prints without them.
void printTodaysList(PrintCommands& s, bool twoColumns) {
    const Answer answer = s.svc.dialogs.msgBox({translate("Print", "Include Category Names?"),
                                                translate("Print", "Ready to print..."),
                                                Buttons::YesNoCancel, Icon::Question, 2});
    if (answer == Answer::Cancel)
        return;

    const bool large = s.options.largePrint();
    const ListPrintout printout{listTitle(s.place.distributorName, s.today.name()),
                                printDate(s.svc.clock.today()), answer == Answer::Yes,
                                pageLimit(s.options.pageOffset(), large)};
    const auto entries = printEntries(s.today.entries().entries(), s.today.amountsInOrder());
    const Documents docs =
        twoColumns ? twoColumnDocuments(entries, printout) : oneColumnDocuments(entries, printout);

    Printer& printer = s.printer();
    // Optional because 0 is a real page index; an empty value means that no page was refused.
    std::optional<std::size_t> refused;
    std::string why;
    printer.beginCommand();
    printer.setFont(printFont(large, s.options.boldFonts()));
    s.today.entries().setCurrentIndex(-1);
    {
        // The block ends the wait cursor's life before tellRefused can open its message box.
        WaitCursor wait(s.svc.cursor);
        for (std::size_t i = 0; i < docs.size() && !refused; ++i) {
            for (const auto& line : docs[i]) printer.printLine(line);
            // Once the system refuses a page, the pages after it would fail the same way or
            // come out of order; the user hears of it once.
            if (!printer.endDoc()) {
                // Setting `refused` also ends the loop, and the printer's reason is read before
                // endCommand runs.
                refused = i;
                why = printer.error();
            }
        }
    }
    // Reached after a refusal too, so that beginCommand is matched.
    printer.endCommand();
    // Leaves today's list without a current entry, so Delete or Enter there does nothing until one
    // is chosen.
    s.today.entries().setCurrentIndex(-1);
    if (refused)
        tellRefused(s, *refused, why);
}

}  // namespace

// Turns an empty list away before the category question is asked.
void PrintCommands::printShoppingList() {
    if (today.entries().count() == 0) {
        tellNothingToDo(svc.dialogs, translate("Print", "Please build a list to print."));
        return;
    }
    printOneColumn();
}

// The option decides in spite of the name: with two columns set, this hands over to
// printTwoColumns.
void PrintCommands::printOneColumn() {
    if (options.twoColumns()) {
        printTwoColumns();
        return;
    }
    printTodaysList(*this, false);
}

// Prints in two columns without looking at the option.
void PrintCommands::printTwoColumns() {
    printTodaysList(*this, true);
}

}  // namespace pv
