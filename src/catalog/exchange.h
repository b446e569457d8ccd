#pragma once
// The catalogue as plain text, without the window: export.txt out, import.txt in.
//
// The format: one entry per line, lines ended by CR LF. A line "[!]Name" starts a category; every
// other line is a line item of the category above it. Export writes names trimmed, no blank
// lines. Import trims every line and skips a line that is then empty; a category's name is what
// follows "[!]", at most 30 characters and not trimmed again (so "[!] Dairy" keeps its blank);
// an item's name is the whole trimmed line, cut after 30 characters. Items that come before any
// category line are filed under a blank category name: they belong to no category, and Purge
// removes them. Bytes are copied as they are: the files are in the catalogue's own code page.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/record_writer.h"

namespace pv {

class NameTable;

inline constexpr const char* kExportFile = "export.txt";
inline constexpr const char* kImportFile = "import.txt";

// ---- on file contents ----

// export.txt for the bytes of category.lst and std_item.lst: each category record in file order,
// then the items filed under its exact 30-character name, in file order. Orphans are left out; a
// category that stands twice is written twice, with its items each time; items with a blank
// name are left out, as a blank line would be skipped on import anyway.
[[nodiscard]] std::string exportText(std::string_view categoryBytes, std::string_view itemBytes);

// The same text worked out first and then written into room the caller gives, of size() bytes,
// so that nothing has to fill it first. The bytes must outlive it.
class ExportText {
  public:
    ExportText(std::string_view categoryBytes, std::string_view itemBytes);
    std::size_t size() const { return size_; }
    void writeTo(char* out) const;

  private:
    static constexpr std::size_t kNotPlaced = ~std::size_t{0};
    std::string_view categories_, items_;
    std::vector<std::uint32_t> groupOfCategory_;
    // The item lines ("name" CR LF) in file order, each with its group and its length: the one
    // pass over the item records makes them, and writing moves them to their places from here.
    // A large file's records are gone through in two parts at once, each part's lines from
    // `at` in `lines_`.
    struct LinePart {
        std::size_t at = 0;
        std::vector<std::uint32_t> group;
        std::vector<std::uint8_t> length;
        std::vector<std::size_t> textLength;
    };
    void makeLines(std::size_t from, std::size_t to, const NameTable& groupOf, LinePart& part);
    std::unique_ptr<char[]> lines_;
    std::vector<LinePart> parts_;
    // Where each category's line starts, where each group's item lines are first written, and
    // their length.
    std::vector<std::size_t> lineAt_;
    std::vector<std::size_t> groupAt_;
    std::vector<std::size_t> groupLength_;
    std::size_t size_ = 0;
};

struct ImportRecords {
    std::string categories;  // the bytes of category.new
    std::string items;       // the bytes of std_item.new
};
ImportRecords importRecords(std::string_view text);

// The same read piece by piece, for an import file of any size: each record is handed on as it
// is made, and only the start of the line being read is kept (no field is longer than 30
// characters, so a line of a gigabyte costs no more than one of a word).
// The first CR or LF in [p, end), else `end`: where a line read from p ends.
const char* lineEnd(const char* p, const char* end);

class ImportReader {
  public:
    using Sink = std::function<void(std::string_view record)>;
    ImportReader(Sink categories, Sink items);
    void feed(std::string_view bytes);
    // The last line, which may have no end.
    void finish();

  private:
    void endLine(std::string_view line);
    Sink categories_, items_;
    // The current category's field, and the record being handed on.
    char category_[30];
    char record_[60];
    // The start of a line that runs on past the piece fed.
    std::string line_;
};

// What a streamed import wrote: the length and checksum of each file.
struct StreamedImport {
    WrittenRecords categories, items;
};
// Reads the import file `importPath` in pieces and writes its category records to `categoryPath`
// and its item records to `itemPath` as it goes, each file synced to disk. A failure to write
// either is a FileError naming `categoryName` or `itemName`, the files the user knows of.
StreamedImport streamImport(const std::filesystem::path& importPath,
                            const std::filesystem::path& categoryPath,
                            const std::string& categoryName, const std::filesystem::path& itemPath,
                            const std::string& itemName);

// ---- in the data folder ----

// The import file in `folder` whatever the case of its name ("IMPORT.TXT", "Import.txt"); of
// several, the exact name "import.txt", else the first by name. Empty when there is none.
std::filesystem::path findImportFile(const std::filesystem::path& folder);

class ImportFileMissing : public std::runtime_error {
  public:
    ImportFileMissing() : std::runtime_error("no import file") {}
};

struct ImportCounts {
    std::uintmax_t categories = 0;
    std::uintmax_t items = 0;
};

}  // namespace pv
