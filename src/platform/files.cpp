#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <atomic>

#include "platform/c_file.h"
#include "platform/fault_layer.h"
#include "platform/translate.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define PROVENDLE_POSIX_FILES 1
#endif

namespace fs = std::filesystem;

namespace pv {

namespace {

using Op = FileOperation;

std::atomic<std::uint64_t> changes{0};

void changed() {
    changes.fetch_add(1, std::memory_order_relaxed);
}

#ifdef PROVENDLE_POSIX_FILES
FileStamp stampOf(const struct stat& st) {
    FileStamp s;
    s.device = static_cast<std::uintmax_t>(st.st_dev);
    s.inode = static_cast<std::uintmax_t>(st.st_ino);
    s.size = static_cast<std::uintmax_t>(st.st_size);
#if defined(__APPLE__)
    s.modifiedNs = st.st_mtimespec.tv_sec * 1'000'000'000LL + st.st_mtimespec.tv_nsec;
    s.changedNs = st.st_ctimespec.tv_sec * 1'000'000'000LL + st.st_ctimespec.tv_nsec;
#else
    s.modifiedNs = st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec;
    s.changedNs = st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec;
#endif
    return s;
}
#endif

using FilePtr = cfile::Ptr;

void throwIfFolder(Op op, const std::filesystem::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw folderInTheWay(op, path);
}

FilePtr openOrThrow(Op op, const std::filesystem::path& path, const char* mode) {
    throwIfFolder(op, path);
    errno = 0;
    FilePtr f(fault::open(path, mode));
    if (!f)
        throw FileError(op, path, errnoCode(errno));
    return f;
}

// A missing file is made empty. `op` is what the caller was doing: the creating is part of a
// write, say, and then a failure there is a failed write.
// Whether it made the file.
bool createIfMissing(Op op, const std::filesystem::path& path) {
    throwIfFolder(op, path);
    std::error_code ec;
    if (fs::exists(path, ec))
        return false;
    openOrThrow(op, path, "ab");
    changed();
    return true;
}

// The folder a file's name is in, so that a new name, a rename or a removal there lasts.
void syncFolderOf(const std::filesystem::path& path) {
    const fs::path folder = fs::path(path).parent_path();
    fault::syncFolder(folder.empty() ? std::string(".") : folder.string());
}

void writeAll(std::FILE* f, std::string_view bytes, const std::filesystem::path& path) {
    errno = 0;
    if (!bytes.empty() && fault::write(f, bytes.data(), bytes.size(), path) != bytes.size())
        throw FileError(Op::Write, path, errnoCode(errno));
    if (fault::flush(f, path) != 0)
        throw FileError(Op::Write, path, errnoCode(errno));
}

// Waits until the bytes written through `f` are on disk: an append or an in-place write is done
// only then, or a power cut after the command has told the user it is done can undo it, and a file
// system that writes a file's length before its data can bring an append back as zeros.
void syncWritten(std::FILE* f, const std::filesystem::path& path) {
    errno = 0;
    if (fault::sync(f, path) != 0)
        throw FileError(Op::Write, path, errnoCode(errno));
}

void closeWritten(FilePtr f, const std::filesystem::path& path) {
    errno = 0;
    if (fault::close(f.release(), path) != 0)
        throw FileError(Op::Write, path, errnoCode(errno));
}

void seekTo(std::FILE* f, std::uintmax_t offset, const std::filesystem::path& path) {
    errno = 0;
    if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0)
        throw FileError(Op::Write, path, errnoCode(errno));
}

// After a failed write: the bytes that stood at `offset` go back and the file is cut to its old
// length, so that no partial record or line is left behind. Best effort: the write has failed
// already, and that is what the user is told.
void putBack(const std::filesystem::path& path, std::uintmax_t offset, std::string_view old,
             std::uintmax_t oldLength) {
    if (!old.empty()) {
        if (std::FILE* f = fault::open(path, "r+b")) {
            if (std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0)
                fault::write(f, old.data(), old.size(), path);
            fault::close(f, path);
        }
    }
    std::error_code ec;
    if (fs::file_size(path, ec) != oldLength && !ec)
        fault::resize(path, oldLength, ec);
}

}  // namespace

FileError folderInTheWay(FileOperation operation, std::string path) {
    return {operation, std::move(path), translate("Files", "is a folder, not a file"),
            std::make_error_code(std::errc::is_a_directory)};
}

