#include "catalog/catalogue.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

namespace pv {

namespace {

// Record n + 1 of a file of n records. A partial record at the end is overwritten rather than
// appended to, so that the new record starts where the readers look for it; the held bytes lose
// the partial record the same way.
void writeNextRecord(const std::filesystem::path& path, std::size_t recordLength,
                     std::string& bytes, const std::string& record) {
    if (bytes.size() % recordLength == 0) {
        appendRecord(path, record);
    } else {
        writeRecord(path, recordLength, bytes.size() / recordLength + 1, record);
    }
    bytes.resize(recordsIn(bytes, recordLength) * recordLength);
    bytes += record;
}

// Record k of std_item.lst becomes `change.after`, in the file and in its bytes.
void overwriteItem(const std::filesystem::path& path, std::string& bytes,
                   const RecordChange& change) {
    writeRecord(path, kItemRecordLength, change.record + 1, change.after);
    bytes.replace(change.record * kItemRecordLength, kItemRecordLength, change.after);
}

}  // namespace

void Catalogue::setFolder(const std::filesystem::path& folder) {
    if (folder == folder_)
        return;
    folder_ = folder;
    forget();
}

std::filesystem::path Catalogue::pathOf(const char* name) const {
    return folder_ / name;
}

std::filesystem::path Catalogue::categoryPath() const {
    return pathOf(kCategoryFile);
}

std::filesystem::path Catalogue::itemPath() const {
    return pathOf(kItemFile);
}

// ---- the held bytes ----

bool Catalogue::stillHeld(const Held& h, const std::filesystem::path& path) const {
    return h.held && h.fileChanges == fileChanges() && fileStamp(path) == h.stamp;
}

const std::string& Catalogue::readInto(Held& h, const std::filesystem::path& path,
                                       RecordsChange* change, const ReadSteps& steps) {
    h.held = false;
    // Read into the same room: a file read again at the same size costs no new memory. The bytes
    // are not compared with those held before; whatever was built from them is built again.
    readFileInto(path, h.bytes, true, &h.stamp, steps);
    h.fileChanges = fileChanges();
    h.held = h.stamp.has_value();
    h.changedAt = ++generation_;
    if (change)
        change->whole = true;
    return h.bytes;
}

const std::string& Catalogue::bytesOf(Held& h, const std::filesystem::path& path,
                                      RecordsChange* change) {
    if (stillHeld(h, path))
        return h.bytes;
    return readInto(h, path, change);
}

void Catalogue::startChange(Held& h, const std::filesystem::path& path, RecordsChange& change) {
    bytesOf(h, path, &change);
    change.from = h.changedAt;
    change.worked = true;
}

void Catalogue::overwriteFound(const std::filesystem::path& path, RecordChange rc,
                               RecordsChange& change) {
    if (rc.record == kNoRecord)
        return;
    overwriteItem(path, items_.bytes, rc);
    wrote(items_, path);
    change.changed.push_back(std::move(rc));
}

const std::string& Catalogue::categoryBytes() {
    return bytesOf(categories_, categoryPath(), nullptr);
}

const std::string& Catalogue::itemBytes() {
    return bytesOf(items_, itemPath(), nullptr);
}

const std::string& Catalogue::readCategories() {
    return readInto(categories_, categoryPath(), nullptr);
}

const std::string& Catalogue::readItems() {
    return readInto(items_, itemPath(), nullptr);
}

const std::string& Catalogue::readItems(const ReadSteps& steps) {
    return readInto(items_, itemPath(), nullptr, steps);
}

void Catalogue::wrote(Held& h, const std::filesystem::path& path) {
    h.stamp = fileStamp(path);
    h.fileChanges = fileChanges();
    h.held = h.stamp.has_value();
    h.changedAt = ++generation_;
}

void Catalogue::forget() {
    for (Held* h : {&categories_, &items_}) {
        h->changedAt = ++generation_;
        h->held = false;
        h->bytes.clear();
        h->stamp.reset();
    }
}

template <typename Write>
auto Catalogue::writing(Write&& write) -> decltype(write()) {
    const std::uint64_t changesBefore = fileChanges();
    // What the operation wrote besides a file whose bytes are held (the other catalogue file, a
    // companion, the intent record) leaves those bytes the file's.
    const auto heldStayTheFiles = [&] {
        for (Held* h : {&categories_, &items_})
            if (h->fileChanges == changesBefore)
                h->fileChanges = fileChanges();
    };
    try {
        if constexpr (std::is_void_v<decltype(write())>) {
            write();
            heldStayTheFiles();
        } else {
            auto result = write();
            heldStayTheFiles();
            return result;
        }
    } catch (...) {
        // The bytes may have changed while the file did not, or the other way round.
        forget();
        throw;
    }
}

// ---- categories ----

CatalogueChange Catalogue::addCategory(std::string_view name) {
    return writing([&] {
        CatalogueChange change;
        const std::filesystem::path path = categoryPath();
        startChange(categories_, path, change.categories);
        if (const auto record = categoryToAdd(categories_.bytes, name)) {
            writeNextRecord(path, kCategoryRecordLength, categories_.bytes, *record);
            wrote(categories_, path);
            change.categories.added.push_back(*record);
        }
        return change;
    });
}

Counted<CategoryRename> Catalogue::renameCategory(std::string_view oldName,
                                                  std::string_view newName) {
    return writing([&] {
        Counted<CategoryRename> out;
        // Both files are read before either is written, so that an unreadable one changes
        // nothing; category.lst first, as the command always has.
        startChange(categories_, categoryPath(), out.change.categories);
        startChange(items_, itemPath(), out.change.items);
        out.counts = writeCategoryRename(folder_, categories_.bytes, items_.bytes,
                                         std::string(oldName), std::string(newName));
        if (out.counts.categoryRenamed) {
            wrote(categories_, categoryPath());
            const std::size_t k = out.counts.categoryRecord;
            out.change.categories.changed.push_back(
                {k, out.counts.oldCategoryRecord,
                 std::string(recordAt(categories_.bytes, kCategoryRecordLength, k).bytes())});
        }
        if (out.counts.itemsRenamed > 0) {
            wrote(items_, itemPath());
            out.change.items.whole = true;
        }
        return out;
    });
}

CatalogueChange Catalogue::deleteCategory(std::string_view name) {
    return writing([&] {
        CatalogueChange change;
        const std::filesystem::path path = categoryPath();
        startChange(categories_, path, change.categories);
        std::string kept = withoutCategory(categories_.bytes, name);
        replaceThrough(path, kCategoryTmpFile, kept);
        const std::string_view key = trimmedView(name);
        forEachRecord(categories_.bytes, kCategoryRecordLength, [&](RecordView r) {
            if (trimmedView(r.category()) == key)
                change.categories.removed.emplace_back(r.bytes());
        });
        categories_.bytes = std::move(kept);
        wrote(categories_, path);
        return change;
    });
}

// ---- line items ----

CatalogueChange Catalogue::addItem(const ItemRecord& record) {
    return writing([&] {
        CatalogueChange change;
        const std::filesystem::path path = itemPath();
        startChange(items_, path, change.items);
        if (!holdsItem(items_.bytes, record)) {
            const std::string rec = record.bytes();
            writeNextRecord(path, kItemRecordLength, items_.bytes, rec);
            wrote(items_, path);
            change.items.added.push_back(rec);
        }
        return change;
    });
}

CatalogueChange Catalogue::renameItem(std::string_view category, std::string_view oldItem,
                                      std::string_view newItem) {
    return writing([&] {
        CatalogueChange change;
        const std::filesystem::path path = itemPath();
        startChange(items_, path, change.items);
        overwriteFound(path, itemRenamed(items_.bytes, category, oldItem, newItem), change.items);
        return change;
    });
}

CatalogueChange Catalogue::moveItem(std::string_view fromCategory, std::string_view item,
                                    std::string_view category) {
    return writing([&] {
        CatalogueChange change;
        const std::filesystem::path path = itemPath();
        startChange(items_, path, change.items);
        overwriteFound(path, itemMoved(items_.bytes, fromCategory, item, category), change.items);
        return change;
    });
}

CatalogueChange Catalogue::deleteItem(std::string_view category, std::string_view item) {
    return writing([&] {
        CatalogueChange change;
        const std::filesystem::path path = itemPath();
        std::string& bytes = items_.bytes;
        startChange(items_, path, change.items);

        // The file is written from the held bytes around the records of itemRecordsOf (whole
        // records only), a step at a time: each step's records are matched just before the write
        // reads them, while they are in the cache, and once written they close up behind the
        // records removed before them, so that the held bytes end as the file does with no copy
        // of the whole and no pass of their own.
        const TrimmedName ofCategory(category), named(item);
        constexpr std::size_t kStep = 4096 * kItemRecordLength;
        const std::size_t whole = recordsIn(bytes, kItemRecordLength) * kItemRecordLength;
        std::size_t from = 0;  // the first byte not yet given to the write
        std::size_t to = 0;    // the end of the bytes closed up
        std::string_view given;
        replaceThrough(path, kItemTmpFile, [&] {
            if (!given.empty()) {
                if (given.data() != bytes.data() + to)
                    std::memmove(bytes.data() + to, given.data(), given.size());
                to += given.size();
            }
            while (from < whole) {
                const std::size_t end = std::min(whole, from + kStep);
                std::size_t at = from;
                while (at < end) {
                    const RecordView r(std::string_view(bytes).substr(at, kItemRecordLength));
                    if (ofCategory(r.category()) && named(r.item()))
                        break;
                    at += kItemRecordLength;
                }
                given = std::string_view(bytes).substr(from, at - from);
                if (at < end) {
                    change.items.removed.emplace_back(bytes, at, kItemRecordLength);
                    at += kItemRecordLength;
                }
                from = at;
                if (!given.empty())
                    return given;
            }
            given = {};
            return given;
        });
        bytes.resize(to);
        wrote(items_, path);
        return change;
    });
}

// ---- the catalogue as a whole ----

Counted<PurgeCounts> Catalogue::purgeOrphans() {
    return writing([&] {
        Counted<PurgeCounts> out;
        const std::filesystem::path path = itemPath();
        // The item file first, as the command always has read it.
        startChange(items_, path, out.change.items);
        // The category list is not the purge's to follow.
        const std::string& cats = bytesOf(categories_, categoryPath(), nullptr);
        out.counts.before = recordsIn(items_.bytes, kItemRecordLength);
        std::string kept = withoutOrphans(items_.bytes, cats);
        replaceThrough(path, kItemTmpFile, kept);
        items_.bytes = std::move(kept);
        wrote(items_, path);
        out.change.items.whole = true;
        // Counted from the file as it now stands, not from what was meant to be written.
        out.counts.after = recordCount(path, kItemRecordLength);
        return out;
    });
}

DataSummary Catalogue::summary() const {
    DataSummary s;
    s.items = recordCount(itemPath(), kItemRecordLength);
    s.categories = recordCount(categoryPath(), kCategoryRecordLength);
    return s;
}

Counted<MergeResult> Catalogue::mergeUpgrade(int automerge, const AskToMerge& ask,
                                             const MergeStepProbe& probe) {
    return writing([&] {
        Counted<MergeResult> out;
        out.counts = mergeUpgradeData(folder_, automerge, ask, probe);
        const MergeResult& r = out.counts;
        if (r.finishedEarlierRun || r.which == UpgradeCase::FirstInstallation ||
            (r.which == UpgradeCase::Upgrade && r.merged)) {
            forget();
            for (RecordsChange* c : {&out.change.categories, &out.change.items})
                c->worked = c->whole = true;
        }
        return out;
    });
}

CatalogueChange Catalogue::finishPendingMerge(std::string* setAside) {
    return writing([&] {
        CatalogueChange change;
        if (pv::finishPendingMerge(folder_, {}, setAside)) {
            forget();
            for (RecordsChange* c : {&change.categories, &change.items})
                c->worked = c->whole = true;
        }
        return change;
    });
}

void Catalogue::writeImportFiles() {
    // What was written is counted again from the files by the merge's report.
    writing([&] { (void)writeNewFiles(); });
}

ImportCounts Catalogue::writeNewFiles() {
    const std::filesystem::path path = findImportFile(folder_);
    if (path.empty())
        throw ImportFileMissing();
    // Both files are written beside their places first (names the start-up clean-up knows), and
    // put in place together under the merge's journal: the next merge takes both or neither.
    const std::filesystem::path categoryNew = pathOf(kCategoryNewFile);
    const std::filesystem::path itemNew = pathOf(kItemNewFile);
    const std::filesystem::path categoryPart = pathOf(".category.new.1.part");
    const std::filesystem::path itemPart = pathOf(".std_item.new.1.part");
    bool journalWritten = false;
    try {
        const StreamedImport written =
            streamImport(path, categoryPart, categoryNew, itemPart, itemNew);
        writeImportJournal(folder_, {written.categories.bytes, written.categories.sum,
                                     written.items.bytes, written.items.sum});
        journalWritten = true;
        // Both names change before the one folder sync that puts them on disk; until it, the
        // journal finishes whichever rename a crash undoes.
        renameFileUnsynced(categoryPart, categoryNew);
        renameFileUnsynced(itemPart, itemNew);
        syncFolder(folder_);
        return {written.categories.bytes / kCategoryRecordLength,
                written.items.bytes / kItemRecordLength};
    } catch (const FileError&) {
        // Neither file, as if the import had not begun; an older std_item.new goes too, so that
        // the merge that follows finds no new items and leaves the catalogue as it is. Should
        // this fail as well, the journal finishes it at the next merge.
        try {
            for (const std::filesystem::path& p : {categoryPart, itemPart})
                if (fileExists(p))
                    deleteFile(p);
            if (!journalWritten && fileExists(itemNew))
                deleteFile(itemNew);
            if (journalWritten)
                static_cast<void>(pv::finishPendingMerge(folder_));
        } catch (const FileError&) {
            // The failure the user is told of is the first one; this one has no more to say.
        }
        throw;
    }
}

bool Catalogue::importMergesAsRead() {
    return writing([&] { return mergesAsRead(categoryBytes(), itemBytes()); });
}

Counted<ImportMerged> Catalogue::mergeImportFile() {
    return writing([&] {
        const std::filesystem::path path = findImportFile(folder_);
        if (path.empty())
            throw ImportFileMissing();
        Counted<ImportMerged> out;
        out.counts = mergeImportAsRead(folder_, path, categoryBytes(), itemBytes());
        forget();
        for (RecordsChange* c : {&out.change.categories, &out.change.items})
            c->worked = c->whole = true;
        return out;
    });
}

void Catalogue::exportText() {
    writing([&] {
        // category.lst first, as the export always has read them.
        const std::string& categories = categoryBytes();
        const ExportText text(categories, itemBytes());
        // Written into room that is not filled first.
        const std::unique_ptr<char[]> bytes(new char[text.size() + 1]);
        text.writeTo(bytes.get());
        replaceFile(pathOf(kExportFile), std::string_view(bytes.get(), text.size()));
    });
}

}  // namespace pv
