// "Copy Current List to Clipboard": today's list as plain text, laid out like the printout.

#include "output/print_layout.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

// Both layouts end here. The list's current entry is dropped first, so after a copy nothing is
// selected; a refused or empty copy never gets this far and keeps the selection.
void putOnClipboard(MainScreen& s, const std::string& text) {
    s.todaysList.setCurrentIndex(-1);
    s.svc.clipboard.clear();
    s.svc.clipboard.setText(text);
}

}  // namespace

// An empty list is reported before the question is asked, and any answer but Yes leaves the
// clipboard as it was.
void MainScreen::copyListToClipboard() {
    if (todaysList.count() == 0) {
        tellNothingToDo(svc.dialogs, "Please build a list to print.");
        return;
    }
    const Answer answer =
        svc.dialogs.msgBox({"Copy " + currentListName + " to the Windows Clipboard?",
                            "Copy list to clipboard", Buttons::YesNo, Icon::Question, 1});
    if (answer != Answer::Yes)
        return;
    // Only 'Y' selects two columns; any other value falls through to one.
    if (settings.TwoColumns() == 'Y') {
        copyTwoColumns();
        return;
    }
    putOnClipboard(*this, oneColumnText(printEntries(todaysList.entries()),
                                        listTitle(distributorName, currentListName),
                                        printDate(svc.clock.today())));
}

void MainScreen::copyTwoColumns() {
    putOnClipboard(*this, twoColumnText(printEntries(todaysList.entries()),
                                        listTitle(distributorName, currentListName),
                                        printDate(svc.clock.today())));
}

}  // namespace pv
