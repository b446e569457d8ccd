/*
 * Overwrites runs of an existing file through one stdio handle. The runs and the path are checked
 * before the file is opened; a FileError once writing has begun goes through one handler, which
 * restores the length but not the bytes.
 */
#include "platform/runs_in_place.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/c_file.h"
#include "platform/fault_layer.h"
#include "platform/files.h"

namespace pv {

namespace {

using Op = FileOperation;

[[noreturn]] void failed(const std::filesystem::path& path, int error) {
    throw FileError(Op::Write, path, errnoCode(error));
}

}  // namespace

void writeRunsInPlace(const std::filesystem::path& path, std::span<const ByteRun> runs,
                      std::string_view bytes) {
    if (runs.empty())
        return;
    // Subtracting after the offset test cannot wrap, as adding offset and length could: with 10
    // bytes, offset 8 and length 3 fail because 3 > 2.
    for (const ByteRun& r : runs)
        if (r.offset > bytes.size() || r.length > bytes.size() - r.offset)
            failed(path, EINVAL);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw folderInTheWay(Op::Write, path);
    errno = 0;
    // This mode neither creates nor truncates, so a missing file is an error.
    cfile::Ptr f(fault::open(path, "r+b"));
    if (!f)
        failed(path, errno);
    const std::uintmax_t oldLength = fileLength(path);
    noteFileChange();
    try {
        for (const ByteRun& r : runs) {
            errno = 0;
            if (std::fseek(f.get(), static_cast<long>(r.offset), SEEK_SET) != 0)
                failed(path, errno);
            errno = 0;
            if (r.length > 0 &&
                fault::write(f.get(), bytes.data() + r.offset, r.length, path) != r.length)
                failed(path, errno);
        }
        errno = 0;
        if (fault::flush(f.get(), path) != 0)
            failed(path, errno);
        // One sync for every run: the command returns once all of them are on disk.
        errno = 0;
        if (fault::sync(f.get(), path) != 0)
            failed(path, errno);
        errno = 0;
        // release() gives up ownership first, so the handler's reset() cannot close the file
        // again.
        if (fault::close(f.release(), path) != 0)
            failed(path, errno);
    } catch (const FileError&) {
        // Closed before measuring, so buffered bytes count. file_size returns the largest value on
        // error, hence the !ec test.
        f.reset();
        // The caller writes the old bytes back; only a length the writes added is this one's.
        if (std::filesystem::file_size(path, ec) > oldLength && !ec)
            fault::resize(path, oldLength, ec);
        throw;
    }
}

}  // namespace pv
