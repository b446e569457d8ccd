// "Copy Current List to Clipboard": today's list as plain text, laid out like the printout.

#include "app/installation.h"
#include "app/options.h"
#include "list/todays_list.h"
#include "output/print_layout.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/print_commands.h"
#include "ui/services.h"

namespace pv {

namespace {

// The caller has built the text before this runs, so setting the list's current index to -1 here
// cannot change what is copied.
void putOnClipboard(PrintCommands& s, const std::string& text) {
    s.today.entries().setCurrentIndex(-1);
    s.svc.clipboard.clear();
    s.svc.clipboard.setText(text);
}

}  // namespace

// An empty list ends here with a message, before any question is asked and with the clipboard
// untouched.
void PrintCommands::copyListToClipboard() {
    if (today.entries().count() == 0) {
        tellNothingToDo(svc.dialogs, translate("Print", "Please build a list to print."));
        return;
    }
    const Answer answer = svc.dialogs.msgBox(
        {fillIn(translate("Clipboard", "Copy %1 to the Windows Clipboard?"), {today.name()}),
         translate("Clipboard", "Copy list to clipboard"), Buttons::YesNo, Icon::Question, 1});
    // Any answer but Yes leaves both the clipboard and the list's current index as they were.
    if (answer != Answer::Yes)
        return;
    if (options.twoColumns()) {
        copyTwoColumns();
        return;
    }
    putOnClipboard(*this,
                   oneColumnText(printEntries(today.entries().entries(), today.amountsInOrder()),
                                 listTitle(place.distributorName, today.name()),
                                 printDate(svc.clock.today())));
}

// Neither checks for an empty list nor asks the user: copyListToClipboard has done both by the
// time it calls this, and another caller would have to do the same.
void PrintCommands::copyTwoColumns() {
    putOnClipboard(*this,
                   twoColumnText(printEntries(today.entries().entries(), today.amountsInOrder()),
                                 listTitle(place.distributorName, today.name()),
                                 printDate(svc.clock.today())));
}

}  // namespace pv
