#pragma once
// Re-Name and Delete change a recipe's files, the ingredient file and the notes file, one after
// the other, and the servings file beside them when the recipe has one. A kill, a power cut or a
// failure between the two would part them: the notes left under the old name for good, where a new
// recipe of that name would open them. So each of the two first writes what it is about to do to
// recipe.jnl, its intent record, and removes it once both files are done and the folder is on disk;
// the next start finishes or undoes what an intent record left behind says (finishRecipeChange),
// before the recipes are listed.
//
// The ingredient file decides: the change has happened once it has its new name (or is gone),
// and then the notes and the servings file follow it; else they go back beside it. The record names
// both files and which files they are (device and inode), so that it never moves or deletes a file
// made since under the same name.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files.h"

namespace pv {

inline constexpr const char* kRecipeIntentFile = "recipe.jnl";

struct RecipeIntent {
    enum class Kind { Rename, Delete };
    Kind kind = Kind::Rename;
    // File names in the data folder, without the folder.
    std::string fromRecipe, fromNotes;
    std::string toRecipe, toNotes;  // Rename only
    // Which files they are; an inode of 0 stands for a file that was not there.
    std::uintmax_t device = 0;
    std::uintmax_t recipeInode = 0;
    std::uintmax_t notesInode = 0;
    // The servings file, named after the ingredient file (recipe + ".serves"); 0 for none. A
    // record without one reads and writes as it did before recipes had servings.
    std::uintmax_t servesInode = 0;
};

// The intent record's bytes, and back; nothing for bytes that are not a whole record.
std::string intentText(const RecipeIntent& intent);
std::optional<RecipeIntent> parseIntent(const std::string& text);

// Writes the intent record whole, on disk before the first change it protects. Throws FileError.
void writeRecipeIntent(const std::filesystem::path& folder, const RecipeIntent& intent);
// The change it protected is on disk: the record goes. One that cannot be removed is harmless,
// as finishing it finds nothing left to do.
void dropRecipeIntent(const std::filesystem::path& folder);

// Finishes or undoes the change an earlier run left unfinished, then drops its record; true when
// there was one. Throws FileError (the record stays for the next try). A record that does not
// read whole, or names anything but a recipe's files in the folder by their plain names, is set
// aside untouched, its new name stored in `setAside` (else that is emptied).
bool finishRecipeChange(const std::filesystem::path& folder, std::string* setAside = nullptr);

// Deletes the recipe `name`'s ingredient file and then its notes file and its servings file under
// the intent record.
// Throws FileError when nothing has changed. Once the ingredient file is gone the delete only
// goes forward: the notes are tried twice, and when they still stay their failure is the result,
// the record left for the next start to finish.
[[nodiscard]] std::optional<FileError> deleteRecipe(const std::filesystem::path& folder,
                                                    const std::string& name);

}  // namespace pv
