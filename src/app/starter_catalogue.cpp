/*
 * Seeds a data folder with a pair of .new files, parsing the text before the first write so that
 * text without items leaves the folder untouched.
 */
#include "app/starter_catalogue.h"

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "platform/files.h"

namespace pv {

bool hasNoCatalogue(const std::filesystem::path& folder) {
    for (const char* name : {kCategoryFile, kItemFile, kItemNewFile, kMergeJournalFile}) {
        if (fileExists((folder / name).string()))
            return false;
    }
    return true;
}

bool plantStarterCatalogue(const std::filesystem::path& folder, std::string_view text) {
    if (!hasNoCatalogue(folder))
        return false;
    const ImportRecords records = importRecords(text);
    if (records.items.empty())
        return false;
    replaceFile((folder / kCategoryNewFile).string(), records.categories);
    // A throw from the write above skips this one, so new items never arrive without their
    // categories.
    replaceFile((folder / kItemNewFile).string(), records.items);
    return true;
}

}  // namespace pv
