// File menu: Purge Orphan Line Items and Data Information.

#include <optional>

#include "app/installation.h"
#include "catalog/catalog_edit.h"
#include "catalog/catalogue.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

// Asks first, and on a refusal leaves before touching any data. The purge then runs under the wait
// cursor, and its outcome, failure or counts, is shown after that block has ended.
void CatalogueCommands::purgeOrphanItems() {
    const std::string question = translate(
        "Purge",
        "When you delete a category, the line items remain (but hidden from view). (You may "
        "recover items lost this way by adding the same name category back in.) This option, "
        "however, removes the orphan records altogether (possibly improving program speed). "
        "Proceed?");
    if (!confirmed(svc.dialogs, question))
        return;

    // Both results are declared outside the block because the boxes below need them after the wait
    // cursor is destroyed.
    PurgeCounts counts;
    std::optional<FileError> failure;
    {
        // The box comes once the wait cursor is gone.
        WaitCursor wait(svc.cursor);
        // The failure is kept as a value instead of being shown here, which lets its box wait
        // until the cursor is restored.
        failure = fileFailure([&] {
            auto purged = model().purgeOrphans();
            counts = purged.counts;
            // The list comes from the bytes just written, without reading them back.
            show(purged.change);
            // Being in the same step as the purge, this is skipped when the purge or the redisplay
            // throws, and the boxes then keep their contents.
            listCommands.clearSelectionBoxes();
        });
    }
    // Leaving here keeps the completion box from reporting counts for a purge that did not finish.
    if (failure) {
        showFileError(svc.dialogs, *failure);
        return;
    }
    svc.dialogs.msgBox({fillIn(translate("Purge",
                                         "%1 items have been permanently removed.\r\n\r\nYour "
                                         "item file contains %2 unique items."),
                               {std::to_string(counts.removed()), std::to_string(counts.after)}),
                        translate("Purge", "Complete"), Buttons::OK, Icon::Information, 1});
}

// Reads the summary in one step and shows it. There is no wait cursor to outlast here, so fileStep
// can report a failure itself, and the method simply ends.
void CatalogueCommands::showDataInformation() {
    DataSummary summary;
    if (!fileStep(svc.dialogs, [&] { summary = model().summary(); }))
        return;
    // The two counts come from the summary just read, while the folder is the one the installation
    // record holds.
    svc.dialogs.msgBox({fillIn(translate("Purge",
                                         "You have %1 categories with a total of %2 unique line "
                                         "items!\r\n\r\nThe data files are in folder %3"),
                               {std::to_string(summary.categories), std::to_string(summary.items),
                                place.dataFolder.string()}),
                        translate("Purge", "Your Shopping List Data..."), Buttons::OK,
                        Icon::Information, 1});
}

}  // namespace pv
