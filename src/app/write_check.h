#pragma once
// Whether the program can save its work in the data folder, asked once at start-up so that the
// user hears of a read-only folder before a session of changes rather than after it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pv {

struct WriteProblem {
    // The folder itself, or the file of it that cannot be written.
    std::string path;
    bool folder = false;
    // The system's words for why.
    std::string reason;
};

// The first place the program would fail to write: `folder` (ending in its separator) when the
// system says no file can be made in it, else the first of `files` (names in the folder) that is
// a file and cannot be opened for writing. A file that does not exist yet is the folder's matter.
// Nothing in the folder is changed: a file is opened without being cut.
std::optional<WriteProblem> firstUnwritable(const std::filesystem::path& folder,
                                            const std::vector<std::string>& files);

}  // namespace pv
