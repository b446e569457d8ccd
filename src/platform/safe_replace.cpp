// The whole-file replace: a temporary file beside the file, then one rename over it.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <system_error>

#include "platform/c_file.h"
#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/translate.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace pv {

namespace {

using Op = FileOperation;

// Symbolic links followed before giving up, as the system itself does.
constexpr int kMaxLinks = 40;

using FilePtr = cfile::Ptr;

// The file that `path` names, through every symbolic link; the last link's target when it leads
// nowhere yet, so that the save creates the file the link expects.
fs::path targetOf(const std::filesystem::path& path) {
    fs::path p(path);
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec))
            return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec)
            throw FileError(Op::Write, path, ec);
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    throw FileError(Op::Write, path, errnoCode(ELOOP));
}

std::string folderOf(const fs::path& file) {
    const fs::path folder = file.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// The new file gets the old one's permissions, and its owner and group when the process may give
// them (as root, or a group the user belongs to); a file nobody else could read stays that way.
void takeModeAndOwner(std::FILE* f, const fs::path& target) {
#if defined(__unix__) || defined(__APPLE__)
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return;
    const int fd = fileno(f);
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(fd, st.st_uid, st.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        // Neither could be given: the file is the saver's own, as any new file would be.
    }
    if (::fchmod(fd, st.st_mode & 07777) != 0) {
        // The system's default mode for a new file stays.
    }
#else
    (void)f;
    (void)target;
#endif
}

// The pieces of a span, one after another, then an empty one.
std::function<std::string_view()> piecesOf(std::span<const std::string_view> pieces) {
    return [pieces, k = std::size_t{0}]() mutable {
        while (k < pieces.size())
            if (!pieces[k++].empty())
                return pieces[k - 1];
        return std::string_view();
    };
}

// Writes the pieces `nextPiece` gives, one after another until an empty one, to the open
// temporary file `tmp`, syncs it and renames it over `target`. A failure removes the temporary
// file and names `path`, the file the caller knows.
void finishReplace(const std::filesystem::path& path, const fs::path& target,
                   const std::string& tmp, FilePtr f,
                   const std::function<std::string_view()>& nextPiece) {
    std::error_code ec;
    noteFileChange();
    try {
        takeModeAndOwner(f.get(), target);
        errno = 0;
        for (std::string_view bytes = nextPiece(); !bytes.empty(); bytes = nextPiece())
            if (fault::write(f.get(), bytes.data(), bytes.size(), tmp) != bytes.size())
                throw FileError(Op::Write, path, errnoCode(errno));
        if (fault::flush(f.get(), tmp) != 0 || fault::sync(f.get(), tmp) != 0)
            throw FileError(Op::Write, path, errnoCode(errno));
        if (fault::close(f.release(), tmp) != 0)
            throw FileError(Op::Write, path, errnoCode(errno));
        fault::rename(tmp, target.string(), ec);
        if (ec)
            throw FileError(Op::Write, path, ec);
    } catch (const FileError&) {
        f.reset();
        fault::remove(tmp, ec);
        throw;
    }
    fault::syncFolder(folderOf(target));
}

void throwIfFolder(const std::filesystem::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw folderInTheWay(Op::Write, path);
}

}  // namespace

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    throwIfFolder(path);
    const fs::path target = targetOf(path);
    const fs::path folder = target.parent_path();

    // A private temporary name beside the target, so the final rename stays on one file system.
    std::random_device rd;
    std::string tmp;
    FilePtr f;
    for (int attempt = 0; attempt < 16 && !f; ++attempt) {
        // Appended piece by piece: g++ 12 warns wrongly of overlap on "." + std::string&&.
        std::string name(1, '.');
        name += target.filename().string();
        name += '.';
        name += std::to_string(rd());
        name += ".part";
        tmp = (folder / name).string();
        errno = 0;
        f.reset(fault::open(tmp, "wbx"));
        if (!f && errno != EEXIST)
            throw FileError(Op::Write, path, errnoCode(errno));
    }
    if (!f)
        throw FileError(Op::Write, path,
                        translate("Files", "no temporary file could be made beside it"),
                        errnoCode(EEXIST));
    finishReplace(path, target, tmp, std::move(f), piecesOf(std::span(&bytes, 1)));
}

void replaceThrough(const std::filesystem::path& path, const std::string& companionName,
                    std::string_view bytes) {
    replaceThrough(path, companionName, std::span(&bytes, 1));
}

void replaceThrough(const std::filesystem::path& path, const std::string& companionName,
                    std::span<const std::string_view> pieces) {
    replaceThrough(path, companionName, piecesOf(pieces));
}

void replaceThrough(const std::filesystem::path& path, const std::string& companionName,
                    const std::function<std::string_view()>& nextPiece) {
    throwIfFolder(path);
    const fs::path target = targetOf(path);
    const std::string companion = (target.parent_path() / companionName).string();
    // A leftover companion goes first; made exclusively, it can be no link to somewhere else.
    // Anything else of that name is not ours to remove.
    throwIfFolder(companion);
    std::error_code ec;
    if (!fault::remove(companion, ec) && ec)
        throw FileError(Op::Delete, companion, ec);
    errno = 0;
    FilePtr f(fault::open(companion, "wbx"));
    if (!f)
        throw FileError(Op::Create, companion, errnoCode(errno));
    finishReplace(path, target, companion, std::move(f), nextPiece);
}

void syncFile(const std::filesystem::path& path) {
    errno = 0;
    std::FILE* f = fault::open(path, "rb");
    if (!f)
        throw FileError(Op::Write, path, errnoCode(errno));
    const int synced = fault::sync(f, path);
    const int error = errno;
    fault::close(f, path);
    if (synced != 0)
        throw FileError(Op::Write, path, errnoCode(error));
}

void deleteThroughLink(const std::filesystem::path& path) {
    std::error_code ec;
    deleteFile(fs::is_symlink(path, ec) ? targetOf(path) : path);
}

}  // namespace pv
