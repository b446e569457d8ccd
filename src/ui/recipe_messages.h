#pragma once
// Texts and boxes that the recipe commands share.

#include <string>

#include "platform/text.h"
#include "recipes/recipe_book.h"
#include "recipes/recipe_files.h"
#include "ui/recipe_commands.h"
#include "ui/services.h"

namespace pv {

// The category-prefix hint of the prompts for a recipe's name.
inline std::string categoryHint() {
    return std::string(
               "Hint - to categorize recipes, name them with a category prefix like this: ") +
           kCrLf + kCrLf + "\"Main Dish - [your title]," + kCrLf + "\"Desert - [your title], etc." +
           kCrLf + kCrLf +
           "If you do this they will be listed by category! Note that you can always rename "
           "recipes later on.";
}

// True, after a box saying why, when `name` is one the program keeps for a file of its own.
inline bool refusedAsReserved(RecipeCommands& s, const std::string& name,
                              const std::string& title) {
    const std::string why = reservedRecipeName(name);
    if (why.empty())
        return false;
    s.svc.dialogs.msgBox({"A recipe cannot be named " + name + "." + kCrLf + kCrLf + why + kCrLf +
                              kCrLf + "Please choose another name.",
                          title, Buttons::OK, Icon::Exclamation, 1});
    return true;
}

inline void showRecipeSaveError(RecipeCommands& s, const std::string& name) {
    s.svc.dialogs.msgBox({"Unable to save " + (s.recipes.folder() / name).string() + kCrLf + kCrLf +
                              "Please try again, making sure the name contains only letters, "
                              "numbers, or spaces, and does not contain any punctuation.",
                          "Error saving recipe...", Buttons::OK, Icon::None, 1});
}

}  // namespace pv
