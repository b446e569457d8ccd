#include "ui/boxes.h"

#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

const char* couldNotBe(FileOperation op) {
    switch (op) {
        case FileOperation::Read:
            return "could not be read";
        case FileOperation::Write:
            return "could not be written";
        case FileOperation::Create:
            return "could not be created";
        case FileOperation::Delete:
            return "could not be deleted";
        case FileOperation::Rename:
            return "could not be renamed";
        case FileOperation::MakeCurrent:
            return "could not be made the current folder";
    }
    return "failed";
}

}  // namespace

void tellNothingToDo(Dialogs& dialogs, const std::string& text) {
    dialogs.msgBox({text, "Nothing to do!", Buttons::OK, Icon::Information, 1});
}

bool confirmed(Dialogs& dialogs, const std::string& question, Icon icon) {
    return dialogs.msgBox({question, "Confirm", Buttons::YesNo, icon, 2}) == Answer::Yes;
}

MessageBoxSpec fileErrorBox(const FileError& e) {
    return {
        "The file " + e.path() + " " + couldNotBe(e.operation()) + "." + kCrLf + kCrLf + e.reason(),
        "Provendle!", Buttons::OK, Icon::Exclamation, 1};
}

void MainScreen::showFileError(const FileError& e) {
    svc.dialogs.msgBox(fileErrorBox(e));
}

bool MainScreen::fileStep(const std::function<void()>& step) {
    if (const auto failure = fileFailure(step)) {
        showFileError(*failure);
        return false;
    }
    return true;
}

}  // namespace pv
