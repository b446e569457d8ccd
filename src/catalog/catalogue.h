#pragma once
// The catalogue: category.lst and std_item.lst in the data folder, the bytes held of them while
// they are unchanged on disk, and every change the program makes to them.
//
// Each maintenance member reads what it needs through the held bytes (read again only when the
// file's stamp says it changed, or when the program wrote any file since), writes the file as
// the operation always has (in place, appended, or through its .tmp companion; Edit Category
// under its intent record, category_intent.h), changes the held bytes the same way, and tells
// what it did in a CatalogueChange. Every failure is a FileError naming the file; after one,
// nothing is held, so that the next use reads the files as they are.
//
// One generation counts the changes of the held bytes: each write of the program, each read of a
// file (a file is read again only when it may have changed), each time they are dropped. What
// was built from the catalogue at one generation is still right while it lasts.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_edit.h"
#include "catalog/category_intent.h"
#include "catalog/exchange.h"
#include "catalog/import_merge.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "platform/files.h"

namespace pv {

// What one change did to the records of one catalogue file.
struct RecordsChange {
    // The operation worked on this file, whether or not it changed a record of it.
    bool worked = false;
    // The records may differ anywhere: the file was rewritten as a whole, or read again because
    // it may have changed since (another program, a failed write). Nothing record by record is
    // told then.
    bool whole = false;
    std::vector<std::string> added;     // appended after the last whole record, in order
    std::vector<RecordChange> changed;  // overwritten where they stand
    std::vector<std::string> removed;   // taken out, in file order; the rest keep their order
    // The held bytes the change was made to, by the generation they were last changed at: a view
    // of the file taken then is brought up to date by the records above.
    std::uint64_t from = 0;
};

struct CatalogueChange {
    RecordsChange categories;
    RecordsChange items;
};

// A change with what the operation counted.
template <typename Result>
struct Counted {
    Result counts;
    CatalogueChange change;
};

class Catalogue {
  public:
    // The data folder; a new one drops whatever was held of the old.
    void setFolder(const std::filesystem::path& folder);
    std::filesystem::path categoryPath() const;
    std::filesystem::path itemPath() const;

    // ---- reading
    // The bytes of each file as it stands: those held while they still are, else read (a
    // missing file is created empty first).
    const std::string& categoryBytes();
    const std::string& itemBytes();
    // The same, read whatever is held: where the user asks to see the file.
    const std::string& readCategories();
    const std::string& readItems();
    // readItems with `steps.seen` told of the bytes read so far after each step of the read.
    const std::string& readItems(const ReadSteps& steps);
    // The bytes held of each file, without asking the file whether they still are its: those
    // that what was built from the catalogue at their generation sees. None when none are held.
    const std::string* heldCategories() const {
        return categories_.held ? &categories_.bytes : nullptr;
    }
    const std::string* heldItems() const { return items_.held ? &items_.bytes : nullptr; }
    // The generation of the held bytes, and of each file's last change.
    std::uint64_t generation() const { return generation_; }
    std::uint64_t categoriesChangedAt() const { return categories_.changedAt; }
    std::uint64_t itemsChangedAt() const { return items_.changedAt; }
    // Nothing held any more: the next use reads both files.
    void forget();

    // ---- categories
    // Appends `name` as typed (cut or padded to 30) unless a category of the same name is there,
    // compared trimmed and upper-cased. A partial record at the end is overwritten.
    [[nodiscard]] CatalogueChange addCategory(std::string_view name);
    // Gives the first category record whose trimmed name equals the trimmed `oldName`, and the
    // category field of every item so filed, the name `newName` as typed, in place under the
    // intent record. Its items are not told record by record: there may be many.
    [[nodiscard]] Counted<CategoryRename> renameCategory(std::string_view oldName,
                                                         std::string_view newName);
    // Rewrites category.lst through category.tmp without every record whose trimmed name equals
    // the trimmed `name`. Item records stay, as orphans.
    [[nodiscard]] CatalogueChange deleteCategory(std::string_view name);

