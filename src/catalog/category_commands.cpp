// Items menu: New Category, Edit Category, Delete Category.

#include "catalog/catalog_edit.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

std::string categoryPrompt(const std::string& firstLine) {
    return firstLine + kCrLf + kCrLf + "(maximum length of category limited to 30 characters)";
}

}  // namespace

void MainScreen::newCategory() {
    const std::string answer = svc.dialogs.inputBox(categoryPrompt("New category name..."),
                                                    "New Category", "", kNameLength);
    if (answer.empty())
        return;
    catalogueWritten();
    // The list follows the bytes the file was just read and written as, without reading it again:
    // when it showed those bytes before the new record, by one sorted insert.
    std::string categories;
    bool added = false;
    if (!fileStep([&] { added = addCategory(dataFolder, answer, &categories); }))
        return;
    const std::size_t before = categoriesShown.size();
    if (added && categoryList.revision() == categoriesShownRevision &&
        categories.size() == before + kCategoryRecordLength &&
        std::string_view(categories).substr(0, before) == categoriesShown) {
        categoryList.addItem(RecordView(std::string_view(categories).substr(before)).category());
        // As after a reload: no current entry.
        categoryList.setCurrentIndex(-1);
        showingCategories(std::move(categories));
        return;
    }
    categoryList.clear();
    addCategoriesFrom(std::move(categories));
}

void MainScreen::editSelectedCategory() {
    if (!selectionOrComplaint(svc.dialogs, categoryEdit.text(), "Please pick a category to edit."))
        return;
    const std::string answer =
        svc.dialogs.inputBox(categoryPrompt("Change category name..."), "New Category",
                             categoryEdit.text(), kNameLength);
    if (answer.empty())
        return;
    catalogueWritten();
    if (const auto failure = fileFailure([&] {
            // category.lst first, as the command reads it; the items may be held already.
            const std::string cats = readFile(dataFile(kCategoryFile), true);
            std::string& items = itemFile.bytes(dataFile(kItemFile));
            try {
                renameCategoryIn(dataFolder, cats, items, selectedCategory, answer);
            } catch (...) {
                itemFile.forget();
                throw;
            }
            itemFile.wrote(dataFile(kItemFile));
        })) {
        showFileError(*failure);
        // A failure before the first write changed nothing; after a failed write the lists are
        // reloaded so that they show the files as they now are.
        if (failure->operation() != FileOperation::Write)
            return;
    }
    clearSelectionBoxes();
    itemList.clear();
    loadCategories();
}

void MainScreen::deleteSelectedCategory() {
    if (!selectionOrComplaint(svc.dialogs, categoryEdit.text(),
                              "Please pick a category to delete."))
        return;
    const std::string name = Trim(categoryEdit.text());
    if (!confirmed(svc.dialogs, "Delete Category: " + name + " ?"))
        return;
    const std::string warning =
        "Are you sure you want to delete category: " + name + " ?" + kCrLf + kCrLf +
        "If you do, you will not be able to see any of the line items for the "
        "category anymore!";
    if (!confirmed(svc.dialogs, warning, Icon::Exclamation))
        return;
    catalogueWritten();
    if (!fileStep([&] { deleteCategory(dataFolder, categoryEdit.text()); }))
        return;
    categoryEdit.setText("");
    loadCategories();
    itemList.clear();
    clearSelectionBoxes();
}

}  // namespace pv
