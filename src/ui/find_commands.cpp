// Items menu: Find Item, and the find box over the item view.

#include <algorithm>

#include "catalog/catalogue.h"
#include "catalog/find_index.h"
#include "catalog/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

namespace {

// The two catalogue files as the catalogue holds them, for the index. A file that cannot be read
// is told of once, not at every key; opening the box again tries again.
bool readCatalogue(Services& svc, Catalogue& cat, std::string& categories, std::string& items) {
    return fileStep(svc.dialogs, [&] {
        categories = cat.categoryBytes();
        items = cat.itemBytes();
    });
}

}  // namespace

// More changes than this since the index was made are not followed: building it again is then
// the shorter way.
constexpr std::size_t kMostChangesFollowed = 32;

CatalogueCommands::FileStamps CatalogueCommands::stampsNow() const {
    return {catalogue.categoriesChangedAt(), catalogue.itemsChangedAt()};
}

void CatalogueCommands::followForFind(const CatalogueChange& change) {
    if (!findFollowing_)
        return;
    const FileStamps now = stampsNow();
    const bool whole = (change.categories.worked && change.categories.whole) ||
                       (change.items.worked && change.items.whole);
    if (!whole && findChanges_.size() < kMostChangesFollowed) {
        // A change follows on when it was made to the bytes the index knows, and a file it did
        // not work on stands where it stood. One made to bytes read again since (a click on a
        // category reads std_item.lst again) is followed too, and the index checked against the
        // files before it is used: they are most often the same bytes.
        const auto follows = [](const RecordsChange& c, std::uint64_t known, std::uint64_t after) {
            return c.worked ? c.from == known : after == known;
        };
        if (!follows(change.categories, findFollowedTo_.categories, now.categories) ||
            !follows(change.items, findFollowedTo_.items, now.items))
            findCheck_ = true;
        if (now != findFollowedTo_)
            findChanges_.push_back(change);
        findFollowedTo_ = now;
        return;
    }
    findFollowing_ = false;
    findChanges_.clear();
    // Where the box stands open, the index is built again off this thread at once, so that the
    // next key finds it built, or nearly.
    if (screen.findBox.visible())
        startFindBuild();
}

void CatalogueCommands::startFindBuild() {
    std::string categories;
    std::string items;
    Catalogue& cat = model();
    findIndexFailed_ = !readCatalogue(svc, cat, categories, items);
    findBuildGeneration_ = cat.generation();
    findBuildStamps_ = stampsNow();
    findIndexBuild_.start(std::move(categories), std::move(items), findBuildGeneration_,
                          buildLanded());
    followFromBuild();
}

std::function<void()> CatalogueCommands::buildLanded() {
    const std::uint64_t build = ++findBuildNumber_;
    // Told on the build's thread; the window hears of it when it waits for the user again.
    return [&events = svc.events, alive = std::weak_ptr(alive_), build] {
        events.post([alive, build] {
            if (const auto self = alive.lock())
                (*self)->findBuildLanded(build);
        });
    };
}

void CatalogueCommands::followFromBuild() {
    findChanges_.clear();
    findFollowing_ = !findIndexFailed_;
    findFollowedTo_ = findBuildStamps_;
    findCheck_ = false;
}

const FindIndex& CatalogueCommands::findIndex() {
    return *findIndexNow(true);
}

namespace {

// How many of the held item records a text may be found in by a scan while the index is built:
// where more hold it, the build is as quick to wait for.
std::size_t mostScanned(const std::string& items) {
    constexpr std::size_t kAlwaysScanned = 10'000;
    return std::max(recordsIn(items, kItemRecordLength) / 2, kAlwaysScanned);
}

}  // namespace

