// File menu: Purge Orphan Line Items and Data Information.

#include <optional>

#include "catalog/catalog_edit.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::MU_Purge_Click() {
    const std::string question =
        "When you delete a category, the line items remain (but hidden from view). (You may "
        "recover items "
        "lost this way by adding the same name category back in.) This option, however, removes "
        "the orphan "
        "records altogether (possibly improving program speed). Proceed?";
    if (svc.dialogs.msgBox({question, "Confirm", Buttons::YesNo, Icon::Question, 2}) != Answer::Yes)
        return;

    PurgeCounts counts;
    std::optional<FileError> failure;
    std::string failed;
    {
        WaitCursor wait(svc.cursor);
        try {
            counts = purgeOrphans(DataFolder);
            LoadItems();
            ClearEditBoxes();
        } catch (const FileError& e) {
            failure = e;
            failed = failureOf(e);
        }
    }
    if (failure) {
        showFileError(*failure, failed);
        return;
    }
    svc.dialogs.msgBox({std::to_string(counts.removed()) + " items have been permanently removed." +
                            kCrLf + kCrLf + "Your item file contains " +
                            std::to_string(counts.after) + " unique items.",
                        "Complete", Buttons::OK, Icon::Information, 1});
}

void MainScreen::mu_DataInformation_Click() {
    DataSummary summary;
    try {
        summary = dataSummary(DataFolder);
    } catch (const FileError& e) {
        showFileError(e, failureOf(e));
        return;
    }
    svc.dialogs.msgBox({"You have " + std::to_string(summary.categories) +
                            " categories with a total of " + std::to_string(summary.items) +
                            " unique line items!" + kCrLf + kCrLf +
                            "The data files are in folder " + DataFolder,
                        "Your Shopping List Data...", Buttons::OK, Icon::Information, 1});
}

}  // namespace pv
