#include "catalog/import_report.h"

#include <unordered_map>

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "platform/files.h"
#include "platform/text.h"

namespace pv {

namespace {

std::string readOrEmpty(const std::string& path) {
    std::string bytes;
    if (!path.empty())
        (void)fileFailure([&] { bytes = readFile(path); });
    return bytes;
}

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

CatalogueSnapshot CatalogueSnapshot::of(const std::filesystem::path& folder) {
    CatalogueSnapshot s;
    s.categories = readOrEmpty((folder / kCategoryFile).string());
    s.items = readOrEmpty((folder / kItemFile).string());
    s.importText = readOrEmpty(findImportFile(folder));
    return s;
}

std::size_t addedRecords(std::string_view before, std::string_view after, std::size_t length) {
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
    for (const std::string& line : splitLines(after.importText)) {
        const std::string_view text = trimmedView(line);
        if (text.empty())
            continue;
        if (text.substr(0, 3) == "[!]")
            break;
        if (t.strayItems++ == 0)
            t.firstStray = std::string(text);
    }
    return t;
}

std::string importReportText(const ImportTally& tally) {
    std::string text = tally.categories == 0 && tally.items == 0
                           ? std::string("Nothing new was imported from IMPORT.TXT.")
                           : "Imported " + counted(tally.categories, "category", "categories") +
                                 " and " + counted(tally.items, "item", "items") + ".";
    if (tally.strayItems > 0) {
        text += std::string(kCrLf) + kCrLf +
                counted(tally.strayItems, "item line stood", "item lines stood") +
                " before the first category line, the first of them: " + tally.firstStray + kCrLf +
                "They belong to no category; start IMPORT.TXT with a [!]Category Name line to "
                "file them.";
    }
    return text;
}

}  // namespace pv
