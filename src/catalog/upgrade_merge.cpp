#include "catalog/upgrade_merge.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "catalog/records.h"
#include "platform/fault_layer.h"

// How a stopped merge is finished
// -------------------------------
// Before the first file is changed, the merge writes merge.jnl (through the safe whole-file
// replace, then syncs the folder so that the journal's name is on disk too). For a merge it holds
// the record counts of std_item.lst and category.lst before the merge and the lengths of the two
// .new files; for a first installation, whether category.new was there. The .new files are
// deleted only after the appended records are on disk, and the journal only after that.
//
// A start that finds the journal finishes the job before anything else:
//  - The first k records of each .lst file are the old ones; the .new files are still there.
//    The records to append are worked out again from those two, so they are the same ones.
//    Whatever the file holds after record k is either a prefix of them (kept; only the rest is
//    written) or a torn write (cut off; all of them are written). Either way the file ends as
//    old records + appended records, once.
//  - std_item.new already gone means both appends were complete: only the deletions are left.
//  - A .new file whose length is not the journal's has been changed by someone else since; its
//    .lst file is left as it stands rather than merged against data the journal does not know.
// The same code runs the merge the first time, so an interrupted merge and an uninterrupted one
// end in the same bytes. Each file's appended records are written in one piece and synced to disk
// before any .new file is deleted.
//
// A first installation renames category.new (or empties category.lst when there is none), then
// std_item.new; a start that finds the journal does whichever of those is still to be done.

namespace fs = std::filesystem;

