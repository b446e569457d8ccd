// Today's list: adding from the catalogue, removing, changing and clearing entries.

#include "ui/list_commands.h"

#include <string>

#include "list/amount.h"
#include "list/todays_list.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/selection.h"
#include "ui/services.h"

namespace pv {

ListCommands::ListCommands(TodaysList& theToday, Selection& theSelection, MainScreen& theScreen,
                           CommandTable& theCommands, Services& theSvc)
    : today(theToday),
      selection(theSelection),
      screen(theScreen),
      commands(theCommands),
      svc(theSvc) {}

void ListCommands::clearSelectionBoxes() {
    selection.dropPickedItem();
    screen.todaysEdit.setText("");
}

void ListCommands::refreshStatusText() {
    //: %1 is the number of entries, %2 the list's name.
    std::string text = fillIn(translate("TodaysList", "%1 Items listed for: %2"),
                              {std::to_string(today.entries().count()), today.name()});
    if (!sharingStatus.empty())
        text += " \xb7 " + sharingStatus;
    screen.statusBar.setPanelText("sb_today", text);
}

void ListCommands::onItemClick() {
    selection.pickItem(screen.itemList.text());
    refreshStatusText();
}

void ListCommands::onItemDoubleClick() {
    // A double-click beside the entries has no line item to add; an entry made of the label alone
    // would be meaningless.
    if (screen.itemList.currentIndex() < 0)
        return;
    addCatalogueEntry(selection.pickedCategory(), screen.itemList.text());
}

void ListCommands::addCatalogueEntry(const std::string& category, const std::string& item) {
    addCatalogueEntry(category, item, {});
}

void ListCommands::addCatalogueEntry(const std::string& category, const std::string& item,
                                     const std::string& amount) {
    today.addCatalogueEntry(category, item, amount);
    refreshStatusText();
    clearSelectionBoxes();
    refreshUndoMenus();
}

void ListCommands::onItemKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter)
        onItemDoubleClick();
}

void ListCommands::onTodaysListDoubleClick() {
    const int current = today.entries().currentIndex();
    if (current < 0)
        return;
    today.remove(current);
    refreshStatusText();
    clearSelectionBoxes();
    refreshUndoMenus();
}

namespace {

// After Enter the changed entry becomes current; after a right click the list is left without a
// current entry.
void modifyCurrentEntry(ListCommands& s, bool byEnter) {
    ListBox& list = s.today.entries();
    if (list.currentIndex() < 0)
        return;
    const std::string answer =
        s.svc.dialogs.inputBox(translate("TodaysList", "Modify item..."),
                               translate("TodaysList", "Make changes"), list.text());
    if (!answer.empty()) {
        const ListChange change = s.today.modifyCurrent(answer);
        if (byEnter)
            list.setCurrentIndex(change.at);
    }
    s.showListChanged();
}

}  // namespace

void ListCommands::onTodaysListKeyDown(int keyCode, int /*shift*/) {
    if (keyCode == kKeyDelete) {
        onTodaysListDoubleClick();
    } else if (keyCode == kKeyEnter) {
        modifyCurrentEntry(*this, true);
    }
}

void ListCommands::onTodaysListMouseDown(int button) {
    if (button == kRightButton)
        modifyCurrentEntry(*this, false);
}

void ListCommands::oneTimeItem() {
    const std::string answer =
        svc.dialogs.inputBox(translate("TodaysList",
                                       "Special item...\r\n\r\n(maximum length of item limited "
                                       "to 30 characters)"),
                             translate("TodaysList", "One-time item"), "", kOneTimeLength);
    if (answer.empty())
        return;
    addOneTimeItem(answer);
}

void ListCommands::addOneTimeItem(const std::string& name, const std::string& amount) {
    today.addOneTimeItem(name, amount);
    // The count shown must follow every change of the list, a one-time item's too.
    showListChanged();
}

void ListCommands::setAmount() {
    const int index = screen.todaysList.currentIndex();
    if (index < 0 || index >= today.entries().count()) {
        tellNothingToDo(svc.dialogs, "Choose an entry of today's list first, then Set Amount.");
        return;
    }
    const NumberAndUnit has = splitNumberAndUnit(today.amountAt(index));
    const auto typed = svc.dialogs.amountBox(
        {trim(today.entries().textAt(index)), has.number, has.unit, amountUnits()});
    if (!typed)
        return;
    // No number takes the amount off, whatever the unit says.
    const std::string amount =
        trim(typed->number).empty() ? std::string() : joinNumberAndUnit(typed->number, typed->unit);
    today.setAmount(index, amount);
    showListChanged();
}

void ListCommands::clearList() {
    if (!confirmed(svc.dialogs,
                   fillIn(translate("TodaysList", "Clear %1 and Start Over ?"), {today.name()})))
        return;
    today.clear();
    refreshUndoMenus();
    // A list file that stays is harmless: the next save writes it over.
    fileStep(svc.dialogs, [&] { today.deleteFile(); });
    refreshStatusText();
    clearSelectionBoxes();
}

}  // namespace pv
