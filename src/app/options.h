#pragma once
// The options: the settings record of pv20.ini, the one source of every option flag.

#include "app/settings_record.h"

namespace pv {

struct Options {
    SettingsRecord record = SettingsRecord::creationValues();
    // Set once a settings write has failed, so that the user is told only once.
    bool writeFailed = false;
};

}  // namespace pv
