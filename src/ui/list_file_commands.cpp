// Loading and saving today's list, and switching to another list file.

#include "list/list_entries.h"
#include "list/list_file_format.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/list_commands.h"
#include "ui/program.h"

namespace pv {

void ListCommands::loadListFile() {
    today.fileUnread = false;
    startListHistory();
    if (const auto failure = fileFailure([&] {
            const std::string bytes = readFile(today.file, true);
            addEntries(screen.todaysList, listFileEntryViews(bytes));
        })) {
        today.fileUnread = fileExists(today.file);
        showFileError(svc.dialogs, *failure);
    }
    refreshStatusText();
}

bool ListCommands::saveListFile() {
    // A list file that could not be read still holds a list nobody has seen; it is not replaced
    // without asking.
    if (today.fileUnread) {
        const Answer a = svc.dialogs.msgBox({"The list file " + today.file +
                                                 " could not be read when it was opened." + kCrLf +
                                                 kCrLf + "Replace it with the list shown now?",
                                             "Provendle!", Buttons::YesNo, Icon::Exclamation, 2});
        if (a != Answer::Yes)
            return false;
    }
    screen.todaysList.setCurrentIndex(-1);
    const std::string bytes = formatListFile(screen.todaysList.entries());
    // Writing the list walks it to its end, which leaves the last entry current.
    screen.todaysList.setCurrentIndex(screen.todaysList.count() - 1);
    // The new list takes the old one's place only once it is whole on disk.
    if (!fileStep(svc.dialogs, [&] { replaceFile(today.file, bytes); }))
        return false;
    today.fileUnread = false;
    return true;
}

void ListCommands::selectList() {
    OpenFileRequest request;
    request.title = "Select a file...";
    request.fileName = kDefaultListFile;
    request.filterDescription = "Provendle! list files";
    request.filterPattern = "*.pvl";
    const std::string chosen = svc.dialogs.openFile(request);
    if (chosen.empty())
        return;
    const std::string path = Trim(chosen);
    if (!isListFileName(path)) {
        svc.dialogs.msgBox(
            {"Not a valid Provendle! list file!", "Try again!", Buttons::OK, Icon::Information, 1});
        return;
    }

    const bool existed = fileExists(path);
    std::uintmax_t length = 0;
    // Read it now, so that a file that cannot be read is found before anything changes.
    if (!fileStep(svc.dialogs, [&] { length = readFile(path, true).size(); }))
        return;
    auto forget = [&] { fileStep(svc.dialogs, [&] { deleteFile(path); }); };
    if (length == 0) {
        const Answer a = svc.dialogs.msgBox({"Create new list file " + path + " ?",
                                             "Create new list?", Buttons::YesNo, Icon::None, 1});
        if (a != Answer::Yes) {
            forget();
            return;
        }
    }

    // The old list must be safe in its own file before the window lets go of it.
    if (!saveListFile()) {
        if (!existed)
            forget();
        return;
    }
    today.name = listNameOf(path);
    today.file = path;
    screen.todaysList.clear();
    loadListFile();
    refreshStatusText();
}

}  // namespace pv
