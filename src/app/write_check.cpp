#include "app/write_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/c_file.h"
#include "platform/fault_layer.h"

namespace pv {

namespace {

// Opens `path` with `mode` and closes it again; the reason when it cannot be opened.
std::optional<std::string> openFails(const std::filesystem::path& path, const char* mode) {
    errno = 0;
    std::FILE* f = fault::open(path, mode);
    if (!f)
        return cfile::reasonOf(errno);
    // Nothing was written through the stream, so a failing close loses nothing and says nothing
    // about whether a save could write the file: only the open answers that.
    (void)fault::close(f, path);
    return std::nullopt;
}

}  // namespace

std::optional<WriteProblem> firstUnwritable(const std::filesystem::path& folder,
                                            const std::vector<std::string>& files) {
    // Every save makes a new file beside the old one and renames it into place, so a folder that
    // takes no new file takes no save at all. The system is asked rather than a file made to try,
    // which a stop could leave behind; it answers for this user, read-only mounts included.
    errno = 0;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return WriteProblem{folder.string(), true, cfile::reasonOf(errno)};
    for (const std::string& name : files) {
        const std::string path = folder.string() + name;
        // A missing file is made in the folder, tried above; something else in a file's place is
        // named by the reader that meets it, at once.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            continue;
        // Records are changed in place, so the file itself must take writing too. Opened to
        // append, it is neither cut nor read: a file that cannot be read is its reader's matter.
        if (const auto reason = openFails(path, "ab"))
            return WriteProblem{path, false, *reason};
    }
    return std::nullopt;
}

}  // namespace pv
