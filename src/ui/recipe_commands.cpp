// Recipes menu and recipe panel: selecting a recipe, New Recipe, Save and Get Ingredient List.

#include "ui/recipe_commands.h"

#include "recipes/recipe_files.h"
#include "ui/boxes.h"
#include "ui/program.h"
#include "ui/recipe_messages.h"

namespace pv {

RecipeCommands::RecipeCommands(Program& program)
    : listCommands(program.listCommands),
      place(program.place),
      recipes(program.recipes),
      screen(program.screen),
      svc(program.svc),
      today(program.today) {}

namespace {

constexpr std::size_t kExtensionLength = 4;

// Writes the changed notes of the recipe selected until now before `next` takes its place. When
// they cannot be written the user chooses between staying and letting the changes go.
bool notesSavedBeforeLeaving(RecipeCommands& s, const std::string& next) {
    if (s.recipes.current.empty()) {
        s.recipes.notesChanged = false;
        return true;
    }
    try {
        saveNotes(s.place.dataFolder, s.recipes.current, s.screen.notesEditor.text());
        s.recipes.notesChanged = false;
        return true;
    } catch (const FileError& e) {
        const Answer a =
            s.svc.dialogs.msgBox({"The notes of " + s.recipes.current + " could not be saved to " +
                                      e.path() + "." + kCrLf + kCrLf + e.reason() + kCrLf + kCrLf +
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
void markSelectedRecipe(RecipeCommands& s) {
    int at = -1;
    const std::string selected = s.recipes.current + kRecipeExtension;
    for (int i = 0; i < s.screen.recipeList.count() && !s.recipes.current.empty() && at < 0; ++i) {
        if (s.screen.recipeList.textAt(i) == selected)
            at = i;
    }
    s.screen.recipeList.setCurrentIndex(at);
}

}  // namespace

void RecipeCommands::refreshRecipeList() {
    screen.recipeList.refresh();
    markSelectedRecipe(*this);
}

void RecipeCommands::onRecipeClick() {
    const std::string next = selectedBase(screen.recipeList);
    if (recipes.notesChanged &&
        !notesSavedBeforeLeaving(*this, next.empty() ? recipes.current : next)) {
        // The typing stays in the editor, and so does the recipe it belongs to.
        markSelectedRecipe(*this);
        return;
    }
    if (!next.empty())
        recipes.current = next;
    screen.statusBar.setPanelText("sb_cat", " " + recipes.current + " ");
    loadCurrentNotes();
    screen.notesEditor.setReadOnly(recipes.current.empty());
}

void RecipeCommands::onRecipeMouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button == kRightButton)
        renameSelectedRecipe();
}

bool RecipeCommands::writeIngredientsTo(const std::string& outfile) {
    if (!usableRecipeName(outfile)) {
        showRecipeSaveError(*this, outfile);
        return false;
    }
    try {
        // The old ingredients stay until the new ones are whole on disk.
        saveIngredients(place.dataFolder, outfile, screen.todaysList.entries());
    } catch (const FileError&) {
        showRecipeSaveError(*this, outfile);
        return false;
    }
    // Writing the list walks it to its end, which leaves the last entry current.
    screen.todaysList.setCurrentIndex(screen.todaysList.count() - 1);
    return true;
}

void RecipeCommands::addIngredientsFrom(const std::string& infile) {
    std::vector<std::string> lines;
    if (!fileStep(svc.dialogs, [&] { lines = readIngredients(place.dataFolder, infile); }))
        return;
    // Each line's duplicate test leaves the last entry current before the line is added, so the
    // current entry ends where the last test left it. The lines go in together, which is the same
    // result as adding them one by one, at a fraction of the cost on a long list.
    const NewIngredients add = newIngredients(screen.todaysList.entries(), lines);
    const ListCommands::ListChange change(listCommands, "Get Ingredient List");
    if (!lines.empty()) {
        const auto lastAdded = add.lastLineAdded ? add.lines.end() - 1 : add.lines.end();
        screen.todaysList.addItems(std::vector<std::string>(add.lines.begin(), lastAdded));
        if (screen.todaysList.count() > 0)
            screen.todaysList.setCurrentIndex(screen.todaysList.count() - 1);
        if (add.lastLineAdded)
            screen.todaysList.addItem(add.lines.back());
    }
    listCommands.refreshStatusText();
}

void RecipeCommands::newRecipe() {
    const std::string prompt = std::string("New recipe name...") + kCrLf + kCrLf + categoryHint();
    const std::string name = NoIllegals(svc.dialogs.inputBox(prompt, "New Recipe", ""));
    if (name.empty())
        return;
    if (usableRecipeName(name) && fileExists(ingredientFile(place.dataFolder, name))) {
        // A recipe is known by its name alone: the same name is the same recipe.
        if (!confirmed(svc.dialogs, "A recipe named " + name + " already exists." + kCrLf + kCrLf +
                                        "Replace its ingredient list with the contents of " +
                                        today.name + " ?"))
            return;
    }
    writeIngredientsTo(name);
    screen.recipeList.setPath(place.dataFolder);
    refreshRecipeList();
}

void RecipeCommands::saveIngredientList() {
    if (Trim(recipes.current).empty()) {
        tellNothingToDo(svc.dialogs, "Please provide a name.");
        return;
    }
    if (screen.todaysList.count() == 0) {
        tellNothingToDo(svc.dialogs, "Please build a list to record.");
        return;
    }
    const Answer a =
        svc.dialogs.msgBox({"Save the current contents of " + today.name + " as " + kCrLf + "the " +
                                recipes.current + " ingredient list?",
                            "Ready to record list...", Buttons::YesNo, Icon::Question, 1});
    if (a == Answer::Yes)
        writeIngredientsTo(recipes.current);
}

void RecipeCommands::getIngredientList() {
    if (Trim(recipes.current).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick a recipe.");
        return;
    }
    const Answer a =
        svc.dialogs.msgBox({"Add " + recipes.current + " ingredients to " + today.name + " ?",
                            "Confirm", Buttons::YesNo, Icon::Question, 1});
    if (a == Answer::Yes)
        addIngredientsFrom(recipes.current);
}

void RecipeCommands::onNewRecipeButtonClick() {
    newRecipe();
}

void RecipeCommands::onSaveIngredientsButtonClick() {
    saveIngredientList();
}

void RecipeCommands::onGetIngredientsButtonClick() {
    getIngredientList();
}

}  // namespace pv
