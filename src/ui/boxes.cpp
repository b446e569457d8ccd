#include "ui/boxes.h"

#include <iterator>

#include "platform/text.h"

namespace pv {

namespace {

// In the order of FileOperation.
constexpr const char* kCouldNotBe[] = {
    "could not be read",    "could not be written", "could not be created",
    "could not be deleted", "could not be renamed", "could not be made the current folder",
};
static_assert(std::size(kCouldNotBe) == static_cast<std::size_t>(FileOperation::MakeCurrent) + 1);

}  // namespace

void tellNothingToDo(Dialogs& dialogs, const std::string& text) {
    dialogs.msgBox({text, "Nothing to do!", Buttons::OK, Icon::Information, 1});
}

bool selectionOrComplaint(Dialogs& dialogs, const std::string& selection,
                          const std::string& complaint) {
    if (trim(selection).empty())
        tellNothingToDo(dialogs, complaint);
    return !selection.empty();
}

bool confirmed(Dialogs& dialogs, const std::string& question, Icon icon) {
    return dialogs.msgBox({question, "Confirm", Buttons::YesNo, icon, 2}) == Answer::Yes;
}

MessageBoxRequest fileErrorBox(const FileError& e) {
    return {"The file " + e.path() + " " + kCouldNotBe[static_cast<std::size_t>(e.operation())] +
                "." + kCrLf + kCrLf + e.reason(),
            "Provendle!", Buttons::OK, Icon::Exclamation, 1};
}

void showFileError(Dialogs& dialogs, const FileError& e) {
    dialogs.msgBox(fileErrorBox(e));
}

void tellJournalSetAside(Dialogs& dialogs, const std::string& was, const std::string& now) {
    if (now.empty())
        return;
    std::string text = "The file " + was +
                       " was left by a change that did not finish, but it does not match the "
                       "files it names, or it is incomplete, so nothing was done from it.";
    text += "\r\n\r\n";
    text += now == was ? std::string("It could not be set aside and is left where it is.")
                       : "It has been set aside as " + now + ".";
    dialogs.msgBox({text, "Provendle!", Buttons::OK, Icon::Exclamation, 1});
}

bool fileStep(Dialogs& dialogs, const std::function<void()>& step) {
    if (const auto failure = fileFailure(step)) {
        showFileError(dialogs, *failure);
        return false;
    }
    return true;
}

}  // namespace pv
