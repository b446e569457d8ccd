// File menu: Purge Orphan Line Items and Data Information.

#include <optional>

#include "app/installation.h"
#include "catalog/catalog_edit.h"
#include "catalog/catalogue.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

void CatalogueCommands::purgeOrphanItems() {
    const std::string question =
        "When you delete a category, the line items remain (but hidden from view). (You may "
        "recover items "
        "lost this way by adding the same name category back in.) This option, however, removes "
        "the orphan "
        "records altogether (possibly improving program speed). Proceed?";
    if (!confirmed(svc.dialogs, question))
        return;

    PurgeCounts counts;
    std::optional<FileError> failure;
    {
        // The box comes once the wait cursor is gone.
        WaitCursor wait(svc.cursor);
        failure = fileFailure([&] {
            auto purged = model().purgeOrphans();
            counts = purged.counts;
            // The list comes from the bytes just written, without reading them back.
            show(purged.change);
            listCommands.clearSelectionBoxes();
        });
    }
    if (failure) {
        showFileError(svc.dialogs, *failure);
        return;
    }
    svc.dialogs.msgBox({std::to_string(counts.removed()) + " items have been permanently removed." +
                            kCrLf + kCrLf + "Your item file contains " +
                            std::to_string(counts.after) + " unique items.",
                        "Complete", Buttons::OK, Icon::Information, 1});
}

void CatalogueCommands::showDataInformation() {
    DataSummary summary;
    if (!fileStep(svc.dialogs, [&] { summary = model().summary(); }))
        return;
    svc.dialogs.msgBox({"You have " + std::to_string(summary.categories) +
                            " categories with a total of " + std::to_string(summary.items) +
                            " unique line items!" + kCrLf + kCrLf +
                            "The data files are in folder " + place.dataFolder.string(),
                        "Your Shopping List Data...", Buttons::OK, Icon::Information, 1});
}

}  // namespace pv
