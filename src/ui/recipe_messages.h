#pragma once
// Texts and boxes that the recipe commands share.

#include <string>

#include "platform/text.h"
#include "platform/translate.h"
#include "recipes/recipe_book.h"
#include "recipes/recipe_files.h"
#include "ui/recipe_commands.h"
#include "ui/services.h"

namespace pv {

// The category-prefix hint of the prompts for a recipe's name.
inline std::string categoryHint() {
    return translate("Recipes",
                     "Hint - to categorize recipes, name them with a category prefix like "
                     "this: \r\n\r\n\"Main Dish - [your title],\r\n\"Desert - [your title], "
                     "etc.\r\n\r\nIf you do this they will be listed by category! Note that you "
                     "can always rename recipes later on.");
}

// True, after a box saying why, when `name` is one the program keeps for a file of its own.
inline bool refusedAsReserved(RecipeCommands& s, const std::string& name,
                              const std::string& title) {
    const std::string why = reservedRecipeName(name);
    if (why.empty())
        return false;
    //: %2 says why.
    s.svc.dialogs.msgBox({fillIn(translate("Recipes",
                                           "A recipe cannot be named %1.\r\n\r\n%2\r\n\r\n"
                                           "Please choose another name."),
                                 {name, why}),
                          title, Buttons::OK, Icon::Exclamation, 1});
    return true;
}

inline void showRecipeSaveError(RecipeCommands& s, const std::string& name) {
    s.svc.dialogs.msgBox({fillIn(translate("Recipes",
                                           "Unable to save %1\r\n\r\nPlease try again, making "
                                           "sure the name contains only letters, numbers, or "
                                           "spaces, and does not contain any punctuation."),
                                 {(s.recipes.folder() / name).string()}),
                          translate("Recipes", "Error saving recipe..."), Buttons::OK, Icon::None,
                          1});
}

}  // namespace pv
