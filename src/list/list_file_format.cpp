#include "list/list_file_format.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/text.h"

namespace pv {

std::string formatListFile(const std::vector<ListBox::Entry>& entries) {
    std::string out;
    for (const auto& e : entries) {
        const std::string line = trim(e.text);
        if (line.empty())
            continue;
        if (e.checked) {
            out += '*';
        } else if (line.front() == '*') {
            // Else it would come back checked and without its star. The reader keeps the blank
            // (any reader of these files does) and the next trim takes it off again.
            out += ' ';
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

std::vector<ListBox::EntryView> listFileEntryViews(std::string_view bytes) {
    std::vector<ListBox::EntryView> entries;
    // Lines break as splitLines breaks them.
    const auto take = [&](std::string_view line) {
        if (!line.empty() && line.front() == '*') {
            entries.push_back({line.substr(1), true});
        } else {
            entries.push_back({line, false});
        }
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            take(bytes.substr(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < bytes.size())
        take(bytes.substr(start));
    return entries;
}

std::vector<ListBox::Entry> parseListFile(std::string_view bytes) {
    std::vector<ListBox::Entry> entries;
    for (const auto& e : listFileEntryViews(bytes))
        entries.push_back({std::string(e.text), e.checked});
    return entries;
}

bool isListFileName(std::string_view path) {
    const std::string_view ext = kListExtension;
    return path.size() >= ext.size() && path.substr(path.size() - ext.size()) == ext;
}

std::string listFileNameFor(std::string_view chosen) {
    std::string name(chosen);
    const std::string file = std::filesystem::path(name).filename().string();
    if (!file.empty() && file.find('.') == std::string::npos)
        name += kListExtension;
    return name;
}

std::string listNameOf(const std::filesystem::path& path) {
    const std::string name = path.string();
    const std::string stem = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
    // The platform's own rule for where the folder part ends (a backslash on Windows).
    return std::filesystem::path(stem).filename().string();
}

}  // namespace pv
