// Recipes menu and recipe panel: selecting a recipe, New Recipe, Save and Get Ingredient List.

#include "recipes/recipe_files.h"
#include "recipes/recipe_messages.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

constexpr std::size_t kExtensionLength = 4;

// Writes the changed notes of the recipe selected until now before `next` takes its place. When
// they cannot be written the user chooses between staying and letting the changes go.
bool notesSavedBeforeLeaving(MainScreen& s, const std::string& next) {
    if (s.CurrentRecipeBase.empty()) {
        s.NotesChanged = false;
        return true;
    }
    try {
        saveNotes(s.DataFolder, s.CurrentRecipeBase, s.EditorBox.Text());
        s.NotesChanged = false;
        return true;
    } catch (const FileError& e) {
        const Answer a = s.svc.dialogs.msgBox({"The notes of " + s.CurrentRecipeBase +
                                                   " could not be saved to " + e.path() + "." +
                                                   kCrLf + kCrLf + e.reason() + kCrLf + kCrLf +
                                                   "Open " + next + " anyway and lose the changes?",
                                               "Provendle!", Buttons::YesNo, Icon::Exclamation, 2});
        return a == Answer::Yes;
    }
}

// The base name of the selected file of the recipe list; empty when none can be taken.
std::string selectedBase(const FileListBox& list) {
    const std::string name = Trim(list.FileName());
    if (name.size() < kExtensionLength)
        return {};
    return name.substr(0, name.size() - kExtensionLength);
}

// The recipe list's current entry goes to the selected recipe, or to none.
void markSelectedRecipe(MainScreen& s) {
    int at = -1;
    const std::string selected = s.CurrentRecipeBase + kRecipeExtension;
    for (int i = 0; i < s.File1.ListCount() && !s.CurrentRecipeBase.empty() && at < 0; ++i) {
        if (s.File1.List(i) == selected)
            at = i;
    }
    s.File1.setListIndex(at);
}

}  // namespace

void MainScreen::refreshRecipeList() {
    File1.Refresh();
    markSelectedRecipe(*this);
}

void MainScreen::File1_Click() {
    const std::string next = selectedBase(File1);
    if (NotesChanged && !notesSavedBeforeLeaving(*this, next.empty() ? CurrentRecipeBase : next)) {
        // The typing stays in the editor, and so does the recipe it belongs to.
        markSelectedRecipe(*this);
        return;
    }
    if (!next.empty())
        CurrentRecipeBase = next;
    StatusBar1.setPanelText("sb_cat", " " + CurrentRecipeBase + " ");
    LoadNotes();
    EditorBox.setReadOnly(CurrentRecipeBase.empty());
}

void MainScreen::File1_MouseDown(int Button, int /*Shift*/, int /*x*/, int /*y*/) {
    if (Button == kRightButton)
        mu_ReNameRecipe_Click();
}

bool MainScreen::SaveMac(const std::string& outfile) {
    if (!usableRecipeName(outfile)) {
        showRecipeSaveError(*this, outfile);
        return false;
    }
    try {
        // The old ingredients stay until the new ones are whole on disk.
        saveIngredients(DataFolder, outfile, TmpList.entries());
    } catch (const FileError&) {
        showRecipeSaveError(*this, outfile);
        return false;
    }
    // Writing the list walks it to its end, which leaves the last entry current.
    TmpList.setListIndex(TmpList.ListCount() - 1);
    return true;
}

void MainScreen::ReadMac(const std::string& infile) {
    std::vector<std::string> lines;
    if (!fileStep([&] { lines = readIngredients(DataFolder, infile); }))
        return;
    // Each line's duplicate test leaves the last entry current before the line is added, so the
    // current entry ends where the last test left it. The lines go in together, which is the same
    // result as adding them one by one, at a fraction of the cost on a long list.
    const NewIngredients add = newIngredients(TmpList.entries(), lines);
    const ListChange change(*this, "Get Ingredient List");
    if (!lines.empty()) {
        const auto lastAdded = add.lastLineAdded ? add.lines.end() - 1 : add.lines.end();
        TmpList.AddItems(std::vector<std::string>(add.lines.begin(), lastAdded));
        if (TmpList.ListCount() > 0)
            TmpList.setListIndex(TmpList.ListCount() - 1);
        if (add.lastLineAdded)
            TmpList.AddItem(add.lines.back());
    }
    RefreshStatusText();
}

void MainScreen::mu_NewRecipe_Click() {
    const std::string prompt = std::string("New recipe name...") + kCrLf + kCrLf + categoryHint();
    const std::string name = NoIllegals(svc.dialogs.inputBox(prompt, "New Recipe", ""));
    if (name.empty())
        return;
    if (usableRecipeName(name) && fileExists(ingredientFile(DataFolder, name))) {
        // A recipe is known by its name alone: the same name is the same recipe.
        if (!confirmed(svc.dialogs, "A recipe named " + name + " already exists." + kCrLf + kCrLf +
                                        "Replace its ingredient list with the contents of " +
                                        CurrentListName + " ?"))
            return;
    }
    SaveMac(name);
    File1.setPath(DataFolder);
    refreshRecipeList();
}

void MainScreen::mu_SaveIngredientList_Click() {
    if (Trim(CurrentRecipeBase).empty()) {
        tellNothingToDo(svc.dialogs, "Please provide a name.");
        return;
    }
    if (TmpList.ListCount() == 0) {
        tellNothingToDo(svc.dialogs, "Please build a list to record.");
        return;
    }
    const Answer a =
        svc.dialogs.msgBox({"Save the current contents of " + CurrentListName + " as " + kCrLf +
                                "the " + CurrentRecipeBase + " ingredient list?",
                            "Ready to record list...", Buttons::YesNo, Icon::Question, 1});
    if (a == Answer::Yes)
        SaveMac(CurrentRecipeBase);
}

void MainScreen::mu_GetIngredientList_Click() {
    if (Trim(CurrentRecipeBase).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick a recipe.");
        return;
    }
    const Answer a = svc.dialogs.msgBox(
        {"Add " + CurrentRecipeBase + " ingredients to " + CurrentListName + " ?", "Confirm",
         Buttons::YesNo, Icon::Question, 1});
    if (a == Answer::Yes)
        ReadMac(CurrentRecipeBase);
}

void MainScreen::NewRecipeButton_Click() {
    mu_NewRecipe_Click();
}

void MainScreen::SaveMacro_Click() {
    mu_SaveIngredientList_Click();
}

void MainScreen::RunMacro_Click() {
    mu_GetIngredientList_Click();
}

}  // namespace pv
