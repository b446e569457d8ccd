// Items menu: New Item, Edit Item, Delete Item, and the "Edit Item" box (editItemBox) with its
// buttons and the move by a double-click (or Enter) on a category.

#include "catalog/catalog_edit.h"
#include "catalog/catalogue.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/selection.h"
#include "ui/services.h"

namespace pv {

void CatalogueCommands::newItem() {
    if (!selectionOrComplaint(
            svc.dialogs, selection.pickedCategory(),
            translate("Items", "Please pick a category, then add an item to it.")))
        return;
    const std::string answer =
        svc.dialogs.inputBox(fillIn(translate("Items",
                                              "New item for category: %1\r\n\r\n(maximum length "
                                              "of item limited to 30 characters)"),
                                    {selection.pickedCategory()}),
                             translate("Items", "New item"), "", kNameLength);
    if (trim(answer).empty())
        return;
    const ItemRecord record = ItemRecord::of(selection.pickedCategory(), answer);
    selection.dropPickedItem();
    screen.todaysList.setCurrentIndex(-1);
    CatalogueChange change;
    if (!fileStep(svc.dialogs, [&] { change = model().addItem(record); }))
        return;
    show(change);
    listCommands.clearSelectionBoxes();
}

void CatalogueCommands::editSelectedItem() {
    const std::string entry = trim(screen.itemList.text());
    if (entry.empty())
        return;
    screen.editItemName.setText(entry);
    // The item list shows the items of the picked category.
    editedItem = ItemRecord::of(selection.pickedCategory(), entry);
    screen.editItemBox.setVisible(true);
}

void CatalogueCommands::onItemMouseDown(int button) {
    if (button == kRightButton)
        editSelectedItem();
}

void CatalogueCommands::onChangeNameButtonClick() {
    const std::string answer = svc.dialogs.inputBox(
        translate("Items",
                  "Change item name...\r\n\r\n(maximum length of item "
                  "limited to 30 characters)"),
        translate("Items", "Change Name"), trim(selection.pickedItem()), kNameLength);
    if (answer.empty())
        return;
    // The box is not modal: the rename goes by the selection as it is now, not as it was when
    // the box opened.
    CatalogueChange change;
    if (!fileStep(svc.dialogs, [&] {
            change = model().renameItem(selection.category, selection.pickedItem(), answer);
        }))
        return;
    screen.editItemBox.setVisible(false);
    show(change);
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
    selection.pickCategory(screen.categoryList.text());
    if (!screen.editItemBox.visible())
        return;
    CatalogueChange change;
    if (!fileStep(svc.dialogs, [&] {
            change = model().moveItem(editedItem.category, editedItem.item, selection.category);
        }))
        return;
    screen.editItemBox.setVisible(false);
    screen.categoryList.refresh();
    show(change);
}

void CatalogueCommands::onCategoryKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter && screen.editItemBox.visible())
        onCategoryDoubleClick();
}

void CatalogueCommands::deleteSelectedItem() {
    if (trim(selection.pickedItem()).empty()) {
        tellNothingToDo(svc.dialogs,
                        translate("Items", "Please pick an item (on the left) to delete."));
        return;
    }
    // The question names the item as the boxes show it; the records go by the selection, which
    // a click on an item sets to the same names.
    //: %1 is the category, %2 the item.
    const std::string question =
        fillIn(translate("Items", "Delete Item: %1 %2 ?"),
               {trim(selection.pickedCategory()), trim(selection.pickedItem())});
    if (!confirmed(svc.dialogs, question))
        return;
    CatalogueChange change;
    if (!fileStep(svc.dialogs,
                  [&] { change = model().deleteItem(selection.category, selection.item.item); }))
        return;
    show(change);
    listCommands.clearSelectionBoxes();
}

}  // namespace pv
