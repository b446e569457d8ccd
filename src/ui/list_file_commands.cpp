// Loading and saving today's list, and switching to another list file.

#include "list/list_file_format.h"
#include "list/todays_list.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

void ListCommands::loadListFile() {
    const auto failure = fileFailure([&] { today.load(); });
    refreshUndoMenus();
    if (failure)
        showFileError(svc.dialogs, *failure);
    refreshStatusText();
}

bool ListCommands::saveListFile() {
    // A list file that could not be read still holds a list nobody has seen; it is not replaced
    // without asking.
    if (today.fileUnread()) {
        const Answer a = svc.dialogs.msgBox(
            {fillIn(translate("ListFiles",
                              "The list file %1 could not be read when it was opened.\r\n\r\n"
                              "Replace it with the list shown now?"),
                    {today.file().string()}),
             "Provendle!", Buttons::YesNo, Icon::Exclamation, 2});
        if (a != Answer::Yes)
            return false;
    }
    // Writing the list walks it to its end, which leaves the last entry current.
    ListBox& list = today.entries();
    list.setCurrentIndex(-1);
    list.setCurrentIndex(list.count() - 1);
    return fileStep(svc.dialogs, [&] { today.save(); });
}

void ListCommands::selectList() {
    OpenFileRequest request;
    request.title = translate("ListFiles", "Select a file...");
    request.fileName = kDefaultListFile;
    request.filterDescription = translate("ListFiles", "Provendle! list files");
    request.filterPattern = "*.pvl";
    const std::string chosen = svc.dialogs.openFile(request);
    if (chosen.empty())
        return;
    const std::string path = listFileNameFor(trim(chosen));
    if (!isListFileName(path)) {
        svc.dialogs.msgBox({translate("ListFiles", "Not a valid Provendle! list file!"),
                            translate("ListFiles", "Try again!"), Buttons::OK, Icon::Information,
                            1});
        return;
    }

    const bool existed = fileExists(path);
    std::uintmax_t length = 0;
    // Read it now, so that a file that cannot be read is found before anything changes.
    if (existed && !fileStep(svc.dialogs, [&] { length = readFile(path).size(); }))
        return;
    auto forget = [&] { fileStep(svc.dialogs, [&] { deleteFile(path); }); };
    if (length == 0) {
        const Answer a = svc.dialogs.msgBox(
            {fillIn(translate("ListFiles", "Create new list file %1 ?"), {path}),
             translate("ListFiles", "Create new list?"), Buttons::YesNo, Icon::None, 1});
        if (a != Answer::Yes) {
            // An empty list file the user did not take goes; a new one is never made, so that
            // nothing is left of it should the program stop while the question is open.
            if (existed)
                forget();
            return;
        }
    }
    // The new list's file is made once the user has said so, before anything else changes.
    if (!existed && !fileStep(svc.dialogs, [&] { (void)readFile(path, true); }))
        return;

    // The old list must be safe in its own file before the window lets go of it.
    if (!saveListFile()) {
        if (!existed)
            forget();
        return;
    }
    const auto failure = fileFailure([&] { today.open(path); });
    refreshUndoMenus();
    if (failure)
        showFileError(svc.dialogs, *failure);
    refreshStatusText();
}

}  // namespace pv
