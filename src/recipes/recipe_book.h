#pragma once
// The recipe collection: the recipe the user is on and whether its notes changed.

#include <string>

namespace pv {

struct RecipeBook {
    // The selected recipe's name without its extension; empty for none.
    std::string current;
    bool notesChanged = false;
};

}  // namespace pv
