#pragma once
// What an Import brought, for the box that tells the user: the records the merge added to the
// catalogue, and the item lines of the import file that stood before its first category line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

// The item lines of an import file that stand before its first category line, read as Import
// reads lines (trimmed, blank ones skipped), piece by piece: only the line being read is kept, and
// only its first kKept characters, so that a file of any size costs no more than one piece.
class StrayLines {
  public:
    static constexpr std::size_t kKept = 256;
    void feed(std::string_view bytes);
    void finish();
    // The first category line has been read: nothing after it counts.
    bool done() const { return done_; }
    std::size_t count() const { return count_; }
    // The first of them, trimmed; cut after kKept characters.
    const std::string& first() const { return first_; }

  private:
    void endLine();
    std::string line_;
    std::size_t count_ = 0;
    std::string first_;
    bool done_ = false;
};

// The catalogue files' bytes, and the import file's text, at one moment.
struct CatalogueSnapshot {
    std::string categories;
    std::string items;
    std::string importText;
    // Reads the catalogue files from `folder`; a file that cannot be read counts as empty, as the
    // report is only what the user is told. The import file, of any size, is not read whole:
    // readStrayLines reads what the report needs of it.
    static CatalogueSnapshot of(const std::filesystem::path& folder);
};

// What the report keeps of a record file: a 64-bit hash of each whole record, in file order, read
// piece by piece. An eighth of the file or less, where its bytes, held through the merge that
// reads the file again, would double what the import takes.
struct RecordHashes {
    std::vector<std::uint64_t> hashes;
    // A file that cannot be read counts as empty.
    static RecordHashes of(const std::filesystem::path& path, std::size_t length);
};

struct CatalogueHashes {
    RecordHashes categories, items;
    static CatalogueHashes of(const std::filesystem::path& folder);
};

// addedRecords on the hashes of the records.
std::size_t addedRecords(const RecordHashes& before, const RecordHashes& after);

// The stray item lines of the import file in `folder` (none when there is no such file, or it
// cannot be read), read as far as its first category line.
StrayLines readStrayLines(const std::filesystem::path& folder);

struct ImportTally {
    std::size_t categories = 0;  // category records that are new
    std::size_t items = 0;       // item records that are new
    std::size_t strayItems = 0;  // item lines before the first category line
    std::string firstStray;      // the first of them, trimmed
};

// Records of `after` that `before` did not hold, each counted as often as it was added; a record
// that stood before and still does is not new, wherever it stands. Only whole records count.
std::size_t addedRecords(std::string_view before, std::string_view after, std::size_t length);

// The tally of an import from the catalogue before and after it, and the import file's text
// (lines read as Import reads them: trimmed, blank ones skipped).
ImportTally tallyImport(const CatalogueSnapshot& before, const CatalogueSnapshot& after);
// The same from the record files' hashes and the stray lines read from the file.
ImportTally tallyImport(const CatalogueHashes& before, const CatalogueHashes& after,
                        const StrayLines& strays);

// "Imported N categories and M items.", or that nothing was new; then, when there were stray item
// lines, how many and the first.
std::string importReportText(const ImportTally& tally);

}  // namespace pv
