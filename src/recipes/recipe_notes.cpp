// Recipe notes: loading and saving them, and the commands on a whole recipe: Re-Name, Delete and
// Copy Current Recipe Notes to Clipboard.

#include "recipes/recipe_files.h"
#include "recipes/recipe_messages.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::onNotesChange() {
    notesChanged = true;
}

void MainScreen::loadCurrentNotes() {
    // With no recipe selected there is no notes file to read, and none is made.
    if (currentRecipeBase.empty())
        return;
    std::string text;
    fileStep([&] { text = loadNotes(dataFolder, currentRecipeBase); });
    notesEditor.setText(std::move(text));
    notesChanged = false;
}

bool MainScreen::saveCurrentNotes() {
    // Text typed while no recipe is selected belongs to no recipe.
    if (currentRecipeBase.empty()) {
        notesChanged = false;
        return true;
    }
    if (!fileStep([&] { saveNotes(dataFolder, currentRecipeBase, notesEditor.text()); }))
        return false;
    notesChanged = false;
    return true;
}

void MainScreen::renameSelectedRecipe() {
    if (currentRecipeBase.empty())
        return;
    const std::string prompt =
        "New name for " + Trim(currentRecipeBase) + kCrLf + kCrLf + categoryHint();
    const std::string answer = svc.dialogs.inputBox(prompt, "New Name ", currentRecipeBase);
    if (answer.empty())
        return;
    // Blanks only leave no name, as with a new recipe.
    const std::string name = NoIllegals(answer);
    if (name.empty())
        return;
    if (!usableRecipeName(name)) {
        showRecipeSaveError(*this, name);
        return;
    }
    const std::string title = "Re-Name a Recipe";
    try {
        if (renameRecipe(dataFolder, currentRecipeBase, name) == RenameResult::Taken) {
            svc.dialogs.msgBox({"There is already a recipe named " + name + "." + kCrLf + kCrLf +
                                    currentRecipeBase + " keeps its name.",
                                title, Buttons::OK, Icon::Exclamation, 1});
            return;
        }
    } catch (const FileError& e) {
        svc.dialogs.msgBox({currentRecipeBase + " could not be renamed to " + name + "." + kCrLf +
                                kCrLf + e.reason(),
                            title, Buttons::OK, Icon::Exclamation, 1});
        return;
    }
    // The editor and notesChanged stay: unsaved notes go to the new name later.
    currentRecipeBase = name;
    refreshRecipeList();
}

void MainScreen::deleteSelectedRecipe() {
    if (currentRecipeBase.empty())
        return;
    if (!confirmed(svc.dialogs, "Delete recipe: " + currentRecipeBase + " ?"))
        return;
    // A recipe whose ingredient file stays is still there, whole; nothing else changes.
    if (!fileStep([&] { deleteFile(ingredientFile(dataFolder, currentRecipeBase)); }))
        return;
    statusBar.setPanelText("sb_cat", "(No Recipe Selected)");
    recipeList.refresh();
    fileStep([&] { deleteFile(notesFile(dataFolder, currentRecipeBase)); });
    currentRecipeBase.clear();
    notesEditor.setText("");
    notesChanged = false;
    notesEditor.setReadOnly(true);
}

void MainScreen::copyNotesToClipboard() {
    if (Trim(currentRecipeBase).empty()) {
        tellNothingToDo(svc.dialogs, "Please select a recipe...");
        return;
    }
    if (svc.dialogs.msgBox({"Copy " + currentRecipeBase + " to the Windows Clipboard?",
                            "Copy recipe to clipboard", Buttons::YesNo, Icon::Question, 1}) !=
        Answer::Yes)
        return;
    // The notes as last saved: changes still in the editor are not part of it.
    std::string text;
    if (!fileStep([&] { text = loadNotes(dataFolder, currentRecipeBase); }))
        return;
    svc.clipboard.clear();
    svc.clipboard.setText(text);
}

void MainScreen::onDeleteRecipeButtonClick() {
    deleteSelectedRecipe();
}

}  // namespace pv