    // ---- line items
    // Appends `record` unless a record with the same two fields is there.
    [[nodiscard]] CatalogueChange addItem(const ItemRecord& record);
    // The record of itemRenamed (catalog_edit.h), overwritten in place.
    [[nodiscard]] CatalogueChange renameItem(std::string_view category, std::string_view oldItem,
                                             std::string_view newItem);
    // The record of itemMoved, overwritten in place.
    [[nodiscard]] CatalogueChange moveItem(std::string_view fromCategory, std::string_view item,
                                           std::string_view category);
    // Rewrites std_item.lst through std_item.tmp without the records of itemRecordsOf, written
    // around them from the held bytes.
    [[nodiscard]] CatalogueChange deleteItem(std::string_view category, std::string_view item);

    // ---- the catalogue as a whole
    // Rewrites std_item.lst through std_item.tmp as withoutOrphans makes it. `after` is counted
    // from the file as it then stands.
    [[nodiscard]] Counted<PurgeCounts> purgeOrphans();
    // Plain record counts of both files as they stand, orphans and repeats included.
    [[nodiscard]] DataSummary summary() const;
    // Folds category.new and std_item.new into the catalogue (upgrade_merge.h).
    [[nodiscard]] Counted<MergeResult> mergeUpgrade(int automerge, const AskToMerge& ask,
                                                    const MergeStepProbe& probe = {});
    // Finishes a merge an earlier run left unfinished, if there is one. A journal that does not
    // prove itself is set aside and its new name stored in `setAside`.
    [[nodiscard]] CatalogueChange finishPendingMerge(std::string* setAside = nullptr);
    // Reads the import file and writes category.new, then std_item.new, from it, each replacing
    // a file of that name; mergeUpgrade then takes them in. ImportFileMissing when there is no
    // import file (nothing is written then). The catalogue files are not touched.
    void writeImportFiles();
    // Whether Import merges the import file as it reads it (mergeImportFile) rather than writing
    // the .new files for mergeUpgrade: mergesAsRead (import_merge.h) of the files as they stand.
    [[nodiscard]] bool importMergesAsRead();
    // The import file merged into the catalogue as it is read (import_merge.h). ImportFileMissing
    // when there is no import file (nothing is written then).
    [[nodiscard]] Counted<ImportMerged> mergeImportFile();
    // Writes export.txt from both files through the safe whole-file replace.
    void exportText();

  private:
    // The bytes of one file as last read or written, and what tells whether they still are.
    struct Held {
        std::string bytes;
        bool held = false;
        std::optional<FileStamp> stamp;
        std::uint64_t fileChanges = 0;
        std::uint64_t changedAt = 0;
    };

    std::filesystem::path pathOf(const char* name) const;
    [[nodiscard]] bool stillHeld(const Held& h, const std::filesystem::path& path) const;
    // The held bytes, read when they may no longer be the file's; `change` is told when the
    // bytes read differ from those held.
    const std::string& bytesOf(Held& h, const std::filesystem::path& path, RecordsChange* change);
    const std::string& readInto(Held& h, const std::filesystem::path& path, RecordsChange* change,
                                const ReadSteps& steps = {});
    // Starts `change` of the file: its held bytes made current, and the generation they were
    // last changed at as what the change applies to.
    void startChange(Held& h, const std::filesystem::path& path, RecordsChange& change);
    // Writes the one record `rc` found in place, if one was found, and tells `change` of it.
    void overwriteFound(const std::filesystem::path& path, RecordChange rc, RecordsChange& change);
    // The program has just written the file, and changed the held bytes as it did.
    void wrote(Held& h, const std::filesystem::path& path);
    [[nodiscard]] ImportCounts writeNewFiles();
    // Runs an operation that writes; whatever it throws leaves nothing held, and what it wrote
    // besides a file whose bytes are held leaves them held.
    template <typename Write>
    auto writing(Write&& write) -> decltype(write());

    std::filesystem::path folder_;
    Held categories_;
    Held items_;
    std::uint64_t generation_ = 0;
};

}  // namespace pv
