// The intent record that keeps a recipe's files together through Re-Name and Delete.

#include "recipes/recipe_intent.h"

#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/fault_layer.h"
#include "platform/set_aside.h"
#include "platform/text.h"
#include "recipes/recipe_files.h"
#include "recipes/recipe_servings.h"

namespace pv {

namespace {

std::filesystem::path in(const std::filesystem::path& folder, const std::string& name) {
    return folder / name;
}

// Names may hold blanks and any byte a file name can, so they are written as hex digits.
std::string hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2 + 1);
    // A leading "x" keeps an empty name a word of its own.
    out += 'x';
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool unhex(const std::string& text, std::string& out) {
    if (text.empty() || text.front() != 'x' || text.size() % 2 != 1)
        return false;
    auto value = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    out.clear();
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Whether `name` is what the program writes into a record: the plain name of a file in the data
// folder ending in `extension` (in any case). Any other is damaged or planted, and joined to the
// folder it could name a file outside it ("../x", "/x", "C:x", "sub\\..\\..\\x").
bool recipeFileName(const std::string& name, std::string_view extension) {
    if (name.size() <= extension.size() || name == "." || name == "..")
        return false;
    if (name.find_first_of(std::string_view("/\\:\0", 4)) != std::string::npos)
        return false;
    const std::filesystem::path p(name);
    if (p.has_root_path() || p.has_parent_path() || p.filename() != p)
        return false;
    return upperCase(std::string_view(name).substr(name.size() - extension.size())) ==
           upperCase(extension);
}

// Whether `path` and `other` are one file (a name differing only in case, where case is
// ignored).
bool sameFile(const std::filesystem::path& path, const std::filesystem::path& other) {
    std::error_code ec;
    return std::filesystem::equivalent(path, other, ec) && !ec;
}

bool takenBy(const std::filesystem::path& target, const std::filesystem::path& own) {
    return fileExists(target) && !sameFile(target, own);
}

// The inode of the file `path` when it is on `device`; 0 when it is not there.
std::uintmax_t inodeOf(const std::filesystem::path& path, std::uintmax_t& device) {
    const auto stamp = fileStamp(path);
    if (!stamp)
        return 0;
    device = stamp->device;
    return stamp->inode;
}

// Whether `path` is the file the record names (an inode of 0 names none).
bool isThe(const std::filesystem::path& path, std::uintmax_t device, std::uintmax_t inode) {
    if (inode == 0)
        return false;
    const auto stamp = fileStamp(path);
    return stamp && stamp->device == device && stamp->inode == inode;
}

// The servings file beside the ingredient file `recipe` (a name in the folder).
std::string servesOf(const std::string& recipe) {
    return recipe + kServingsSuffix;
}

// Moves `from` to `to` when `from` is the file the record names and `to` is free.
void follow(const std::filesystem::path& from, const std::filesystem::path& to,
            std::uintmax_t device, std::uintmax_t inode) {
    if (isThe(from, device, inode) && !fileExists(to))
        renameFile(from, to);
}

void finish(const std::filesystem::path& folder, const RecipeIntent& r) {
    const std::filesystem::path fromRecipe = in(folder, r.fromRecipe);
    const std::filesystem::path fromNotes = in(folder, r.fromNotes);
    const std::filesystem::path fromServes = in(folder, servesOf(r.fromRecipe));
    if (r.kind == RecipeIntent::Kind::Delete) {
        // The ingredient file still there: the delete never began, and nothing is to be undone.
        if (isThe(fromRecipe, r.device, r.recipeInode))
            return;
        if (isThe(fromNotes, r.device, r.notesInode))
            deleteFile(fromNotes);
        if (isThe(fromServes, r.device, r.servesInode))
            deleteFile(fromServes);
        return;
    }
    const std::filesystem::path toRecipe = in(folder, r.toRecipe);
    const std::filesystem::path toNotes = in(folder, r.toNotes);
    const std::filesystem::path toServes = in(folder, servesOf(r.toRecipe));
    const bool renamed = isThe(toRecipe, r.device, r.recipeInode);
    const bool stayed = isThe(fromRecipe, r.device, r.recipeInode);
    if (renamed && !stayed) {
        follow(fromNotes, toNotes, r.device, r.notesInode);
        follow(fromServes, toServes, r.device, r.servesInode);
    } else if (stayed && !renamed) {
        follow(toNotes, fromNotes, r.device, r.notesInode);
        follow(toServes, fromServes, r.device, r.servesInode);
    }
}

}  // namespace

std::string intentText(const RecipeIntent& r) {
    std::ostringstream out;
    out << "recipe 1\r\n"
        << (r.kind == RecipeIntent::Kind::Delete ? "delete" : "rename") << "\r\n"
        << "from " << hex(r.fromRecipe) << ' ' << hex(r.fromNotes) << "\r\n"
        << "to " << hex(r.toRecipe) << ' ' << hex(r.toNotes) << "\r\n"
        << "files " << r.device << ' ' << r.recipeInode << ' ' << r.notesInode;
    if (r.servesInode != 0)
        out << ' ' << r.servesInode;
    out << "\r\nend\r\n";
    return out.str();
}

std::optional<RecipeIntent> parseIntent(const std::string& text) {
    // Cut short anywhere, it is no record at all.
    if (!text.ends_with("\r\nend\r\n"))
        return std::nullopt;
    std::istringstream in(text);
    std::string word, version, kind, a, b, c, d, end;
    RecipeIntent r;
    if (!(in >> word >> version) || word != "recipe" || version != "1")
        return std::nullopt;
    if (!(in >> kind) || (kind != "delete" && kind != "rename"))
        return std::nullopt;
    r.kind = kind == "delete" ? RecipeIntent::Kind::Delete : RecipeIntent::Kind::Rename;
    if (!(in >> word >> a >> b) || word != "from" || !unhex(a, r.fromRecipe) ||
        !unhex(b, r.fromNotes))
        return std::nullopt;
    if (!(in >> word >> c >> d) || word != "to" || !unhex(c, r.toRecipe) || !unhex(d, r.toNotes))
        return std::nullopt;
    if (!(in >> word >> r.device >> r.recipeInode >> r.notesInode) || word != "files")
        return std::nullopt;
    // The servings file's inode, when the recipe had one, ends the files line.
    if (!(in >> end))
        return std::nullopt;
    if (end != "end") {
        std::istringstream number(end);
        if (!(number >> r.servesInode) || !number.eof() || r.servesInode == 0 || !(in >> end))
            return std::nullopt;
    }
    if (end != "end" || r.fromRecipe.empty() || r.fromNotes.empty())
        return std::nullopt;
    if (!recipeFileName(r.fromRecipe, kRecipeExtension) ||
        !recipeFileName(r.fromNotes, kNotesExtension))
        return std::nullopt;
    if (r.kind == RecipeIntent::Kind::Rename && (!recipeFileName(r.toRecipe, kRecipeExtension) ||
                                                 !recipeFileName(r.toNotes, kNotesExtension)))
        return std::nullopt;
    return r;
}

void writeRecipeIntent(const std::filesystem::path& folder, const RecipeIntent& intent) {
    replaceFile(in(folder, kRecipeIntentFile), intentText(intent));
}

void dropRecipeIntent(const std::filesystem::path& folder) {
    try {
        // deleteFile syncs the folder after it: else a power cut could bring the record back
        // after a later recipe took the name.
        deleteFile(in(folder, kRecipeIntentFile));
    } catch (const FileError&) {
    }
}

bool finishRecipeChange(const std::filesystem::path& folder, std::string* setAside) {
    if (setAside)
        setAside->clear();
    const std::filesystem::path path = in(folder, kRecipeIntentFile);
    if (!fileExists(path))
        return false;
    const auto intent = parseIntent(readFile(path));
    if (!intent) {
        // The record is written whole before the first change, so one that does not read whole,
        // or names what the program never writes, is damaged or planted: nothing is done from
        // it, and it is kept aside rather than lost, so that the user can be told of it.
        const std::string now = setJournalAside(folder, kRecipeIntentFile);
        if (setAside)
            *setAside = now;
        return true;
    }
    finish(folder, *intent);
    syncFolder(folder);
    dropRecipeIntent(folder);
    return true;
}

RenameResult renameRecipe(const std::filesystem::path& folder, const std::string& from,
                          const std::string& to) {
    // A change left unfinished goes first: there is one intent record.
    finishRecipeChange(folder);
    const std::filesystem::path oldRecipe = ingredientFile(folder, from);
    const std::filesystem::path newRecipe = ingredientFile(folder, to);
    const std::filesystem::path oldNotes = notesFile(folder, from);
    const std::filesystem::path newNotes = notesFile(folder, to);
    const std::filesystem::path oldServes = in(folder, servesOf(oldRecipe.filename().string()));
    const std::filesystem::path newServes = in(folder, servesOf(newRecipe.filename().string()));
    if (takenBy(newRecipe, oldRecipe) || takenBy(newNotes, oldNotes) ||
        takenBy(newServes, oldServes))
        return RenameResult::Taken;
    // The notes file is made before anything moves, so a failure there changes nothing.
    ensureFile(oldNotes);
    RecipeIntent intent;
    intent.kind = RecipeIntent::Kind::Rename;
    intent.fromRecipe = oldRecipe.filename().string();
    intent.fromNotes = oldNotes.filename().string();
    intent.toRecipe = newRecipe.filename().string();
    intent.toNotes = newNotes.filename().string();
    intent.recipeInode = inodeOf(oldRecipe, intent.device);
    intent.notesInode = inodeOf(oldNotes, intent.device);
    intent.servesInode = inodeOf(oldServes, intent.device);
    writeRecipeIntent(folder, intent);
    try {
        renameFile(oldRecipe, newRecipe);
    } catch (const FileError&) {
        dropRecipeIntent(folder);
        throw;
    }
    // The files that follow the ingredient file, each put back when a later one fails.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved{
        {newRecipe, oldRecipe}};
    try {
        renameFile(oldNotes, newNotes);
        moved.emplace_back(newNotes, oldNotes);
        if (intent.servesInode != 0)
            renameFile(oldServes, newServes);
    } catch (const FileError&) {
        // The recipe's files keep one name, the old one. Should the way back fail too, the
        // intent record has the next start finish the change; the failure the user hears of is
        // still the first one, which says what went wrong.
        bool back = true;
        for (const auto& [now, was] : moved) {
            std::error_code ec;
            fault::rename(now, was, ec);
            back = back && !ec;
        }
        if (back) {
            syncFolder(folder);
            dropRecipeIntent(folder);
        }
        throw;
    }
    // Every rename is on disk: renameFile syncs the folder after each.
    dropRecipeIntent(folder);
    return RenameResult::Renamed;
}

