// Reading and writing the settings record.

#include "app/installation.h"
#include "app/options.h"
#include "app/settings_file.h"
#include "platform/files.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/option_commands.h"
#include "ui/services.h"

namespace pv {

std::filesystem::path OptionCommands::settingsFile() const {
    return std::filesystem::path(place.dataFolder) / kSettingsFile;
}

void OptionCommands::loadSettings() {
    // When the file fails the program runs on with the creation values in memory.
    if (const auto failure = options.load(settingsFile()))
        reportSettingsFailure(*failure);
    // Tested after a failed load too, against the values then in memory.
    if (options.record().toolTipsOn() == 'N')
        clearToolTips();
}

bool OptionCommands::saveSettings() {
    if (const auto failure = fileFailure([&] { options.save(settingsFile()); })) {
        reportSettingsFailure(*failure);
        return false;
    }
    return true;
}

// Unlike saveSettings(), the caller is not told whether the file was written.
void OptionCommands::changeSettings(const std::function<void(Options&)>& change) {
    if (const auto failure = options.changeInFile(settingsFile(), change))
        reportSettingsFailure(*failure);
}

// Loading, saving and changing share one flag that is not reset here: after the first failure the
// rest are silent, and only saveSettings() still returns false.
void OptionCommands::reportSettingsFailure(const FileError& e) {
    if (settingsFailureTold_)
        return;
    // Set before the box opens, so a failure met meanwhile opens no second one.
    settingsFailureTold_ = true;
    showFileError(svc.dialogs, e);
}

}  // namespace pv
