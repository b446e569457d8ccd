// Items menu: New Category, Edit Category, Delete Category.

#include "catalog/catalog_edit.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/program.h"

namespace pv {

namespace {

std::string categoryPrompt(const std::string& firstLine) {
    return firstLine + kCrLf + kCrLf + "(maximum length of category limited to 30 characters)";
}

}  // namespace

void CatalogueCommands::newCategory() {
    const std::string answer = svc.dialogs.inputBox(categoryPrompt("New category name..."),
                                                    "New Category", "", kNameLength);
    if (answer.empty())
        return;
    catalogue.written();
    // The list follows the bytes the file was just read and written as, without reading it again:
    // when it showed those bytes before the new record, by one sorted insert.
    std::string categories;
    bool added = false;
    if (!fileStep(svc.dialogs, [&] { added = addCategory(place.dataFolder, answer, &categories); }))
        return;
    const std::size_t before = catalogue.categoriesShown.size();
    if (added && screen.categoryList.revision() == catalogue.categoriesShownRevision &&
        categories.size() == before + kCategoryRecordLength &&
        std::string_view(categories).substr(0, before) == catalogue.categoriesShown) {
        screen.categoryList.addItem(
            RecordView(std::string_view(categories).substr(before)).category());
        // As after a reload: no current entry.
        screen.categoryList.setCurrentIndex(-1);
        showingCategories(std::move(categories));
        return;
    }
    screen.categoryList.clear();
    addCategoriesFrom(std::move(categories));
}

void CatalogueCommands::editSelectedCategory() {
    if (!selectionOrComplaint(svc.dialogs, screen.categoryEdit.text(),
                              "Please pick a category to edit."))
        return;
    const std::string answer =
        svc.dialogs.inputBox(categoryPrompt("Change category name..."), "New Category",
                             screen.categoryEdit.text(), kNameLength);
    if (answer.empty())
        return;
    catalogue.written();
    if (const auto failure = fileFailure([&] {
            // category.lst first, as the command reads it; the items may be held already.
            const std::string cats = readFile(place.dataFile(kCategoryFile), true);
            std::string& items = catalogue.itemFile.bytes(place.dataFile(kItemFile));
            try {
                renameCategoryIn(place.dataFolder, cats, items, selectedCategory, answer);
            } catch (...) {
                catalogue.itemFile.forget();
                throw;
            }
            catalogue.itemFile.wrote(place.dataFile(kItemFile));
        })) {
        showFileError(svc.dialogs, *failure);
        // A failure before the first write changed nothing; after a failed write the lists are
        // reloaded so that they show the files as they now are.
        if (failure->operation() != FileOperation::Write)
            return;
    }
    listCommands.clearSelectionBoxes();
    screen.itemList.clear();
    loadCategories();
    shop.categoryRenamed(selectedCategory, answer);
}

void CatalogueCommands::deleteSelectedCategory() {
    if (!selectionOrComplaint(svc.dialogs, screen.categoryEdit.text(),
                              "Please pick a category to delete."))
        return;
    const std::string name = Trim(screen.categoryEdit.text());
    if (!confirmed(svc.dialogs, "Delete Category: " + name + " ?"))
        return;
    const std::string warning =
        "Are you sure you want to delete category: " + name + " ?" + kCrLf + kCrLf +
        "If you do, you will not be able to see any of the line items for the "
        "category anymore!";
    if (!confirmed(svc.dialogs, warning, Icon::Exclamation))
        return;
    catalogue.written();
    if (!fileStep(svc.dialogs,
                  [&] { deleteCategory(place.dataFolder, screen.categoryEdit.text()); }))
        return;
    screen.categoryEdit.setText("");
    loadCategories();
    shop.categoryDeleted(name);
    screen.itemList.clear();
    listCommands.clearSelectionBoxes();
}

}  // namespace pv
