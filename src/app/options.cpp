/*
 * Moves the settings record between memory and its file, noting each failure in fileFailed_, which
 * nothing here resets. The flag steers later calls: once it is set, load no longer writes creation
 * values to an empty file, and changeInFile no longer reads before it writes.
 */
#include "app/options.h"

#include "app/settings_file.h"

namespace pv {

std::optional<FileError> Options::noted(std::optional<FileError> failure) {
    if (failure)
        fileFailed_ = true;
    return failure;
}

std::optional<FileError> Options::load(const std::filesystem::path& file) {
    record_ = SettingsRecord::creationValues();
    std::optional<SettingsRecord> read;
    if (auto failure = noted(fileFailure([&] { read = readSettingsFile(file.string()); })))
        return failure;
    if (read) {
        record_ = *read;
        return std::nullopt;
    }
    if (fileFailed_)
        return std::nullopt;
    return noted(fileFailure([&] { writeSettingsFile(file.string(), record_); }));
}

void Options::save(const std::filesystem::path& file) {
    try {
        writeSettingsFile(file.string(), record_);
    } catch (const FileError&) {
        fileFailed_ = true;
        throw;
    }
}

std::optional<FileError> Options::changeInFile(const std::filesystem::path& file,
                                               const std::function<void(Options&)>& change) {
    // The callback's argument is record_ itself, passed by reference, so `change` reaches the same
    // bytes through this object's setters.
    return noted(changeSettingsInFile(file.string(), record_, !fileFailed_,
                                      [&](SettingsRecord&) { change(*this); }));
}

}  // namespace pv
