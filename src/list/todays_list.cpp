#include "list/todays_list.h"

#include <algorithm>
#include <cassert>

#include "list/amount.h"
#include "list/list_entries.h"
#include "list/list_file_format.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

// A changed entry may be as long as a label, separator, space and item together.
constexpr std::size_t kModifiedLength = 62;

}  // namespace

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
        const std::string amountsFile = amountsFileOf(file_.string());
        const EntryAmounts read =
            fileExists(amountsFile) ? parseAmountsFile(readFile(amountsFile)) : EntryAmounts{};
        // The empty list file made here is on disk only once its folder is.
        if (made)
            syncFolder(file_.has_parent_path() ? file_.parent_path().string() : ".");
        std::vector<ListBox::EntryView> views = listFileEntryViews(bytes);
        // Each entry sorts by the text the next save writes: untrimmed, a line kept a blank of
        // its own (the one before an unchecked star) that put it elsewhere than that text sorts,
        // and the next save and load moved it, so that a list saved again changed its order.
        for (auto& v : views) v.text = trimmedView(v.text);
        addEntries(entries_, views);
        // Only the amounts of entries the list holds: a list file written without its amounts
        // file (by an older copy of the program, or another program) leaves no stray ones.
        if (!read.empty()) {
            for (const auto& v : views) {
                const std::string_view amount = read.of(v.text);
                if (!amount.empty())
                    amounts_.set(v.text, amount);
            }
        }
        savedRevision_ = entries_.revision();
    } catch (const FileError&) {
        fileUnread_ = fileExists(file_.string());
        savedRevision_ = entries_.revision();
        throw;
    }
}

void TodaysList::open(const std::filesystem::path& file) {
    setFile(file, listNameOf(file));
    entries_.clear();
    amounts_.clear();
    load();
}

void TodaysList::save() {
    const std::uint64_t revision = entries_.revision();
    replaceFile(file_.string(), formatListFile(entries_.entries()));
    const std::string amountsFile = amountsFileOf(file_.string());
    std::string amounts;
    if (!amounts_.empty()) {
        std::vector<std::string_view> texts;
        texts.reserve(static_cast<std::size_t>(entries_.count()));
        for (int i = 0; i < entries_.count(); ++i) texts.push_back(entries_.textAt(i));
        amounts = formatAmountsFile(texts, amounts_);
    }
    if (!amounts.empty()) {
        replaceFile(amountsFile, amounts);
    } else if (fileExists(amountsFile)) {
        deleteThroughLink(amountsFile);
    }
    fileUnread_ = false;
    savedRevision_ = revision;
}

void TodaysList::deleteFile() {
    // The amounts first: a failure then leaves the list whole, its amounts standing or gone.
    const std::string amountsFile = amountsFileOf(file_.string());
    if (fileExists(amountsFile))
        deleteThroughLink(amountsFile);
    deleteThroughLink(file_.string());
}

std::vector<std::string> TodaysList::amountsInOrder() const {
    std::vector<std::string> out;
    if (amounts_.empty())
        return out;
    out.reserve(static_cast<std::size_t>(entries_.count()));
    for (int i = 0; i < entries_.count(); ++i) out.emplace_back(amountAt(i));
    return out;
}

void TodaysList::recordCheck(int index) {
    const ListBox::Entry now{std::string(entries_.textAt(index)), entries_.checked(index)};
    ListHistory::Step step;
    step.caption = fillIn(
        now.checked ? translate("Undo", "Check %1") : translate("Undo", "Uncheck %1"), {now.text});
    step.at = index;
    step.before = {{now.text, !now.checked}};
    step.after = {now};
    step.countAfter = entries_.count();
    history_.record(std::move(step));
}

// Every entry is compared and the scan ends with the last entry current. Stepping the current
// entry through the list to get there would cost one change notice per entry, which the view
// follows, so with thousands of entries the result is worked out in one pass and the current entry
// set once, to the same place. The list is still hidden while it is scanned.
bool TodaysList::scanForDuplicate(std::string_view candidate) {
    entries_.setVisible(false);
    const std::string_view want = trimmedView(candidate);
    const bool found = entries_.count() == 0 ? want.empty() : findTrimmed(entries_, want) >= 0;
    if (entries_.count() > 0)
        entries_.setCurrentIndex(entries_.count() - 1);
    entries_.setVisible(true);
    return found;
}

// With no match the last entry is left current, where a walk through the list ends.
void TodaysList::centerOn(std::string_view entry) {
    const int count = entries_.count();
    if (count == 0)
        return;
    const int at = findTrimmed(entries_, entry);
    entries_.setCurrentIndex(at >= 0 ? at : count - 1);
}

ListChange TodaysList::addCatalogueEntry(std::string_view category, std::string_view item,
                                         std::string_view amount) {
    const std::string entry = catalogueEntry(category, item);
    ListChange out;
    {
        Change change(*this, fillIn(translate("Undo", "Add %1"), {entry}), Change::ByEntries{});
        if (!scanForDuplicate(entry)) {
            change.add(entry);
            out.added.push_back(entry);
        }
        centerOn(entry);
        if (!trimmedView(amount).empty())
            change.setAmount(entry, addAmounts(amounts_.of(entry), amount),
                             entries_.currentIndex());
    }
    out.at = entries_.currentIndex();
    return out;
}

