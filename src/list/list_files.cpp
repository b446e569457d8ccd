// Loading and saving today's list, and switching to another list file.

#include "list/list_entries.h"
#include "list/list_file_format.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::loadListFile() {
    listFileUnread = false;
    startListHistory();
    if (const auto failure = fileFailure([&] {
            const std::string bytes = readFile(currentListFile, true);
            addEntries(todaysList, listFileEntryViews(bytes));
        })) {
        listFileUnread = fileExists(currentListFile);
        showFileError(*failure);
    }
    refreshStatusText();
}

bool MainScreen::saveListFile() {
    // A list file that could not be read still holds a list nobody has seen; it is not replaced
    // without asking.
    if (listFileUnread) {
        const Answer a = svc.dialogs.msgBox({"The list file " + currentListFile +
                                                 " could not be read when it was opened." + kCrLf +
                                                 kCrLf + "Replace it with the list shown now?",
                                             "Provendle!", Buttons::YesNo, Icon::Exclamation, 2});
        if (a != Answer::Yes)
            return false;
    }
    todaysList.setCurrentIndex(-1);
    const std::string bytes = formatListFile(todaysList.entries());
    // Writing the list walks it to its end, which leaves the last entry current.
    todaysList.setCurrentIndex(todaysList.count() - 1);
    // The new list takes the old one's place only once it is whole on disk.
    if (!fileStep([&] { replaceFile(currentListFile, bytes); }))
        return false;
    listFileUnread = false;
    return true;
}

void MainScreen::selectList() {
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
    if (!fileStep([&] { length = readFile(path, true).size(); }))
        return;
    auto forget = [&] { fileStep([&] { deleteFile(path); }); };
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
    currentListName = listNameOf(path);
    currentListFile = path;
    todaysList.clear();
    loadListFile();
    refreshStatusText();
}

}  // namespace pv
