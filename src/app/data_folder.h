#pragma once
// Where the program keeps its data files.

#include <string>

namespace pv {

// The program's data folder from the folder it lives in: trimmed, ending in one separator.
std::string dataFolderOf(const std::string& programFolder);

// How the running copy of the program came to be where it is.
enum class ProgramCopy {
    // Put in place by the install step or the package: the program folder is shared and may be
    // the system's; the data belong to the user.
    Installed,
    // A build folder or a copy of its own (a stick, a folder in the home): it keeps its data beside
    // itself, as it always has.
    Portable,
};

// The folder to start with. An installed program always uses `userFolder`, the per-user data
// location; a portable one its own folder, unless it cannot create files there, when it falls back
// on `userFolder` too.
std::string chooseDataFolder(ProgramCopy copy, const std::string& programFolder,
                             bool programFolderWritable, const std::string& userFolder);

}  // namespace pv