namespace pv {

namespace {

std::string in(const std::filesystem::path& folder, const char* name) {
    return (folder / name).string();
}

constexpr const char* kJournalWrittenStep = "journal written";

struct Journal {
    enum class Kind { Merge, Replace } kind = Kind::Merge;
    std::uintmax_t itemRecords = 0;
    std::uintmax_t categoryRecords = 0;
    std::uintmax_t itemNewBytes = 0;
    std::uintmax_t categoryNewBytes = 0;
    bool categoryNewThere = false;
};

std::string journalText(const Journal& j) {
    if (j.kind == Journal::Kind::Replace)
        return std::string("replace ") + (j.categoryNewThere ? "1" : "0") + "\r\n";
    return "merge " + std::to_string(j.itemRecords) + " " + std::to_string(j.categoryRecords) +
           " " + std::to_string(j.itemNewBytes) + " " + std::to_string(j.categoryNewBytes) + "\r\n";
}

bool parseJournal(const std::string& text, Journal& j) {
    std::istringstream in(text);
    std::string kind;
    in >> kind;
    if (kind == "replace") {
        int there = -1;
        in >> there;
        j.kind = Journal::Kind::Replace;
        j.categoryNewThere = there == 1;
        return !in.fail() && (there == 0 || there == 1);
    }
    if (kind == "merge") {
        j.kind = Journal::Kind::Merge;
        in >> j.itemRecords >> j.categoryRecords >> j.itemNewBytes >> j.categoryNewBytes;
        return !in.fail();
    }
    return false;
}

std::string reasonOf(int err) {
    return err ? std::string(std::strerror(err)) : std::string("unknown error");
}

// The rename of the journal, of a .new file or a deletion is only on disk once the folder is.
void syncFolder(const std::filesystem::path& folder) {
    fault::syncFolder(folder.string());
}

std::string readCatalog(const std::string& path) {
    return readFile(path, true);
}

// The content of a .new file; a missing one is empty and stays missing.
std::string readNew(const std::string& path) {
    return fileExists(path) ? readFile(path) : "";
}

void removeFile(const std::string& path) {
    deleteFile(path);
}

void renameOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    fault::rename(from, to, ec);
    if (ec)
        throw FileError(FileOperation::Rename, from, ec.message());
}

// Cuts the file to `keep` bytes, writes `bytes` after them in one piece and syncs it to disk.
void writeFrom(const std::string& path, std::uintmax_t keep, std::string_view bytes) {
    auto fail = [&](const std::string& reason) {
        throw FileError(FileOperation::Write, path, reason);
    };
    std::error_code ec;
    if (fs::file_size(path, ec) != keep) {
        fault::resize(path, keep, ec);
        if (ec)
            fail(ec.message());
    }
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    errno = 0;
    std::unique_ptr<std::FILE, Closer> f(fault::open(path, "r+b"));
    if (!f)
        fail(reasonOf(errno));
    if (std::fseek(f.get(), static_cast<long>(keep), SEEK_SET) != 0)
        fail(reasonOf(errno));
    if (!bytes.empty() && fault::write(f.get(), bytes.data(), bytes.size(), path) != bytes.size())
        fail(reasonOf(errno));
    if (fault::flush(f.get(), path) != 0 || fault::sync(f.get(), path) != 0)
        fail(reasonOf(errno));
    if (fault::close(f.release(), path) != 0)
        fail(reasonOf(errno));
}

// Makes the file the first `oldBytes` bytes of `current` followed by `toAppend`, keeping what an
// earlier run already wrote of it. Nothing to append leaves the file alone, a partial record at
// its end included.
void finishAppend(const std::string& path, const std::string& current, std::uintmax_t oldBytes,
                  std::string_view toAppend) {
    if (toAppend.empty())
        return;
    const std::string_view written = std::string_view(current).substr(oldBytes);
    std::uintmax_t keep = oldBytes;
    if (written.size() <= toAppend.size() && toAppend.substr(0, written.size()) == written)
        keep += written.size();
    writeFrom(path, keep, toAppend.substr(keep - oldBytes));
}

struct Pair {
    const char* lstName;
    const char* newName;
    std::size_t recordLength;
    std::uintmax_t oldRecords;
    std::uintmax_t newBytes;
    const char* appendedStep;
};

// Appends to one .lst file what its .new file adds; returns the number of records appended.
// `lst`/`fresh` are the files' contents when the caller has them already, else empty pointers.
std::uintmax_t mergePair(const std::filesystem::path& folder, const Pair& p, const std::string* lst,
                         const std::string* fresh, const MergeStepProbe& probe) {
    const std::string lstPath = in(folder, p.lstName);
    std::string lstRead, freshRead;
    if (!fresh) {
        freshRead = readNew(in(folder, p.newName));
        fresh = &freshRead;
    }
    std::uintmax_t added = 0;
    if (fresh->size() == p.newBytes) {
        if (!lst) {
            lstRead = readCatalog(lstPath);
            lst = &lstRead;
        }
        const std::uintmax_t old =
            std::min<std::uintmax_t>(p.oldRecords, lst->size() / p.recordLength) * p.recordLength;
        const std::string toAppend =
            recordsToAppend(std::string_view(*lst).substr(0, old), *fresh, p.recordLength);
        finishAppend(lstPath, *lst, old, toAppend);
        added = toAppend.size() / p.recordLength;
    }
    if (probe)
        probe(p.appendedStep);
    return added;
}

struct Loaded {
    std::string items, itemsNew, categories, categoriesNew;
};

MergeResult runMerge(const std::filesystem::path& folder, const Journal& j, const Loaded* loaded,
                     const MergeStepProbe& probe) {
    MergeResult r;
    r.which = UpgradeCase::Upgrade;
    r.merged = true;
    const std::string itemNewPath = in(folder, kItemNewFile);
    const std::string categoryNewPath = in(folder, kCategoryNewFile);
    // std_item.new is deleted first, and only once both appends are on disk.
    if (loaded || fileExists(itemNewPath)) {
        r.itemsAdded = mergePair(folder,
                                 {kItemFile, kItemNewFile, kItemRecordLength, j.itemRecords,
                                  j.itemNewBytes, "items appended"},
                                 loaded ? &loaded->items : nullptr,
                                 loaded ? &loaded->itemsNew : nullptr, probe);
        r.categoriesAdded =
            mergePair(folder,
                      {kCategoryFile, kCategoryNewFile, kCategoryRecordLength, j.categoryRecords,
                       j.categoryNewBytes, "categories appended"},
                      loaded ? &loaded->categories : nullptr,
                      loaded ? &loaded->categoriesNew : nullptr, probe);
        removeFile(itemNewPath);
        if (probe)
            probe("std_item.new deleted");
    }
    removeFile(categoryNewPath);
    if (probe)
        probe("category.new deleted");
    syncFolder(folder);
    removeFile(in(folder, kMergeJournalFile));
    if (probe)
        probe("journal deleted");
    return r;
}

MergeResult runReplace(const std::filesystem::path& folder, const Journal& j,
                       const MergeStepProbe& probe) {
    const std::string categoryNewPath = in(folder, kCategoryNewFile);
    const std::string itemNewPath = in(folder, kItemNewFile);
    if (fileExists(categoryNewPath)) {
        renameOver(categoryNewPath, in(folder, kCategoryFile));
    } else if (!j.categoryNewThere) {
        // New items without new categories: the old categories would not be theirs.
        replaceFile(in(folder, kCategoryFile), "");
    }
    if (probe)
        probe("categories replaced");
    if (fileExists(itemNewPath))
        renameOver(itemNewPath, in(folder, kItemFile));
    if (probe)
        probe("items replaced");
    syncFolder(folder);
    removeFile(in(folder, kMergeJournalFile));
    if (probe)
        probe("journal deleted");
    MergeResult r;
    r.which = UpgradeCase::FirstInstallation;
    return r;
}

void writeJournal(const std::filesystem::path& folder, const Journal& j,
                  const MergeStepProbe& probe) {
    replaceFile(in(folder, kMergeJournalFile), journalText(j));
    syncFolder(folder);
    if (probe)
        probe(kJournalWrittenStep);
}

// The length of a file that measuring creates empty when it is missing. A file that cannot be
// created is as empty as one that was: the choice of case is the same, and the step that needs
// the file will say what is wrong with it.
std::uintmax_t measure(const std::string& path) {
    try {
        ensureFile(path);
    } catch (const FileError&) {
    }
    return fileLength(path);
}

void prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// A hash of a record's bytes, eight at a time; the records are short and differ mostly in a few
// bytes of their names.
std::uint64_t recordHash(std::string_view rec) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ rec.size();
    std::size_t i = 0;
    auto mix = [&](std::uint64_t w) {
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    };
    for (; i + 8 <= rec.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, rec.data() + i, 8);
        mix(w);
    }
    if (i < rec.size()) {
        std::uint64_t w = 0;
        std::memcpy(&w, rec.data() + i, rec.size() - i);
        mix(w);
    }
    // The table takes the low bits: spread every bit of the state over them.
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace

