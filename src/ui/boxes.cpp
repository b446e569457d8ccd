/*
 * Builds the message boxes that commands share and turns a failed file step into a box and a false
 * result. File errors run from fileStep() through showFileError() to fileErrorBox(), which picks
 * the sentence by the failed operation. Nothing is kept between calls; the dialogs come in as an
 * argument.
 */
#include "ui/boxes.h"

#include <iterator>

#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

// The sentence of a failed file, in the order of FileOperation; %1 is the file.
constexpr const char* kCouldNotBe[] = {
    PV_MARK("Boxes", "The file %1 could not be read."),
    PV_MARK("Boxes", "The file %1 could not be written."),
    PV_MARK("Boxes", "The file %1 could not be created."),
    PV_MARK("Boxes", "The file %1 could not be deleted."),
    PV_MARK("Boxes", "The file %1 could not be renamed."),
    PV_MARK("Boxes", "The file %1 could not be made the current folder."),
};
// The operation is used as an index into the table, so MakeCurrent must stay the last one. This
// checks the count only: two sentences swapped would still compile.
static_assert(std::size(kCouldNotBe) == static_cast<std::size_t>(FileOperation::MakeCurrent) + 1);

}  // namespace

void tellNothingToDo(Dialogs& dialogs, const std::string& text) {
    dialogs.msgBox({text, translate("Boxes", "Nothing to do!"), Buttons::OK, Icon::Information, 1});
}

bool selectionOrComplaint(Dialogs& dialogs, const std::string& selection,
                          const std::string& complaint) {
    // The complaint goes by the trimmed text, the result by the text as it is: "" complains and
    // gives false, "  " complains and gives true, "Fruit" gives true with no box.
    if (trim(selection).empty())
        tellNothingToDo(dialogs, complaint);
    return !selection.empty();
}

bool confirmed(Dialogs& dialogs, const std::string& question, Icon icon) {
    // The last value, 2, makes the second button, No, the default. Any answer other than Yes
    // counts as a refusal.
    return dialogs.msgBox({question, translate("Boxes", "Confirm"), Buttons::YesNo, icon, 2}) ==
           Answer::Yes;
}

MessageBoxRequest fileErrorBox(const FileError& e) {
    const char* sentence = kCouldNotBe[static_cast<std::size_t>(e.operation())];
    // The sentence is translated before the path is put in, since the translation is looked up by
    // the text with %1 still in it.
    return {fillIn(translateMarked("Boxes", sentence), {e.path()}) + kCrLf + kCrLf + e.reason(),
            "Provendle!", Buttons::OK, Icon::Exclamation, 1};
}

void showFileError(Dialogs& dialogs, const FileError& e) {
    dialogs.msgBox(fileErrorBox(e));
}

void tellJournalSetAside(Dialogs& dialogs, const std::string& was, const std::string& now) {
    if (now.empty())
        return;
    // An unchanged name means that the rename did not happen, so the text says the file is still
    // where it was; otherwise %2 gives the new name.
    const std::string text =
        now == was ? fillIn(translate("Boxes",
                                      "The file %1 was left by a change that did not finish, but "
                                      "it does not match the files it names, or it is "
                                      "incomplete, so nothing was done from it.\r\n\r\n"
                                      "It could not be set aside and is left where it is."),
                            {was})
                   : fillIn(translate("Boxes",
                                      "The file %1 was left by a change that did not finish, but "
                                      "it does not match the files it names, or it is "
                                      "incomplete, so nothing was done from it.\r\n\r\n"
                                      "It has been set aside as %2."),
                            {was, now});
    dialogs.msgBox({text, "Provendle!", Buttons::OK, Icon::Exclamation, 1});
}

bool fileStep(Dialogs& dialogs, const std::function<void()>& step) {
    // The step may have done part of its work before it failed; nothing is undone here, so a
    // caller that gets false must not count on its results.
    if (const auto failure = fileFailure(step)) {
        showFileError(dialogs, *failure);
        return false;
    }
    return true;
}

}  // namespace pv