const FindIndex* CatalogueCommands::findIndexNow(bool wait, std::string_view text) {
    Catalogue& cat = model();
    const FileStamps now = stampsNow();
    // Built again, or brought up to date, once the catalogue's bytes have changed, not at every
    // key: a change behind the program's back shows once the program has read the file again.
    if (findIndexBuilt_ && findIndexStamps_ == now)
        return &findIndex_;
    findTextValid_ = false;
    // The changes followed start from the build under way, when there is one.
    if (findIndexBuild_.holds(findBuildGeneration_)) {
        if (!findFollowing_ && findBuildStamps_ != now) {
            findIndexBuild_.drop();
        } else if (wait || findIndexBuild_.ready()) {
            try {
                findIndex_ = findIndexBuild_.take();
                findIndexStamps_ = findBuildStamps_;
                findIndexBuilt_ = true;
            } catch (const FileError&) {
                // std_item.lst, read by the build itself, failed: it is read below, and told.
                findIndexBuilt_ = false;
            }
        } else {
            return nullptr;
        }
    }
    bool current = findIndexBuilt_ && findIndexStamps_ == now;
    if (!current && findIndexBuilt_ && findFollowing_) {
        current = true;
        for (const CatalogueChange& c : findChanges_) {
            if (!findIndex_.update(c)) {
                current = false;
                break;
            }
        }
        // Bytes read again since are used as the index stands when they are those it knows, or
        // differ from them in a few records (another program's change) that it takes in.
        if (current && (findCheck_ || findFollowedTo_ != now)) {
            try {
                current =
                    findIndex_.catchUp(cat.categoryBytes(), cat.itemBytes(), kMostChangesFollowed);
            } catch (const FileError&) {
                // Told when the index is built from the files below.
                current = false;
            }
        }
    }
    if (!current) {
        // A text that most items hold waits for the whole index anyway: it is built here from
        // the bytes held rather than from a copy of them on another thread.
        const std::string* held = catalogue.heldItems();
        if (wait || (held != nullptr && FindIndex::heldByMany(*held, text, mostScanned(*held)))) {
            std::string categories;
            std::string items;
            findIndexFailed_ = !readCatalogue(svc, cat, categories, items);
            findIndex_ = FindIndex::build(categories, items);
        } else {
            // Built off this thread from the files as they now are; the caller answers meanwhile.
            startFindBuild();
            if (!findIndexFailed_)
                return nullptr;
            findIndex_ = findIndexBuild_.take();
        }
    }
    findIndexStamps_ = stampsNow();
    findIndexGeneration_ = cat.generation();
    findIndexBuilt_ = true;
    findChanges_.clear();
    // An index read from files that failed is not brought up to date: the next Find Item reads
    // them again.
    findFollowing_ = !findIndexFailed_;
    findFollowedTo_ = findIndexStamps_;
    findCheck_ = false;
    return &findIndex_;
}

void CatalogueCommands::prepareFind() {
    // The build reads std_item.lst itself, piece by piece: the start holds no copy of the file,
    // only the index. A file it cannot read is told at the first key, which reads it again.
    Catalogue& cat = model();
    std::string categories;
    if (fileFailure([&] { categories = cat.categoryBytes(); }))
        return;
    findIndexFailed_ = false;
    findBuildGeneration_ = cat.generation();
    findBuildStamps_ = stampsNow();
    findIndexBuild_.startFromFile(std::move(categories), cat.itemPath(), findBuildGeneration_,
                                  buildLanded());
    followFromBuild();
}

void CatalogueCommands::findItem() {
    if (findIndexFailed_) {
        findIndexBuilt_ = false;
        findFollowing_ = false;
        findIndexBuild_.drop();
    }
    // The files are read now, the index built off this thread while the box opens and the user
    // types: the first key waits for the build only when it comes before the build is done. An
    // index that follows the catalogue's changes is brought up to date at the first key instead.
    model();
    const FileStamps now = stampsNow();
    const bool current = findIndexBuilt_ && findIndexStamps_ == now;
    const bool building = findIndexBuild_.holds(findBuildGeneration_) && findBuildStamps_ == now;
    if (!current && !findFollowing_ && !building)
        startFindBuild();
    screen.findBox.setVisible(true);
    onFindTextChange();
    screen.findBox.setFocus();
}

