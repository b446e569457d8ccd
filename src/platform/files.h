#pragma once
// File helpers for the program's data files: fixed-record files, single-byte text files with CR LF
// lines, and a whole-file replace that never leaves a truncated file behind.
//
// Every failure is a FileError naming the operation, the file and the reason, for the caller's
// message box.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace pv {

// What was being done to the file when it failed. Reading a file that must be created first fails
// as Create when the creating fails, so the message can say which it was.
enum class FileOperation { Read, Write, Create, Delete, Rename, MakeCurrent };

class FileError : public std::runtime_error {
  public:
    // A failure the system reported: the reason is the system's words for `code` (an errno, or
    // what std::filesystem gave), and the code stays for a caller that tells causes apart.
    FileError(FileOperation operation, std::string path, std::error_code code)
        : FileError(operation, std::move(path), code ? code.message() : "unknown error", code) {}
    // A failure in words of its own, with the system's code for it when one fits.
    FileError(FileOperation operation, std::string path, std::string reason,
              std::error_code code = {})
        : std::runtime_error(path + ": " + reason),
          operation_(operation),
          path_(std::move(path)),
          reason_(std::move(reason)),
          code_(code) {}
    FileOperation operation() const { return operation_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    // What the system said; empty for a failure it had no code for.
    std::error_code code() const { return code_; }

  private:
    FileOperation operation_;
    std::string path_;
    std::string reason_;
    std::error_code code_;
};

// The code of an errno value; 0, a call that failed without saying why, stays empty.
inline std::error_code errnoCode(int error) {
    return {error, std::generic_category()};
}

// A folder stands where the file should be.
FileError folderInTheWay(FileOperation operation, std::string path);

// Whether the disk itself refused the work (full, over quota, read-only, failing), rather than
// anything about the file's name or place.
bool diskIsTheCause(const FileError& e);

// Runs one step of file work; the FileError it failed with, if it did.
std::optional<FileError> fileFailure(const std::function<void()>& step);

bool fileExists(const std::filesystem::path& path);
// Length of a file in bytes; 0 when it does not exist.
std::uintmax_t fileLength(const std::filesystem::path& path);
// Creates the file empty when it does not exist; an existing file is left alone.
void ensureFile(const std::filesystem::path& path);
// Deletes a file, then syncs its folder so that the removal survives a power cut; a missing file
// is no error.
void deleteFile(const std::filesystem::path& path);
// Renames `from` to `to`, replacing `to`, then syncs the folder (both, when they differ) so that
// the rename survives a power cut; a failure names `from`.
void renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// The same two without the sync, for removals and renames that go together and are followed by
// one syncFolder: a missing file is no error, and is not removed again.
void deleteFileUnsynced(const std::filesystem::path& path);
void renameFileUnsynced(const std::filesystem::path& from, const std::filesystem::path& to);
// Syncs a folder's entries to the disk, so that a rename in it survives a crash. Best effort: it
// comes after the rename, when the new file is in place whatever it says.
void syncFolder(const std::filesystem::path& folder);
// Makes `folder` the current directory.
void makeCurrentFolder(const std::filesystem::path& folder);

// What the file system says about a file's content: which file it is, its size and when it last
// changed. Two equal stamps, with no change made through these helpers in between (fileChanges),
// mean the same bytes; a program-wide cache of a file's bytes relies on both.
struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of an existing file; nothing where the platform gives none.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);
// A count of the changes made to any file through these helpers (writes, appends, replaces,
// renames, deletes, creations), so that a cache can tell that nothing was written meanwhile.
std::uint64_t fileChanges();
// Counts a change made to a file by a helper of this folder outside files.cpp (the safe replace).
void noteFileChange();

// The whole content of a file, read at its size in one go. With `create`, a missing file is
// created empty first (a failure there is a Create). With `stamp`, the stamp of the file as read
// is stored there (or reset when the platform gives none).
std::string readFile(const std::filesystem::path& path, bool create = false,
                     std::optional<FileStamp>* stamp = nullptr);
// At most the first `most` bytes of a file, for a file whose use is bounded however long it has
// grown; `whole` tells whether that was all of it.
std::string readFileHead(const std::filesystem::path& path, std::size_t most, bool& whole);
// The same into `out`, whose room is used again: a file read again at the same size costs no new
// memory.
void readFileInto(const std::filesystem::path& path, std::string& out, bool create = false,
                  std::optional<FileStamp>* stamp = nullptr);
