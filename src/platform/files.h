#pragma once
// File helpers for the program's data files: fixed-record files, single-byte text files with CR LF
// lines, and a whole-file replace that never leaves a truncated file behind.
//
// Every failure is a FileError naming the file and the reason, for the caller's message box.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

class FileError : public std::runtime_error {
  public:
    FileError(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason),
          path_(std::move(path)),
          reason_(std::move(reason)) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

bool fileExists(const std::string& path);
// Length of a file in bytes; 0 when it does not exist.
std::uintmax_t fileLength(const std::string& path);
// Creates the file empty when it does not exist; an existing file is left alone.
void ensureFile(const std::string& path);
// Deletes a file; a missing file is no error.
void deleteFile(const std::string& path);
// Renames `from` to `to`, replacing `to`.
void renameFile(const std::string& from, const std::string& to);

// The whole content of a file. With `create`, a missing file is created empty first.
std::string readFile(const std::string& path, bool create = false);
// Writes `bytes` as the file's whole new content, safely: a temporary file in the same folder is
// written and flushed, then renamed over the old one. On failure the old file is untouched and
// the temporary file is gone.
void replaceFile(const std::string& path, std::string_view bytes);
// Appends bytes at the end of the file, creating it when missing.
void appendFile(const std::string& path, std::string_view bytes);

// Fixed-record files: record k (from 1) at (k-1)*len; count = length / len; a partial tail is
// never read. Opening one for reading creates it empty when missing.
std::uintmax_t recordCount(const std::string& path, std::size_t recordLength);
std::vector<std::string> readRecords(const std::string& path, std::size_t recordLength);
// Record k (from 1) of the file, or an empty string when the file holds fewer records.
std::string readRecord(const std::string& path, std::size_t recordLength, std::uintmax_t k);
void appendRecord(const std::string& path, std::string_view record);
// Overwrites record k in place (creating the file when missing); `record` is written whole.
void writeRecord(const std::string& path, std::size_t recordLength, std::uintmax_t k,
                 std::string_view record);

// Text files: lines end with CR LF. Reading also takes a lone LF or a lone CR as a line end, for
// files written by other programs; a final line without an end still counts.
std::vector<std::string> splitLines(std::string_view text);
std::vector<std::string> readTextLines(const std::string& path);
std::string joinCrLf(const std::vector<std::string>& lines);

}  // namespace pv
