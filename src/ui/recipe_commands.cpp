// Recipes menu and recipe panel: selecting a recipe, New Recipe, Save and Get Ingredient List.

#include "ui/recipe_commands.h"

#include "recipes/recipe_servings.h"

#include "app/installation.h"
#include "list/todays_list.h"
#include "platform/text.h"
#include "platform/translate.h"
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
        //: %1 is the recipe, %2 its notes file, %3 the reason, %4 the recipe to be opened.
        const Answer a = s.svc.dialogs.msgBox(
            {fillIn(translate("Recipes",
                              "The notes of %1 could not be saved to %2.\r\n\r\n%3\r\n\r\nOpen "
                              "%4 anyway and lose the changes?"),
                    {s.recipes.current(), e.path(), e.reason(), next}),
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
    // The amounts go beside the ingredients, by the line each entry was written as; a recipe
    // without amounts or a serving count keeps no such file.
    return fileStep(svc.dialogs, [&] {
        RecipeServings servings = readServings(place.dataFolder, outfile);
        servings.amounts.clear();
        const ListBox& entries = today.entries();
        for (int i = 0; i < entries.count(); ++i) {
            const std::string_view amount = today.amountAt(i);
            const std::string_view line = trimmedView(entries.textAt(i));
            if (!amount.empty() && !line.empty())
                servings.amounts[std::string(line)] = std::string(amount);
        }
        saveServings(place.dataFolder, outfile, servings);
    });
}

void RecipeCommands::addIngredientsFrom(const std::string& infile,
                                        const std::map<std::string, std::string>& amounts) {
    std::vector<std::string> lines;
    if (!fileStep(svc.dialogs, [&] { lines = recipes.readIngredients(infile); }))
        return;
    std::vector<std::string> lineAmounts;
    if (!amounts.empty()) {
        lineAmounts.reserve(lines.size());
        for (const std::string& line : lines) {
            const auto it = amounts.find(trim(line));
            lineAmounts.push_back(it == amounts.end() ? std::string() : it->second);
        }
    }
    today.addIngredients(lines, lineAmounts);
    listCommands.refreshStatusText();
    listCommands.refreshUndoMenus();
}

void RecipeCommands::newRecipe() {
    const std::string prompt =
        translate("Recipes", "New recipe name...") + kCrLf + kCrLf + categoryHint();
    const std::string title = translate("Recipes", "New Recipe");
    const std::string name = withoutIllegals(svc.dialogs.inputBox(prompt, title, ""));
    if (name.empty() || refusedAsReserved(*this, name, title))
        return;
    if (usableRecipeName(name) && recipes.exists(name)) {
        // A recipe is known by its name alone: the same name is the same recipe.
        if (!confirmed(svc.dialogs,
                       fillIn(translate("Recipes",
                                        "A recipe named %1 already exists.\r\n\r\nReplace its "
                                        "ingredient list with the contents of %2 ?"),
                              {name, today.name()})))
            return;
    }
    // Whether it was written or not, the listing shows what the folder holds now.
    (void)writeIngredientsTo(name);
    recipes.setFolder(place.dataFolder);
    refreshRecipeList();
}

void RecipeCommands::saveIngredientList() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, translate("Recipes", "Please provide a name."));
        return;
    }
    if (today.entries().count() == 0) {
        tellNothingToDo(svc.dialogs, translate("Recipes", "Please build a list to record."));
        return;
    }
    const Answer a = svc.dialogs.msgBox(
        {fillIn(translate("Recipes",
                          "Save the current contents of %1 as \r\nthe %2 "
                          "ingredient list?"),
                {today.name(), recipes.current()}),
         translate("Recipes", "Ready to record list..."), Buttons::YesNo, Icon::Question, 1});
    // A failure has been shown; the list stays as it is either way.
    if (a == Answer::Yes)
        (void)writeIngredientsTo(recipes.current());
}

void RecipeCommands::getIngredientList() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, translate("Recipes", "Please pick a recipe."));
        return;
    }
    const Answer a =
        svc.dialogs.msgBox({fillIn(translate("Recipes", "Add %1 ingredients to %2 ?"),
                                   {recipes.current(), today.name()}),
                            translate("Boxes", "Confirm"), Buttons::YesNo, Icon::Question, 1});
    if (a != Answer::Yes)
        return;
    RecipeServings servings;
    if (!fileStep(svc.dialogs,
                  [&] { servings = readServings(place.dataFolder, recipes.current()); }))
        return;
    // Only a recipe that says how many it serves is asked for; Enter keeps its own count.
    int forHowMany = servings.serves;
    if (servings.serves > 0) {
        const std::string typed = svc.dialogs.inputBox(translate("Recipes", "For how many?"),
                                                       translate("Recipes", "Get Ingredient List"),
                                                       std::to_string(servings.serves));
        if (trim(typed).empty())
            return;
        const auto count = parseServingCount(typed);
        if (!count) {
            tellNothingToDo(svc.dialogs,
                            translate("Recipes", "Please give a whole number from 1 to 999."));
            return;
        }
        forHowMany = *count;
    }
    addIngredientsFrom(recipes.current(), scaledAmounts(servings, forHowMany));
}

void RecipeCommands::setServingCount() {
    if (trim(recipes.current()).empty()) {
        tellNothingToDo(svc.dialogs, translate("Recipes", "Please pick a recipe."));
        return;
    }
    RecipeServings servings;
    if (!fileStep(svc.dialogs,
                  [&] { servings = readServings(place.dataFolder, recipes.current()); }))
        return;
    const std::string typed = svc.dialogs.inputBox(
        fillIn(translate("Recipes", "How many does %1 serve? (0 for not said)"),
               {recipes.current()}),
        translate("Recipes", "Set Serving Count"),
        servings.serves > 0 ? std::to_string(servings.serves) : std::string());
    if (trim(typed).empty())
        return;
    const auto count = trim(typed) == "0" ? std::optional<int>(0) : parseServingCount(typed);
    if (!count) {
        tellNothingToDo(svc.dialogs,
                        translate("Recipes", "Please give a whole number from 1 to 999."));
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
