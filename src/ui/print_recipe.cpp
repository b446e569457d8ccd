// "Print Recipe": the notes shown in the editor, word-wrapped, then on request today's list.

#include "app/installation.h"
#include "app/options.h"
#include "output/print_pages.h"
#include "output/simple_print.h"
#include "platform/text.h"
#include "recipes/recipe_book.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/print_commands.h"
#include "ui/services.h"

namespace pv {

void PrintCommands::printRecipe() {
    if (trim(recipes.current()).empty()) {
        svc.dialogs.msgBox({"Please select a recipe to print.", "Nothing to do!", Buttons::OK,
                            Icon::Information, 1});
        return;
    }
    const Answer answer = svc.dialogs.msgBox(
        {recipes.current() + kCrLf + kCrLf + "...do you want to print your shopping list too?",
         "Ready to print recipe...", Buttons::YesNoCancel, Icon::Question, 2});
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
        std::string text = result.accepted == 0
                               ? "The recipe " + recipes.current() + " could not be printed."
                               : "Page " + std::to_string(result.accepted + 1) + " of the recipe " +
                                     recipes.current() +
                                     " could not be printed; the pages before it were.";
        const std::string why = printer().error();
        if (!why.empty())
            text += std::string(kCrLf) + kCrLf + why;
        svc.dialogs.msgBox({text, "Print Recipe", Buttons::OK, Icon::Exclamation, 1});
    } else if (answer == Answer::Yes) {
        // A separate printout, with its own question.
        printOneColumn();
    }
    printer().endCommand();
}

}  // namespace pv