std::optional<FileError> deleteRecipe(const std::filesystem::path& folder,
                                      const std::string& name) {
    finishRecipeChange(folder);
    const std::filesystem::path recipe = ingredientFile(folder, name);
    const std::filesystem::path notes = notesFile(folder, name);
    const std::filesystem::path serves = in(folder, servesOf(recipe.filename().string()));
    RecipeIntent intent;
    intent.kind = RecipeIntent::Kind::Delete;
    intent.fromRecipe = recipe.filename().string();
    intent.fromNotes = notes.filename().string();
    intent.recipeInode = inodeOf(recipe, intent.device);
    intent.notesInode = inodeOf(notes, intent.device);
    intent.servesInode = inodeOf(serves, intent.device);
    writeRecipeIntent(folder, intent);
    try {
        deleteFile(recipe);
    } catch (const FileError&) {
        dropRecipeIntent(folder);
        throw;
    }
    // The recipe is gone; its notes and servings cannot come back beside it, only follow it.
    auto gone = [](const std::filesystem::path& file) {
        auto failure = fileFailure([&] { deleteFile(file); });
        if (failure)
            failure = fileFailure([&] { deleteFile(file); });
        return failure;
    };
    auto failure = gone(notes);
    if (!failure && intent.servesInode != 0)
        failure = gone(serves);
    // Each removal that took place synced the folder after it.
    if (!failure)
        dropRecipeIntent(folder);
    return failure;
}

}  // namespace pv