std::string recordsToAppend(std::string_view existing, std::string_view newRecords,
                            std::size_t recordLength) {
    const std::size_t k = existing.size() / recordLength;
    const std::size_t m = newRecords.size() / recordLength;
    std::string out;
    if (m == 0)
        return out;
    // An open-addressed table, at most half full, of the old records: each slot holds 32 bits of
    // the record's hash above its number + 1 (0 is a free slot), so that only a record with the
    // same hash is ever compared. One pass fills it; one lookup per new record.
    std::size_t slots = 16;
    while (slots < 2 * k) slots *= 2;
    const std::size_t mask = slots - 1;
    std::vector<std::uint64_t> table(slots, 0);
    auto recordOf = [&](std::string_view bytes, std::size_t i) {
        return bytes.substr(i * recordLength, recordLength);
    };
    // The slot that holds `rec`, or the free slot where it would go.
    auto slotOf = [&](std::string_view rec, std::uint64_t hash) {
        const std::uint64_t tag = hash >> 32;
        for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
            const std::uint64_t at = table[s];
            if (at == 0 || ((at >> 32) == tag && recordOf(existing, (at & 0xFFFFFFFF) - 1) == rec))
                return s;
        }
    };
    // Records go through in small batches whose slots are asked for ahead: the table is larger
    // than the processor's caches, and waiting for each slot in turn would cost more than the
    // rest of the work.
    constexpr std::size_t kBatch = 16;
    std::uint64_t hashes[kBatch];
    auto eachRecord = [&](std::string_view bytes, std::size_t n, auto&& use) {
        for (std::size_t base = 0; base < n; base += kBatch) {
            const std::size_t count = std::min(kBatch, n - base);
            for (std::size_t t = 0; t < count; ++t) {
                hashes[t] = recordHash(recordOf(bytes, base + t));
                prefetch(&table[hashes[t] & mask]);
            }
            for (std::size_t t = 0; t < count; ++t) {
                const std::string_view rec = recordOf(bytes, base + t);
                use(slotOf(rec, hashes[t]), hashes[t], base + t, rec);
            }
        }
    };
    eachRecord(existing, k,
               [&](std::size_t s, std::uint64_t hash, std::size_t i, std::string_view) {
                   if (table[s] == 0)
                       table[s] = (hash >> 32 << 32) | (i + 1);
               });
    eachRecord(newRecords, m, [&](std::size_t s, std::uint64_t, std::size_t, std::string_view rec) {
        if (table[s] == 0)
            out.append(rec);
    });
    return out;
}

