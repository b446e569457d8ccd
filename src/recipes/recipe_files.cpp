/*
 * Turns a recipe name into paths in the data folder, and reads or replaces the files there whole.
 * The name checks stand apart: withoutIllegals cleans, then usableRecipeName and
 * reservedRecipeName judge the result. The file functions here call none of them, so the caller
 * checks first. Reading and saving both find their path through recipeFileOf, and so reach the
 * same file whatever the case of its extension.
 */
#include "recipes/recipe_files.h"

#include <filesystem>
#include <system_error>

#include "list/list_entries.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

// One character for one, which keeps the length: "hot/cold?" becomes "hot-cold-".
char cleanChar(char c) {
    switch (c) {
        case '*':
            return '_';
        case '/':
        case '\\':
        case '|':
        case ':':
        case '<':
        case '>':
        case '?':
        case '"':
            return '-';
        default:
            return c;
    }
}

}  // namespace

std::string withoutIllegals(std::string_view name) {
    std::string out = trim(name);
    for (char& c : out) c = cleanChar(c);
    return out;
}

bool usableRecipeName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('\0') == std::string_view::npos;
}

std::string reservedRecipeName(std::string_view name) {
    const std::string upper = upperCase(name);
    if (upper == "EXPORT")
        return fillIn(translate("Recipes",
                                "File > Export writes the catalogue to the file %1, where this "
                                "recipe's notes would be kept."),
                      {std::string(name) + kNotesExtension});
    if (upper == "IMPORT")
        return fillIn(translate("Recipes",
                                "File > Import reads the catalogue from the file %1, where this "
                                "recipe's notes would be kept."),
                      {std::string(name) + kNotesExtension});
    // A prefix test, unlike the two whole-name tests above: "exports" is free, ".Provendle2" is
    // not.
    if (upper.starts_with(".PROVENDLE"))
        return translate("Recipes",
                         "Names beginning with .provendle are kept for the program's own files.");
    return {};
}

std::filesystem::path recipeFileOf(const std::filesystem::path& folder, const std::string& name,
                                   std::string_view extension) {
    // Appended, because replace_extension would turn "No. 5" into "No.rcp".
    std::filesystem::path exact = folder / (name + std::string(extension));
    std::error_code ec;
    if (std::filesystem::exists(exact, ec))
        return exact;
    const std::string wanted = upperCase(extension);
    // A folder that cannot be read ends the loop through ec instead of throwing, and the exact
    // path is returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The size test comes first and keeps substr in range. Only the extension ignores case:
        // for "Chili", "Chili.RCP" matches (9 = 5 + 4) but "chili.RCP" does not.
        if (file.size() == name.size() + extension.size() &&
            file.compare(0, name.size(), name) == 0 &&
            upperCase(std::string_view(file).substr(name.size())) == wanted)
            return it->path();
    }
    return exact;
}

std::filesystem::path ingredientFile(const std::filesystem::path& folder, const std::string& name) {
    return recipeFileOf(folder, name, kRecipeExtension);
}

std::filesystem::path notesFile(const std::filesystem::path& folder, const std::string& name) {
    return recipeFileOf(folder, name, kNotesExtension);
}

// Entries " eggs ", "" and "milk" give two lines, 12 bytes in all.
std::string formatIngredients(const std::vector<ListBox::Entry>& entries) {
    std::string out;
    for (const auto& e : entries) {
        const std::string_view t = trimmedView(e.text);
        if (t.empty())
            continue;
        out += t;
        out += kCrLf;
    }
    return out;
}

void saveIngredients(const std::filesystem::path& folder, const std::string& name,
                     const std::vector<ListBox::Entry>& entries) {
    replaceFile(ingredientFile(folder, name), formatIngredients(entries));
}

std::vector<std::string> readIngredients(const std::filesystem::path& folder,
                                         const std::string& name) {
    return splitLines(readFile(ingredientFile(folder, name), true));
}

std::string loadNotes(const std::filesystem::path& folder, const std::string& name) {
    return readFile(notesFile(folder, name), true);
}

void saveNotes(const std::filesystem::path& folder, const std::string& name,
               const std::string& text) {
    std::string bytes;
    // Room for the text and the closing CR LF; empty text still makes a file of 2 bytes.
    bytes.reserve(text.size() + 2);
    bytes += text;
    bytes += kCrLf;
    replaceFile(notesFile(folder, name), bytes);
}

}  // namespace pv
