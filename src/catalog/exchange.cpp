#include "catalog/exchange.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "catalog/journal_file.h"
#include "catalog/name_table.h"
#include "catalog/records.h"
#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace pv {

namespace {

constexpr std::string_view kCategoryMarker = "[!]";

// A field without its leading and trailing blanks, the trailing ones passed over eight at a
// time: most names are much shorter than their 30 characters.
std::string_view trimmedField(std::string_view s) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
    std::size_t e = s.size();
    for (; e >= 8; e -= 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + e - 8, 8);
        if (w != kBlanks)
            break;
    }
    while (e > 0 && s[e - 1] == ' ') --e;
    std::size_t b = 0;
    while (b < e && s[b] == ' ') ++b;
    return s.substr(b, e - b);
}

void appendField(std::string& out, std::string_view s) {
    const std::size_t n = std::min(s.size(), kNameLength);
    out.append(s.substr(0, n));
    out.append(kNameLength - n, ' ');
}

}  // namespace

ExportText::ExportText(std::string_view categoryBytes, std::string_view itemBytes)
    : categories_(categoryBytes), items_(itemBytes) {
    const std::size_t nc = recordsIn(categoryBytes, kCategoryRecordLength);
    const std::size_t ni = recordsIn(itemBytes, kItemRecordLength);
    // One group per distinct category field; a category that stands twice shares its group.
    NameTable groupOf(nc);
    groupOfCategory_.resize(nc);
    for (std::size_t c = 0; c < nc; ++c)
        groupOfCategory_[c] =
            groupOf.insert(recordAt(categoryBytes, kCategoryRecordLength, c).category(),
                           static_cast<std::uint32_t>(groupOf.size()));
    // One pass over the items in file order gives each its group and each group the length of
    // its lines.
    std::vector<std::size_t> textLength(groupOf.size(), 0);
    itemGroup_.assign(ni, NameTable::kNone);
    for (std::size_t r = 0; r < ni; ++r) {
        const RecordView rec = recordAt(itemBytes, kItemRecordLength, r);
        const std::string_view name = trimmedField(rec.item());
        if (name.empty())
            continue;
        const std::uint32_t g = groupOf.find(rec.category());
        if (g == NameTable::kNone)
            continue;
        itemGroup_[r] = g;
        textLength[g] += name.size() + 2;
    }
    // Where each category's line goes, and where the lines of each group go the first time.
    groupAt_.assign(groupOf.size(), kNotPlaced);
    lineAt_.resize(nc);
    groupLength_ = textLength;
    std::size_t at = 0;
    for (std::size_t c = 0; c < nc; ++c) {
        lineAt_[c] = at;
        at += kCategoryMarker.size() +
              trimmedField(recordAt(categoryBytes, kCategoryRecordLength, c).category()).size() + 2;
        const std::uint32_t g = groupOfCategory_[c];
        if (groupAt_[g] == kNotPlaced)
            groupAt_[g] = at;
        at += textLength[g];
    }
    size_ = at;
}

void ExportText::writeTo(char* out) const {
    // The item lines go to their places in file order: the items are read in one pass from
    // start to end, and each group's next line is written where the last one ended.
    std::vector<std::size_t> next(groupAt_);
    const std::size_t ni = itemGroup_.size();
    for (std::size_t r = 0; r < ni; ++r) {
        const std::uint32_t g = itemGroup_[r];
        if (g == NameTable::kNone)
            continue;
        const std::string_view name = trimmedField(recordAt(items_, kItemRecordLength, r).item());
        char* to = out + next[g];
        std::memcpy(to, name.data(), name.size());
        to[name.size()] = '\r';
        to[name.size() + 1] = '\n';
        next[g] += name.size() + 2;
    }
    // The category lines; a category that stands again repeats its group's lines.
    for (std::size_t c = 0; c < lineAt_.size(); ++c) {
        const std::string_view name =
            trimmedField(recordAt(categories_, kCategoryRecordLength, c).category());
        char* to = out + lineAt_[c];
        std::memcpy(to, kCategoryMarker.data(), kCategoryMarker.size());
        to += kCategoryMarker.size();
        std::memcpy(to, name.data(), name.size());
        to[name.size()] = '\r';
        to[name.size() + 1] = '\n';
        const std::size_t items = lineAt_[c] + kCategoryMarker.size() + name.size() + 2;
        const std::uint32_t g = groupOfCategory_[c];
        if (groupAt_[g] != items)
            std::memmove(out + items, out + groupAt_[g], groupLength_[g]);
    }
}

std::string exportText(std::string_view categoryBytes, std::string_view itemBytes) {
    const ExportText text(categoryBytes, itemBytes);
    std::string out(text.size(), '\0');
    text.writeTo(out.data());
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

const char* lineEnd(const char* p, const char* end) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    const char* stop = lf ? static_cast<const char*>(lf) : end;
    const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(stop - p));
    return cr ? static_cast<const char*>(cr) : stop;
}

// The line with its leading blanks left off, cut after the marker and one field: what lies beyond
// is never part of a record, and trailing blanks pad the field as its own padding would.
void ImportReader::feed(std::string_view bytes) {
    const std::size_t keep = kCategoryMarker.size() + kNameLength;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Lines end in CR LF; a lone CR or LF from another editor ends a line too. The empty line
        // between CR and LF is skipped like any blank line.
        if (c == '\r' || c == '\n') {
            endLine();
        } else if (line_.size() >= keep) {
            // The rest of a long line is never read into a record: on to its end.
            i = static_cast<std::size_t>(lineEnd(bytes.data() + i, bytes.data() + bytes.size()) -
                                         bytes.data()) -
                1;
        } else if (c != ' ' || !line_.empty()) {
            line_ += c;
        }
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
        record_.assign(category_);
        appendField(record_, line.substr(0, kNameLength));
        items_(record_);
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
