#pragma once
// Record files written and read piece by piece, for files of any size: Import's.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace pv {

// What was written: the length and checksum of the bytes.
struct WrittenRecords {
    std::uintmax_t bytes = 0;
    std::uint32_t sum = 0;
};

// A record file written as the records come, in large pieces, and summed on the way. A failure
// is a FileError naming `name`, the file the user knows of.
class RecordWriter {
  public:
    // A new file at `path`, replacing one of that name.
    RecordWriter(const std::filesystem::path& path, std::string name);
    // The file at `path` as it stands, written from byte `at` on (what follows is cut off first).
    RecordWriter(const std::filesystem::path& path, std::string name, std::uintmax_t at);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void add(std::string_view records);
    // Written out and closed; synced to disk first unless `sync` is false (a file that is to be
    // removed again).
    WrittenRecords close(bool sync = true);

  private:
    static constexpr std::size_t kPiece = 1 << 16;
    [[noreturn]] void fail() const;
    void flushPiece();
    std::filesystem::path path_;
    std::string name_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
    WrittenRecords written_;
};

// A file read in pieces of 64 KiB. A failure is a FileError naming `path`.
class PieceReader {
  public:
    explicit PieceReader(const std::filesystem::path& path);
    ~PieceReader();
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;
    // The next piece; empty at the end of the file.
    std::string_view next();

  private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::string piece_;
};

}  // namespace pv
