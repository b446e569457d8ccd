// File menu: Purge Orphan Line Items and Data Information.

#include <optional>

#include "catalog/catalog_edit.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::purgeOrphanItems() {
    const std::string question =
        "When you delete a category, the line items remain (but hidden from view). (You may "
        "recover items "
        "lost this way by adding the same name category back in.) This option, however, removes "
        "the orphan "
        "records altogether (possibly improving program speed). Proceed?";
    if (!confirmed(svc.dialogs, question))
        return;

    PurgeCounts counts;
    // Declared outside the block below, so that the outcome outlives the wait cursor and can be
    // reported after it.
    std::optional<FileError> failure;
    {
        // The box comes once the wait cursor is gone.
        WaitCursor wait(svc.cursor);
        catalogueWritten();
        failure = fileFailure([&] {
            // A reference to the held bytes, not a copy: the purge works on the same string that
            // itemFile goes on holding afterwards.
            std::string& items = itemFile.bytes(dataFile(kItemFile));
            try {
                counts = purgeOrphansIn(dataFolder, items);
            } catch (...) {
                // A purge that throws may leave the held bytes and the file out of step, so they
                // are dropped and the next bytes() reads afresh. The rethrow passes the error on
                // to fileFailure.
                itemFile.forget();
                throw;
            }
            // Must follow the purge and come before the reload: it notes the file's new stamp,
            // without which bytes() would find the old one outdated and read the file again.
            itemFile.wrote(dataFile(kItemFile));
            // The list comes from the bytes just written, without reading them back.
            reloadItems();
            clearSelectionBoxes();
        });
    }
    if (failure) {
        showFileError(*failure);
        return;
    }
    svc.dialogs.msgBox({std::to_string(counts.removed()) + " items have been permanently removed." +
                            kCrLf + kCrLf + "Your item file contains " +
                            std::to_string(counts.after) + " unique items.",
                        "Complete", Buttons::OK, Icon::Information, 1});
}

void MainScreen::showDataInformation() {
    DataSummary summary;
    // The summary is filled through the reference capture and shown only when the step reports
    // success.
    if (!fileStep([&] { summary = dataSummary(dataFolder); }))
        return;
    svc.dialogs.msgBox({"You have " + std::to_string(summary.categories) +
                            " categories with a total of " + std::to_string(summary.items) +
                            " unique line items!" + kCrLf + kCrLf +
                            "The data files are in folder " + dataFolder,
                        "Your Shopping List Data...", Buttons::OK, Icon::Information, 1});
}

}  // namespace pv
