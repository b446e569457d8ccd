// Reading and writing the settings record.

#include "app/settings_file.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::LoadSettings() {
    const std::string path = dataFile(kSettingsFile);
    settings = SettingsRecord::creationValues();
    // When the file fails the program runs on with the creation values in memory.
    std::optional<SettingsRecord> read;
    try {
        read = readSettingsFile(path);
    } catch (const FileError& e) {
        reportSettingsFailure(*this, e,
                              fileExists(path) ? "could not be read" : "could not be created");
    }
    if (read) {
        settings = *read;
    } else if (!settingsWriteFailed) {
        try {
            writeSettingsFile(path, settings);
        } catch (const FileError& e) {
            reportSettingsFailure(*this, e, "could not be written");
        }
    }
    if (settings.ToolTipsOn() == 'N')
        ClearToolTips();
}

bool MainScreen::SaveConfig() {
    try {
        writeSettingsFile(dataFile(kSettingsFile), settings);
    } catch (const FileError& e) {
        reportSettingsFailure(*this, e, "could not be written");
        return false;
    }
    return true;
}

}  // namespace pv
