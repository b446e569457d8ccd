// "Print Recipe": the notes shown in the editor, word-wrapped, then on request today's list.

#include "app/installation.h"
#include "app/options.h"
#include "output/print_pages.h"
#include "output/simple_print.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "recipes/recipe_book.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/print_commands.h"
#include "ui/services.h"

namespace pv {

void PrintCommands::printRecipe() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, translate("Print", "Please select a recipe to print."));
        return;
    }
    const Answer answer = svc.dialogs.msgBox(
        {fillIn(translate("Print", "%1\r\n\r\n...do you want to print your shopping list too?"),
                {recipes.current()}),
         translate("Print", "Ready to print recipe..."), Buttons::YesNoCancel, Icon::Question, 2});
    if (answer == Answer::Cancel)
        return;

    const bool large = options.largePrint();
    const SimplePrintLayout layout = recipeLayout(options.pageOffset(), large);
    // The text as shown, saved or not; the trimming is done on a copy.
    std::string notes = screen.notesEditor.text();
    SimplePrintResult result;
    // One command around both printouts, so that without a printer they share one file.
    printer().beginCommand();
    {
        WaitCursor wait(svc.cursor);
        printer().setFont(printFont(large, options.boldFonts()));
        result = simplePrint(printer(), notes, layout.topPad, layout.leftPad, layout.lineLen,
                             static_cast<std::int16_t>(layout.numLines));
    }
    if (!result.complete()) {
        std::string text =
            result.accepted == 0
                ? fillIn(translate("Print", "The recipe %1 could not be printed."),
                         {recipes.current()})
                : fillIn(translate("Print",
                                   "Page %1 of the recipe %2 could not be printed; the pages "
                                   "before it were."),
                         {std::to_string(result.accepted + 1), recipes.current()});
        const std::string why = printer().error();
        if (!why.empty())
            text += std::string(kCrLf) + kCrLf + why;
        svc.dialogs.msgBox(
            {text, translate("Print", "Print Recipe"), Buttons::OK, Icon::Exclamation, 1});
    } else if (answer == Answer::Yes) {
        // A separate printout, with its own question.
        printOneColumn();
    }
    printer().endCommand();
}

}  // namespace pv