bool diskIsTheCause(const FileError& e) {
    const std::error_condition c = e.code().default_error_condition();
    if (c.category() != std::generic_category())
        return false;
    switch (c.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EROFS:
        case EIO:
            return true;
        default:
            return false;
    }
}

std::optional<FileError> fileFailure(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& e) {
        return e;
    }
    return std::nullopt;
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
#ifdef PROVENDLE_POSIX_FILES
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
#else
    (void)path;
    return std::nullopt;
#endif
}

void noteFileChange() {
    changed();
}

std::uint64_t fileChanges() {
    return changes.load(std::memory_order_relaxed);
}

void syncFolder(const std::filesystem::path& folder) {
    fault::syncFolder(folder);
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::uintmax_t fileLength(const std::filesystem::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return 0;
    const auto n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

void ensureFile(const std::filesystem::path& path) {
    createIfMissing(Op::Create, path);
}

void deleteFile(const std::filesystem::path& path) {
    throwIfFolder(Op::Delete, path);
    std::error_code ec;
    changed();
    if (!fault::removeLastingly(path, ec) && ec)
        throw FileError(Op::Delete, path, ec);
}

void deleteFileUnsynced(const std::filesystem::path& path) {
    if (!fileExists(path))
        return;
    throwIfFolder(Op::Delete, path);
    std::error_code ec;
    changed();
    if (!fault::remove(path, ec) && ec)
        throw FileError(Op::Delete, path, ec);
}

void renameFileUnsynced(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    changed();
    fault::rename(from, to, ec);
    if (ec)
        throw FileError(Op::Rename, from, ec);
}

void renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    changed();
    fault::renameLastingly(from, to, ec);
    if (ec)
        throw FileError(Op::Rename, from, ec);
}

void makeCurrentFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec)
        throw FileError(Op::MakeCurrent, folder, ec);
}

std::string readFile(const std::filesystem::path& path, bool create,
                     std::optional<FileStamp>* stamp) {
    std::string out;
    readFileInto(path, out, create, stamp);
    return out;
}

std::string readFileHead(const std::filesystem::path& path, std::size_t most, bool& whole) {
    auto f = openOrThrow(Op::Read, path, "rb");
    // One byte more than is kept tells whether the file goes on.
    std::string out(most + 1, '\0');
    int error = 0;
    out.resize(fault::read(f.get(), out.data(), out.size(), path, error));
    if (error)
        throw FileError(Op::Read, path, errnoCode(error));
    whole = out.size() <= most;
    out.resize(std::min(out.size(), most));
    return out;
}

void readFileInto(const std::filesystem::path& path, std::string& out, bool create,
                  std::optional<FileStamp>* stamp) {
    readFileInto(path, out, create, stamp, ReadSteps{});
}

void readFileInto(const std::filesystem::path& path, std::string& out, bool create,
                  std::optional<FileStamp>* stamp, const ReadSteps& steps) {
    throwIfFolder(Op::Read, path);
    if (create)
        createIfMissing(Op::Create, path);
    auto f = openOrThrow(Op::Read, path, "rb");
    std::size_t expected = 0;
#ifdef PROVENDLE_POSIX_FILES
    struct stat st {};
    if (::fstat(fileno(f.get()), &st) == 0) {
        expected = static_cast<std::size_t>(st.st_size);
        if (stamp)
            *stamp = stampOf(st);
    } else if (stamp) {
        stamp->reset();
    }
#else
    std::error_code ec;
    expected = static_cast<std::size_t>(fs::file_size(path, ec));
    if (ec)
        expected = 0;
    if (stamp)
        stamp->reset();
#endif
    const auto seen = [&](std::size_t n) {
        if (steps.seen)
            steps.seen(std::string_view(out.data(), n));
    };
    // One read at the size the file has (or one a step), then on to the end of a file that grew
    // meanwhile. The string's old bytes are overwritten, not cleared first.
    const std::size_t step = steps.seen && steps.step > 0 ? steps.step : expected;
    out.resize(expected);
    int error = 0;
    std::size_t got = 0;
    do {
        const std::size_t want = std::min(step, expected - got);
        const std::size_t n = fault::read(f.get(), out.data() + got, want, path, error);
        got += n;
        if (n < want || error)
            break;
        // The last step is seen once the size is final.
        if (got < expected)
            seen(got);
    } while (got < expected);
    out.resize(got);
    if (!error && got == expected) {
        char buf[65536];
        for (;;) {
            const std::size_t n = fault::read(f.get(), buf, sizeof buf, path, error);
            out.append(buf, n);
            if (error || n < sizeof buf)
                break;
        }
    }
    if (error)
        throw FileError(Op::Read, path, errnoCode(error));
    seen(out.size());
}