void CatalogueCommands::onFindTextChange() {
    // A blank text finds nothing and offers nothing, so it needs no index.
    const std::string& text = screen.findBox.text();
    if (trimmedView(text).empty()) {
        findTextValid_ = false;
        findShowsScan_ = false;
        screen.findBox.clearRows();
        return;
    }
    const FindIndex* index = findIndexNow(false, text);
    if (index == nullptr) {
        // While the index is built from the bytes held, the text is looked for in them record by
        // record, unless too many items hold it.
        std::optional<FindIndex> scan;
        const std::string* categories = catalogue.heldCategories();
        const std::string* items = catalogue.heldItems();
        if (categories != nullptr && items != nullptr)
            scan = FindIndex::matching(*categories, *items, text, mostScanned(*items));
        if (scan) {
            std::vector<int> rows(static_cast<std::size_t>(scan->size()));
            for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
            const bool offer = !scan->namesItem(rows, text);
            findScan_ = std::move(scan);
            screen.findBox.setRows(*findScan_, std::move(rows), offer);
            findShowsScan_ = true;
            findTextValid_ = false;
            return;
        }
        index = findIndexNow(true);
    }
    // A text typed on from the last one searches only the rows that one found.
    std::vector<int> matches =
        findTextValid_ ? index->find(text, findText_, screen.findBox.matches()) : index->find(text);
    // A name that no item bears can still go on the list, as a one-time item.
    const bool offer = !index->namesItem(matches, text);
    screen.findBox.setRows(*index, std::move(matches), offer);
    findShowsScan_ = false;
    findScan_.reset();
    findText_ = text;
    findTextValid_ = true;
}

void CatalogueCommands::findBuildLanded(std::uint64_t build) {
    if (build != findBuildNumber_ || !findShowsScan_ || !screen.findBox.visible())
        return;
    // The same rows, found in the index now, or others where the files changed again since; the
    // row the user had moved to stays current where it is still there.
    findIndexBuild_.wait();
    FindBox& box = screen.findBox;
    const int current = box.currentIndex();
    const std::string chosen = current > 0 ? box.textAt(current) : std::string();
    onFindTextChange();
    if (chosen.empty())
        return;
    for (int r = 0; r < box.count(); ++r) {
        if (box.textAt(r) == chosen) {
            box.setCurrentIndex(r);
            return;
        }
    }
}

namespace {

// Adds what the current row of the find box stands for.
void addFound(CatalogueCommands& s) {
    FindBox& box = s.screen.findBox;
    int row = box.currentIndex();
    if (row < 0)
        return;
    if (s.catalogue.generation() != s.catalogueGenerationShown()) {
        // The catalogue changed while the box stood open: the row is looked up again, and an
        // item that has gone is not added.
        const std::string chosen = box.textAt(row);
        s.onFindTextChange();
        row = -1;
        for (int r = 0; r < box.count() && row < 0; ++r) {
            if (box.textAt(r) == chosen)
                row = r;
        }
        if (row < 0)
            return;
        box.setCurrentIndex(row);
    }
    if (box.offers(row)) {
        s.listCommands.addOneTimeItem(trim(box.text()));
        return;
    }
    // The index the rows were found in: the scan's while the index is being built.
    const FindIndex& index = *box.index();
    s.listCommands.addCatalogueEntry(std::string(index.category(box.match(row))),
                                     std::string(index.item(box.match(row))));
}

}  // namespace

void CatalogueCommands::onFindDoubleClick() {
    addFound(*this);
}

void CatalogueCommands::onFindKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter) {
        addFound(*this);
    } else if (keyAscii == kKeyEscape) {
        screen.findBox.setVisible(false);
        screen.itemList.setFocus();
    }
}

}  // namespace pv
