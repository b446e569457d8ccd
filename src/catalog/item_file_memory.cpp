/*
 * Keeps one file's bytes between commands and hands them out again only while the path, the file
 * stamp and the count of file changes match those noted with them. Reads, reported writes and
 * forget() raise the generation, so a list noted by shownIn stops counting as current until it is
 * noted again.
 */
#include "catalog/item_file_memory.h"

namespace pv {

const std::string& ItemFileMemory::read(const std::string& path) {
    // Cleared first, so that bytes left half-filled by a read that throws are not taken as held.
    held_ = false;
    readFileInto(path, bytes_, true, &stamp_);
    path_ = path;
    changes_ = fileChanges();
    held_ = stamp_.has_value();
    ++generation_;
    return bytes_;
}

std::string& ItemFileMemory::bytes(const std::string& path) {
    // The stamp is fetched last, only when the other tests pass.
    if (!(held_ && path == path_ && changes_ == fileChanges() && fileStamp(path) == stamp_))
        read(path);
    return bytes_;
}

void ItemFileMemory::stampNow(const std::string& path) {
    path_ = path;
    stamp_ = fileStamp(path);
    changes_ = fileChanges();
    held_ = stamp_.has_value();
}

void ItemFileMemory::wrote(const std::string& path) {
    stampNow(path);
    // The list, if it showed the bytes before, shows them no more until it is brought up to date.
    ++generation_;
}

void ItemFileMemory::replaced(const std::string& path, std::string bytes) {
    bytes_ = std::move(bytes);
    stampNow(path);
    ++generation_;
}

void ItemFileMemory::forget() {
    held_ = false;
    bytes_.clear();
    stamp_.reset();
    ++generation_;
}

void ItemFileMemory::shownIn(const ListBox& list, const std::string& category) {
    list_ = &list;
    listRevision_ = list.revision();
    category_ = category;
    shownGeneration_ = generation_;
}

bool ItemFileMemory::shows(const ListBox& list, const std::string& category) const {
    return held_ && list_ == &list && listRevision_ == list.revision() && category_ == category &&
           shownGeneration_ == generation_;
}

}  // namespace pv
