// Today's list: adding from the catalogue, removing, changing and clearing entries.

#include "ui/list_commands.h"

#include <string>

#include "list/list_entries.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/program.h"

namespace pv {

ListCommands::ListCommands(Program& program)
    : catalogueCommands(program.catalogueCommands),
      screen(program.screen),
      commands(program.commands),
      svc(program.svc),
      today(program.today) {}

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
bool ListCommands::scanTodaysListFor(const std::string& candidate) {
    ListBox& list = today.entries();
    list.setVisible(false);
    const std::string_view want = trimmedView(candidate);
    // With no entries the one comparison is with the empty text, so a blank candidate counts as
    // present.
    const bool found = list.count() == 0 ? want.empty() : findTrimmed(list, want) >= 0;
    if (list.count() > 0)
        list.setCurrentIndex(list.count() - 1);
    list.setVisible(true);
    return found;
}

// The first matching entry becomes current; with no match the last one is left current, where a
// walk through the list ends.
void ListCommands::centerOn(const std::string& newentry) {
    ListBox& list = today.entries();
    const int count = list.count();
    if (count == 0)
        return;
    const int at = findTrimmed(list, newentry);
    list.setCurrentIndex(at >= 0 ? at : count - 1);
}

void ListCommands::clearSelectionBoxes() {
    catalogueCommands.dropPickedItem();
    screen.todaysEdit.setText("");
}

void ListCommands::refreshStatusText() {
    screen.statusBar.setPanelText(
        "sb_today", std::to_string(today.entries().count()) + " Items listed for: " + today.name());
}

void ListCommands::onItemClick() {
    catalogueCommands.pickItem(screen.itemList.text());
    refreshStatusText();
}

void ListCommands::onItemDoubleClick() {
    // A double-click beside the entries has no line item to add; an entry made of the label alone
    // would be meaningless.
    if (screen.itemList.currentIndex() < 0)
        return;
    addCatalogueEntry(catalogueCommands.pickedCategory(), screen.itemList.text());
}

void ListCommands::addCatalogueEntry(const std::string& category, const std::string& item) {
    const std::string entry = catalogueEntry(category, item);
    {
        TodaysList::Change change(today, "Add " + entry, TodaysList::Change::ByEntries{});
        if (!scanTodaysListFor(entry))
            change.add(entry);
        refreshStatusText();
        centerOn(entry);
        clearSelectionBoxes();
    }
    refreshUndoMenus();
}

void ListCommands::onItemKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter)
        onItemDoubleClick();
}

void ListCommands::onTodaysListDoubleClick() {
    ListBox& list = today.entries();
    if (list.currentIndex() < 0)
        return;
    {
        TodaysList::Change change(today, "Remove " + list.text(), TodaysList::Change::ByEntries{});
        change.remove(list.currentIndex());
        refreshStatusText();
        clearSelectionBoxes();
    }
    refreshUndoMenus();
}

namespace {

// Replaces the current entry by the user's text at the top of the list, outside the sorted order,
// unchecked. After Enter the changed entry becomes current; after a right click the list is left
// without a current entry.
void modifyCurrentEntry(ListCommands& s, bool byEnter) {
    ListBox& list = s.today.entries();
    if (list.currentIndex() < 0)
        return;
    {
        TodaysList::Change change(s.today, "Modify " + list.text(),
                                  TodaysList::Change::ByEntries{});
        const std::string answer =
            s.svc.dialogs.inputBox("Modify item...", "Make changes", list.text());
        if (!answer.empty()) {
            const std::string text = Left(answer, kModifiedLength);
            change.remove(list.currentIndex());
            // Without a current entry "one after the current position" is position 0.
            const int position = list.currentIndex() + 1;
            change.add(text, position);
            if (byEnter)
                list.setCurrentIndex(list.currentIndex() + 1);
        }
    }
    s.refreshUndoMenus();
}

}  // namespace

void ListCommands::onTodaysListKeyDown(int keyCode, int /*shift*/) {
    if (keyCode == kKeyDelete) {
        onTodaysListDoubleClick();
    } else if (keyCode == kKeyEnter) {
        modifyCurrentEntry(*this, true);
    }
}

void ListCommands::onTodaysListMouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button == kRightButton)
        modifyCurrentEntry(*this, false);
}

void ListCommands::oneTimeItem() {
    const std::string answer =
        svc.dialogs.inputBox(std::string("Special item...") + kCrLf + kCrLf +
                                 "(maximum length of item limited to 30 characters)",
                             "One-time item", "", kOneTimeLength);
    if (answer.empty())
        return;
    addOneTimeItem(answer);
}

void ListCommands::addOneTimeItem(const std::string& name) {
    std::string entry = kOneTimeLabel;
    entry += kSeparator;
    entry += ' ';
    entry += Left(name, kOneTimeLength);
    {
        TodaysList::Change change(today, "Add " + entry, TodaysList::Change::ByEntries{});
        change.add(entry);
        centerOn(entry);
    }
    refreshUndoMenus();
}

void ListCommands::clearList() {
    if (!confirmed(svc.dialogs, "Clear " + today.name() + " and Start Over ?"))
        return;
    {
        // Only the entries can be undone; the list file is written again as at every save.
        const TodaysList::Change change(today, "Clear List");
        today.entries().clear();
    }
    refreshUndoMenus();
    // A list file that stays is harmless: the next save writes it over.
    fileStep(svc.dialogs, [&] { today.deleteFile(); });
    refreshStatusText();
    clearSelectionBoxes();
}

}  // namespace pv
