#pragma once
// A file list box: the names of the files of one folder that match a pattern such as "*.rcp",
// sorted, with a current entry.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/events.h"

namespace pv {

class FileListBox : public Control, public ListEvents {
  public:
    explicit FileListBox(std::string name) : Control(std::move(name)) {}

    const std::filesystem::path& path() const { return path_; }
    // Setting the folder or the pattern re-reads the folder.
    void setPath(std::filesystem::path folder);
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);
    // Re-reads the folder.
    void refresh();

    int count() const { return static_cast<int>(files_.size()); }
    const std::string& textAt(int i) const { return files_.at(static_cast<std::size_t>(i)); }
    const std::vector<std::string>& files() const { return files_; }
    int currentIndex() const { return listIndex_; }
    void setCurrentIndex(int i);
    // Name of the current file, empty when there is none.
    std::string fileName() const { return listIndex_ < 0 ? std::string() : textAt(listIndex_); }

    // Pattern match as the file system's own lists do it: "*" and "?" wildcards, letters in
    // either case.
    static bool matches(const std::string& pattern, const std::string& name);

  private:
    std::filesystem::path path_;
    std::string pattern_ = "*.*";
    std::vector<std::string> files_;
    int listIndex_ = -1;
};

}  // namespace pv
