// Recipe notes: loading and saving them, and the commands on a whole recipe: Re-Name, Delete and
// Copy Current Recipe Notes to Clipboard.

#include "recipes/recipe_files.h"
#include "ui/boxes.h"
#include "ui/program.h"
#include "ui/recipe_commands.h"
#include "ui/recipe_messages.h"

namespace pv {

void RecipeCommands::onNotesChange() {
    recipes.notesChanged = true;
}

void RecipeCommands::loadCurrentNotes() {
    // With no recipe selected there is no notes file to read, and none is made.
    if (recipes.current.empty())
        return;
    std::string text;
    fileStep(svc.dialogs, [&] { text = loadNotes(place.dataFolder, recipes.current); });
    screen.notesEditor.setText(std::move(text));
    recipes.notesChanged = false;
}

bool RecipeCommands::saveCurrentNotes() {
    // Text typed while no recipe is selected belongs to no recipe.
    if (recipes.current.empty()) {
        recipes.notesChanged = false;
        return true;
    }
    if (!fileStep(svc.dialogs,
                  [&] { saveNotes(place.dataFolder, recipes.current, screen.notesEditor.text()); }))
        return false;
    recipes.notesChanged = false;
    return true;
}

void RecipeCommands::renameSelectedRecipe() {
    if (recipes.current.empty())
        return;
    const std::string prompt =
        "New name for " + Trim(recipes.current) + kCrLf + kCrLf + categoryHint();
    const std::string answer = svc.dialogs.inputBox(prompt, "New Name ", recipes.current);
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
        if (renameRecipe(place.dataFolder, recipes.current, name) == RenameResult::Taken) {
            svc.dialogs.msgBox({"There is already a recipe named " + name + "." + kCrLf + kCrLf +
                                    recipes.current + " keeps its name.",
                                title, Buttons::OK, Icon::Exclamation, 1});
            return;
        }
    } catch (const FileError& e) {
        svc.dialogs.msgBox({recipes.current + " could not be renamed to " + name + "." + kCrLf +
                                kCrLf + e.reason(),
                            title, Buttons::OK, Icon::Exclamation, 1});
        return;
    }
    // The editor and notesChanged stay: unsaved notes go to the new name later.
    recipes.current = name;
    refreshRecipeList();
}

void RecipeCommands::deleteSelectedRecipe() {
    if (recipes.current.empty())
        return;
    if (!confirmed(svc.dialogs, "Delete recipe: " + recipes.current + " ?"))
        return;
    // A recipe whose ingredient file stays is still there, whole; nothing else changes.
    if (!fileStep(svc.dialogs,
                  [&] { deleteFile(ingredientFile(place.dataFolder, recipes.current)); }))
        return;
    screen.statusBar.setPanelText("sb_cat", "(No Recipe Selected)");
    screen.recipeList.refresh();
    fileStep(svc.dialogs, [&] { deleteFile(notesFile(place.dataFolder, recipes.current)); });
    recipes.current.clear();
    screen.notesEditor.setText("");
    recipes.notesChanged = false;
    screen.notesEditor.setReadOnly(true);
}

void RecipeCommands::copyNotesToClipboard() {
    if (Trim(recipes.current).empty()) {
        tellNothingToDo(svc.dialogs, "Please select a recipe...");
        return;
    }
    if (svc.dialogs.msgBox({"Copy " + recipes.current + " to the Windows Clipboard?",
                            "Copy recipe to clipboard", Buttons::YesNo, Icon::Question, 1}) !=
        Answer::Yes)
        return;
    // The notes as last saved: changes still in the editor are not part of it.
    std::string text;
    if (!fileStep(svc.dialogs, [&] { text = loadNotes(place.dataFolder, recipes.current); }))
        return;
    svc.clipboard.clear();
    svc.clipboard.setText(text);
}

void RecipeCommands::onDeleteRecipeButtonClick() {
    deleteSelectedRecipe();
}

}  // namespace pv
