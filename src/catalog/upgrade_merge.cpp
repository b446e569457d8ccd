#include "catalog/upgrade_merge.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "catalog/journal_file.h"
#include "catalog/name_table.h"
#include "catalog/record_writer.h"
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

std::filesystem::path in(const std::filesystem::path& folder, const char* name) {
    return folder / name;
}

constexpr const char* kJournalWrittenStep = "journal written";

// The journal of today names its files with their sizes and checksums and ends in a check line;
// one of the older form ("merge a b c d", "replace 0") names the sizes alone, or nothing, and is
// only finished where its files prove it; else it is set aside like any journal that does not.
constexpr std::string_view kJournalHead = "merge.jnl 2 ";

struct Sized {
    std::uintmax_t size = 0;
    std::uint32_t sum = 0;
};

struct Journal {
    // Append: an import merged as it was read, appending to the .lst files straight away; a
    // stop undoes it by cutting them back to their old records.
    enum class Kind { Merge, Replace, Import, Append } kind = Kind::Merge;
    // Written with checksums (the form of today).
    bool checked = false;
    std::uintmax_t itemRecords = 0;
    std::uintmax_t categoryRecords = 0;
    std::uintmax_t itemNewBytes = 0;
    std::uintmax_t categoryNewBytes = 0;
    std::uint32_t itemOldSum = 0, categoryOldSum = 0, itemNewSum = 0, categoryNewSum = 0;
    bool categoryNewThere = false;
};

std::string journalText(const Journal& j) {
    auto line = [](const char* name, std::uintmax_t n, std::uint32_t sum) {
        return std::string(name) + " " + std::to_string(n) + " " + checksumText(sum) + "\r\n";
    };
    std::string body(kJournalHead);
    switch (j.kind) {
        case Journal::Kind::Replace:
            body += std::string("replace ") + (j.categoryNewThere ? "1" : "0") + "\r\n";
            break;
        case Journal::Kind::Import:
            body += "import\r\n";
            break;
        case Journal::Kind::Append:
        case Journal::Kind::Merge:
            body += j.kind == Journal::Kind::Append ? "append\r\n" : "merge\r\n";
            body += line(kItemFile, j.itemRecords, j.itemOldSum);
            body += line(kCategoryFile, j.categoryRecords, j.categoryOldSum);
            break;
    }
    body += line(kItemNewFile, j.itemNewBytes, j.itemNewSum);
    body += line(kCategoryNewFile, j.categoryNewBytes, j.categoryNewSum);
    return withCheckLine(body);
}

