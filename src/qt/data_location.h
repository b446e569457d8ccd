#pragma once
// Finding the data folder on this system: is this an installed copy, where is the user's data
// location, can the program's own folder take files.

#include <QString>

#include "app/data_folder.h"

namespace pv::qt {

// The file the install step puts into the installed tree, relative to the program's folder; its
// presence is what makes a copy an installed one. A build folder never has it, nor does a copy
// of the program taken somewhere by hand.
QString installedMarkerOf(const QString& programFolder);
ProgramCopy programCopyAt(const QString& programFolder);

// The per-user data location: $XDG_DATA_HOME/provendle, by default ~/.local/share/provendle (or
// the platform's own place for application data).
QString userDataFolder();

// Whether files can be created in `folder`: the only sure test is to make one.
bool canCreateFilesIn(const QString& folder);

// The data folder for a program living in `programFolder`, created when it is the user's and
// missing.
QString dataFolderFor(const QString& programFolder);

}  // namespace pv::qt
