// The upgrade merge of start-up, and File menu: Import and Export.

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/installation.h"
#include "catalog/catalogue.h"
#include "catalog/exchange.h"
#include "catalog/import_merge.h"
#include "catalog/import_report.h"
#include "catalog/upgrade_merge.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

namespace {

const char* const kUpgradeQuestion = PV_MARK(
    "Exchange",
    "It looks like you are installing a new version over an older version.\r\nWould you like "
    "to merge together your existing category and item\r\nlists with the new data that came "
    "with this version?");

const char* const kExportDone = PV_MARK(
    "Exchange",
    "Your entire Provendle! data set has been exported to a plain text file\r\ncalled "
    "EXPORT.TXT which has an identical format to a Provendle!\r\nimport file. This file may be "
    "manually edited, renamed, and imported.\r\nPlease read the help file for details on this "
    "ADVANCED procedure!");

const char* const kImportQuestion = PV_MARK(
    "Exchange",
    "Import file format: Categories are identified with preceeding [!]Category Name. Line items "
    "follow with no identifier. No blank lines. See help file for details. Import file -> "
    "IMPORT.TXT ?");

const char* const kImportFailed = PV_MARK(
    "Exchange",
    "Can't find file IMPORT.TXT - Please press F1 to run help, and review the import procedure.");

}  // namespace

bool CatalogueCommands::mergeUpgrade(int automerge) {
    auto ask = [this] {
        return svc.dialogs.msgBox({translateMarked("Exchange", kUpgradeQuestion),
                                   translate("Exchange", "Upgrade Installation"), Buttons::YesNo,
                                   Icon::Question, 1}) == Answer::Yes;
    };
    // Start-up merges before the lists are filled, and fills them from the files afterwards: the
    // change has no list to follow.
    // A journal left behind comes first, so that one set aside is told of before any question
    // about the new files it leaves in place.
    std::string setAside;
    const bool finished =
        fileStep(svc.dialogs, [&] { static_cast<void>(model().finishPendingMerge(&setAside)); });
    tellJournalSetAside(svc.dialogs, (place.dataFolder / kMergeJournalFile).string(), setAside);
    if (!finished)
        return false;
    return fileStep(svc.dialogs, [&] { static_cast<void>(model().mergeUpgrade(automerge, ask)); });
}

void CatalogueCommands::exportCatalogue() {
    // Every file name below carries the data folder already; the current folder only matters to
    // the user's idea of where the file went, so a failure here is no reason to stop.
    std::error_code ec;
    std::filesystem::current_path(place.dataFolder, ec);
    if (svc.dialogs.msgBox({translate("Exchange", "Data will be exported to file EXPORT.TXT"),
                            translate("Exchange", "Ready to export..."), Buttons::YesNo,
                            Icon::Question, 2}) != Answer::Yes)
        return;
    std::optional<FileError> failure;
    {
        WaitCursor wait(svc.cursor);
        failure = fileFailure([&] { model().exportText(); });
    }
    if (failure) {
        showFileError(svc.dialogs, *failure);
        return;
    }
    svc.dialogs.msgBox({translateMarked("Exchange", kExportDone),
                        translate("Exchange", "Export complete!"), Buttons::OK, Icon::None, 1});
}

void CatalogueCommands::importCatalogue() {
    // As for the export: the current folder is for the user's sake only.
    std::error_code ec;
    std::filesystem::current_path(place.dataFolder, ec);
    if (svc.dialogs.msgBox({translateMarked("Exchange", kImportQuestion),
                            translate("Exchange", "Ready to import..."), Buttons::YesNo,
                            Icon::Question, 2}) != Answer::Yes)
        return;

    // Each box is shown with the normal cursor; the work between them with the wait cursor.
    std::optional<FileError> failure;
    std::string setAside;
    bool pendingMergeFailed = false;
    bool importFailed = false;
    // Merged as it was read, with what it added; else written as the .new files for the merge.
    std::optional<ImportMerged> mergedAsRead;
    bool asRead = false;
    {
        WaitCursor wait(svc.cursor);
        try {
            // A merge an earlier run left unfinished still needs the .new files it was given.
            // The category list is filled again at the end, whatever this finished or merged.
            static_cast<void>(model().finishPendingMerge(&setAside));
            try {
                asRead = model().importMergesAsRead();
                if (asRead)
                    mergedAsRead = model().mergeImportFile().counts;
                else
                    model().writeImportFiles();
            } catch (const ImportFileMissing&) {
                // Nothing was read or written: the merge that follows takes what there is.
                asRead = false;
                importFailed = true;
            } catch (const FileError& e) {
                failure = e;
                importFailed = true;
            }
        } catch (const FileError& e) {
            failure = e;
            pendingMergeFailed = true;
        }
    }
    tellJournalSetAside(svc.dialogs, (place.dataFolder / kMergeJournalFile).string(), setAside);
    if (failure)
        showFileError(svc.dialogs, *failure);
    if (importFailed)
        svc.dialogs.msgBox({translateMarked("Exchange", kImportFailed),
                            translate("Exchange", "Import failed!"), Buttons::OK, Icon::Exclamation,
                            1});

    // What was built is merged even after a failure. A merge that could not be finished from
    // before would only fail again, and the user has just been told. An import merged as it was
    // read has nothing more to merge: it is done, or undone after its failure.
    // What the report needs of the catalogue before: its records' hashes, not their bytes.
    std::optional<CatalogueHashes> beforeMerge;
    bool merged = mergedAsRead.has_value();
    if (!pendingMergeFailed && !asRead) {
        beforeMerge = CatalogueHashes::of(place.dataFolder);
        std::optional<FileError> mergeFailure;
        {
            WaitCursor wait(svc.cursor);
            mergeFailure = fileFailure([&] { static_cast<void>(model().mergeUpgrade(1, {})); });
        }
        if (mergeFailure)
            showFileError(svc.dialogs, *mergeFailure);
        merged = !mergeFailure;
    }
    listCommands.clearSelectionBoxes();
    // The category list is filled again whatever the import did; the item list keeps what it
    // showed until the next click on a category.
    CatalogueChange categories;
    categories.categories.worked = categories.categories.whole = true;
    show(categories);

    // A whole import says what it brought; a failed one has said why already.
    if (merged && !importFailed) {
        const StrayLines strays = readStrayLines(place.dataFolder);
        ImportTally tally;
        if (mergedAsRead) {
            tally.categories = static_cast<std::size_t>(mergedAsRead->categoriesAdded);
            tally.items = static_cast<std::size_t>(mergedAsRead->itemsAdded);
            tally.strayItems = strays.count();
            tally.firstStray = strays.first();
        } else {
            tally = tallyImport(*beforeMerge, CatalogueHashes::of(place.dataFolder), strays);
        }
        svc.dialogs.msgBox({importReportText(tally), translate("Exchange", "Import complete!"),
                            Buttons::OK, Icon::Information, 1});
    }
}

}  // namespace pv