bool parseOldJournal(const std::string& text, Journal& j) {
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

bool parseJournal(const std::string& text, Journal& j) {
    if (!text.starts_with(kJournalHead))
        return parseOldJournal(text, j);
    std::string body;
    if (!checkLineHolds(text, body))
        return false;
    std::istringstream in(body.substr(kJournalHead.size()));
    std::string kind;
    in >> kind;
    j.checked = true;
    auto named = [&](const char* name, std::uintmax_t& n, std::uint32_t& sum) {
        std::string word, hexSum;
        if (!(in >> word >> n >> hexSum) || word != name || hexSum.size() != 8)
            return false;
        sum = static_cast<std::uint32_t>(std::stoul(hexSum, nullptr, 16));
        return checksumText(sum) == hexSum;
    };
    if (kind == "replace") {
        int there = -1;
        if (!(in >> there) || (there != 0 && there != 1))
            return false;
        j.kind = Journal::Kind::Replace;
        j.categoryNewThere = there == 1;
    } else if (kind == "import") {
        j.kind = Journal::Kind::Import;
    } else if (kind == "merge" || kind == "append") {
        j.kind = kind == "merge" ? Journal::Kind::Merge : Journal::Kind::Append;
        if (!named(kItemFile, j.itemRecords, j.itemOldSum) ||
            !named(kCategoryFile, j.categoryRecords, j.categoryOldSum))
            return false;
    } else {
        return false;
    }
    return named(kItemNewFile, j.itemNewBytes, j.itemNewSum) &&
           named(kCategoryNewFile, j.categoryNewBytes, j.categoryNewSum);
}

// The rename of the journal, of a .new file or a deletion is only on disk once the folder is.
void syncFolder(const std::filesystem::path& folder) {
    fault::syncFolder(folder.string());
}

// A file's bytes, read into room that is not filled first: the merge reads its four files whole.
class FileBytes {
  public:
    FileBytes() = default;
    // As readFile reads it (the same calls, the same failures), `create` making a missing one.
    static FileBytes read(const std::filesystem::path& path, bool create) {
        if (create)
            ensureFile(path);
        std::error_code ec;
        if (fs::is_directory(path, ec))
            throw folderInTheWay(FileOperation::Read, path);
        errno = 0;
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(fault::open(path, "rb"), &std::fclose);
        if (!f)
            throw FileError(FileOperation::Read, path, errnoCode(errno));
        // One read at the size the file has; a file that grows meanwhile is read on to its end.
        const auto expected = static_cast<std::size_t>(fs::file_size(path, ec));
        FileBytes out;
        out.bytes_.reset(new char[ec ? 0 : expected]);
        int error = 0;
        out.size_ = fault::read(f.get(), out.bytes_.get(), ec ? 0 : expected, path, error);
        if (!error && !ec && out.size_ == expected) {
            std::unique_ptr<char[]> piece(new char[65536]);
            for (;;) {
                const std::size_t n = fault::read(f.get(), piece.get(), 65536, path, error);
                if (n > 0) {
                    std::unique_ptr<char[]> more(new char[out.size_ + n]);
                    std::memcpy(more.get(), out.bytes_.get(), out.size_);
                    std::memcpy(more.get() + out.size_, piece.get(), n);
                    out.bytes_ = std::move(more);
                    out.size_ += n;
                }
                if (error || n < 65536)
                    break;
            }
        }
        if (error)
            throw FileError(FileOperation::Read, path, errnoCode(error));
        return out;
    }
    FileBytes(FileBytes&& o) noexcept
        : bytes_(std::move(o.bytes_)), size_(std::exchange(o.size_, 0)) {}
    FileBytes& operator=(FileBytes&& o) noexcept {
        bytes_ = std::move(o.bytes_);
        size_ = std::exchange(o.size_, 0);
        return *this;
    }
    std::size_t size() const { return size_; }
    char* data() { return bytes_.get(); }
    // Only the first `n` bytes are kept (the room stays).
    void cut(std::size_t n) { size_ = std::min(size_, n); }
    operator std::string_view() const { return {bytes_.get(), size_}; }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

FileBytes readCatalog(const std::filesystem::path& path) {
    return FileBytes::read(path, true);
}

// The content of a .new file; a missing one is empty and stays missing.
FileBytes readNew(const std::filesystem::path& path) {
    return fileExists(path) ? FileBytes::read(path, false) : FileBytes();
}

// The length and checksum of the file's first `limit` bytes (all of them unless given), read in
// pieces: the files summed may be far larger than what the merge keeps of them.
WrittenRecords fileSum(const std::filesystem::path& path, std::uintmax_t limit = UINTMAX_MAX) {
    WrittenRecords out;
    PieceReader in(path);
    for (std::string_view piece = in.next(); !piece.empty() && out.bytes < limit;
         piece = in.next()) {
        piece = piece.substr(
            0, static_cast<std::size_t>(std::min<std::uintmax_t>(piece.size(), limit - out.bytes)));
        out.sum = checksum(piece, out.sum);
        out.bytes += piece.size();
    }
    return out;
}

// A file that is not there is not deleted again: on a read-only disk even that would fail, and
// the user would be told of a file that does not exist.
void removeFile(const std::filesystem::path& path) {
    if (fileExists(path))
        deleteFile(path);
}

void renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    fault::rename(from, to, ec);
    if (ec)
        throw FileError(FileOperation::Rename, from, ec);
}

// Cuts the file to `keep` bytes, writes `bytes` after them in one piece and syncs it to disk.
void writeFrom(const std::filesystem::path& path, std::uintmax_t keep, std::string_view bytes) {
    auto fail = [&](std::error_code code) { throw FileError(FileOperation::Write, path, code); };
    std::error_code ec;
    if (fs::file_size(path, ec) != keep) {
        fault::resize(path, keep, ec);
        if (ec)
            fail(ec);
    }
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    errno = 0;
    std::unique_ptr<std::FILE, Closer> f(fault::open(path, "r+b"));
    if (!f)
        fail(errnoCode(errno));
    if (std::fseek(f.get(), static_cast<long>(keep), SEEK_SET) != 0)
        fail(errnoCode(errno));
    if (!bytes.empty() && fault::write(f.get(), bytes.data(), bytes.size(), path) != bytes.size())
        fail(errnoCode(errno));
    if (fault::flush(f.get(), path) != 0 || fault::sync(f.get(), path) != 0)
        fail(errnoCode(errno));
    if (fault::close(f.release(), path) != 0)
        fail(errnoCode(errno));
}

void prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// The records compared are of one length throughout. Those of the catalogue's own two lengths
// are hashed as a fixed number of eight-byte words (the last one overlapping the one before),
// multiplied in pairs that do not wait on each other, and compared with a length the compiler
// knows; any other length goes through the name hash and a plain comparison.
template <std::size_t N>
struct FixedLength {
    static_assert(N >= 16);
    static constexpr std::size_t length() { return N; }
    static std::uint64_t hash(const char* p) {
        return hashPairs(p, std::make_index_sequence<(N + 15) / 16>{});
    }
    // Word i: eight bytes from 8 i, the last one ending the record; past the end, zero.
    static std::uint64_t word(const char* p, std::size_t i) {
        std::uint64_t w = 0;
        if (8 * i < N)
            std::memcpy(&w, p + std::min(8 * i, N - 8), 8);
        return w;
    }
    // The pairs written out one by one, so that the words are loaded straight into the products.
    template <std::size_t... Pair>
    static std::uint64_t hashPairs(const char* p, std::index_sequence<Pair...>) {
        static constexpr std::uint64_t kKeys[] = {0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull,
                                                  0x8EBC6AF09C88C6E3ull, 0x589965CC75374CC3ull,
                                                  0x1D8E4E27C47D124Full, 0x9E3779B97F4A7C15ull,
                                                  0xC2B2AE3D27D4EB4Full, 0xFF51AFD7ED558CCDull};
        static_assert(sizeof...(Pair) <= 4);
        const std::uint64_t h = (std::uint64_t{N} ^ ... ^
                                 foldedProduct(word(p, 2 * Pair) ^ kKeys[2 * Pair],
                                               word(p, 2 * Pair + 1) ^ kKeys[(2 * Pair + 1) % 8]));
        return foldedProduct(h ^ kKeys[7], kKeys[0]);
    }
    static bool equal(const char* a, const char* b) { return std::memcmp(a, b, N) == 0; }
};

struct AnyLength {
    std::size_t n;
    std::size_t length() const { return n; }
    std::uint64_t hash(const char* p) const { return nameHash({p, n}); }
    bool equal(const char* a, const char* b) const { return std::memcmp(a, b, n) == 0; }
};

}  // namespace

