#pragma once
// File errors of the upgrade merge, the import and the export, each with the words its message
// box uses for what went wrong ("could not be deleted"), so that one catch can tell the user.

#include <string>
#include <utility>

#include "platform/files.h"

namespace pv {

class FileStepError : public FileError {
  public:
    FileStepError(const FileError& e, std::string failure)
        : FileError(e), failure_(std::move(failure)) {}
    // For MainScreen::showFileError: "could not be read", "could not be renamed to ...".
    const std::string& failure() const { return failure_; }

  private:
    std::string failure_;
};

// Runs `f`; a FileError it throws comes out as a FileStepError saying `failure`.
template <typename F>
decltype(auto) fileStep(const std::string& failure, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const FileStepError&) {
        throw;
    } catch (const FileError& e) {
        throw FileStepError(e, failure);
    }
}

}  // namespace pv
