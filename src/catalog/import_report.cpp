/*
 * Works out what an import added to the catalogue and words the message about it. The states
 * before and after are taken either as whole bytes (CatalogueSnapshot) or as record hashes read in
 * pieces (CatalogueHashes); tallyImport hands each pair to the matching addedRecords and adds what
 * StrayLines gathered from the import text. importReportText then words the tally. StrayLines must
 * be fed in file order and finished before its count is read, as the last line may have no line
 * end.
 */
#include "catalog/import_report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "catalog/exchange.h"
#include "catalog/name_table.h"
#include "catalog/records.h"
#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

std::string readOrEmpty(const std::filesystem::path& path) {
    std::string bytes;
    if (!path.empty())
        (void)fileFailure([&] { bytes = readFile(path); });
    return bytes;
}

// The import file is read in pieces of this size.
constexpr std::size_t kImportPiece = 1 << 16;

// `one` and `many` hold %1 where the number goes.
std::string counted(std::size_t n, const std::string& one, const std::string& many) {
    // Zero takes the plural: one new category and no items read "1 category" and "0 items".
    return fillIn(n == 1 ? one : many, {std::to_string(n)});
}

}  // namespace

void StrayLines::feed(std::string_view bytes) {
    // `line_` outlives the call, so a line split between two pieces is joined again. In CR LF the
    // second character ends an empty line, which endLine does not count.
    for (std::size_t i = 0; i < bytes.size() && !done_; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            endLine();
        } else if (line_.size() >= kKept) {
            // The rest of a long line is not kept: on to its end.
            i = static_cast<std::size_t>(lineEnd(bytes.data() + i, bytes.data() + bytes.size()) -
                                         bytes.data()) -
                1;
        } else if (c != ' ' || !line_.empty()) {
            line_ += c;
        }
    }
}

void StrayLines::finish() {
    endLine();
}

void StrayLines::endLine() {
    // Leading blanks were never kept; trailing ones go now.
    const std::string_view text = trimmedView(line_);
    // The mark is tested after trimming, so an indented [!] line ends the search too. `text` looks
    // into `line_`, which is why the clearing comes last.
    if (!text.empty() && !done_) {
        if (text.starts_with("[!]")) {
            done_ = true;
        } else if (count_++ == 0) {
            first_ = std::string(text);
        }
    }
    line_.clear();
}

StrayLines readStrayLines(const std::filesystem::path& folder) {
    const std::filesystem::path path = findImportFile(folder);
    StrayLines strays;
    if (path.empty())
        return strays;
    std::FILE* in = fault::open(path, "rb");
    if (!in)
        return strays;
    std::unique_ptr<char[]> piece(new char[kImportPiece]);
    int error = 0;
    while (!strays.done() && !error) {
        const std::size_t n = fault::read(in, piece.get(), kImportPiece, path, error);
        strays.feed(std::string_view(piece.get(), n));
        // A piece that comes short is the last, whether through the end of the file or an error;
        // its bytes have been fed already.
        if (n < kImportPiece)
            break;
    }
    fault::close(in, path);
    strays.finish();
    return strays;
}

CatalogueSnapshot CatalogueSnapshot::of(const std::filesystem::path& folder) {
    // importText stays empty here: a caller that wants stray lines in its tally fills it in
    // afterwards.
    CatalogueSnapshot s;
    s.categories = readOrEmpty((folder / kCategoryFile).string());
    s.items = readOrEmpty((folder / kItemFile).string());
    return s;
}

std::size_t addedRecords(std::string_view before, std::string_view after, std::size_t length) {
    // A merge appends and changes nothing before: when `after` starts with every whole record of
    // `before`, those match each other one for one and every later record is new.
    const std::size_t whole = before.size() / length * length;
    // With 60-byte records, 125 bytes before and 185 after give 3 - 2 = 1 when the first 120
    // match; the 5 bytes of a cut record are not compared.
    if (after.size() >= whole && after.substr(0, whole) == before.substr(0, whole))
        return after.size() / length - whole / length;
    // The keys are views into `before`, which outlives the map. The counts matter for duplicates:
    // A, A, B before and A, B, A, A, C after use up two A and one B, so that the third A and C are
    // the 2 added.
    std::unordered_map<std::string_view, std::size_t> old;
    for (std::size_t at = 0; at + length <= before.size(); at += length)
        ++old[before.substr(at, length)];
    std::size_t added = 0;
    for (std::size_t at = 0; at + length <= after.size(); at += length) {
        auto it = old.find(after.substr(at, length));
        if (it != old.end() && it->second > 0) {
            --it->second;
        } else {
            ++added;
        }
    }
    return added;
}