// An open-addressed table, at most half full, of the old records: each slot holds 32 bits of the
// record's hash above its number + 1 (0 is a free slot), so that only a record with the same hash
// is ever compared. One pass fills it; one lookup per new record. The table is larger than the
// processor's nearer caches: each record's slot is asked for a few records ahead of its turn.
namespace {

constexpr std::size_t kAhead = 16;

// Dispatches on the record length: the catalogue's own two lengths have their fixed hashes.
template <typename Work>
auto byLength(std::size_t length, Work&& work) {
    if (length == kItemRecordLength)
        return work(FixedLength<kItemRecordLength>{});
    if (length == kCategoryRecordLength)
        return work(FixedLength<kCategoryRecordLength>{});
    return work(AnyLength{length});
}

}  // namespace

RecordFilter::RecordFilter(std::string_view existing, std::size_t recordLength)
    : existing_(existing.substr(0, existing.size() / recordLength * recordLength)),
      length_(recordLength) {
    std::size_t slots = 16;
    while (slots < 2 * (existing_.size() / length_)) slots *= 2;
    table_.assign(slots, 0);
    byLength(length_, [&](const auto& r) { fill(r); });
}

std::size_t RecordFilter::keepUnmatched(char* fresh, std::size_t m) const {
    return m == 0 ? 0 : byLength(length_, [&](const auto& r) { return keep(r, fresh, m); });
}

