// Items menu: New Item, Edit Item, Delete Item, and the "Edit Item" box (MoveBox) with its
// buttons and the move by a double-click (or Enter) on a category.

#include <vector>

#include "catalog/catalog_edit.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

std::string itemPrompt(const std::string& firstLine) {
    return firstLine + kCrLf + kCrLf + "(maximum length of item limited to 30 characters)";
}

}  // namespace

void MainScreen::mu_NewItem_Click() {
    if (!selectionOrComplaint(svc.dialogs, CatEdit.Text(),
                              "Please pick a category, then add an item to it."))
        return;
    const std::string answer = svc.dialogs.inputBox(
        itemPrompt("New item for category: " + CatEdit.Text()), "New item", "", kNameLength);
    if (Trim(answer).empty())
        return;
    const ItemRecord record = ItemRecord::of(CatEdit.Text(), answer);
    StdEdit.setText("");
    TmpList.setListIndex(-1);
    catalogueWritten();
    const std::string path = dataFile(kItemFile);
    bool showed = false, added = false;
    if (!itemStep(showed, [&](std::string& bytes) {
            added = addItemTo(path, bytes, record);
            return added;
        }))
        return;
    itemRecordChanged(showed, {}, added ? record.bytes() : std::string(), true);
    ClearEditBoxes();
}

void MainScreen::mu_EditItem_Click() {
    const std::string entry = Trim(StdList.Text());
    if (entry.empty())
        return;
    MoveEd.setText(entry);
    // The item list shows the items of this category.
    moveFromCategory = CatEdit.Text();
    MoveBox.setVisible(true);
}

void MainScreen::StdList_MouseDown(int Button, int /*Shift*/, int /*x*/, int /*y*/) {
    if (Button == kRightButton)
        mu_EditItem_Click();
}

void MainScreen::ChangeName_Click() {
    const std::string answer = svc.dialogs.inputBox(
        itemPrompt("Change item name..."), "Change Name", Trim(StdEdit.Text()), kNameLength);
    if (answer.empty())
        return;
    // The box is not modal: the rename goes by the selection as it is now, not as it was when
    // the box opened.
    catalogueWritten();
    const std::string path = dataFile(kItemFile);
    bool showed = false;
    RecordChange change;
    if (!itemStep(showed, [&](std::string& bytes) {
            change = renameItemIn(path, bytes, SelectedCategory, StdEdit.Text(), answer);
            return change.record != kNoRecord;
        }))
        return;
    MoveBox.setVisible(false);
    itemRecordChanged(showed, change.before, change.after, false);
}

void MainScreen::DeleteItem_Click() {
    mu_DeleteItem_Click();
    MoveBox.setVisible(false);
}

void MainScreen::MoveCancel_Click() {
    MoveBox.setVisible(false);
}

void MainScreen::CatList_DblClick() {
    // Enter can reach the list while no entry is current; moving the item to an empty category
    // name would hide it under no category at all.
    if (CatList.ListIndex() < 0)
        return;
    CatEdit.setText(CatList.Text());
    if (!MoveBox.visible())
        return;
    catalogueWritten();
    const std::string path = dataFile(kItemFile);
    bool showed = false;
    RecordChange change;
    if (!itemStep(showed, [&](std::string& bytes) {
            change = moveItemIn(path, bytes, moveFromCategory, MoveEd.Text(), CatList.Text());
            return change.record != kNoRecord;
        }))
        return;
    MoveBox.setVisible(false);
    CatList.Refresh();
    itemRecordChanged(showed, change.before, change.after, false);
}

void MainScreen::CatList_KeyPress(int KeyAscii) {
    if (KeyAscii == kKeyEnter && MoveBox.visible())
        CatList_DblClick();
}

void MainScreen::mu_DeleteItem_Click() {
    if (Trim(StdEdit.Text()).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick an item (on the left) to delete.");
        return;
    }
    // The question names the item as the boxes show it; the records go by the selection holders,
    // which a click on an item sets to the same names.
    const std::string question =
        "Delete Item: " + Trim(CatEdit.Text()) + " " + Trim(StdEdit.Text()) + " ?";
    if (!confirmed(svc.dialogs, question))
        return;
    catalogueWritten();
    bool showed = false;
    std::vector<std::string> removed;
    if (!itemStep(showed, [&](std::string& bytes) {
            removed = deleteItemIn(DataFolder, bytes, SelectedCategory, SelectedItem.item);
            return true;
        }))
        return;
    itemRecordsRemoved(showed, removed);
    ClearEditBoxes();
}

}  // namespace pv
