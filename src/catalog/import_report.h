#pragma once
// What an Import brought, for the box that tells the user: the records the merge added to the
// catalogue, and the item lines of the import file that stood before its first category line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace pv {

// The catalogue files' bytes, and the import file's text, at one moment.
struct CatalogueSnapshot {
    std::string categories;
    std::string items;
    std::string importText;
    // Reads them from `folder`; a file that cannot be read counts as
    // empty, as the report is only what the user is told.
    static CatalogueSnapshot of(const std::filesystem::path& folder);
};

struct ImportTally {
    std::size_t categories = 0;  // category records that are new
    std::size_t items = 0;       // item records that are new
    std::size_t strayItems = 0;  // item lines before the first category line
    std::string firstStray;      // the first of them, trimmed
};

// Records of `after` that `before` did not hold, each counted as often as it was added; a record
// that stood before and still does is not new, wherever it stands.
std::size_t addedRecords(std::string_view before, std::string_view after, std::size_t length);

// The tally of an import from the catalogue before and after it, and the import file's text
// (lines read as Import reads them: trimmed, blank ones skipped).
ImportTally tallyImport(const CatalogueSnapshot& before, const CatalogueSnapshot& after);

// "Imported N categories and M items.", or that nothing was new; then, when there were stray item
// lines, how many and the first.
std::string importReportText(const ImportTally& tally);

}  // namespace pv