namespace {

// The table and the old records as plain pointers for the loops below: the moves of the records
// kept could otherwise be taken to change the filter's own members.
struct Table {
    std::uint64_t* slots;
    std::size_t mask;
    const char* old;
    // The slot that holds a record equal to `rec`, or the free slot where it would go.
    template <typename Records>
    std::size_t slotOf(const Records& r, const char* rec, std::uint64_t h) const {
        const std::uint64_t tag = h >> 32;
        for (std::size_t s = h & mask;; s = (s + 1) & mask) {
            const std::uint64_t at = slots[s];
            if (at == 0 ||
                ((at >> 32) == tag && r.equal(old + ((at & 0xFFFFFFFF) - 1) * r.length(), rec)))
                return s;
        }
    }
};

// The hashes of records i .. i + kAhead - 1 of `bytes`, each slot asked for as it is hashed.
template <typename Records>
struct Ahead {
    const Records& r;
    const Table& t;
    const char* bytes;
    std::size_t n;
    std::uint64_t hashes[kAhead] = {};
    void ask(std::size_t i) {
        if (i < n) {
            hashes[i % kAhead] = r.hash(bytes + i * r.length());
            prefetch(&t.slots[hashes[i % kAhead] & t.mask]);
        }
    }
};

}  // namespace

template <typename Records>
void RecordFilter::fill(const Records& r) {
    const std::size_t len = r.length();
    const std::size_t k = existing_.size() / len;
    const Table t{table_.data(), table_.size() - 1, existing_.data()};
    Ahead<Records> ahead{r, t, t.old, k};
    for (std::size_t i = 0; i < kAhead; ++i) ahead.ask(i);
    for (std::size_t i = 0; i < k; ++i) {
        const std::uint64_t h = ahead.hashes[i % kAhead];
        ahead.ask(i + kAhead);
        const std::size_t s = t.slotOf(r, t.old + i * len, h);
        if (t.slots[s] == 0)
            t.slots[s] = (h >> 32 << 32) | (i + 1);
    }
}

template <typename Records>
std::size_t RecordFilter::keep(const Records& r, char* fresh, std::size_t m) const {
    const std::size_t len = r.length();
    const Table t{const_cast<std::uint64_t*>(table_.data()), table_.size() - 1, existing_.data()};
    Ahead<Records> ahead{r, t, fresh, m};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < kAhead; ++i) ahead.ask(i);
    for (std::size_t i = 0; i < m; ++i) {
        const std::uint64_t h = ahead.hashes[i % kAhead];
        ahead.ask(i + kAhead);
        if (t.slots[t.slotOf(r, fresh + i * len, h)] != 0)
            continue;
        // Never onto a record still to be read: `kept` is at most `i`.
        if (kept != i)
            std::memcpy(fresh + kept * len, fresh + i * len, len);
        ++kept;
    }
    return kept;
}

