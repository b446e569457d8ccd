#include "app/starter_catalogue.h"

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "platform/files.h"

namespace pv {

bool hasNoCatalogue(const std::string& folder) {
    for (const char* name : {kCategoryFile, kItemFile, kItemNewFile, kMergeJournalFile}) {
        if (fileExists(folder + name))
            return false;
    }
    return true;
}

bool plantStarterCatalogue(const std::string& folder, std::string_view text) {
    if (!hasNoCatalogue(folder))
        return false;
    const ImportRecords records = importRecords(text);
    if (records.items.empty())
        return false;
    replaceFile(folder + kCategoryNewFile, records.categories);
    replaceFile(folder + kItemNewFile, records.items);
    return true;
}

}  // namespace pv
