#pragma once
// A recipe's two files without the window: the ingredient file (name + ".rcp", a saved copy of
// today's list) and the notes file (name + ".txt").
//
// `folder` is the data folder; `name` is a recipe name as withoutIllegals
// leaves it. Every file failure is a FileError naming the file. Nothing is ever half-written: a
// file is replaced whole, and a rename that fails halfway is put back.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/list_box.h"

namespace pv {

inline constexpr const char* kRecipeExtension = ".rcp";
inline constexpr const char* kNotesExtension = ".txt";
inline constexpr const char* kRecipePattern = "*.rcp";

// The typed name trimmed, with the characters a file name cannot carry replaced: "*" by "_",
// "/", backslash, "|", ":", "<", ">", "?" and the double quote by "-". The length is that of the
// trimmed input.
std::string withoutIllegals(std::string_view name);

// Whether a cleaned, non-empty name can name a recipe's files: not "." or "..", which name
// folders rather than recipes, and no NUL byte, at which the system would cut the name short and
// write some other file.
bool usableRecipeName(std::string_view name);

// Why a usable name cannot name a recipe because the program keeps a file of its own under it,
// or empty when it can: "export" and "import" in any case, whose notes file would be File >
// Export's output or File > Import's input, and names beginning with the program's own prefix
// (".provendle"), which its scratch files and its lock are named by.
std::string reservedRecipeName(std::string_view name);

// The file of `folder` named `name` + `extension`, the extension written in any case: the listing
// matches "*.rcp" ignoring case, so a recipe copied in as "Chili.RCP" is listed, and its files
// must be found the same way. The name as given wins when it exists; with no such file at all,
// it is the name as given, for a file yet to be made.
std::filesystem::path recipeFileOf(const std::filesystem::path& folder, const std::string& name,
                                   std::string_view extension);

// The recipe's ingredient and notes files, found as recipeFileOf finds them.
std::filesystem::path ingredientFile(const std::filesystem::path& folder, const std::string& name);
std::filesystem::path notesFile(const std::filesystem::path& folder, const std::string& name);

// One line per entry whose trimmed text is not empty: that trimmed text and CR LF. No check
// marks; no entries give 0 bytes.
std::string formatIngredients(const std::vector<ListBox::Entry>& entries);

// Replaces the recipe's ingredient file with `entries`; a failure leaves the old file as it was.
void saveIngredients(const std::filesystem::path& folder, const std::string& name,
                     const std::vector<ListBox::Entry>& entries);

// The lines of the recipe's ingredient file as they stand, the file created empty when missing.
std::vector<std::string> readIngredients(const std::filesystem::path& folder,
                                         const std::string& name);

// The whole notes file as text, created empty when missing.
std::string loadNotes(const std::filesystem::path& folder, const std::string& name);
// Replaces the notes file with `text` and one CR LF.
void saveNotes(const std::filesystem::path& folder, const std::string& name,
               const std::string& text);

enum class RenameResult {
    Renamed,
    // `to` already names another recipe's ingredient, notes or servings file; nothing was
    // touched.
    Taken,
};
// Gives the files of recipe `from` the name `to` under the intent record (recipes/
// recipe_intent.h): its ingredient and notes files, and its servings file when it has one; the
// notes file is created empty first when missing. When the file system
// refuses either rename, whatever was renamed is put back and the FileError is passed on; when
// even that fails, the next start finishes the rename. A name that differs only in case on a file
// system that ignores case is the same recipe, not another one.
RenameResult renameRecipe(const std::filesystem::path& folder, const std::string& from,
                          const std::string& to);

}  // namespace pv
