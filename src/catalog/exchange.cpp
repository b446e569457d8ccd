#include "catalog/exchange.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "catalog/records.h"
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
    std::string category(kNameLength, ' ');
    auto take = [&](std::string_view raw) {
        const std::string_view line = trimmed(raw);
        if (line.empty())
            return;
        if (line.starts_with(kCategoryMarker)) {
            category.clear();
            appendField(category, line.substr(kCategoryMarker.size()));
            out.categories += category;
        } else {
            out.items += category;
            appendField(out.items, line);
        }
    };
    // Lines end in CR LF; a lone CR or LF from another editor ends a line too, and the last line
    // may have no end.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        take(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        take(text.substr(start));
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
