// Recipes menu and recipe panel: selecting a recipe, New Recipe, Save and Get Ingredient List.

#include "ui/recipe_commands.h"

#include "recipes/recipe_servings.h"

#include "app/installation.h"
#include "list/todays_list.h"
#include "recipes/recipe_book.h"
#include "recipes/recipe_files.h"
#include "ui/boxes.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/recipe_messages.h"
#include "ui/services.h"

namespace pv {

RecipeCommands::RecipeCommands(RecipeBook& theRecipes, TodaysList& theToday, Autosave& theAutosave,
                               ListCommands& theListCommands, const Installation& thePlace,
                               MainScreen& theScreen, Services& theSvc)
    : recipes(theRecipes),
      today(theToday),
      autosave(theAutosave),
      listCommands(theListCommands),
      place(thePlace),
      screen(theScreen),
      svc(theSvc) {}

namespace {

// Writes the changed notes of the recipe selected until now before `next` takes its place. When
// they cannot be written the user chooses between staying and letting the changes go.
bool notesSavedBeforeLeaving(RecipeCommands& s, const std::string& next) {
    try {
        s.recipes.saveNotes(s.screen.notesEditor.text());
        return true;
    } catch (const FileError& e) {
        const Answer a = s.svc.dialogs.msgBox({"The notes of " + s.recipes.current() +
                                                   " could not be saved to " + e.path() + "." +
                                                   kCrLf + kCrLf + e.reason() + kCrLf + kCrLf +
                                                   "Open " + next + " anyway and lose the changes?",
                                               "Provendle!", Buttons::YesNo, Icon::Exclamation, 2});
        return a == Answer::Yes;
    }
}

}  // namespace

void RecipeCommands::refreshRecipeList() {
    recipes.refresh();
    recipes.markCurrent();
}

void RecipeCommands::onRecipeClick() {
    const std::string next = recipes.selectedName();
    if (recipes.notesChanged &&
        !notesSavedBeforeLeaving(*this, next.empty() ? recipes.current() : next)) {
        // The typing stays in the editor, and so does the recipe it belongs to.
        recipes.markCurrent();
        return;
    }
    if (!next.empty())
        recipes.setCurrent(next);
    screen.statusBar.setPanelText("sb_cat", " " + recipes.current() + " ");
    loadCurrentNotes();
    screen.notesEditor.setReadOnly(!recipes.hasCurrent());
}

void RecipeCommands::onRecipeMouseDown(int button) {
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
        recipes.saveIngredients(outfile, today.entries().entries());
    } catch (const FileError& e) {
        // A full or read-only disk is no fault of the name: the box says what the disk said. A
        // folder in the file's place or a name the system refuses is the name's.
        if (diskIsTheCause(e))
            showFileError(svc.dialogs, e);
        else
            showRecipeSaveError(*this, outfile);
        return false;
    }
    // Writing the list walks it to its end, which leaves the last entry current.
    today.entries().setCurrentIndex(today.entries().count() - 1);
    return true;
}

void RecipeCommands::addIngredientsFrom(const std::string& infile) {
    std::vector<std::string> lines;
    if (!fileStep(svc.dialogs, [&] { lines = recipes.readIngredients(infile); }))
        return;
    today.addIngredients(lines);
    listCommands.refreshStatusText();
    listCommands.refreshUndoMenus();
}

void RecipeCommands::newRecipe() {
    const std::string prompt = std::string("New recipe name...") + kCrLf + kCrLf + categoryHint();
    const std::string name = withoutIllegals(svc.dialogs.inputBox(prompt, "New Recipe", ""));
    if (name.empty() || refusedAsReserved(*this, name, "New Recipe"))
        return;
    if (usableRecipeName(name) && recipes.exists(name)) {
        // A recipe is known by its name alone: the same name is the same recipe.
        if (!confirmed(svc.dialogs, "A recipe named " + name + " already exists." + kCrLf + kCrLf +
                                        "Replace its ingredient list with the contents of " +
                                        today.name() + " ?"))
            return;
    }
    // Whether it was written or not, the listing shows what the folder holds now.
    (void)writeIngredientsTo(name);
    recipes.setFolder(place.dataFolder);
    refreshRecipeList();
}

void RecipeCommands::saveIngredientList() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, "Please provide a name.");
        return;
    }
    if (today.entries().count() == 0) {
        tellNothingToDo(svc.dialogs, "Please build a list to record.");
        return;
    }
    const Answer a =
        svc.dialogs.msgBox({"Save the current contents of " + today.name() + " as " + kCrLf +
                                "the " + recipes.current() + " ingredient list?",
                            "Ready to record list...", Buttons::YesNo, Icon::Question, 1});
    // A failure has been shown; the list stays as it is either way.
    if (a == Answer::Yes)
        (void)writeIngredientsTo(recipes.current());
}

void RecipeCommands::getIngredientList() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick a recipe.");
        return;
    }
    const Answer a =
        svc.dialogs.msgBox({"Add " + recipes.current() + " ingredients to " + today.name() + " ?",
                            "Confirm", Buttons::YesNo, Icon::Question, 1});
    if (a != Answer::Yes)
        return;
    RecipeServings servings;
    if (!fileStep(svc.dialogs,
                  [&] { servings = readServings(place.dataFolder, recipes.current()); }))
        return;
    // Only a recipe that says how many it serves is asked for; Enter keeps its own count.
    if (servings.serves > 0) {
        const std::string typed = svc.dialogs.inputBox("For how many?", "Get Ingredient List",
                                                       std::to_string(servings.serves));
        if (trim(typed).empty())
            return;
        const auto forHowMany = parseServingCount(typed);
        if (!forHowMany) {
            tellNothingToDo(svc.dialogs, "Please give a whole number from 1 to 999.");
            return;
        }
        // The scaled amounts go onto the entries once today's list carries amounts.
        (void)scaledAmounts(servings, *forHowMany);
    }
    addIngredientsFrom(recipes.current());
}

void RecipeCommands::setServingCount() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, "Please pick a recipe.");
        return;
    }
    RecipeServings servings;
    if (!fileStep(svc.dialogs,
                  [&] { servings = readServings(place.dataFolder, recipes.current()); }))
        return;
    const std::string typed = svc.dialogs.inputBox(
        "How many does " + recipes.current() + " serve? (0 for not said)", "Set Serving Count",
        servings.serves > 0 ? std::to_string(servings.serves) : std::string());
    if (trim(typed).empty())
        return;
    const auto count = trim(typed) == "0" ? std::optional<int>(0) : parseServingCount(typed);
    if (!count) {
        tellNothingToDo(svc.dialogs, "Please give a whole number from 1 to 999.");
        return;
    }
    servings.serves = *count;
    (void)fileStep(svc.dialogs,
                   [&] { saveServings(place.dataFolder, recipes.current(), servings); });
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