ListChange TodaysList::addOneTimeItem(std::string_view name, std::string_view amount) {
    std::string entry = kOneTimeLabel;
    entry += kSeparator;
    entry += ' ';
    entry += firstChars(name, kOneTimeLength);
    {
        Change change(*this, fillIn(translate("Undo", "Add %1"), {entry}), Change::ByEntries{});
        change.add(entry);
        centerOn(entry);
        if (!trimmedView(amount).empty())
            change.setAmount(entry, addAmounts(amounts_.of(entry), amount),
                             entries_.currentIndex());
    }
    ListChange out;
    out.added.push_back(std::move(entry));
    out.at = entries_.currentIndex();
    return out;
}

ListChange TodaysList::modifyCurrent(std::string_view text) {
    ListChange out;
    const int current = entries_.currentIndex();
    if (current < 0)
        return out;
    ListBox::Entry was{std::string(entries_.textAt(current)), entries_.checked(current)};
    Change change(*this, fillIn(translate("Undo", "Modify %1"), {was.text}), Change::ByEntries{});
    change.remove(current);
    out.removed.push_back(std::move(was));
    // Without a current entry "one after the current position" is position 0.
    std::string changed = firstChars(text, kModifiedLength);
    out.at = change.add(changed, entries_.currentIndex() + 1);
    out.added.push_back(std::move(changed));
    return out;
}

// Each line's duplicate test leaves the last entry current before the line is added, so the
// current entry ends where the last test left it. The lines go in together, which is the same
// result as adding them one by one, at a fraction of the cost on a long list.
ListChange TodaysList::addIngredients(const std::vector<std::string>& lines) {
    return addIngredients(lines, {});
}

ListChange TodaysList::addIngredients(const std::vector<std::string>& lines,
                                      const std::vector<std::string>& amounts) {
    NewIngredients add = newIngredients(entries_.entries(), lines);
    {
        Change change(*this, translate("Undo", "Get Ingredient List"));
        if (!lines.empty()) {
            const auto lastAdded = add.lastLineAdded ? add.lines.end() - 1 : add.lines.end();
            entries_.addItems(std::vector<std::string>(add.lines.begin(), lastAdded));
            if (entries_.count() > 0)
                entries_.setCurrentIndex(entries_.count() - 1);
            if (add.lastLineAdded)
                entries_.addItem(add.lines.back());
        }
        // Each line's amount joins what its entry has, so two recipes that both need milk
        // leave one entry with both amounts.
        for (std::size_t i = 0; i < lines.size() && i < amounts.size(); ++i) {
            if (!trimmedView(amounts[i]).empty())
                change.setAmount(lines[i], addAmounts(amounts_.of(lines[i]), amounts[i]), -1);
        }
    }
    ListChange out;
    out.added = std::move(add.lines);
    return out;
}

ListChange TodaysList::remove(int index) {
    ListChange out;
    out.removed.push_back({std::string(entries_.textAt(index)), entries_.checked(index)});
    out.at = index;
    Change change(*this, fillIn(translate("Undo", "Remove %1"), {out.removed.back().text}),
                  Change::ByEntries{});
    change.remove(index);
    return out;
}

ListChange TodaysList::clear() {
    ListChange out;
    // Only the entries and their amounts can be undone; the list file is written again as at
    // every save.
    Change change(*this, translate("Undo", "Clear List"));
    out.removed = entries_.entries();
    entries_.clear();
    std::vector<std::string> had;
    had.reserve(amounts_.size());
    for (const auto& [entry, amount] : amounts_) had.push_back(entry);
    for (const std::string& entry : had) change.setAmount(entry, "", -1);
    return out;
}

ListChange TodaysList::setAmount(int index, std::string_view amount) {
    ListChange out;
    if (index < 0 || index >= entries_.count())
        return out;
    const std::string entry(entries_.textAt(index));
    {
        Change change(*this, "Set Amount " + entry, Change::ByEntries{});
        change.setAmount(entry, amount, index);
    }
    out.at = index;
    return out;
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
    const std::string& text = piece.before.front().text;
    if (!list_.amounts_.of(text).empty() && findTrimmed(entries, text) < 0)
        setAmount(text, "", -1);
    pieces_.push_back(std::move(piece));
    revision_ = entries.revision();
}

void TodaysList::Change::setAmount(std::string_view entry, std::string_view amount, int row) {
    EntryAmounts& amounts = list_.amounts_;
    const std::string before(amounts.of(entry));
    amounts.set(entry, amount);
    const std::string_view after = amounts.of(entry);
    if (after == before)
        return;
    const std::string_view key = trimmedView(entry);
    const auto it = std::find_if(amounts_.begin(), amounts_.end(),
                                 [key](const AmountChange& c) { return c.entry == key; });
    if (it != amounts_.end()) {
        it->after = std::string(after);
    } else {
        amounts_.push_back({std::string(key), before, std::string(after)});
    }
    amountAt_ = amounts_.size() == 1 ? row : -1;
}

TodaysList::Change::~Change() {
    ListBox& entries = list_.entries_;
    const std::string caption = amounts_.empty() ? std::string() : caption_;
    bool kept = false;
    if (whole_) {
        kept = list_.history_.record(std::move(caption_), before_, entries.entries());
    } else if (entries.revision() != revision_) {
        // Changed past the pieces: the history no longer knows what the list was.
        assert(!"today's list changed outside its Change");
        list_.history_.clear();
        return;
    } else {
        kept =
            list_.history_.record(std::move(caption_), std::move(pieces_), countBefore_, entries);
    }
    if (amounts_.empty())
        return;
    const int at = amountAt_ >= 0 && amountAt_ < entries.count() ? amountAt_ : -1;
    list_.history_.recordAmounts(kept, std::move(amounts_), caption, at < 0 ? 0 : at,
                                 entries.count());
    // The rows show their amounts anew, and the change counts for the next save.
    entries.noteChanged(at);
}

}  // namespace pv