namespace {

std::size_t keepUnmatched(std::string_view existing, char* fresh, std::size_t m,
                          std::size_t recordLength) {
    return m == 0 ? 0 : RecordFilter(existing, recordLength).keepUnmatched(fresh, m);
}

// What finishing one .lst file takes, worked out before anything is written.
struct PairPlan {
    std::filesystem::path lstPath;
    // The .new file is the one the journal names; one changed since is not merged.
    bool newMatches = false;
    // The journal proves that the .lst file is the one it was written for, and that whatever
    // follows the old records is this merge's own (a part of its append, whole or torn).
    bool proven = true;
    bool write = false;
    std::uintmax_t keep = 0;
    // The records to append (the .new file's own bytes, those kept moved to its front), and how
    // many of their bytes the file holds already.
    FileBytes toAppend;
    std::size_t appendedAlready = 0;
    std::uintmax_t added = 0;
};

// Whether `written` (what the file holds after its old records) is this merge's append of
// `toAppend` torn by a crash: no longer than it, every byte its own or one never written.
bool tornAppend(std::string_view written, std::string_view toAppend) {
    if (written.size() > toAppend.size())
        return false;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (written[i] != toAppend[i] && written[i] != '\0')
            return false;
    return true;
}

struct Pair {
    const char* lstName;
    const char* newName;
    std::size_t recordLength;
    std::uintmax_t oldRecords;
    std::uintmax_t newBytes;
    std::uint32_t oldSum;
    std::uint32_t newSum;
};

// `lst`/`fresh` are the files' contents when the caller has them already, else empty pointers.
// Contents the caller has are those it summed for the journal it has just written: they match
// that journal by making, and are not summed again.
PairPlan planPair(const std::filesystem::path& folder, const Journal& j, const Pair& p,
                  const FileBytes* lst, FileBytes* fresh) {
    const bool summedForIt = lst && fresh;
    PairPlan plan;
    plan.lstPath = in(folder, p.lstName);
    FileBytes lstRead, freshRead;
    if (!fresh) {
        freshRead = readNew(in(folder, p.newName));
        fresh = &freshRead;
    }
    if (!lst) {
        lstRead = readCatalog(plan.lstPath);
        lst = &lstRead;
    }
    plan.newMatches =
        fresh->size() == p.newBytes && (!j.checked || summedForIt || checksum(*fresh) == p.newSum);
    std::uintmax_t old = 0;
    if (j.checked) {
        old = p.oldRecords * p.recordLength;
        plan.proven = lst->size() >= old &&
                      (summedForIt || checksum(std::string_view(*lst).substr(0, old)) == p.oldSum);
    } else {
        // The older form names counts and lengths alone: the file must still hold every record
        // it names as old.
        old = p.oldRecords * p.recordLength;
        plan.proven = lst->size() >= old;
    }
    if (!plan.proven || !plan.newMatches)
        return plan;
    // The records to append are picked out of the .new file's bytes where they stand: no room
    // is taken for them beside it.
    FileBytes toAppend = std::move(*fresh);
    toAppend.cut(keepUnmatched(std::string_view(*lst).substr(0, old), toAppend.data(),
                               toAppend.size() / p.recordLength, p.recordLength) *
                 p.recordLength);
    plan.added = toAppend.size() / p.recordLength;
    // Nothing to append leaves the file alone, a partial record at its end included.
    if (toAppend.size() == 0)
        return plan;
    const std::string_view written = std::string_view(*lst).substr(old);
    const std::string_view appending = toAppend;
    if (written.size() <= appending.size() && appending.starts_with(written)) {
        plan.keep = old + written.size();
    } else if (written.starts_with(appending)) {
        // Appended whole already; what follows is no record of this merge's, and stays.
        return plan;
    } else if (written.size() < p.recordLength || tornAppend(written, appending)) {
        // A partial record is no record, and a torn append is this merge's own.
        plan.keep = old;
    } else {
        // Records this merge did not write: the journal is not this catalogue's.
        plan.proven = false;
        return plan;
    }
    plan.write = true;
    plan.appendedAlready = static_cast<std::size_t>(plan.keep - old);
    plan.toAppend = std::move(toAppend);
    return plan;
}

void carryOut(const PairPlan& plan) {
    if (plan.write)
        writeFrom(plan.lstPath, plan.keep,
                  std::string_view(plan.toAppend).substr(plan.appendedAlready));
}

struct Loaded {
    FileBytes items, itemsNew, categories, categoriesNew;
};

// How a journal found at the start of a merge ended.
struct Pending {
    bool finished = false;
    // The journal was set aside (its new name), or nothing.
    std::string setAside;
    // An import whose .new files are both whole: they are to be merged now.
    bool importToMerge = false;
};

struct MergePlans {
    PairPlan items, categories;
};

MergePlans planMerge(const std::filesystem::path& folder, const Journal& j, Loaded* loaded) {
    MergePlans out;
    out.items = planPair(folder, j,
                         {kItemFile, kItemNewFile, kItemRecordLength, j.itemRecords, j.itemNewBytes,
                          j.itemOldSum, j.itemNewSum},
                         loaded ? &loaded->items : nullptr, loaded ? &loaded->itemsNew : nullptr);
    out.categories =
        planPair(folder, j,
                 {kCategoryFile, kCategoryNewFile, kCategoryRecordLength, j.categoryRecords,
                  j.categoryNewBytes, j.categoryOldSum, j.categoryNewSum},
                 loaded ? &loaded->categories : nullptr, loaded ? &loaded->categoriesNew : nullptr);
    return out;
}

// `planned`: the plans worked out already from `loaded`, before the journal was written.
MergeResult runMerge(const std::filesystem::path& folder, const Journal& j, Loaded* loaded,
                     const MergeStepProbe& probe, Pending* pending = nullptr,
                     MergePlans* planned = nullptr) {
    MergeResult r;
    r.which = UpgradeCase::Upgrade;
    r.merged = true;
    const std::filesystem::path itemNewPath = in(folder, kItemNewFile);
    const std::filesystem::path categoryNewPath = in(folder, kCategoryNewFile);
    bool changedSince = false;
    // std_item.new is deleted first, and only once both appends are on disk.
    if (loaded || fileExists(itemNewPath)) {
        const MergePlans plans = planned ? std::move(*planned) : planMerge(folder, j, loaded);
        const PairPlan& items = plans.items;
        const PairPlan& cats = plans.categories;
        if (!items.proven || !cats.proven) {
            // Not this catalogue's journal: nothing is cut or appended from it, and the .new
            // files stay for the merge to come, which asks as for any new data.
            if (pending) {
                pending->setAside = setJournalAside(folder, kMergeJournalFile);
                pending->finished = false;
            }
            return r;
        }
        // The plans hold what is to be written: the files' bytes go before the writing, so that
        // the merge never holds them beside the appended records and what writing them takes.
        if (loaded)
            *loaded = Loaded{};
        changedSince = !items.newMatches || !cats.newMatches;
        carryOut(items);
        r.itemsAdded = items.added;
        if (probe)
            probe("items appended");
        carryOut(cats);
        r.categoriesAdded = cats.added;
        if (probe)
            probe("categories appended");
        deleteFileUnsynced(itemNewPath);
        if (probe)
            probe("std_item.new deleted");
    }
    deleteFileUnsynced(categoryNewPath);
    if (probe)
        probe("category.new deleted");
    if (changedSince && pending) {
        // Finished where it could be; the rest was changed by someone else meanwhile, and the
        // user is told which journal did not match.
        syncFolder(folder);
        pending->setAside = setJournalAside(folder, kMergeJournalFile);
    } else {
        // The journal goes in the one folder sync with the .new files: the names in a folder
        // reach the disk in the order they were changed, so no journal means no .new files.
        // Were one left all the same, its records are all in the .lst file now, and merging it
        // again would append none of them.
        deleteFileUnsynced(in(folder, kMergeJournalFile));
        syncFolder(folder);
    }
    if (probe)
        probe("journal deleted");
    return r;
}

// Whether `path` holds the bytes the journal names, or else `instead` does (the rename done).
bool holds(const std::filesystem::path& path, const std::filesystem::path& instead,
           std::uintmax_t size, std::uint32_t sum) {
    const std::string& at = fileExists(path) ? path : instead;
    if (!fileExists(at) || fileLength(at) != size)
        return false;
    return fileSum(at).sum == sum;
}

MergeResult runReplace(const std::filesystem::path& folder, const Journal& j,
                       const MergeStepProbe& probe, Pending* pending = nullptr) {
    const std::filesystem::path categoryNewPath = in(folder, kCategoryNewFile);
    const std::filesystem::path itemNewPath = in(folder, kItemNewFile);
    MergeResult r;
    r.which = UpgradeCase::FirstInstallation;
    // The older form names no sizes: it is only followed where the files show the first
    // installation it began, the new items still waiting beside an empty std_item.lst (no other
    // state is one that merely needs no more work).
    const bool proven =
        j.checked ? holds(itemNewPath, in(folder, kItemFile), j.itemNewBytes, j.itemNewSum) &&
                        (!j.categoryNewThere || holds(categoryNewPath, in(folder, kCategoryFile),
                                                      j.categoryNewBytes, j.categoryNewSum))
                  : fileExists(itemNewPath) && fileLength(in(folder, kItemFile)) == 0;
    if (pending && !proven) {
        pending->setAside = setJournalAside(folder, kMergeJournalFile);
        pending->finished = false;
        return r;
    }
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
    return r;
}

// An import stopped after its journal: with both .new files whole it goes on to the merge;
// otherwise neither is kept, as if the import had not begun.
void runImport(const std::filesystem::path& folder, const Journal& j, Pending& pending) {
    const std::filesystem::path itemNewPath = in(folder, kItemNewFile);
    const std::filesystem::path categoryNewPath = in(folder, kCategoryNewFile);
    auto whole = [](const std::filesystem::path& path, std::uintmax_t size, std::uint32_t sum) {
        return fileExists(path) && fileLength(path) == size && fileSum(path).sum == sum;
    };
    if (whole(itemNewPath, j.itemNewBytes, j.itemNewSum) &&
        whole(categoryNewPath, j.categoryNewBytes, j.categoryNewSum)) {
        pending.importToMerge = true;
        return;
    }
    // std_item.new first: it is the file that decides a merge.
    deleteFileUnsynced(itemNewPath);
    deleteFileUnsynced(categoryNewPath);
    syncFolder(folder);
    removeFile(in(folder, kMergeJournalFile));
}

// An import merged as it was read, stopped after its journal: each .lst file is cut back to the
// old records the journal names, as if the import had not begun. Files that do not hold those
// records are not the journal's, and are left as they stand.
void runRollBack(const std::filesystem::path& folder, const Journal& j, Pending& pending) {
    struct File {
        std::string path;
        std::uintmax_t old;
        std::uint32_t sum;
    };
    const File files[] = {
        {in(folder, kItemFile), j.itemRecords * kItemRecordLength, j.itemOldSum},
        {in(folder, kCategoryFile), j.categoryRecords * kCategoryRecordLength, j.categoryOldSum}};
    for (const File& f : files) {
        if (!fileExists(f.path) || fileLength(f.path) < f.old ||
            fileSum(f.path, f.old).sum != f.sum) {
            pending.setAside = setJournalAside(folder, kMergeJournalFile);
            pending.finished = false;
            return;
        }
    }
    for (const File& f : files)
        if (fileLength(f.path) != f.old)
            writeFrom(f.path, f.old, {});
    deleteFileUnsynced(in(folder, kMergeJournalFile));
    syncFolder(folder);
}

void writeJournal(const std::filesystem::path& folder, const Journal& j,
                  const MergeStepProbe& probe) {
    // The save syncs the folder after its rename: the journal's name is on disk with it.
    replaceFile(in(folder, kMergeJournalFile), journalText(j));
    if (probe)
        probe(kJournalWrittenStep);
}

// The length of a file that measuring creates empty when it is missing. A file that cannot be
// created is as empty as one that was: the choice of case is the same, and the step that needs
// the file will say what is wrong with it.
std::uintmax_t measure(const std::filesystem::path& path) {
    try {
        ensureFile(path);
    } catch (const FileError&) {
    }
    return fileLength(path);
}

}  // namespace

