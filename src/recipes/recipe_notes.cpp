// Recipe notes: loading and saving them, and the commands on a whole recipe: Re-Name, Delete and
// Copy Current Recipe Notes to Clipboard.

#include "recipes/recipe_files.h"
#include "recipes/recipe_messages.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::EditorBox_Change() {
    NotesChanged = true;
}

void MainScreen::LoadNotes() {
    // With no recipe selected there is no notes file to read, and none is made.
    if (CurrentRecipeBase.empty())
        return;
    std::string text;
    fileStep([&] { text = loadNotes(DataFolder, CurrentRecipeBase); });
    EditorBox.setText(std::move(text));
    NotesChanged = false;
}

bool MainScreen::SaveNotes() {
    // Text typed while no recipe is selected belongs to no recipe.
    if (CurrentRecipeBase.empty()) {
        NotesChanged = false;
        return true;
    }
    if (!fileStep([&] { saveNotes(DataFolder, CurrentRecipeBase, EditorBox.Text()); }))
        return false;
    NotesChanged = false;
    return true;
}

void MainScreen::mu_ReNameRecipe_Click() {
    if (CurrentRecipeBase.empty())
        return;
    const std::string prompt =
        "New name for " + Trim(CurrentRecipeBase) + kCrLf + kCrLf + categoryHint();
    const std::string answer = svc.dialogs.inputBox(prompt, "New Name ", CurrentRecipeBase);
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
        if (renameRecipe(DataFolder, CurrentRecipeBase, name) == RenameResult::Taken) {
            svc.dialogs.msgBox({"There is already a recipe named " + name + "." + kCrLf + kCrLf +
                                    CurrentRecipeBase + " keeps its name.",
                                title, Buttons::OK, Icon::Exclamation, 1});
            return;
        }
    } catch (const FileError& e) {
        svc.dialogs.msgBox({CurrentRecipeBase + " could not be renamed to " + name + "." + kCrLf +
                                kCrLf + e.reason(),
                            title, Buttons::OK, Icon::Exclamation, 1});
        return;
    }
    // The editor and NotesChanged stay: unsaved notes go to the new name later.
    CurrentRecipeBase = name;
    refreshRecipeList();
}

void MainScreen::mu_DeleteRecipe_Click() {
    if (CurrentRecipeBase.empty())
        return;
    if (!confirmed(svc.dialogs, "Delete recipe: " + CurrentRecipeBase + " ?"))
        return;
    // A recipe whose ingredient file stays is still there, whole; nothing else changes.
    if (!fileStep([&] { deleteFile(ingredientFile(DataFolder, CurrentRecipeBase)); }))
        return;
    StatusBar1.setPanelText("sb_cat", "(No Recipe Selected)");
    File1.Refresh();
    fileStep([&] { deleteFile(notesFile(DataFolder, CurrentRecipeBase)); });
    CurrentRecipeBase.clear();
    EditorBox.setText("");
    NotesChanged = false;
    EditorBox.setReadOnly(true);
}

void MainScreen::mu_ClipNotes_Click() {
    if (Trim(CurrentRecipeBase).empty()) {
        tellNothingToDo(svc.dialogs, "Please select a recipe...");
        return;
    }
    if (svc.dialogs.msgBox({"Copy " + CurrentRecipeBase + " to the Windows Clipboard?",
                            "Copy recipe to clipboard", Buttons::YesNo, Icon::Question, 1}) !=
        Answer::Yes)
        return;
    // The notes as last saved: changes still in the editor are not part of it.
    std::string text;
    if (!fileStep([&] { text = loadNotes(DataFolder, CurrentRecipeBase); }))
        return;
    svc.clipboard.clear();
    svc.clipboard.setText(text);
}

void MainScreen::DeleteRecipe_Click() {
    mu_DeleteRecipe_Click();
}

}  // namespace pv
