#include "app/starter_catalogue.h"

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "platform/files.h"

namespace pv {

namespace {

std::string in(const std::filesystem::path& folder, const char* name) {
    return (folder / name).string();
}

bool catalogueEmpty(const std::filesystem::path& folder) {
    return fileLength(in(folder, kCategoryFile)) == 0 && fileLength(in(folder, kItemFile)) == 0;
}

}  // namespace

bool hasNoCatalogue(const std::filesystem::path& folder) {
    if (fileExists(in(folder, kMergeJournalFile)) || fileLength(in(folder, kItemNewFile)) > 0)
        return false;
    // A planting that did not finish: the start that went on made the catalogue's files empty.
    if (fileExists(in(folder, kStarterIntentFile)))
        return catalogueEmpty(folder);
    for (const char* name : {kCategoryFile, kItemFile, kItemNewFile}) {
        if (fileExists(in(folder, name)))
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
    // The record is an empty file: a full disk still takes it. Its making is tried twice, as
    // without it the start goes on to make the catalogue's files empty and the folder no longer
    // looks new; where even a second try fails, the folder takes no new name, and the empty
    // catalogue files are not made either.
    const std::string intent = in(folder, kStarterIntentFile);
    const auto makeIntent = [&] {
        ensureFile(intent);
        syncFolder(folder.string());
    };
    if (fileFailure(makeIntent))
        makeIntent();
    const std::string categoryNew = in(folder, kCategoryNewFile);
    const std::string itemNew = in(folder, kItemNewFile);
    try {
        replaceFile(categoryNew, records.categories);
        replaceFile(itemNew, records.items);
    } catch (const FileError&) {
        // Without std_item.new the merge takes nothing; category.new alone would only wait there
        // for the next planting, which writes it again.
        if (!fileExists(itemNew))
            static_cast<void>(fileFailure([&] { deleteFile(categoryNew); }));
        throw;
    }
    return true;
}

void settleStarterCatalogue(const std::filesystem::path& folder) {
    const std::string intent = in(folder, kStarterIntentFile);
    if (fileExists(intent) && !catalogueEmpty(folder))
        deleteFile(intent);
}

}  // namespace pv