std::string recordsToAppend(std::string_view existing, std::string_view newRecords,
                            std::size_t recordLength) {
    const std::size_t m = newRecords.size() / recordLength;
    std::string out(newRecords.substr(0, m * recordLength));
    out.resize(keepUnmatched(existing, out.data(), m, recordLength) * recordLength);
    return out;
}

namespace {

Pending finishJournal(const std::filesystem::path& folder, const MergeStepProbe& probe) {
    Pending pending;
    const std::filesystem::path path = in(folder, kMergeJournalFile);
    if (!fileExists(path))
        return pending;
    Journal j;
    if (!parseJournal(readFile(path), j)) {
        // Cut short or damaged: the journal is always written whole, so it proves nothing.
        pending.setAside = setJournalAside(folder, kMergeJournalFile);
        return pending;
    }
    pending.finished = true;
    if (j.kind == Journal::Kind::Import)
        runImport(folder, j, pending);
    else if (j.kind == Journal::Kind::Append)
        runRollBack(folder, j, pending);
    else if (j.kind == Journal::Kind::Replace)
        runReplace(folder, j, probe, &pending);
    else
        runMerge(folder, j, nullptr, probe, &pending);
    return pending;
}

// Below this many bytes of old items the sums are not worth a thread.
constexpr std::size_t kSumApartFrom = std::size_t{1} << 20;

// The merge proper, on the .lst and .new files as they stand, no journal pending.
MergeResult mergeNewFiles(const std::filesystem::path& folder, int automerge, const AskToMerge& ask,
                          const MergeStepProbe& probe) {
    const std::filesystem::path itemNewPath = in(folder, kItemNewFile);
    const std::filesystem::path categoryNewPath = in(folder, kCategoryNewFile);
    const std::uintmax_t l1 = measure(in(folder, kItemFile));
    const std::uintmax_t l2 = measure(itemNewPath);
    // An import's journal, when its files are merged now, goes with the case that writes none.
    const std::string importJournal = in(folder, kMergeJournalFile);

    MergeResult r;
    if (l2 == 0 && l1 > 0) {
        removeFile(itemNewPath);
        removeFile(importJournal);
        r.which = UpgradeCase::NoNewData;
    } else if (l1 == 0 && l2 == 0) {
        removeFile(importJournal);
        r.which = UpgradeCase::NothingAtAll;
    } else if (l1 == 0) {
        Journal j;
        j.kind = Journal::Kind::Replace;
        j.checked = true;
        const WrittenRecords fresh = fileSum(itemNewPath);
        j.itemNewBytes = fresh.bytes;
        j.itemNewSum = fresh.sum;
        j.categoryNewThere = fileExists(categoryNewPath);
        if (j.categoryNewThere) {
            const WrittenRecords cats = fileSum(categoryNewPath);
            j.categoryNewBytes = cats.bytes;
            j.categoryNewSum = cats.sum;
        }
        writeJournal(folder, j, probe);
        r = runReplace(folder, j, probe);
    } else if (automerge != 1 && !(ask && ask())) {
        // category.new first: should this stop half-way, the leftover std_item.new brings the
        // question back rather than leave new categories behind as if there were no new data.
        removeFile(categoryNewPath);
        removeFile(itemNewPath);
        removeFile(importJournal);
        r.which = UpgradeCase::Upgrade;
    } else {
        Loaded loaded{readCatalog(in(folder, kItemFile)), readNew(itemNewPath),
                      readCatalog(in(folder, kCategoryFile)), readNew(categoryNewPath)};
        Journal j;
        j.checked = true;
        j.itemRecords = loaded.items.size() / kItemRecordLength;
        j.categoryRecords = loaded.categories.size() / kCategoryRecordLength;
        j.itemNewBytes = loaded.itemsNew.size();
        j.categoryNewBytes = loaded.categoriesNew.size();
        // The old records are summed beside the new ones, on a second thread when the files are
        // large enough to pay for it: the sums touch every byte the merge read.
        auto oldSums = [&] {
            j.itemOldSum = checksum(
                std::string_view(loaded.items).substr(0, j.itemRecords * kItemRecordLength));
            j.categoryOldSum = checksum(std::string_view(loaded.categories)
                                            .substr(0, j.categoryRecords * kCategoryRecordLength));
        };
        std::future<void> old;
        if (loaded.items.size() >= kSumApartFrom)
            old = std::async(std::launch::async, oldSums);
        else
            oldSums();
        j.itemNewSum = checksum(loaded.itemsNew);
        j.categoryNewSum = checksum(loaded.categoriesNew);
        // What to append is worked out from the bytes in hand (it writes nothing) while the old
        // records are still being summed; the journal is written before any file is touched.
        MergePlans plans = planMerge(folder, j, &loaded);
        if (old.valid())
            old.get();
        writeJournal(folder, j, probe);
        r = runMerge(folder, j, &loaded, probe, nullptr, &plans);
    }
    return r;
}

}  // namespace

