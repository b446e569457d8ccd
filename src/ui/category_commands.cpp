// Items menu: New Category, Edit Category, Delete Category.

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
#include "ui/shop_commands.h"

namespace pv {

namespace {}  // namespace

void CatalogueCommands::newCategory() {
    const std::string answer = svc.dialogs.inputBox(
        translate("Categories",
                  "New category name...\r\n\r\n(maximum length of category limited to 30 "
                  "characters)"),
        translate("Categories", "New Category"), "", kNameLength);
    // An empty answer ends the command before the catalogue is touched.
    if (answer.empty())
        return;
    CatalogueChange change;
    // The change is filled in only when the step succeeds, so a failure returns before show()
    // could use an empty one.
    if (!fileStep(svc.dialogs, [&] { change = model().addCategory(answer); }))
        return;
    show(change);
}

void CatalogueCommands::editSelectedCategory() {
    if (!selectionOrComplaint(svc.dialogs, selection.pickedCategory(),
                              translate("Categories", "Please pick a category to edit.")))
        return;
    const std::string answer = svc.dialogs.inputBox(
        translate("Categories",
                  "Change category name...\r\n\r\n(maximum length of "
                  "category limited to 30 characters)"),
        translate("Categories", "New Category"), selection.pickedCategory(), kNameLength);
    if (answer.empty())
        return;
    CatalogueChange change;
    // Uses fileFailure() rather than fileStep(), because what happens next depends on which
    // operation failed.
    if (const auto failure = fileFailure(
            [&] { change = model().renameCategory(selection.category, answer).change; })) {
        showFileError(svc.dialogs, *failure);
        // A failure before the first write changed nothing; after a failed write the category
        // list is filled again so that it shows the file as it now is.
        if (failure->operation() != FileOperation::Write)
            return;
        // The assignment above did not happen when the call failed, so the change says nothing of
        // the file. Marking the categories as worked gets them shown, and as whole makes
        // showCategories() refill the list instead of adding single entries.
        change.categories.worked = change.categories.whole = true;
    }
    listCommands.clearSelectionBoxes();
    // The items shown are filed under a name that is gone; a click on the new name shows them.
    change.items = {};
    showNoItems();
    show(change);
    shop.categoryRenamed(selection.category, answer);
}

void CatalogueCommands::deleteSelectedCategory() {
    if (!selectionOrComplaint(svc.dialogs, selection.pickedCategory(),
                              translate("Categories", "Please pick a category to delete.")))
        return;
    // The trimmed name serves the questions and the shop order; the catalogue is given the picked
    // text as it stands. The copy is also needed because the pick is dropped before the shop is
    // told.
    const std::string name = trim(selection.pickedCategory());
    if (!confirmed(svc.dialogs, fillIn(translate("Categories", "Delete Category: %1 ?"), {name})))
        return;
    const std::string warning =
        fillIn(translate("Categories",
                         "Are you sure you want to delete category: %1 ?\r\n\r\nIf you do, you "
                         "will not be able to see any of the line items for the category "
                         "anymore!"),
               {name});
    // Deleting takes two confirmations, each with No as the default, so pressing Enter at either
    // one leaves the catalogue as it was.
    if (!confirmed(svc.dialogs, warning, Icon::Exclamation))
        return;
    CatalogueChange change;
    // This has to run while the category is still picked, since the call reads the selection. On a
    // failure the pick and the lists stay as they are.
    if (!fileStep(svc.dialogs,
                  [&] { change = model().deleteCategory(selection.pickedCategory()); }))
        return;
    // Dropped before show(), so that showItems() finds no category and does not fill the item list
    // for the deleted one. It returns without clearing the list, which is why showNoItems()
    // follows.
    selection.pickNoCategory();
    show(change);
    shop.categoryDeleted(name);
    showNoItems();
    listCommands.clearSelectionBoxes();
}

}  // namespace pv
