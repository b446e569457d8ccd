// Reading and writing the settings record.

#include "app/settings_file.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::loadSettings() {
    const std::string path = dataFile(kSettingsFile);
    settings = SettingsRecord::creationValues();
    // When the file fails the program runs on with the creation values in memory.
    std::optional<SettingsRecord> read;
    if (const auto failure = fileFailure([&] { read = readSettingsFile(path); }))
        reportSettingsFailure(*failure);
    if (read) {
        settings = *read;
    } else if (!settingsWriteFailed) {
        if (const auto failure = fileFailure([&] { writeSettingsFile(path, settings); }))
            reportSettingsFailure(*failure);
    }
    if (settings.ToolTipsOn() == 'N')
        clearToolTips();
}

bool MainScreen::saveSettings() {
    if (const auto failure =
            fileFailure([&] { writeSettingsFile(dataFile(kSettingsFile), settings); })) {
        reportSettingsFailure(*failure);
        return false;
    }
    return true;
}

void MainScreen::changeSettings(const std::function<void(SettingsRecord&)>& change) {
    // Once the file has failed, it may hold less than memory does (an option changed while the
    // disk was full, say); reading it back would quietly undo those options, so memory stays.
    if (const auto failure =
            changeSettingsInFile(dataFile(kSettingsFile), settings, !settingsWriteFailed, change))
        reportSettingsFailure(*failure);
}

void MainScreen::reportSettingsFailure(const FileError& e) {
    if (settingsWriteFailed)
        return;
    settingsWriteFailed = true;
    showFileError(e);
}

}  // namespace pv
