/*
 * Moves record bytes between memory and disk through stdio handles, with the opens, writes,
 * flushes and closes going through the fault layer. The writer gathers what add() is given;
 * flushPiece() sends it on and carries the length and checksum forward, and close() sends the tail
 * and returns both. The reader refills one buffer for each piece. Failures are thrown as
 * FileError.
 */
#include "catalog/record_writer.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "catalog/journal_file.h"
#include "platform/fault_layer.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace pv {

namespace {

constexpr std::size_t kReadPiece = 1 << 16;

}  // namespace

RecordWriter::RecordWriter(const std::filesystem::path& path, std::string name)
    : path_(path), name_(std::move(name)) {
    std::error_code ec;
    if (fs::is_directory(name_, ec))
        throw folderInTheWay(FileOperation::Write, name_);
    // fail() reads errno, so a value left by an earlier call must not stand.
    errno = 0;
    file_ = fault::open(path_, "wb");
    if (!file_)
        fail();
    buffer_.reserve(kPiece);
}

RecordWriter::RecordWriter(const std::filesystem::path& path, std::string name, std::uintmax_t at)
    : path_(path), name_(std::move(name)) {
    std::error_code ec;
    if (fs::file_size(path_, ec) != at) {
        fault::resize(path_, at, ec);
        if (ec)
            throw FileError(FileOperation::Write, name_, ec);
    }
    errno = 0;
    file_ = fault::open(path_, "r+b");
    if (!file_)
        fail();
    if (std::fseek(file_, static_cast<long>(at), SEEK_SET) != 0)
        fail();
    buffer_.reserve(kPiece);
}

// Bytes still in buffer_ are dropped here; only close() writes the tail.
RecordWriter::~RecordWriter() {
    if (file_)
        std::fclose(file_);
}

void RecordWriter::add(std::string_view records) {
    buffer_ += records;
    // With 65,000 bytes held, adding 600 makes 65,600, past 65,536, and all of it goes out at
    // once.
    if (buffer_.size() >= kPiece)
        flushPiece();
}

WrittenRecords RecordWriter::close(bool sync) {
    flushPiece();
    if (fault::flush(file_, path_) != 0 || (sync && fault::sync(file_, path_) != 0))
        fail();
    // Given up before the close, so that the destructor does not close it again when this fails.
    std::FILE* f = std::exchange(file_, nullptr);
    if (fault::close(f, path_) != 0)
        fail();
    return written_;
}

void RecordWriter::fail() const {
    throw FileError(FileOperation::Write, name_, errnoCode(errno));
}

void RecordWriter::flushPiece() {
    if (buffer_.empty())
        return;
    errno = 0;
    if (fault::write(file_, buffer_.data(), buffer_.size(), path_) != buffer_.size())
        fail();
    // Counted only once the whole buffer was taken; bytes before `at` are not included.
    written_.bytes += buffer_.size();
    written_.sum = checksum(buffer_, written_.sum);
    buffer_.clear();
}

PieceReader::PieceReader(const std::filesystem::path& path)
    : path_(path), piece_(kReadPiece, '\0') {
    std::error_code ec;
    if (fs::is_directory(path_, ec))
        throw folderInTheWay(FileOperation::Read, path_);
    errno = 0;
    file_ = fault::open(path_, "rb");
    if (!file_)
        throw FileError(FileOperation::Read, path_, errnoCode(errno));
}

PieceReader::~PieceReader() {
    if (file_)
        std::fclose(file_);
}

std::string_view PieceReader::next() {
    int error = 0;
    const std::size_t n = fault::read(file_, piece_.data(), piece_.size(), path_, error);
    if (error)
        throw FileError(FileOperation::Read, path_, errnoCode(error));
    // The view points into piece_, so it holds only until the next call.
    return std::string_view(piece_).substr(0, n);
}

}  // namespace pv
