// Items menu: New Item, Edit Item, Delete Item, and the "Edit Item" box (editItemBox) with its
// buttons and the move by a double-click (or Enter) on a category.

#include <vector>

#include "catalog/catalog_edit.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/program.h"

namespace pv {

namespace {

std::string itemPrompt(const std::string& firstLine) {
    return firstLine + kCrLf + kCrLf + "(maximum length of item limited to 30 characters)";
}

}  // namespace

void CatalogueCommands::newItem() {
    if (!selectionOrComplaint(svc.dialogs, screen.categoryEdit.text(),
                              "Please pick a category, then add an item to it."))
        return;
    const std::string answer =
        svc.dialogs.inputBox(itemPrompt("New item for category: " + screen.categoryEdit.text()),
                             "New item", "", kNameLength);
    if (Trim(answer).empty())
        return;
    const ItemRecord record = ItemRecord::of(screen.categoryEdit.text(), answer);
    screen.itemEdit.setText("");
    screen.todaysList.setCurrentIndex(-1);
    catalogue.written();
    const std::string path = place.dataFile(kItemFile);
    bool showed = false, added = false;
    if (!itemStep(showed, [&](std::string& bytes) {
            added = addItemTo(path, bytes, record);
            return added;
        }))
        return;
    itemRecordChanged(showed, {}, added ? record.bytes() : std::string(), true);
    listCommands.clearSelectionBoxes();
}

void CatalogueCommands::editSelectedItem() {
    const std::string entry = Trim(screen.itemList.text());
    if (entry.empty())
        return;
    screen.editItemName.setText(entry);
    // The item list shows the items of this category.
    moveFromCategory = screen.categoryEdit.text();
    screen.editItemBox.setVisible(true);
}

void CatalogueCommands::onItemMouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button == kRightButton)
        editSelectedItem();
}

void CatalogueCommands::onChangeNameButtonClick() {
    const std::string answer =
        svc.dialogs.inputBox(itemPrompt("Change item name..."), "Change Name",
                             Trim(screen.itemEdit.text()), kNameLength);
    if (answer.empty())
        return;
    // The box is not modal: the rename goes by the selection as it is now, not as it was when
    // the box opened.
    catalogue.written();
    const std::string path = place.dataFile(kItemFile);
    bool showed = false;
    RecordChange change;
    if (!itemStep(showed, [&](std::string& bytes) {
            change = renameItemIn(path, bytes, selectedCategory, screen.itemEdit.text(), answer);
            return change.record != kNoRecord;
        }))
        return;
    screen.editItemBox.setVisible(false);
    itemRecordChanged(showed, change.before, change.after, false);
}

void CatalogueCommands::onDeleteItemButtonClick() {
    deleteSelectedItem();
    screen.editItemBox.setVisible(false);
}

void CatalogueCommands::onEditItemCancelClick() {
    screen.editItemBox.setVisible(false);
}

void CatalogueCommands::onCategoryDoubleClick() {
    // Enter can reach the list while no entry is current; moving the item to an empty category
    // name would hide it under no category at all.
    if (screen.categoryList.currentIndex() < 0)
        return;
    screen.categoryEdit.setText(screen.categoryList.text());
    if (!screen.editItemBox.visible())
        return;
    catalogue.written();
    const std::string path = place.dataFile(kItemFile);
    bool showed = false;
    RecordChange change;
    if (!itemStep(showed, [&](std::string& bytes) {
            change = moveItemIn(path, bytes, moveFromCategory, screen.editItemName.text(),
                                screen.categoryList.text());
            return change.record != kNoRecord;
        }))
        return;
    screen.editItemBox.setVisible(false);
    screen.categoryList.refresh();
    itemRecordChanged(showed, change.before, change.after, false);
}

void CatalogueCommands::onCategoryKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter && screen.editItemBox.visible())
        onCategoryDoubleClick();
}

void CatalogueCommands::deleteSelectedItem() {
    if (Trim(screen.itemEdit.text()).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick an item (on the left) to delete.");
        return;
    }
    // The question names the item as the boxes show it; the records go by the selection holders,
    // which a click on an item sets to the same names.
    const std::string question = "Delete Item: " + Trim(screen.categoryEdit.text()) + " " +
                                 Trim(screen.itemEdit.text()) + " ?";
    if (!confirmed(svc.dialogs, question))
        return;
    catalogue.written();
    bool showed = false;
    std::vector<std::string> removed;
    if (!itemStep(showed, [&](std::string& bytes) {
            removed = deleteItemIn(place.dataFolder, bytes, selectedCategory, selectedItem.item);
            return true;
        }))
        return;
    itemRecordsRemoved(showed, removed);
    listCommands.clearSelectionBoxes();
}

}  // namespace pv
