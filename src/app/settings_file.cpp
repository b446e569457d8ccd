#include "app/settings_file.h"

#include "platform/files.h"
#include "ui/main_screen.h"

namespace pv {

std::optional<SettingsRecord> readSettingsFile(const std::string& path) {
    const std::string bytes = readFile(path, true);
    if (bytes.empty())
        return std::nullopt;
    return SettingsRecord::fromBytes(bytes);
}

void writeSettingsFile(const std::string& path, const SettingsRecord& record) {
    writeRecord(path, SettingsRecord::kSize, 1, record.bytes());
}

void reportSettingsFailure(MainScreen& s, const FileError& e, const std::string& what) {
    if (s.settingsWriteFailed)
        return;
    s.settingsWriteFailed = true;
    s.showFileError(e, what);
}

void changeSettingsInFile(MainScreen& s, const std::function<void(SettingsRecord&)>& change) {
    const std::string path = s.dataFile(kSettingsFile);
    // Once the file has failed, it may hold less than memory does (an option changed while the
    // disk was full, say); reading it back would quietly undo those options, so memory stays.
    if (!s.settingsWriteFailed) {
        try {
            if (auto rec = readSettingsFile(path))
                s.settings = *rec;
        } catch (const FileError& e) {
            reportSettingsFailure(s, e, "could not be read");
        }
    }
    change(s.settings);
    try {
        writeSettingsFile(path, s.settings);
    } catch (const FileError& e) {
        reportSettingsFailure(s, e, "could not be written");
    }
}

}  // namespace pv
