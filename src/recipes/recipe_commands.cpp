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
    if (s.currentRecipeBase.empty()) {
        s.notesChanged = false;
        return true;
    }
    try {
        saveNotes(s.dataFolder, s.currentRecipeBase, s.notesEditor.text());
        s.notesChanged = false;
        return true;
    } catch (const FileError& e) {
        const Answer a = s.svc.dialogs.msgBox({"The notes of " + s.currentRecipeBase +
                                                   " could not be saved to " + e.path() + "." +
                                                   kCrLf + kCrLf + e.reason() + kCrLf + kCrLf +
                                                   "Open " + next + " anyway and lose the changes?",
                                               "Provendle!", Buttons::YesNo, Icon::Exclamation, 2});
        return a == Answer::Yes;
    }
}

// The base name of the selected file of the recipe list; empty when none can be taken.
std::string selectedBase(const FileListBox& list) {
    const std::string name = Trim(list.fileName());
    if (name.size() < kExtensionLength)
        return {};
    return name.substr(0, name.size() - kExtensionLength);
}

// The recipe list's current entry goes to the selected recipe, or to none.
void markSelectedRecipe(MainScreen& s) {
    int at = -1;
    const std::string selected = s.currentRecipeBase + kRecipeExtension;
    for (int i = 0; i < s.recipeList.count() && !s.currentRecipeBase.empty() && at < 0; ++i) {
        if (s.recipeList.textAt(i) == selected)
            at = i;
    }
    s.recipeList.setCurrentIndex(at);
}

}  // namespace

void MainScreen::refreshRecipeList() {
    recipeList.refresh();
    markSelectedRecipe(*this);
}

void MainScreen::onRecipeClick() {
    const std::string next = selectedBase(recipeList);
    if (notesChanged && !notesSavedBeforeLeaving(*this, next.empty() ? currentRecipeBase : next)) {
        // The typing stays in the editor, and so does the recipe it belongs to.
        markSelectedRecipe(*this);
        return;
    }
    if (!next.empty())
        currentRecipeBase = next;
    statusBar.setPanelText("sb_cat", " " + currentRecipeBase + " ");
    loadCurrentNotes();
    notesEditor.setReadOnly(currentRecipeBase.empty());
}

void MainScreen::onRecipeMouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button == kRightButton)
        renameSelectedRecipe();
}

bool MainScreen::writeIngredientsTo(const std::string& outfile) {
    if (!usableRecipeName(outfile)) {
        showRecipeSaveError(*this, outfile);
        return false;
    }
    try {
        // The old ingredients stay until the new ones are whole on disk.
        saveIngredients(dataFolder, outfile, todaysList.entries());
    } catch (const FileError&) {
        showRecipeSaveError(*this, outfile);
        return false;
    }
    // Writing the list walks it to its end, which leaves the last entry current.
    todaysList.setCurrentIndex(todaysList.count() - 1);
    return true;
}

void MainScreen::addIngredientsFrom(const std::string& infile) {
    std::vector<std::string> lines;
    if (!fileStep([&] { lines = readIngredients(dataFolder, infile); }))
        return;
    // Each line's duplicate test leaves the last entry current before the line is added, so the
    // current entry ends where the last test left it. The lines go in together, which is the same
    // result as adding them one by one, at a fraction of the cost on a long list.
    const NewIngredients add = newIngredients(todaysList.entries(), lines);
    const ListChange change(*this, "Get Ingredient List");
    if (!lines.empty()) {
        const auto lastAdded = add.lastLineAdded ? add.lines.end() - 1 : add.lines.end();
        todaysList.addItems(std::vector<std::string>(add.lines.begin(), lastAdded));
        if (todaysList.count() > 0)
            todaysList.setCurrentIndex(todaysList.count() - 1);
        if (add.lastLineAdded)
            todaysList.addItem(add.lines.back());
    }
    refreshStatusText();
}

void MainScreen::newRecipe() {
    const std::string prompt = std::string("New recipe name...") + kCrLf + kCrLf + categoryHint();
    const std::string name = NoIllegals(svc.dialogs.inputBox(prompt, "New Recipe", ""));
    if (name.empty())
        return;
    if (usableRecipeName(name) && fileExists(ingredientFile(dataFolder, name))) {
        // A recipe is known by its name alone: the same name is the same recipe.
        if (!confirmed(svc.dialogs, "A recipe named " + name + " already exists." + kCrLf + kCrLf +
                                        "Replace its ingredient list with the contents of " +
                                        currentListName + " ?"))
            return;
    }
    writeIngredientsTo(name);
    recipeList.setPath(dataFolder);
    refreshRecipeList();
}

void MainScreen::saveIngredientList() {
    if (Trim(currentRecipeBase).empty()) {
        tellNothingToDo(svc.dialogs, "Please provide a name.");
        return;
    }
    if (todaysList.count() == 0) {
        tellNothingToDo(svc.dialogs, "Please build a list to record.");
        return;
    }
    const Answer a =
        svc.dialogs.msgBox({"Save the current contents of " + currentListName + " as " + kCrLf +
                                "the " + currentRecipeBase + " ingredient list?",
                            "Ready to record list...", Buttons::YesNo, Icon::Question, 1});
    if (a == Answer::Yes)
        writeIngredientsTo(currentRecipeBase);
}

void MainScreen::getIngredientList() {
    if (Trim(currentRecipeBase).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick a recipe.");
        return;
    }
    const Answer a = svc.dialogs.msgBox(
        {"Add " + currentRecipeBase + " ingredients to " + currentListName + " ?", "Confirm",
         Buttons::YesNo, Icon::Question, 1});
    if (a == Answer::Yes)
        addIngredientsFrom(currentRecipeBase);
}

void MainScreen::onNewRecipeButtonClick() {
    newRecipe();
}

void MainScreen::onSaveIngredientsButtonClick() {
    saveIngredientList();
}

void MainScreen::onGetIngredientsButtonClick() {
    getIngredientList();
}

}  // namespace pv
