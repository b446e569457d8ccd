// Recipe notes: loading and saving them, and the commands on a whole recipe: Re-Name, Delete and
// Copy Current Recipe Notes to Clipboard.

#include "platform/translate.h"
#include "recipes/recipe_book.h"
#include "recipes/recipe_files.h"
#include "ui/autosave.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/recipe_commands.h"
#include "ui/recipe_messages.h"
#include "ui/services.h"

namespace pv {

void RecipeCommands::onNotesChange() {
    recipes.notesChanged = true;
    autosave.changed();
}

void RecipeCommands::loadCurrentNotes() {
    // With no recipe selected the editor keeps what it shows.
    if (!recipes.hasCurrent())
        return;
    std::string text;
    fileStep(svc.dialogs, [&] { text = recipes.loadNotes(); });
    screen.notesEditor.setText(std::move(text));
    // Filling the editor counts as a change to it; these are the notes as they stand on disk.
    recipes.notesChanged = false;
}

bool RecipeCommands::saveCurrentNotes() {
    return fileStep(svc.dialogs, [&] { recipes.saveNotes(screen.notesEditor.text()); });
}

void RecipeCommands::renameSelectedRecipe() {
    if (!recipes.hasCurrent())
        return;
    const std::string was = recipes.current();
    const std::string prompt = fillIn(translate("Recipes", "New name for %1"), {trim(was)}) +
                               kCrLf + kCrLf + categoryHint();
    const std::string answer = svc.dialogs.inputBox(prompt, translate("Recipes", "New Name "), was);
    if (answer.empty())
        return;
    // Blanks only leave no name, as with a new recipe.
    const std::string name = withoutIllegals(answer);
    if (name.empty())
        return;
    if (!usableRecipeName(name)) {
        showRecipeSaveError(*this, name);
        return;
    }
    const std::string title = translate("Recipes", "Re-Name a Recipe");
    if (refusedAsReserved(*this, name, title))
        return;
    try {
        if (recipes.renameCurrent(name) == RenameResult::Taken) {
            svc.dialogs.msgBox({fillIn(translate("Recipes",
                                                 "There is already a recipe named %1.\r\n\r\n%2 "
                                                 "keeps its name."),
                                       {name, was}),
                                title, Buttons::OK, Icon::Exclamation, 1});
            return;
        }
    } catch (const FileError& e) {
        svc.dialogs.msgBox({fillIn(translate("Recipes", "%1 could not be renamed to %2.\r\n\r\n%3"),
                                   {was, name, e.reason()}),
                            title, Buttons::OK, Icon::Exclamation, 1});
        return;
    }
    refreshRecipeList();
}

void RecipeCommands::deleteSelectedRecipe() {
    if (!recipes.hasCurrent())
        return;
    if (!confirmed(svc.dialogs,
                   fillIn(translate("Recipes", "Delete recipe: %1 ?"), {recipes.current()})))
        return;
    // A recipe whose ingredient file stays is still there, whole; nothing else changes.
    std::optional<FileError> notesLeft;
    if (!fileStep(svc.dialogs, [&] { notesLeft = recipes.deleteCurrent(); }))
        return;
    screen.statusBar.setPanelText("sb_cat", translate("MainWindow", "(No Recipe Selected)"));
    if (notesLeft)
        showFileError(svc.dialogs, *notesLeft);
    screen.notesEditor.setText("");
    // Emptying the editor counts as a change to it, of notes that belong to no recipe now.
    recipes.notesChanged = false;
    screen.notesEditor.setReadOnly(true);
}

void RecipeCommands::copyNotesToClipboard() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, translate("Recipes", "Please select a recipe..."));
        return;
    }
    if (svc.dialogs.msgBox({fillIn(translate("Clipboard", "Copy %1 to the Windows Clipboard?"),
                                   {recipes.current()}),
                            translate("Clipboard", "Copy recipe to clipboard"), Buttons::YesNo,
                            Icon::Question, 1}) != Answer::Yes)
        return;
    // The notes as last saved: changes still in the editor are not part of it.
    std::string text;
    if (!fileStep(svc.dialogs, [&] { text = recipes.readNotes(); }))
        return;
    svc.clipboard.clear();
    svc.clipboard.setText(text);
}

void RecipeCommands::onDeleteRecipeButtonClick() {
    deleteSelectedRecipe();
}

}  // namespace pv
