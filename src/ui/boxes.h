#pragma once
// The conventions of the program's boxes, so that each command states only its own text.

#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/files.h"

namespace pv {

// A command with nothing to work on says so in an information box titled "Nothing to do!".
void tellNothingToDo(Dialogs& dialogs, const std::string& text);

// A selection of blanks is told off with tellNothingToDo(`complaint`) but still counts, as a
// blank category can be worked on like any other. True when there is a selection at all.
bool selectionOrComplaint(Dialogs& dialogs, const std::string& selection,
                          const std::string& complaint);

// A Yes/No question titled "Confirm", No the default button so that Enter changes nothing. True
// when the answer is Yes.
bool confirmed(Dialogs& dialogs, const std::string& question, Icon icon = Icon::Question);

// The box for a file that failed: the file, what could not be done to it, and why.
MessageBoxRequest fileErrorBox(const FileError& e);
void showFileError(Dialogs& dialogs, const FileError& e);

// A journal that did not prove itself (cut short, or written for other files) and was renamed
// aside instead of being used: its name then, where it is now, and that nothing was done from it.
// Nothing is shown for an empty `now`.
void tellJournalSetAside(Dialogs& dialogs, const std::string& was, const std::string& now);

// Runs one file step; when it fails the user is told and the result is false.
bool fileStep(Dialogs& dialogs, const std::function<void()>& step);

}  // namespace pv