bool finishPendingMerge(const std::filesystem::path& folder, const MergeStepProbe& probe,
                        std::string* setAside) {
    const Pending pending = finishJournal(folder, probe);
    if (setAside)
        *setAside = pending.setAside;
    if (pending.importToMerge)
        mergeNewFiles(folder, 1, {}, probe);
    return pending.finished;
}

MergeResult mergeUpgradeData(const std::filesystem::path& folder, int automerge,
                             const AskToMerge& ask, const MergeStepProbe& probe) {
    const Pending pending = finishJournal(folder, probe);
    // An import's files are merged as the import would have merged them, without a question.
    MergeResult r = mergeNewFiles(folder, pending.importToMerge ? 1 : automerge, ask, probe);
    r.finishedEarlierRun = pending.finished;
    r.journalSetAside = pending.setAside;
    return r;
}

void writeImportJournal(const std::filesystem::path& folder, const NewFileSums& sums) {
    Journal j;
    j.kind = Journal::Kind::Import;
    j.checked = true;
    j.categoryNewBytes = sums.categoryBytes;
    j.categoryNewSum = sums.categorySum;
    j.itemNewBytes = sums.itemBytes;
    j.itemNewSum = sums.itemSum;
    replaceFile(in(folder, kMergeJournalFile), journalText(j));
}

void writeAppendJournal(const std::filesystem::path& folder, const OldRecordSums& sums) {
    Journal j;
    j.kind = Journal::Kind::Append;
    j.checked = true;
    j.itemRecords = sums.itemRecords;
    j.itemOldSum = sums.itemSum;
    j.categoryRecords = sums.categoryRecords;
    j.categoryOldSum = sums.categorySum;
    replaceFile(in(folder, kMergeJournalFile), journalText(j));
}

}  // namespace pv
