// Items menu: New Item, Edit Item, Delete Item, and the "Edit Item" box (MoveBox) with its
// buttons and the move by a double-click (or Enter) on a category.

#include "catalog/catalog_edit.h"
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
        itemPrompt("New item for category: " + CatEdit.Text()), "New item", "");
    if (Trim(answer).empty())
        return;
    const ItemRecord record = ItemRecord::of(CatEdit.Text(), answer);
    StdEdit.setText("");
    TmpList.setListIndex(-1);
    catalogueWritten();
    if (!fileStep([&] { addItem(DataFolder, record); }))
        return;
    LoadItems();
    ClearEditBoxes();
}

void MainScreen::mu_EditItem_Click() {
    const std::string entry = Trim(StdList.Text());
    if (entry.empty())
        return;
    MoveEd.setText(entry);
    MoveBox.setVisible(true);
}

void MainScreen::StdList_MouseDown(int Button, int /*Shift*/, int /*x*/, int /*y*/) {
    if (Button == kRightButton)
        mu_EditItem_Click();
}

void MainScreen::ChangeName_Click() {
    const std::string answer = svc.dialogs.inputBox(itemPrompt("Change item name..."),
                                                    "Change Name", Trim(StdEdit.Text()));
    if (answer.empty())
        return;
    // The box is not modal: the rename goes by the selection as it is now, not as it was when
    // the box opened.
    catalogueWritten();
    if (!fileStep([&] { renameItem(DataFolder, SelectedCategory, StdEdit.Text(), answer); }))
        return;
    MoveBox.setVisible(false);
    LoadItems();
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
    if (!fileStep([&] { moveItem(DataFolder, MoveEd.Text(), CatList.Text()); }))
        return;
    MoveBox.setVisible(false);
    CatList.Refresh();
    LoadItems();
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
    if (!fileStep([&] { deleteItem(DataFolder, SelectedCategory, SelectedItem.item); }))
        return;
    LoadItems();
    ClearEditBoxes();
}

}  // namespace pv
