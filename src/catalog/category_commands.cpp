// Items menu: New Category, Edit Category, Delete Category.

#include "catalog/catalog_edit.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

std::string categoryPrompt(const std::string& firstLine) {
    return firstLine + kCrLf + kCrLf + "(maximum length of category limited to 30 characters)";
}

MessageBoxRequest nothingToDo(const std::string& text) {
    return {text, "Nothing to do!", Buttons::OK, Icon::Information, 1};
}

}  // namespace

void MainScreen::mu_NewCategory_Click() {
    const std::string answer =
        svc.dialogs.inputBox(categoryPrompt("New category name..."), "New Category", "");
    if (answer.empty())
        return;
    try {
        addCategory(DataFolder, answer);
    } catch (const FileError& e) {
        showFileError(e, failureOf(e));
        return;
    }
    LoadCategories();
}

void MainScreen::mu_EditCategory_Click() {
    // A selection of blanks is told off but still goes on, as a blank category can be renamed.
    if (Trim(CatEdit.Text()).empty())
        svc.dialogs.msgBox(nothingToDo("Please pick a category to edit."));
    if (CatEdit.Text().empty())
        return;
    const std::string answer = svc.dialogs.inputBox(categoryPrompt("Change category name..."),
                                                    "New Category", CatEdit.Text());
    if (answer.empty())
        return;
    try {
        renameCategory(DataFolder, SelectedCategory, answer);
    } catch (const FileError& e) {
        showFileError(e, failureOf(e));
        // A failed read changed nothing; after a failed write the lists are reloaded so that they
        // show the files as they now are.
        if (dynamic_cast<const CatalogReadError*>(&e))
            return;
    }
    ClearEditBoxes();
    StdList.Clear();
    LoadCategories();
}

void MainScreen::mu_DeleteCategory_Click() {
    if (Trim(CatEdit.Text()).empty())
        svc.dialogs.msgBox(nothingToDo("Please pick a category to delete."));
    if (CatEdit.Text().empty())
        return;
    const std::string name = Trim(CatEdit.Text());
    if (svc.dialogs.msgBox({"Delete Category: " + name + " ?", "Confirm", Buttons::YesNo,
                            Icon::Question, 2}) != Answer::Yes)
        return;
    const std::string warning =
        "Are you sure you want to delete category: " + name + " ?" + kCrLf + kCrLf +
        "If you do, you will not be able to see any of the line items for the "
        "category anymore!";
    if (svc.dialogs.msgBox({warning, "Confirm", Buttons::YesNo, Icon::Exclamation, 2}) !=
        Answer::Yes)
        return;
    try {
        deleteCategory(DataFolder, CatEdit.Text());
    } catch (const FileError& e) {
        showFileError(e, failureOf(e));
        return;
    }
    CatEdit.setText("");
    LoadCategories();
    StdList.Clear();
    ClearEditBoxes();
}

}  // namespace pv