ImportTally tallyImport(const CatalogueSnapshot& before, const CatalogueSnapshot& after) {
    ImportTally t;
    t.categories = addedRecords(before.categories, after.categories, kCategoryRecordLength);
    t.items = addedRecords(before.items, after.items, kItemRecordLength);
    StrayLines strays;
    strays.feed(after.importText);
    strays.finish();
    t.strayItems = strays.count();
    t.firstStray = strays.first();
    return t;
}

RecordHashes RecordHashes::of(const std::filesystem::path& path, std::size_t length) {
    RecordHashes out;
    std::FILE* in = fileExists(path) ? fault::open(path, "rb") : nullptr;
    if (!in)
        return out;
    out.hashes.reserve(static_cast<std::size_t>(fileLength(path)) / length);
    // Pieces of whole records: 1,024 item records or 2,048 category records.
    const std::size_t pieceLength = kImportPiece / 64 * 60;
    std::unique_ptr<char[]> piece(new char[pieceLength]);
    // Bytes of a cut record waiting at the front of the piece. Fewer than `length` are left after
    // each round, so the next read has room.
    std::size_t held = 0;
    int error = 0;
    for (;;) {
        const std::size_t n = fault::read(in, piece.get() + held, pieceLength - held, path, error);
        held += n;
        const std::size_t whole = held / length * length;
        for (std::size_t at = 0; at < whole; at += length)
            out.hashes.push_back(nameHash(std::string_view(piece.get() + at, length)));
        // The start of a cut record moves to the front: of 100 bytes at 60 a record, 60 are hashed
        // and 40 kept. memmove also allows the case of no whole record, where source and target
        // are the same.
        std::memmove(piece.get(), piece.get() + whole, held - whole);
        held -= whole;
        if (n == 0 || error)
            break;
    }
    fault::close(in, path);
    // Half a list would pass for a shorter file, so a read that fails midway leaves none of it.
    if (error)
        out.hashes.clear();
    return out;
}

CatalogueHashes CatalogueHashes::of(const std::filesystem::path& folder) {
    return {RecordHashes::of(folder / kCategoryFile, kCategoryRecordLength),
            RecordHashes::of(folder / kItemFile, kItemRecordLength)};
}

std::size_t addedRecords(const RecordHashes& before, const RecordHashes& after) {
    const std::vector<std::uint64_t>& b = before.hashes;
    const std::vector<std::uint64_t>& a = after.hashes;
    // A merge appends: every record before stands where it stood, and every later one is new.
    if (a.size() >= b.size() && std::equal(b.begin(), b.end(), a.begin()))
        return a.size() - b.size();
    // Otherwise each record of `after` beyond as many of its kind as `before` held.
    std::vector<std::uint64_t> sb(b), sa(a);
    std::sort(sb.begin(), sb.end());
    std::sort(sa.begin(), sa.end());
    std::size_t added = 0;
    auto ib = sb.begin();
    // Both sorted lists are walked once, each old hash matching at most one new one. Old 3, 5
    // against new 3, 3, 7: the first 3 matches, the second finds 5 and is added, 7 passes over 5
    // and is added, which makes 2. Old hashes passed over are records that are gone, and are not
    // counted.
    for (const std::uint64_t h : sa) {
        while (ib != sb.end() && *ib < h) ++ib;
        if (ib != sb.end() && *ib == h)
            ++ib;
        else
            ++added;
    }
    return added;
}

ImportTally tallyImport(const CatalogueHashes& before, const CatalogueHashes& after,
                        const StrayLines& strays) {
    ImportTally t;
    t.categories = addedRecords(before.categories, after.categories);
    t.items = addedRecords(before.items, after.items);
    t.strayItems = strays.count();
    t.firstStray = strays.first();
    return t;
}

std::string importReportText(const ImportTally& tally) {
    std::string text = tally.categories == 0 && tally.items == 0
                           ? translate("Import", "Nothing new was imported from IMPORT.TXT.")
                           : fillIn(translate("Import", "Imported %1 and %2."),
                                    {counted(tally.categories, translate("Import", "%1 category"),
                                             translate("Import", "%1 categories")),
                                     counted(tally.items, translate("Import", "%1 item"),
                                             translate("Import", "%1 items"))});
    if (tally.strayItems > 0) {
        text += std::string(kCrLf) + kCrLf;
        // The count only chooses the wording here; both texts take the number as %1 and the first
        // stray line as %2.
        text += fillIn(
            tally.strayItems == 1
                ? translate("Import",
                            "%1 item line stood before the first category line, the first of "
                            "them: %2\r\nThey belong to no category; start IMPORT.TXT with a "
                            "[!]Category Name line to file them.")
                : translate("Import",
                            "%1 item lines stood before the first category line, the first of "
                            "them: %2\r\nThey belong to no category; start IMPORT.TXT with a "
                            "[!]Category Name line to file them."),
            {std::to_string(tally.strayItems), tally.firstStray});
    }
    return text;
}

}  // namespace pv
