#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace pv {

namespace {

std::string reasonOf(int err) {
    return err ? std::string(std::strerror(err)) : std::string("unknown error");
}

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f)
            std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr openOrThrow(const std::string& path, const char* mode) {
    errno = 0;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw FileError(path, "is a folder, not a file");
    FilePtr f(std::fopen(path.c_str(), mode));
    if (!f)
        throw FileError(path, reasonOf(errno));
    return f;
}

void writeAll(std::FILE* f, std::string_view bytes, const std::string& path) {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        throw FileError(path, reasonOf(errno));
    if (std::fflush(f) != 0)
        throw FileError(path, reasonOf(errno));
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::uintmax_t fileLength(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return 0;
    const auto n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

void ensureFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw FileError(path, "is a folder, not a file");
    if (fs::exists(path, ec))
        return;
    openOrThrow(path, "ab");
}

void deleteFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw FileError(path, "is a folder, not a file");
    if (!fs::remove(path, ec) && ec)
        throw FileError(path, ec.message());
}

void renameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw FileError(to, ec.message());
}

std::string readFile(const std::string& path, bool create) {
    if (create)
        ensureFile(path);
    auto f = openOrThrow(path, "rb");
    std::string out;
    char buf[65536];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
        out.append(buf, n);
        if (n < sizeof buf) {
            if (std::ferror(f.get()))
                throw FileError(path, reasonOf(errno));
            break;
        }
    }
    return out;
}

void replaceFile(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw FileError(path, "is a folder, not a file");
    const fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // A private temporary name beside the target, so the final rename stays on one file system.
    std::random_device rd;
    std::string tmp;
    FilePtr f;
    for (int attempt = 0; attempt < 16 && !f; ++attempt) {
        tmp = (folder / ("." + target.filename().string() + "." + std::to_string(rd()) + ".part"))
                  .string();
        errno = 0;
        f.reset(std::fopen(tmp.c_str(), "wbx"));
        if (!f && errno != EEXIST)
            throw FileError(path, reasonOf(errno));
    }
    if (!f)
        throw FileError(path, "no temporary file could be made beside it");
    try {
        writeAll(f.get(), bytes, path);
#if defined(__unix__) || defined(__APPLE__)
        if (::fsync(fileno(f.get())) != 0)
            throw FileError(path, reasonOf(errno));
#endif
        errno = 0;
        if (std::fclose(f.release()) != 0)
            throw FileError(path, reasonOf(errno));
        fs::rename(tmp, target, ec);
        if (ec)
            throw FileError(path, ec.message());
    } catch (...) {
        f.reset();
        fs::remove(tmp, ec);
        throw;
    }
}

void appendFile(const std::string& path, std::string_view bytes) {
    auto f = openOrThrow(path, "ab");
    writeAll(f.get(), bytes, path);
    errno = 0;
    if (std::fclose(f.release()) != 0)
        throw FileError(path, reasonOf(errno));
}

std::uintmax_t recordCount(const std::string& path, std::size_t recordLength) {
    return fileLength(path) / recordLength;
}

std::vector<std::string> readRecords(const std::string& path, std::size_t recordLength) {
    const std::string all = readFile(path, true);
    std::vector<std::string> out;
    const std::size_t n = all.size() / recordLength;
    out.reserve(n);
    for (std::size_t k = 0; k < n; ++k) out.emplace_back(all, k * recordLength, recordLength);
    return out;
}

std::string readRecord(const std::string& path, std::size_t recordLength, std::uintmax_t k) {
    ensureFile(path);
    auto f = openOrThrow(path, "rb");
    if (k == 0 || std::fseek(f.get(), static_cast<long>((k - 1) * recordLength), SEEK_SET) != 0)
        return {};
    std::string rec(recordLength, '\0');
    if (std::fread(rec.data(), 1, recordLength, f.get()) != recordLength)
        return {};
    return rec;
}

void appendRecord(const std::string& path, std::string_view record) {
    appendFile(path, record);
}

void writeRecord(const std::string& path, std::size_t recordLength, std::uintmax_t k,
                 std::string_view record) {
    ensureFile(path);
    auto f = openOrThrow(path, "r+b");
    errno = 0;
    if (k == 0 || std::fseek(f.get(), static_cast<long>((k - 1) * recordLength), SEEK_SET) != 0)
        throw FileError(path, reasonOf(errno));
    writeAll(f.get(), record, path);
    errno = 0;
    if (std::fclose(f.release()) != 0)
        throw FileError(path, reasonOf(errno));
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

std::vector<std::string> readTextLines(const std::string& path) {
    return splitLines(readFile(path));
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
