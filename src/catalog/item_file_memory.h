#pragma once
// The bytes of std_item.lst as the program last read or wrote them, and whether the item list
// still shows one category of them. A command that changes a record after a click then needs
// neither to read the file again nor to reload and re-sort the list: it changes the bytes as it
// changes the file, and the list by the one entry that moved.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/list_box.h"

namespace pv {

class ItemFileMemory {
  public:
    // The file's bytes, read afresh (a missing file is created empty first).
    const std::string& read(const std::string& path);
    // The file's bytes: those held when the file is still the one they came from (the same stamp,
    // and nothing changed through the file helpers since), else read afresh.
    std::string& bytes(const std::string& path);
    // The program has just written the file: it now holds the held bytes, changed as the file was.
    void wrote(const std::string& path);
    // The program has just replaced the file's content with `bytes`.
    void replaced(const std::string& path, std::string bytes);
    // Nothing held any more, after a write that may have failed half way.
    void forget();

    // `list` was just filled with the items filed under `category` in the held bytes.
    void shownIn(const ListBox& list, const std::string& category);
    // Whether `list` still shows the items of `category` in the held bytes: it has not changed
    // since it was filled or updated to match, and the bytes are still the file's.
    bool shows(const ListBox& list, const std::string& category) const;

  private:
    void stampNow(const std::string& path);

    std::string path_;
    std::string bytes_;
    bool held_ = false;
    std::optional<FileStamp> stamp_;
    std::uint64_t changes_ = 0;

    const ListBox* list_ = nullptr;
    std::uint64_t listRevision_ = 0;
    std::string category_;
    // The held bytes' generation, counted up on every read and write, for the list to match.
    std::uint64_t generation_ = 0;
    std::uint64_t shownGeneration_ = static_cast<std::uint64_t>(-1);
};

}  // namespace pv
