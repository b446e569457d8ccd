#pragma once
// The recipe collection: the recipes of the data folder as its listing shows them, the recipe the
// user is on, that recipe's two files, and whether its notes changed since they were read or
// saved. The notes themselves are the editor's text; the book is handed them to save.
//
// Every file failure is a FileError naming the file (recipes/recipe_files.h).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_list_box.h"
#include "platform/files.h"
#include "platform/list_box.h"
#include "recipes/recipe_files.h"

namespace pv {

class RecipeBook {
  public:
    // `listing` is the list of the recipe folder's ingredient files that the window shows.
    explicit RecipeBook(FileListBox& listing) : listing_(listing) {}
    RecipeBook(const RecipeBook&) = delete;
    RecipeBook& operator=(const RecipeBook&) = delete;

    // ---- the recipes
    // The folder the recipes are kept in, which is the one the listing shows.
    std::filesystem::path folder() const { return listing_.path(); }
    // The recipes are those of `folder`; the listing reads it.
    void setFolder(const std::filesystem::path& folder);
    // Reads the folder again.
    void refresh();
    // The recipe whose entry is current in the listing, without its extension; empty when none
    // can be taken.
    std::string selectedName() const;
    // Makes the current recipe's entry, or none, current in the listing.
    void markCurrent();

    // ---- the recipe the user is on
    // Its name without the extension; empty for none. Setting it leaves notesChanged as it is.
    const std::string& current() const { return current_; }
    bool hasCurrent() const { return !current_.empty(); }
    void setCurrent(std::string name) { current_ = std::move(name); }
    // The editor's notes differ from the current recipe's notes file, as far as the book knows:
    // the editor sets it when the user types, and the book clears it when it reads or saves them.
    bool notesChanged = false;

    // ---- the files
    std::filesystem::path ingredientFile(const std::string& name) const;
    std::filesystem::path notesFile(const std::string& name) const;
    // Whether the recipe `name` has its ingredient file.
    [[nodiscard]] bool exists(const std::string& name) const;
    // The current recipe's notes as last saved (created empty when missing); with none, nothing.
    [[nodiscard]] std::string readNotes() const;
    // The same, as the notes the editor now starts from: they count as unchanged, even when they
    // cannot be read and the editor starts from nothing.
    [[nodiscard]] std::string loadNotes();
    // Saves `text` as the current recipe's notes, which count as unchanged then; with no current
    // recipe the text belongs to none and is dropped. On a failure they stay changed.
    void saveNotes(const std::string& text);
    void saveIngredients(const std::string& name, const std::vector<ListBox::Entry>& entries);
    [[nodiscard]] std::vector<std::string> readIngredients(const std::string& name) const;
    // Gives the current recipe's files the name `to`, which is current then; Taken changes
    // nothing. The notes keep their state: unsaved ones go to the new name later.
    [[nodiscard]] RenameResult renameCurrent(const std::string& to);
    // Deletes the current recipe: its ingredient file first, and when that fails nothing has
    // changed; then its notes file (recipes/recipe_intent.h), and the listing is read again,
    // without a current recipe. The result is the notes file's failure, the recipe being gone
    // all the same and its notes following it at the next start.
    [[nodiscard]] std::optional<FileError> deleteCurrent();

  private:
    FileListBox& listing_;
    std::string current_;
};

}  // namespace pv
