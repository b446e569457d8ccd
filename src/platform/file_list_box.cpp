#include "platform/file_list_box.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text.h"

namespace pv {

void FileListBox::setPath(std::filesystem::path folder) {
    path_ = std::move(folder);
    refresh();
}

void FileListBox::setPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    refresh();
}

bool FileListBox::matches(const std::string& pattern, const std::string& name) {
    // Iterative wildcard match with one backtrack point for the last "*".
    std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || upperCase1252(pattern[p]) == upperCase1252(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // "*.*" matches names without a dot too.
    if (p + 2 == pattern.size() && pattern.compare(p, 2, ".*") == 0)
        return true;
    return p == pattern.size();
}

void FileListBox::refresh() {
    // Each name with its upper-cased form: the byte order of those is listOrder, and a folder of
    // thousands of files is sorted without upper-casing every name at every comparison.
    std::vector<std::pair<std::string, std::string>> keyed;
    std::error_code ec;
    if (!path_.empty()) {
        for (std::filesystem::directory_iterator it(path_, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code fec;
            if (!it->is_regular_file(fec))
                continue;
            std::string name = it->path().filename().string();
            if (matches(pattern_, name)) {
                std::string key = upperCase(name);
                keyed.emplace_back(std::move(key), std::move(name));
            }
        }
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    files_.clear();
    files_.reserve(keyed.size());
    for (auto& k : keyed) files_.push_back(std::move(k.second));
    listIndex_ = -1;
    notify(Change::Reset);
}

void FileListBox::setCurrentIndex(int i) {
    setIndex(listIndex_, i, count());
}

}  // namespace pv
