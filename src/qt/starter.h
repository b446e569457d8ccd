#pragma once
// The starter catalogue shipped in the program's resources.

#include <QString>

namespace pv::qt {

// The starter catalogue in the import file's format, as the program ships it.
QString starterCatalogueText();

// Puts the starter catalogue into `dataFolder` when it has no catalogue yet (see
// app/starter_catalogue.h). A folder that cannot take the files starts empty: start-up reports
// the folder's trouble itself when it creates the catalogue files.
bool plantStarterCatalogueIn(const QString& dataFolder);

}  // namespace pv::qt
