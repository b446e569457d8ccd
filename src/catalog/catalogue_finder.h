#pragma once
// Find Item's index of the catalogue, kept fresh: it follows the catalogue's change records, takes
// in a few records changed by another program, and is built again off the caller's thread after
// any other change, a text meanwhile looked for in the held bytes record by record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/find_index.h"
#include "platform/files.h"

namespace pv {

class Catalogue;
struct CatalogueChange;

class CatalogueFinder {
  public:
    // Runs `due` later on the thread that uses the finder: how a build's thread tells its end.
    using Post = std::function<void(std::function<void()> due)>;
    // `catalogue` is the one the finder follows, its folder set by the caller before each use.
    // `post` tells the end of a build on the finder's thread; `landed` is then called there, once
    // the latest build has ended. `readFailed` is told each read of the files that fails.
    CatalogueFinder(Catalogue& catalogue, Post post, std::function<void()> landed,
                    std::function<void(const FileError&)> readFailed);
    CatalogueFinder(const CatalogueFinder&) = delete;
    CatalogueFinder& operator=(const CatalogueFinder&) = delete;
    ~CatalogueFinder();

    // Keeps `change`, told as the catalogue made it, for bringing the index up to date when next
    // used. True when the index cannot follow it and is to be built again (startBuild()).
    bool follow(const CatalogueChange& change);
    // Reads both files and starts building the index from them off this thread.
    void startBuild();
    // Starts building the index off this thread with std_item.lst read by the build itself, for
    // a first use still to come. Nothing when category.lst cannot be read (not told: the first
    // use reads it again).
    void prepare();
    // Find Item opens: the index is built afresh after a failed read, and its build started
    // unless the index is current, followed or being built.
    void open();

    // What a text is to be looked for in now.
    struct Now {
        // The index, or the scan of the held bytes for the text while the index is built.
        const FindIndex* index = nullptr;
        bool scanned = false;
        // The index may differ from the one given last: rows found in that one are not its.
        bool changed = false;
    };
    // The index of the catalogue as it stands; while it is built off this thread, the scan of the
    // held bytes for `text` where few items hold it, else the index once built.
    Now current(std::string_view text);
    // The index of the catalogue as it stands, waiting for a build under way.
    const FindIndex& index();

    // A build from the catalogue as it stands is under way, or done and not yet taken.
    bool underWay() const;
    // The catalogue's generation the index was made at.
    std::uint64_t generation() const { return generation_; }
    // The FileError of the read the index (or its build under way) was made from, when it failed.
    const std::optional<FileError>& failure() const { return failure_; }

  private:
    // The held bytes of both files, by the generation each was last changed at.
    struct FileStamps {
        std::uint64_t categories = 0;
        std::uint64_t items = 0;
        friend bool operator==(const FileStamps&, const FileStamps&) = default;
    };
    FileStamps stampsNow() const;
    // The two files as the catalogue holds them; false, and the failure told, when one fails.
    bool read(std::string& categories, std::string& items);
    // The index, or none while it is built off this thread (started if need be) unless `wait`
    // is set or most items hold `text`.
    const FindIndex* indexNow(bool wait, std::string_view text);
    // The changes to follow start from the build just started.
    void followFromBuild();
    // What the build just started calls on its thread when it ends: it numbers the build.
    std::function<void()> buildLanded();

    Catalogue& catalogue_;
    Post post_;
    std::function<void()> landed_;
    std::function<void(const FileError&)> readFailed_;

    FindIndex index_;
    std::uint64_t generation_ = 0;
    bool built_ = false;
    std::optional<FileError> failure_;
    FileStamps stamps_;
    bool changed_ = false;
    // The index being built off this thread, and from what.
    BackgroundFindIndex build_;
    std::uint64_t buildGeneration_ = 0;
    FileStamps buildStamps_;
    // Counts the builds started, so that the end of one dropped since tells nothing.
    std::uint64_t buildNumber_ = 0;
    // What the last text finds in the held bytes while the index is built.
    std::optional<FindIndex> scan_;
    // Told of a build's end only while the finder is there.
    std::shared_ptr<CatalogueFinder*> alive_ = std::make_shared<CatalogueFinder*>(this);
    // The catalogue's changes since the index (or the build under way, if any) was made, told
    // record by record, and the files they bring it to; none followed once one is not.
    std::vector<CatalogueChange> changes_;
    bool following_ = false;
    FileStamps followedTo_;
    // A change was made to bytes read again since: the index brought up to date is checked
    // against the files before it is used.
    bool check_ = false;
};

}  // namespace pv