// The same, read `step` bytes at a time, with `seen` called after each step with the bytes read so
// far: the caller can work on each step's bytes while the processor's cache still holds them,
// rather than in a second pass over a file larger than the cache. The view lasts until the next
// call.
struct ReadSteps {
    std::size_t step = 0;
    std::function<void(std::string_view readSoFar)> seen;
};
void readFileInto(const std::filesystem::path& path, std::string& out, bool create,
                  std::optional<FileStamp>* stamp, const ReadSteps& steps);
// Writes `bytes` as the file's whole new content, safely: a temporary file is written beside the
// file, with its mode (and its owner, where the process may set it), synced, and renamed over
// it; then the folder is synced, so that the rename survives a power cut. A symbolic link stays a
// link: the file it leads to is the one replaced. On failure the old file is untouched and the
// temporary file is gone. The temporary file is named ".<name>.<number>.part".
void replaceFile(const std::filesystem::path& path, std::string_view bytes);
// The same through a companion file of a fixed name (category.tmp, say) beside the file, which
// is made anew (a leftover of that name is replaced) and takes the file's place once whole.
void replaceThrough(const std::filesystem::path& path, const std::string& companionName,
                    std::string_view bytes);
// The same with the new content given as pieces, written one after another: a file that is an
// old one with parts left out needs no copy of the whole in memory.
void replaceThrough(const std::filesystem::path& path, const std::string& companionName,
                    std::span<const std::string_view> pieces);
// The same with each piece made once the piece before it is written: `nextPiece` gives them one
// after another, then an empty view. A caller that works out the pieces from a file's worth of
// bytes can then do it step by step, while the processor's cache holds the bytes the write is
// about to read anyway.
void replaceThrough(const std::filesystem::path& path, const std::string& companionName,
                    const std::function<std::string_view()>& nextPiece);
// Waits until what was written to the file is on disk.
void syncFile(const std::filesystem::path& path);
// Deletes a file; when `path` is a symbolic link, the file it leads to goes and the link stays,
// so that the next whole-file save writes through it again. A missing file is no error.
void deleteThroughLink(const std::filesystem::path& path);
// An append or an in-place write returns once its bytes are synced to the disk (and, when it made
// the file, its folder too). A failed one, a failed sync included, puts back the bytes it covered
// and the file's old length.
// Appends bytes at the end of the file, creating it when missing.
void appendFile(const std::filesystem::path& path, std::string_view bytes);

// Fixed-record files: record k (from 1) at (k-1)*len; count = length / len; a partial tail is
// never read (catalog/records.h walks the records of the bytes readFile gives). Opening one for
// reading creates it empty when missing, so counting does too.
std::uintmax_t recordCount(const std::filesystem::path& path, std::size_t recordLength);
void appendRecord(const std::filesystem::path& path, std::string_view record);
// Cuts a tail of zeros that stands where records should be (whole records of zeros, and a
// partial one after them) off the file, and syncs the cut: an append that a power cut cut off can
// come back so on a file system that writes a file's length before its data, and no record the
// program writes is all zeros. The last record left goes too when it begins or ends in a zero:
// an append across a page of which one page was lost, as a file system that orders data weakly
// can keep it. The fields of the program's records are names padded with blanks, so no record
// it writes begins or ends in one. Whether anything was cut; a missing file is left missing.
bool cutZeroRecordTail(const std::filesystem::path& path, std::size_t recordLength);
// Overwrites record k in place (creating the file when missing, as part of the write); `record`
// is written whole.
void writeRecord(const std::filesystem::path& path, std::size_t recordLength, std::uintmax_t k,
                 std::string_view record);
// The same for records from k on, by a caller that knows what stood there and writes it back
// itself should the write fail: the bytes under them are not read first, which for a span of
// many megabytes is most of the cost. A file the write made longer is still cut back.
void writeRecordsOver(const std::filesystem::path& path, std::size_t recordLength, std::uintmax_t k,
                      std::string_view records);

// Text files: lines end with CR LF. Reading also takes a lone LF or a lone CR as a line end, for
// files written by other programs; a final line without an end still counts.
std::vector<std::string> splitLines(std::string_view text);
std::string joinCrLf(const std::vector<std::string>& lines);

}  // namespace pv