void appendFile(const std::filesystem::path& path, std::string_view bytes) {
    const bool made = !fileExists(path);
    auto f = openOrThrow(Op::Write, path, "ab");
    const std::uintmax_t oldLength = fileLength(path);
    changed();
    try {
        writeAll(f.get(), bytes, path);
        syncWritten(f.get(), path);
        closeWritten(std::move(f), path);
    } catch (const FileError&) {
        f.reset();
        putBack(path, 0, {}, oldLength);
        throw;
    }
    if (made)
        syncFolderOf(path);
}

std::uintmax_t recordCount(const std::filesystem::path& path, std::size_t recordLength) {
    throwIfFolder(Op::Read, path);
    createIfMissing(Op::Create, path);
    return fileLength(path) / recordLength;
}

void appendRecord(const std::filesystem::path& path, std::string_view record) {
    appendFile(path, record);
}

bool cutZeroRecordTail(const std::filesystem::path& path, std::size_t recordLength) {
    const std::uintmax_t size = fileLength(path);
    if (size == 0 || recordLength == 0)
        return false;
    auto f = openOrThrow(Op::Read, path, "rb");
    // Back from the end, one record at a time: the records before the first that holds anything
    // but zeros are never read.
    std::uintmax_t keep = size;
    std::uintmax_t from = size % recordLength ? size - size % recordLength : size - recordLength;
    std::string piece;
    for (;;) {
        piece.resize(static_cast<std::size_t>(keep - from));
        errno = 0;
        if (std::fseek(f.get(), static_cast<long>(from), SEEK_SET) != 0)
            throw FileError(Op::Read, path, errnoCode(errno));
        int error = 0;
        if (fault::read(f.get(), piece.data(), piece.size(), path, error) != piece.size())
            throw FileError(Op::Read, path, errnoCode(error));
        if (piece.find_first_not_of('\0') != std::string::npos) {
            // A whole record that begins or ends in a zero is an append the disk kept only part
            // of: the record straddled a page, and one page never reached the disk.
            if (piece.size() == recordLength && (piece.front() == '\0' || piece.back() == '\0'))
                keep = from;
            break;
        }
        keep = from;
        if (from == 0)
            break;
        from -= recordLength;
    }
    f.reset();
    if (keep == size)
        return false;
    std::error_code ec;
    changed();
    fault::resize(path, keep, ec);
    if (ec)
        throw FileError(Op::Write, path, ec);
    syncFile(path);
    return true;
}

namespace {

// Writes `record` at record k. With `putOldBack`, the bytes it covers are read first and written
// back should the write fail; either way a file the write made longer is cut to its old length.
void writeAtRecord(const std::filesystem::path& path, std::size_t recordLength, std::uintmax_t k,
                   std::string_view record, bool putOldBack) {
    const bool made = createIfMissing(Op::Write, path);
    auto f = openOrThrow(Op::Write, path, "r+b");
    if (k == 0)
        throw FileError(Op::Write, path, errnoCode(EINVAL));
    const std::uintmax_t offset = (k - 1) * recordLength;
    const std::uintmax_t oldLength = fileLength(path);
    // The bytes the record covers now, for putting back.
    std::string old;
    if (putOldBack && offset < oldLength) {
        old.resize(std::min<std::uintmax_t>(record.size(), oldLength - offset));
        seekTo(f.get(), offset, path);
        int error = 0;
        if (fault::read(f.get(), old.data(), old.size(), path, error) != old.size())
            throw FileError(Op::Write, path, errnoCode(error));
    }
    changed();
    try {
        seekTo(f.get(), offset, path);
        writeAll(f.get(), record, path);
        syncWritten(f.get(), path);
        closeWritten(std::move(f), path);
    } catch (const FileError&) {
        f.reset();
        putBack(path, offset, old, oldLength);
        throw;
    }
    if (made)
        syncFolderOf(path);
}

}  // namespace

void writeRecord(const std::filesystem::path& path, std::size_t recordLength, std::uintmax_t k,
                 std::string_view record) {
    writeAtRecord(path, recordLength, k, record, true);
}

void writeRecordsOver(const std::filesystem::path& path, std::size_t recordLength, std::uintmax_t k,
                      std::string_view records) {
    writeAtRecord(path, recordLength, k, records, false);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    std::size_t n = 0;
    for (const auto& l : lines) n += l.size() + 2;
    out.reserve(n);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace pv
