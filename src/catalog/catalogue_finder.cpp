#include "catalog/catalogue_finder.h"

#include <algorithm>
#include <utility>

#include "catalog/catalogue.h"
#include "catalog/records.h"

namespace pv {

namespace {

// More changes than this since the index was made are not followed: building it again is then
// the shorter way.
constexpr std::size_t kMostChangesFollowed = 32;

// How many of the held item records a text may be found in by a scan while the index is built:
// where more hold it, the build is as quick to wait for.
std::size_t mostScanned(const std::string& items) {
    constexpr std::size_t kAlwaysScanned = 10'000;
    return std::max(recordsIn(items, kItemRecordLength) / 2, kAlwaysScanned);
}

}  // namespace

CatalogueFinder::CatalogueFinder(Catalogue& catalogue, Post post, std::function<void()> landed,
                                 std::function<void(const FileError&)> readFailed)
    : catalogue_(catalogue),
      post_(std::move(post)),
      landed_(std::move(landed)),
      readFailed_(std::move(readFailed)) {}

CatalogueFinder::~CatalogueFinder() = default;

CatalogueFinder::FileStamps CatalogueFinder::stampsNow() const {
    return {catalogue_.categoriesChangedAt(), catalogue_.itemsChangedAt()};
}

bool CatalogueFinder::read(std::string& categories, std::string& items) {
    // A file that cannot be read is told of once, not at every key; opening the box again tries
    // again.
    failure_ = fileFailure([&] {
        categories = catalogue_.categoryBytes();
        items = catalogue_.itemBytes();
    });
    if (failure_ && readFailed_)
        readFailed_(*failure_);
    return !failure_;
}

bool CatalogueFinder::follow(const CatalogueChange& change) {
    if (!following_)
        return false;
    const FileStamps now = stampsNow();
    const bool whole = (change.categories.worked && change.categories.whole) ||
                       (change.items.worked && change.items.whole);
    if (!whole && changes_.size() < kMostChangesFollowed) {
        // A change follows on when it was made to the bytes the index knows, and a file it did
        // not work on stands where it stood. One made to bytes read again since (a click on a
        // category reads std_item.lst again) is followed too, and the index checked against the
        // files before it is used: they are most often the same bytes.
        const auto follows = [](const RecordsChange& c, std::uint64_t known, std::uint64_t after) {
            return c.worked ? c.from == known : after == known;
        };
        if (!follows(change.categories, followedTo_.categories, now.categories) ||
            !follows(change.items, followedTo_.items, now.items))
            check_ = true;
        if (now != followedTo_)
            changes_.push_back(change);
        followedTo_ = now;
        return false;
    }
    following_ = false;
    changes_.clear();
    return true;
}

void CatalogueFinder::startBuild() {
    std::string categories;
    std::string items;
    read(categories, items);
    buildGeneration_ = catalogue_.generation();
    buildStamps_ = stampsNow();
    build_.start(std::move(categories), std::move(items), buildGeneration_, buildLanded());
    followFromBuild();
}

std::function<void()> CatalogueFinder::buildLanded() {
    const std::uint64_t build = ++buildNumber_;
    // Told on the build's thread; the finder's thread hears of it through post_.
    return [post = post_, alive = std::weak_ptr(alive_), build] {
        post([alive, build] {
            const auto self = alive.lock();
            if (!self || build != (*self)->buildNumber_)
                return;
            // The build has told its end: this waits only for the moment until the end itself.
            (*self)->build_.wait();
            if ((*self)->landed_)
                (*self)->landed_();
        });
    };
}

void CatalogueFinder::followFromBuild() {
    changes_.clear();
    following_ = !failure_;
    followedTo_ = buildStamps_;
    check_ = false;
}

void CatalogueFinder::prepare() {
    // The build reads std_item.lst itself, piece by piece: the start holds no copy of the file,
    // only the index. A file it cannot read is told at the first key, which reads it again.
    std::string categories;
    if (fileFailure([&] { categories = catalogue_.categoryBytes(); }))
        return;
    failure_.reset();
    buildGeneration_ = catalogue_.generation();
    buildStamps_ = stampsNow();
    build_.startFromFile(std::move(categories), catalogue_.itemPath(), buildGeneration_,
                         buildLanded());
    followFromBuild();
}

void CatalogueFinder::open() {
    if (failure_) {
        built_ = false;
        following_ = false;
        build_.drop();
    }
    // An index that follows the catalogue's changes is brought up to date at the first key.
    const FileStamps now = stampsNow();
    const bool current = built_ && stamps_ == now;
    const bool building = build_.holds(buildGeneration_) && buildStamps_ == now;
    if (!current && !following_ && !building)
        startBuild();
}

bool CatalogueFinder::underWay() const {
    return build_.holds(buildGeneration_) && buildStamps_ == stampsNow();
}

const FindIndex& CatalogueFinder::index() {
    return *indexNow(true, {});
}

CatalogueFinder::Now CatalogueFinder::current(std::string_view text) {
    const FindIndex* index = indexNow(false, text);
    if (index == nullptr) {
        // While the index is built, the text is looked for in the held bytes record by record,
        // unless too many items hold it.
        std::optional<FindIndex> scan;
        const std::string* categories = catalogue_.heldCategories();
        const std::string* items = catalogue_.heldItems();
        if (categories != nullptr && items != nullptr)
            scan = FindIndex::matching(*categories, *items, text, mostScanned(*items));
        if (scan) {
            scan_ = std::move(scan);
            changed_ = false;
            return {&*scan_, true, true};
        }
        index = indexNow(true, {});
    }
    scan_.reset();
    const bool changed = std::exchange(changed_, false);
    return {index, false, changed};
}

const FindIndex* CatalogueFinder::indexNow(bool wait, std::string_view text) {
    const FileStamps now = stampsNow();
    // Built again, or brought up to date, once the catalogue's bytes have changed, not at every
    // key: a change behind the program's back shows once the program has read the file again.
    if (built_ && stamps_ == now)
        return &index_;
    changed_ = true;
    // The changes followed start from the build under way, when there is one.
    if (build_.holds(buildGeneration_)) {
        if (!following_ && buildStamps_ != now) {
            build_.drop();
        } else if (wait || build_.ready()) {
            try {
                index_ = build_.take();
                stamps_ = buildStamps_;
                built_ = true;
            } catch (const FileError&) {
                // std_item.lst, read by the build itself, failed: it is read below, and told.
                built_ = false;
            }
        } else {
            return nullptr;
        }
    }
    bool current = built_ && stamps_ == now;
    if (!current && built_ && following_) {
        current = true;
        for (const CatalogueChange& c : changes_) {
            if (!index_.update(c)) {
                current = false;
                break;
            }
        }
        // Bytes read again since are used as the index stands when they are those it knows, or
        // differ from them in a few records (another program's change) that it takes in.
        if (current && (check_ || followedTo_ != now)) {
            try {
                current = index_.catchUp(catalogue_.categoryBytes(), catalogue_.itemBytes(),
                                         kMostChangesFollowed);
            } catch (const FileError&) {
                // Told when the index is built from the files below.
                current = false;
            }
        }
    }
    if (!current) {
        // A text that most items hold waits for the whole index anyway: it is built here from
        // the bytes held rather than from a copy of them on another thread.
        const std::string* held = catalogue_.heldItems();
        if (wait || (held != nullptr && FindIndex::heldByMany(*held, text, mostScanned(*held)))) {
            std::string categories;
            std::string items;
            read(categories, items);
            index_ = FindIndex::build(categories, items);
        } else {
            // Built off this thread from the files as they now are; the caller answers meanwhile.
            startBuild();
            if (!failure_)
                return nullptr;
            index_ = build_.take();
        }
    }
    stamps_ = stampsNow();
    generation_ = catalogue_.generation();
    built_ = true;
    changes_.clear();
    // An index read from files that failed is not brought up to date: the next Find Item reads
    // them again.
    following_ = !failure_;
    followedTo_ = stamps_;
    check_ = false;
    return &index_;
}

}  // namespace pv
