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
bool MainScreen::CheckForDuplicate(const std::string& candidate) {
    TmpList.setVisible(false);
    const std::string_view want = trimmedView(candidate);
    // With no entries the one comparison is with the empty text, so a blank candidate counts as
    // present.
    const bool found = TmpList.ListCount() == 0 ? want.empty() : findTrimmed(TmpList, want) >= 0;
    if (TmpList.ListCount() > 0)
        TmpList.setListIndex(TmpList.ListCount() - 1);
    TmpList.setVisible(true);
    return found;
}

// The first matching entry becomes current; with no match the last one is left current, where a
// walk through the list ends.
void MainScreen::CenterOn(const std::string& newentry) {
    const int count = TmpList.ListCount();
    if (count == 0)
        return;
    const int at = findTrimmed(TmpList, newentry);
    TmpList.setListIndex(at >= 0 ? at : count - 1);
}

void MainScreen::ClearEditBoxes() {
    StdEdit.setText("");
    TmpEdit.setText("");
}

void MainScreen::RefreshStatusText() {
    StatusBar1.setPanelText(
        "sb_today", std::to_string(TmpList.ListCount()) + " Items listed for: " + CurrentListName);
}

void MainScreen::StdList_Click() {
    SelectedItem = ItemRecord::of(CatEdit.Text(), StdList.Text());
    StdEdit.setText(StdList.Text());
    RefreshStatusText();
}

void MainScreen::StdList_DblClick() {
    // A double-click beside the entries has no line item to add; an entry made of the label alone
    // would be meaningless.
    if (StdList.ListIndex() < 0)
        return;
    addCatalogueEntry(CatEdit.Text(), StdList.Text());
}

void MainScreen::addCatalogueEntry(const std::string& category, const std::string& item) {
    const std::string entry = catalogueEntry(category, item);
    ListChange change(*this, "Add " + entry, ListChange::ByEntries{});
    if (!CheckForDuplicate(entry))
        change.add(entry);
    RefreshStatusText();
    CenterOn(entry);
    ClearEditBoxes();
}

void MainScreen::StdList_KeyPress(int KeyAscii) {
    if (KeyAscii == kKeyEnter)
        StdList_DblClick();
}

void MainScreen::TmpList_DblClick() {
    if (TmpList.ListIndex() < 0)
        return;
    ListChange change(*this, "Remove " + TmpList.Text(), ListChange::ByEntries{});
    change.remove(TmpList.ListIndex());
    RefreshStatusText();
    ClearEditBoxes();
}

namespace {

// Replaces the current entry by the user's text at the top of the list, outside the sorted order,
// unchecked. After Enter the changed entry becomes current; after a right click the list is left
// without a current entry.
void modifyCurrentEntry(MainScreen& s, bool byEnter) {
    ListBox& list = s.TmpList;
    if (list.ListIndex() < 0)
        return;
    MainScreen::ListChange change(s, "Modify " + list.Text(), MainScreen::ListChange::ByEntries{});
    const std::string answer =
        s.svc.dialogs.inputBox("Modify item...", "Make changes", list.Text());
    if (answer.empty())
        return;
    const std::string text = Left(answer, kModifiedLength);
    change.remove(list.ListIndex());
    // Without a current entry "one after the current position" is position 0.
    const int position = list.ListIndex() + 1;
    change.add(text, position);
    if (byEnter)
        list.setListIndex(list.ListIndex() + 1);
}

}  // namespace

void MainScreen::TmpList_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode == kKeyDelete) {
        TmpList_DblClick();
    } else if (KeyCode == kKeyEnter) {
        modifyCurrentEntry(*this, true);
    }
}

void MainScreen::TmpList_MouseDown(int Button, int /*Shift*/, int /*x*/, int /*y*/) {
    if (Button == kRightButton)
        modifyCurrentEntry(*this, false);
}

void MainScreen::mu_OneTime_Click() {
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
    CenterOn(entry);
}

void MainScreen::mu_ClearList_Click() {
    if (!confirmed(svc.dialogs, "Clear " + CurrentListName + " and Start Over ?"))
        return;
    {
        // Only the entries can be undone; the list file is written again as at every save.
        const ListChange change(*this, "Clear List");
        TmpList.Clear();
    }
    fileStep([&] { deleteThroughLink(CurrentListFile); });
    RefreshStatusText();
    ClearEditBoxes();
}

}  // namespace pv