bool finishPendingMerge(const std::filesystem::path& folder, const MergeStepProbe& probe) {
    const std::string path = in(folder, kMergeJournalFile);
    if (!fileExists(path))
        return false;
    const std::string text = readFile(path);
    Journal j;
    if (!parseJournal(text, j)) {
        // Not one of ours: the journal is always written whole. Nothing can be finished from it.
        removeFile(path);
        return false;
    }
    if (j.kind == Journal::Kind::Replace)
        runReplace(folder, j, probe);
    else
        runMerge(folder, j, nullptr, probe);
    return true;
}

MergeResult mergeUpgradeData(const std::filesystem::path& folder, int automerge,
                             const AskToMerge& ask, const MergeStepProbe& probe) {
    const bool finished = finishPendingMerge(folder, probe);
    const std::string itemNewPath = in(folder, kItemNewFile);
    const std::string categoryNewPath = in(folder, kCategoryNewFile);
    const std::uintmax_t l1 = measure(in(folder, kItemFile));
    const std::uintmax_t l2 = measure(itemNewPath);

    MergeResult r;
    if (l2 == 0 && l1 > 0) {
        removeFile(itemNewPath);
        r.which = UpgradeCase::NoNewData;
    } else if (l1 == 0 && l2 == 0) {
        r.which = UpgradeCase::NothingAtAll;
    } else if (l1 == 0) {
        Journal j;
        j.kind = Journal::Kind::Replace;
        j.categoryNewThere = fileExists(categoryNewPath);
        writeJournal(folder, j, probe);
        r = runReplace(folder, j, probe);
    } else if (automerge != 1 && !(ask && ask())) {
        // category.new first: should this stop half-way, the leftover std_item.new brings the
        // question back rather than leave new categories behind as if there were no new data.
        removeFile(categoryNewPath);
        removeFile(itemNewPath);
        r.which = UpgradeCase::Upgrade;
    } else {
        Loaded loaded{readCatalog(in(folder, kItemFile)), readNew(itemNewPath),
                      readCatalog(in(folder, kCategoryFile)), readNew(categoryNewPath)};
        Journal j;
        j.itemRecords = loaded.items.size() / kItemRecordLength;
        j.categoryRecords = loaded.categories.size() / kCategoryRecordLength;
        j.itemNewBytes = loaded.itemsNew.size();
        j.categoryNewBytes = loaded.categoriesNew.size();
        writeJournal(folder, j, probe);
        r = runMerge(folder, j, &loaded, probe);
    }
    r.finishedEarlierRun = finished;
    return r;
}

}  // namespace pv
