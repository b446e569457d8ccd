#include "catalog/exchange.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog/journal_file.h"
#include "catalog/records.h"
#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace pv {

namespace {

constexpr std::string_view kCategoryMarker = "[!]";

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void appendLine(std::string& out, std::string_view line) {
    out.append(line);
    out.append("\r\n");
}

void appendField(std::string& out, std::string_view s) {
    const std::size_t n = std::min(s.size(), kNameLength);
    out.append(s.substr(0, n));
    out.append(kNameLength - n, ' ');
}

}  // namespace

std::string exportText(std::string_view categoryBytes, std::string_view itemBytes) {
    // The items of each category field, in file order: one pass over the items, not one per
    // category.
    std::unordered_map<std::string_view, std::vector<std::string_view>> itemsOf;
    const std::size_t ni = itemBytes.size() / kItemRecordLength;
    for (std::size_t r = 0; r < ni; ++r) {
        const std::string_view rec = itemBytes.substr(r * kItemRecordLength, kItemRecordLength);
        const std::string_view name = trimmed(rec.substr(kNameLength, kNameLength));
        if (!name.empty())
            itemsOf[rec.substr(0, kNameLength)].push_back(name);
    }

    std::string out;
    const std::size_t nc = categoryBytes.size() / kCategoryRecordLength;
    for (std::size_t c = 0; c < nc; ++c) {
        const std::string_view name =
            categoryBytes.substr(c * kCategoryRecordLength, kCategoryRecordLength);
        out.append(kCategoryMarker);
        appendLine(out, trimmed(name));
        if (const auto it = itemsOf.find(name); it != itemsOf.end())
            for (std::string_view item : it->second) appendLine(out, item);
    }
    return out;
}

ImportRecords importRecords(std::string_view text) {
    ImportRecords out;
    ImportReader reader([&](std::string_view r) { out.categories += r; },
                        [&](std::string_view r) { out.items += r; });
    reader.feed(text);
    reader.finish();
    return out;
}

ImportReader::ImportReader(Sink categories, Sink items)
    : categories_(std::move(categories)), items_(std::move(items)), category_(kNameLength, ' ') {}

// The line with its leading blanks left off, cut after the marker and one field: what lies beyond
// is never part of a record, and trailing blanks pad the field as its own padding would.
void ImportReader::feed(std::string_view bytes) {
    const std::size_t keep = kCategoryMarker.size() + kNameLength;
    for (const char c : bytes) {
        // Lines end in CR LF; a lone CR or LF from another editor ends a line too. The empty line
        // between CR and LF is skipped like any blank line.
        if (c == '\r' || c == '\n')
            endLine();
        else if ((c != ' ' || !line_.empty()) && line_.size() < keep)
            line_ += c;
    }
}

void ImportReader::finish() {
    endLine();
}

void ImportReader::endLine() {
    const std::string_view line = line_;
    if (line.empty())
        return;
    if (line.starts_with(kCategoryMarker)) {
        category_.clear();
        appendField(category_, line.substr(kCategoryMarker.size()));
        categories_(category_);
    } else {
        std::string record = category_;
        appendField(record, line.substr(0, kNameLength));
        items_(record);
    }
    line_.clear();
}

namespace {

std::string reasonOf(int err) {
    return err ? std::string(std::strerror(err)) : std::string("unknown error");
}

// A record file written as the records come, in large pieces, and summed on the way.
class RecordWriter {
  public:
    RecordWriter(const std::string& path, std::string name) : path_(path), name_(std::move(name)) {
        std::error_code ec;
        if (fs::is_directory(name_, ec))
            throw FileError(FileOperation::Write, name_, "is a folder, not a file");
        errno = 0;
        file_ = fault::open(path_, "wb");
        if (!file_)
            fail();
        buffer_.reserve(kPiece);
    }
    ~RecordWriter() {
        if (file_)
            std::fclose(file_);
    }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void add(std::string_view record) {
        buffer_ += record;
        if (buffer_.size() >= kPiece)
            flushPiece();
    }
    WrittenRecords close() {
        flushPiece();
        if (fault::flush(file_, path_) != 0 || fault::sync(file_, path_) != 0)
            fail();
        std::FILE* f = std::exchange(file_, nullptr);
        if (fault::close(f, path_) != 0)
            fail();
        return written_;
    }

  private:
    static constexpr std::size_t kPiece = 1 << 16;
    [[noreturn]] void fail() const {
        throw FileError(FileOperation::Write, name_, reasonOf(errno));
    }
    void flushPiece() {
        if (buffer_.empty())
            return;
        errno = 0;
        if (fault::write(file_, buffer_.data(), buffer_.size(), path_) != buffer_.size())
            fail();
        written_.bytes += buffer_.size();
        written_.sum = checksum(buffer_, written_.sum);
        buffer_.clear();
    }
    std::string path_, name_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
    WrittenRecords written_;
};

}  // namespace

StreamedImport streamImport(const std::string& importPath, const std::string& categoryPath,
                            const std::string& categoryName, const std::string& itemPath,
                            const std::string& itemName) {
    std::error_code ec;
    if (fs::is_directory(importPath, ec))
        throw FileError(FileOperation::Read, importPath, "is a folder, not a file");
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(fault::open(importPath, "rb"), &std::fclose);
    if (!in)
        throw FileError(FileOperation::Read, importPath, reasonOf(errno));
    RecordWriter categories(categoryPath, categoryName);
    RecordWriter items(itemPath, itemName);
    ImportReader reader([&](std::string_view r) { categories.add(r); },
                        [&](std::string_view r) { items.add(r); });
    std::string piece(1 << 16, '\0');
    for (;;) {
        int error = 0;
        const std::size_t n = fault::read(in.get(), piece.data(), piece.size(), importPath, error);
        if (error)
            throw FileError(FileOperation::Read, importPath, reasonOf(error));
        if (n == 0)
            break;
        reader.feed(std::string_view(piece).substr(0, n));
    }
    reader.finish();
    StreamedImport out;
    out.categories = categories.close();
    out.items = items.close();
    return out;
}

std::string findImportFile(const fs::path& folder) {
    std::string exact = (folder / kImportFile).string();
    if (fileExists(exact))
        return exact;
    std::string found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (UCase(name) == "IMPORT.TXT" && (found.empty() || name < found))
            found = name;
    }
    return found.empty() ? std::string() : (folder / found).string();
}

}  // namespace pv
