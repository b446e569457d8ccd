// Items menu: New Item, Edit Item, Delete Item, and the "Edit Item" box (editItemBox) with its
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

void MainScreen::newItem() {
    if (!selectionOrComplaint(svc.dialogs, categoryEdit.text(),
                              "Please pick a category, then add an item to it."))
        return;
    const std::string answer = svc.dialogs.inputBox(
        itemPrompt("New item for category: " + categoryEdit.text()), "New item", "", kNameLength);
    if (Trim(answer).empty())
        return;
    const ItemRecord record = ItemRecord::of(categoryEdit.text(), answer);
    itemEdit.setText("");
    todaysList.setCurrentIndex(-1);
    catalogueWritten();
    const std::string path = dataFile(kItemFile);
    bool showed = false, added = false;
    if (!itemStep(showed, [&](std::string& bytes) {
            added = addItemTo(path, bytes, record);
            return added;
        }))
        return;
    itemRecordChanged(showed, {}, added ? record.bytes() : std::string(), true);
    clearSelectionBoxes();
}

void MainScreen::editSelectedItem() {
    const std::string entry = Trim(itemList.text());
    if (entry.empty())
        return;
    editItemName.setText(entry);
    // The item list shows the items of this category.
    moveFromCategory = categoryEdit.text();
    editItemBox.setVisible(true);
}

void MainScreen::onItemMouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button == kRightButton)
        editSelectedItem();
}

void MainScreen::onChangeNameButtonClick() {
    const std::string answer = svc.dialogs.inputBox(
        itemPrompt("Change item name..."), "Change Name", Trim(itemEdit.text()), kNameLength);
    if (answer.empty())
        return;
    // The box is not modal: the rename goes by the selection as it is now, not as it was when
    // the box opened.
    catalogueWritten();
    const std::string path = dataFile(kItemFile);
    bool showed = false;
    RecordChange change;
    if (!itemStep(showed, [&](std::string& bytes) {
            change = renameItemIn(path, bytes, selectedCategory, itemEdit.text(), answer);
            return change.record != kNoRecord;
        }))
        return;
    editItemBox.setVisible(false);
    itemRecordChanged(showed, change.before, change.after, false);
}

void MainScreen::onDeleteItemButtonClick() {
    deleteSelectedItem();
    editItemBox.setVisible(false);
}

void MainScreen::onEditItemCancelClick() {
    editItemBox.setVisible(false);
}

void MainScreen::onCategoryDoubleClick() {
    // Enter can reach the list while no entry is current; moving the item to an empty category
    // name would hide it under no category at all.
    if (categoryList.currentIndex() < 0)
        return;
    categoryEdit.setText(categoryList.text());
    if (!editItemBox.visible())
        return;
    catalogueWritten();
    const std::string path = dataFile(kItemFile);
    bool showed = false;
    RecordChange change;
    if (!itemStep(showed, [&](std::string& bytes) {
            change =
                moveItemIn(path, bytes, moveFromCategory, editItemName.text(), categoryList.text());
            return change.record != kNoRecord;
        }))
        return;
    editItemBox.setVisible(false);
    categoryList.refresh();
    itemRecordChanged(showed, change.before, change.after, false);
}

void MainScreen::onCategoryKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter && editItemBox.visible())
        onCategoryDoubleClick();
}

void MainScreen::deleteSelectedItem() {
    if (Trim(itemEdit.text()).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick an item (on the left) to delete.");
        return;
    }
    // The question names the item as the boxes show it; the records go by the selection holders,
    // which a click on an item sets to the same names.
    const std::string question =
        "Delete Item: " + Trim(categoryEdit.text()) + " " + Trim(itemEdit.text()) + " ?";
    if (!confirmed(svc.dialogs, question))
        return;
    catalogueWritten();
    bool showed = false;
    std::vector<std::string> removed;
    if (!itemStep(showed, [&](std::string& bytes) {
            removed = deleteItemIn(dataFolder, bytes, selectedCategory, selectedItem.item);
            return true;
        }))
        return;
    itemRecordsRemoved(showed, removed);
    clearSelectionBoxes();
}

}  // namespace pv
