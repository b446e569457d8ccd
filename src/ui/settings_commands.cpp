// Reading and writing the settings record.

#include "app/settings_file.h"
#include "ui/boxes.h"
#include "ui/option_commands.h"
#include "ui/program.h"

namespace pv {

void OptionCommands::loadSettings() {
    const std::string path = place.dataFile(kSettingsFile);
    options.record = SettingsRecord::creationValues();
    // When the file fails the program runs on with the creation values in memory.
    std::optional<SettingsRecord> read;
    if (const auto failure = fileFailure([&] { read = readSettingsFile(path); }))
        reportSettingsFailure(*failure);
    if (read) {
        options.record = *read;
    } else if (!options.writeFailed) {
        if (const auto failure = fileFailure([&] { writeSettingsFile(path, options.record); }))
            reportSettingsFailure(*failure);
    }
    if (options.record.ToolTipsOn() == 'N')
        clearToolTips();
}

bool OptionCommands::saveSettings() {
    if (const auto failure = fileFailure(
            [&] { writeSettingsFile(place.dataFile(kSettingsFile), options.record); })) {
        reportSettingsFailure(*failure);
        return false;
    }
    return true;
}

void OptionCommands::changeSettings(const std::function<void(SettingsRecord&)>& change) {
    // Once the file has failed, it may hold less than memory does (an option changed while the
    // disk was full, say); reading it back would quietly undo those options, so memory stays.
    if (const auto failure = changeSettingsInFile(place.dataFile(kSettingsFile), options.record,
                                                  !options.writeFailed, change))
        reportSettingsFailure(*failure);
}

void OptionCommands::reportSettingsFailure(const FileError& e) {
    if (options.writeFailed)
        return;
    options.writeFailed = true;
    showFileError(svc.dialogs, e);
}

}  // namespace pv
