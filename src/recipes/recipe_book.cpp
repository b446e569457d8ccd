/*
 * Ties the listing's current entry, the current recipe's name and that recipe's files together.
 * The folder comes from the listing, so setFolder redirects the file operations too. Reading and
 * writing go to the free functions of pv; what is kept here is the current name and notesChanged.
 * Choosing an entry does not change the recipe by itself: selectedName only reports it, and
 * setCurrent has to follow.
 */
#include "recipes/recipe_book.h"

#include "platform/text.h"
#include "recipes/recipe_intent.h"

namespace pv {

namespace {

// The length of ".rcp"; it has to match kRecipeExtension.
constexpr std::size_t kExtensionLength = 4;

}  // namespace

void RecipeBook::setFolder(const std::filesystem::path& folder) {
    listing_.setPath(folder);
}

void RecipeBook::refresh() {
    listing_.refresh();
}

// Cuts the last four characters without looking at them, so "Chili.RCP" gives "Chili" and a bare
// ".rcp" gives an empty name.
std::string RecipeBook::selectedName() const {
    const std::string name = trim(listing_.fileName());
    if (name.size() < kExtensionLength)
        return {};
    return name.substr(0, name.size() - kExtensionLength);
}

void RecipeBook::markCurrent() {
    int at = -1;
    // The entry is the file as it is named on disk, extension case and all.
    const std::string selected =
        current_.empty() ? std::string() : ingredientFile(current_).filename().string();
    for (int i = 0; i < listing_.count() && !current_.empty() && at < 0; ++i) {
        if (listing_.textAt(i) == selected)
            at = i;
    }
    listing_.setCurrentIndex(at);
}

std::filesystem::path RecipeBook::ingredientFile(const std::string& name) const {
    // Without pv:: the name would find this member, which hides the free function.
    return pv::ingredientFile(folder(), name);
}

std::filesystem::path RecipeBook::notesFile(const std::string& name) const {
    return pv::notesFile(folder(), name);
}

bool RecipeBook::exists(const std::string& name) const {
    return fileExists(ingredientFile(name));
}

std::string RecipeBook::readNotes() const {
    // With no recipe there is no notes file to read, and none is made.
    if (current_.empty())
        return {};
    return pv::loadNotes(folder(), current_);
}

std::string RecipeBook::loadNotes() {
    notesChanged = false;
    return readNotes();
}

void RecipeBook::saveNotes(const std::string& text) {
    if (!current_.empty())
        pv::saveNotes(folder(), current_, text);
    notesChanged = false;
}

void RecipeBook::saveIngredients(const std::string& name,
                                 const std::vector<ListBox::Entry>& entries) {
    pv::saveIngredients(folder(), name, entries);
}

std::vector<std::string> RecipeBook::readIngredients(const std::string& name) const {
    return pv::readIngredients(folder(), name);
}

RenameResult RecipeBook::renameCurrent(const std::string& to) {
    const RenameResult result = renameRecipe(folder(), current_, to);
    if (result == RenameResult::Renamed)
        current_ = to;
    return result;
}

std::optional<FileError> RecipeBook::deleteCurrent() {
    // When the ingredient file cannot be deleted this throws, so the current recipe and
    // notesChanged stay as they were.
    auto failure = deleteRecipe(folder(), current_);
    listing_.refresh();
    current_.clear();
    notesChanged = false;
    return failure;
}

}  // namespace pv
