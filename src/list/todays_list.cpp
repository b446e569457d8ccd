// Today's list: adding from the catalogue, removing, changing and clearing entries.

#include <string>

#include "list/list_entries.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

constexpr std::size_t kOneTimeLength = 30;
// A changed entry may be as long as a label, separator, space and item together.
constexpr std::size_t kModifiedLength = 62;
constexpr const char* kOneTimeLabel = "special";

}  // namespace

// Every entry is compared and the scan ends with the last entry current. Stepping the current
// entry through the list to get there would cost one change notice per entry, which the view
// follows, so with thousands of entries the result is worked out in one pass and the current entry
// set once, to the same place. The list is still hidden while it is scanned.
bool MainScreen::scanTodaysListFor(const std::string& candidate) {
    todaysList.setVisible(false);
    const std::string_view want = trimmedView(candidate);
    // With no entries the one comparison is with the empty text, so a blank candidate counts as
    // present.
    const bool found = todaysList.count() == 0 ? want.empty() : findTrimmed(todaysList, want) >= 0;
    if (todaysList.count() > 0)
        todaysList.setCurrentIndex(todaysList.count() - 1);
    todaysList.setVisible(true);
    return found;
}

// The first matching entry becomes current; with no match the last one is left current, where a
// walk through the list ends.
void MainScreen::centerOn(const std::string& newentry) {
    const int count = todaysList.count();
    if (count == 0)
        return;
    const int at = findTrimmed(todaysList, newentry);
    todaysList.setCurrentIndex(at >= 0 ? at : count - 1);
}

void MainScreen::clearSelectionBoxes() {
    itemEdit.setText("");
    todaysEdit.setText("");
}

void MainScreen::refreshStatusText() {
    statusBar.setPanelText(
        "sb_today", std::to_string(todaysList.count()) + " Items listed for: " + currentListName);
}

void MainScreen::onItemClick() {
    selectedItem = ItemRecord::of(categoryEdit.text(), itemList.text());
    itemEdit.setText(itemList.text());
    refreshStatusText();
}

void MainScreen::onItemDoubleClick() {
    // A double-click beside the entries has no line item to add; an entry made of the label alone
    // would be meaningless.
    if (itemList.currentIndex() < 0)
        return;
    addCatalogueEntry(categoryEdit.text(), itemList.text());
}

void MainScreen::addCatalogueEntry(const std::string& category, const std::string& item) {
    const std::string entry = catalogueEntry(category, item);
    ListChange change(*this, "Add " + entry, ListChange::ByEntries{});
    if (!scanTodaysListFor(entry))
        change.add(entry);
    refreshStatusText();
    centerOn(entry);
    clearSelectionBoxes();
}

void MainScreen::onItemKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter)
        onItemDoubleClick();
}

void MainScreen::onTodaysListDoubleClick() {
    if (todaysList.currentIndex() < 0)
        return;
    ListChange change(*this, "Remove " + todaysList.text(), ListChange::ByEntries{});
    change.remove(todaysList.currentIndex());
    refreshStatusText();
    clearSelectionBoxes();
}

namespace {

// Replaces the current entry by the user's text at the top of the list, outside the sorted order,
// unchecked. After Enter the changed entry becomes current; after a right click the list is left
// without a current entry.
void modifyCurrentEntry(MainScreen& s, bool byEnter) {
    ListBox& list = s.todaysList;
    if (list.currentIndex() < 0)
        return;
    MainScreen::ListChange change(s, "Modify " + list.text(), MainScreen::ListChange::ByEntries{});
    const std::string answer =
        s.svc.dialogs.inputBox("Modify item...", "Make changes", list.text());
    if (answer.empty())
        return;
    const std::string text = Left(answer, kModifiedLength);
    change.remove(list.currentIndex());
    // Without a current entry "one after the current position" is position 0.
    const int position = list.currentIndex() + 1;
    change.add(text, position);
    if (byEnter)
        list.setCurrentIndex(list.currentIndex() + 1);
}

}  // namespace

void MainScreen::onTodaysListKeyDown(int keyCode, int /*shift*/) {
    if (keyCode == kKeyDelete) {
        onTodaysListDoubleClick();
    } else if (keyCode == kKeyEnter) {
        modifyCurrentEntry(*this, true);
    }
}

void MainScreen::onTodaysListMouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button == kRightButton)
        modifyCurrentEntry(*this, false);
}

void MainScreen::oneTimeItem() {
    const std::string answer =
        svc.dialogs.inputBox(std::string("Special item...") + kCrLf + kCrLf +
                                 "(maximum length of item limited to 30 characters)",
                             "One-time item", "", kOneTimeLength);
    if (answer.empty())
        return;
    addOneTimeItem(answer);
}

void MainScreen::addOneTimeItem(const std::string& name) {
    std::string entry = kOneTimeLabel;
    entry += kSeparator;
    entry += ' ';
    entry += Left(name, kOneTimeLength);
    ListChange change(*this, "Add " + entry, ListChange::ByEntries{});
    change.add(entry);
    centerOn(entry);
}

void MainScreen::clearList() {
    if (!confirmed(svc.dialogs, "Clear " + currentListName + " and Start Over ?"))
        return;
    {
        // Only the entries can be undone; the list file is written again as at every save.
        const ListChange change(*this, "Clear List");
        todaysList.clear();
    }
    fileStep([&] { deleteThroughLink(currentListFile); });
    refreshStatusText();
    clearSelectionBoxes();
}

}  // namespace pv
