#include "list/todays_list.h"

#include <cassert>

#include "list/list_entries.h"
#include "list/list_file_format.h"
#include "platform/files.h"
#include "platform/text.h"

namespace pv {

void TodaysList::setFile(std::filesystem::path file, std::string name) {
    file_ = std::move(file);
    name_ = std::move(name);
}

void TodaysList::load() {
    fileUnread_ = false;
    history_.clear();
    try {
        const bool made = !fileExists(file_.string());
        const std::string bytes = readFile(file_.string(), true);
        // The empty list file made here is on disk only once its folder is.
        if (made)
            syncFolder(file_.has_parent_path() ? file_.parent_path().string() : ".");
        std::vector<ListBox::EntryView> views = listFileEntryViews(bytes);
        // Each entry sorts by the text the next save writes: untrimmed, a line kept a blank of
        // its own (the one before an unchecked star) that put it elsewhere than that text sorts,
        // and the next save and load moved it, so that a list saved again changed its order.
        for (auto& v : views) v.text = trimmedView(v.text);
        addEntries(entries_, views);
        savedRevision_ = entries_.revision();
    } catch (const FileError&) {
        fileUnread_ = fileExists(file_.string());
        savedRevision_ = entries_.revision();
        throw;
    }
}

void TodaysList::open(const std::filesystem::path& file) {
    setFile(file, listNameOf(file.string()));
    entries_.clear();
    load();
}

void TodaysList::save() {
    const std::uint64_t revision = entries_.revision();
    replaceFile(file_.string(), formatListFile(entries_.entries()));
    fileUnread_ = false;
    savedRevision_ = revision;
}

void TodaysList::deleteFile() {
    deleteThroughLink(file_.string());
}

void TodaysList::recordCheck(int index) {
    const ListBox::Entry now{std::string(entries_.textAt(index)), entries_.checked(index)};
    ListHistory::Step step;
    step.caption = (now.checked ? "Check " : "Uncheck ") + now.text;
    step.at = index;
    step.before = {{now.text, !now.checked}};
    step.after = {now};
    step.countAfter = entries_.count();
    history_.record(std::move(step));
}

TodaysList::Change::Change(TodaysList& list, std::string caption)
    : list_(list), caption_(std::move(caption)), whole_(true), before_(list.entries_.entries()) {}

TodaysList::Change::Change(TodaysList& list, std::string caption, ByEntries)
    : list_(list),
      caption_(std::move(caption)),
      whole_(false),
      countBefore_(list.entries_.count()),
      revision_(list.entries_.revision()) {}

int TodaysList::Change::add(std::string_view text) {
    const ListBox& entries = list_.entries_;
    return add(text, entries.sorted() ? entries.sortedPosition(text) : entries.count());
}

int TodaysList::Change::add(std::string_view text, int index) {
    ListBox& entries = list_.entries_;
    const int row = entries.addItem(text, index);
    pieces_.push_back({row, {}, {{std::string(entries.textAt(row)), entries.checked(row)}}});
    revision_ = entries.revision();
    return row;
}

void TodaysList::Change::remove(int index) {
    ListBox& entries = list_.entries_;
    ListHistory::Piece piece{
        index, {{std::string(entries.textAt(index)), entries.checked(index)}}, {}};
    entries.removeItem(index);
    pieces_.push_back(std::move(piece));
    revision_ = entries.revision();
}

TodaysList::Change::~Change() {
    ListBox& entries = list_.entries_;
    if (whole_) {
        list_.history_.record(std::move(caption_), before_, entries.entries());
    } else if (entries.revision() != revision_) {
        // Changed past the pieces: the history no longer knows what the list was.
        assert(!"today's list changed outside its Change");
        list_.history_.clear();
    } else {
        list_.history_.record(std::move(caption_), std::move(pieces_), countBefore_, entries);
    }
}

}  // namespace pv
