#pragma once
// Where this copy of the program lives and works, and what its build fixes: fixed at start-up.

#include <filesystem>
#include <string>

#include "app/build_values.h"
#include "app/folder_lock.h"

namespace pv {

struct Installation {
    // Where the program lives; fixed by the desktop layer before start-up.
    std::string programFolder;
    // The catalogue a data folder without one starts with (import-file format); empty for none.
    std::string starterCatalogue;
    // The data folder; it is the current directory too. It keeps the trailing separator it was
    // found with, so that a message names it as it always has.
    std::filesystem::path dataFolder;
    std::string distributorName;
    std::string distributorUrl;
    // What this build fixes; start-up takes the distributor's values from here.
    BuildValues build = buildValues();
    // The name under which the help engine knows the manual.
    std::string helpFile;
    // Held from start-up to the end of the run: no other copy of the program works on dataFolder.
    FolderLock folderLock;

    std::filesystem::path dataFile(const std::string& name) const { return dataFolder / name; }
};

}  // namespace pv
