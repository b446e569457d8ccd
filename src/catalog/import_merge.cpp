#include "catalog/import_merge.h"

#include <future>
#include <optional>

#include "catalog/exchange.h"
#include "catalog/journal_file.h"
#include "catalog/record_writer.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "platform/files.h"

namespace pv {

namespace {

// Item records are filtered in batches of about kBatch bytes; those kept gather behind the ones
// before them and are appended once they are about kAppend bytes, in one write.
constexpr std::size_t kBatch = 1 << 16;
constexpr std::size_t kAppend = std::size_t{1} << 20;

// Below this many bytes of old records the sums are not worth a thread.
constexpr std::size_t kSumApartFrom = std::size_t{1} << 20;

class AsReadMerge {
  public:
    AsReadMerge(const std::filesystem::path& folder, std::string_view categories,
                std::string_view items)
        : folder_(folder),
          categories_(categories),
          items_(items),
          itemPath_(path(kItemFile)),
          categoryPath_(path(kCategoryFile)),
          part_(path(".category.new.1.part")),
          oldItems_(items, kItemRecordLength) {
        sums_.itemRecords = items.size() / kItemRecordLength;
        sums_.categoryRecords = categories.size() / kCategoryRecordLength;
        // The old records are summed beside the reading, for the journal the first append needs.
        auto sum = [this] {
            sums_.itemSum = checksum(items_);
            sums_.categorySum = checksum(categories_);
        };
        summed_ = std::async(
            items.size() >= kSumApartFrom ? std::launch::async : std::launch::deferred, sum);
        batch_.reserve(kAppend + kBatch + kItemRecordLength);
    }

    ImportMerged run(const std::filesystem::path& importPath) {
        try {
            return merge(importPath);
        } catch (const FileError&) {
            // Back to the catalogue as it was: files closed first, then cut back under the
            // journal, which the next merge finds should this fail too.
            itemsOut_.reset();
            categoriesOut_.reset();
            partOut_.reset();
            try {
                deleteFileUnsynced(part_);
                // As for an import that writes the .new files: an older std_item.new goes too,
                // so that no merge takes it for this import's.
                if (fileExists(path(kItemNewFile)))
                    deleteFile(path(kItemNewFile));
                if (guarded_)
                    static_cast<void>(finishPendingMerge(folder_));
            } catch (const FileError&) {
                // The failure the user is told of is the first one.
            }
            throw;
        }
    }

  private:
    std::string path(const char* name) const { return (folder_ / name).string(); }

    ImportMerged merge(const std::filesystem::path& importPath) {
        PieceReader in(importPath);
        partOut_.emplace(part_, path(kCategoryNewFile));
        ImportReader reader(
            [this](std::string_view r) {
                partOut_->add(r);
                ++out_.categoryLines;
            },
            [this](std::string_view r) {
                batch_ += r;
                ++out_.itemLines;
                if (batch_.size() - kept_ >= kBatch)
                    filterItems(false);
            });
        for (std::string_view piece = in.next(); !piece.empty(); piece = in.next())
            reader.feed(piece);
        reader.finish();
        filterItems(true);
        if (out_.itemLines == 0)
            return categoriesOnly();
        // The categories, merged now that the import has items.
        partOut_->close(false);
        partOut_.reset();
        appendCategories();
        if (itemsOut_)
            itemsOut_->close();
        if (categoriesOut_)
            categoriesOut_->close();
        itemsOut_.reset();
        categoriesOut_.reset();
        // What the merge would have consumed goes with the journal, in one folder sync: the
        // names reach the disk in the order they change, the journal's last.
        deleteFileUnsynced(part_);
        deleteFileUnsynced(path(kCategoryNewFile));
        deleteFileUnsynced(path(kItemNewFile));
        if (guarded_)
            deleteFileUnsynced(path(kMergeJournalFile));
        syncFolder(folder_.string());
        return out_;
    }

    // An import without items merges nothing: its categories become category.new, as the merge
    // leaves it, and an older std_item.new goes first.
    ImportMerged categoriesOnly() {
        partOut_->close();
        partOut_.reset();
        deleteFileUnsynced(path(kItemNewFile));
        renameFileUnsynced(part_, path(kCategoryNewFile));
        syncFolder(folder_.string());
        return out_;
    }

    // The journal, before the first byte is appended to either file.
    void guard() {
        if (guarded_)
            return;
        summed_.get();
        writeAppendJournal(folder_, sums_);
        guarded_ = true;
    }

    // The records read since the last batch filtered, those kept moved up behind the ones kept
    // before; appended when they are enough, or `last`.
    void filterItems(bool last) {
        const std::size_t kept = oldItems_.keepUnmatched(
            batch_.data() + kept_, (batch_.size() - kept_) / kItemRecordLength);
        kept_ += kept * kItemRecordLength;
        batch_.resize(kept_);
        out_.itemsAdded += kept;
        if (kept_ == 0 || (!last && kept_ < kAppend))
            return;
        guard();
        if (!itemsOut_)
            itemsOut_.emplace(itemPath_, itemPath_, items_.size());
        itemsOut_->add(batch_);
        batch_.clear();
        kept_ = 0;
    }

    // The category records read back from their file in pieces, each piece's new ones appended.
    void appendCategories() {
        const RecordFilter oldCategories(categories_, kCategoryRecordLength);
        PieceReader in(part_);
        std::string records;
        for (std::string_view piece = in.next(); !piece.empty(); piece = in.next()) {
            records += piece;
            const std::size_t whole = records.size() / kCategoryRecordLength;
            const std::size_t kept = oldCategories.keepUnmatched(records.data(), whole);
            if (kept > 0) {
                guard();
                if (!categoriesOut_)
                    categoriesOut_.emplace(categoryPath_, categoryPath_, categories_.size());
                categoriesOut_->add(
                    std::string_view(records).substr(0, kept * kCategoryRecordLength));
                out_.categoriesAdded += kept;
            }
            records.erase(0, whole * kCategoryRecordLength);
        }
    }

    std::filesystem::path folder_;
    std::string_view categories_, items_;
    std::string itemPath_, categoryPath_, part_;
    RecordFilter oldItems_;
    OldRecordSums sums_;
    std::future<void> summed_;
    bool guarded_ = false;
    std::string batch_;
    // The bytes of batch_ filtered and kept; the rest are still to be filtered.
    std::size_t kept_ = 0;
    std::optional<RecordWriter> partOut_, itemsOut_, categoriesOut_;
    ImportMerged out_;
};

}  // namespace

bool mergesAsRead(std::string_view categoryBytes, std::string_view itemBytes) {
    return !itemBytes.empty() && itemBytes.size() % kItemRecordLength == 0 &&
           categoryBytes.size() % kCategoryRecordLength == 0;
}

ImportMerged mergeImportAsRead(const std::filesystem::path& folder,
                               const std::filesystem::path& importPath,
                               std::string_view categoryBytes, std::string_view itemBytes) {
    AsReadMerge merge(folder, categoryBytes, itemBytes);
    return merge.run(importPath);
}

}  // namespace pv
