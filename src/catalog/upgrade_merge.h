#pragma once
// Folding category.new and std_item.new into the catalogue, without the window.
//
// `folder` is the data folder. The decision is taken on the item files
// alone, by their lengths in bytes:
//
//   std_item.lst  std_item.new  what happens
//   not empty     empty         no new data: std_item.new is deleted, category.new stays
//   empty         not empty     first installation: the .new files become the .lst files
//   empty         empty         nothing at all: both (empty) item files stay
//   not empty     not empty     upgrade: merged when the user agrees, else the .new files go
//
// A merge appends, after the records each .lst file held before it, every new record that has no
// identical record (all 60 or 30 bytes, exactly) among those old records; repeats inside the new
// data are appended as often as they occur. Existing records are never changed or reordered.
//
// Every failure is a FileError naming the file. A merge or replacement stopped half-way (a
// crash, a power cut, a file error) is finished by the next call, exactly as if it had not been
// stopped: see merge.jnl in upgrade_merge.cpp.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace pv {

inline constexpr const char* kMergeJournalFile = "merge.jnl";

enum class UpgradeCase { NoNewData, FirstInstallation, NothingAtAll, Upgrade };

struct MergeResult {
    UpgradeCase which = UpgradeCase::NothingAtAll;
    // Upgrade only: whether the user agreed (always with automerge 1).
    bool merged = false;
    std::uintmax_t itemsAdded = 0;
    std::uintmax_t categoriesAdded = 0;
    // A merge or replacement left unfinished by an earlier run was finished first.
    bool finishedEarlierRun = false;
    // A journal found that did not prove itself (cut short, or not the one of these files) was
    // set aside under this name, untouched and unused; empty when none was.
    std::string journalSetAside;
};

// Asked in the upgrade case unless automerge is 1; true means merge.
using AskToMerge = std::function<bool()>;
// Called after each step that a crash could stop the merge behind ("journal written", ...); a
// test throws from it to leave the files as a crash there would.
using MergeStepProbe = std::function<void(std::string_view step)>;

MergeResult mergeUpgradeData(const std::filesystem::path& folder, int automerge,
                             const AskToMerge& ask, const MergeStepProbe& probe = {});

// Finishes a merge or replacement that an earlier run left unfinished, if there is one; true
// when there was. mergeUpgradeData does this first; the import does it before it replaces the
// .new files. A journal that does not prove itself is set aside and its new name stored in
// `setAside` (else that is emptied).
bool finishPendingMerge(const std::filesystem::path& folder, const MergeStepProbe& probe = {},
                        std::string* setAside = nullptr);

// What the import is about to write as category.new and std_item.new.
struct NewFileSums {
    std::uintmax_t categoryBytes = 0;
    std::uint32_t categorySum = 0;
    std::uintmax_t itemBytes = 0;
    std::uint32_t itemSum = 0;
};
// Writes the import's journal (durably) before either .new file is put in place: the next merge
// then merges both, or, when either is not the one named here, neither.
void writeImportJournal(const std::filesystem::path& folder, const NewFileSums& sums);

// The old records of both .lst files, before an import appends to them as it reads.
struct OldRecordSums {
    std::uintmax_t itemRecords = 0;
    std::uint32_t itemSum = 0;
    std::uintmax_t categoryRecords = 0;
    std::uint32_t categorySum = 0;
};
// Writes the journal (durably) of an import that appends to the .lst files as it reads: a merge
// or start that finds it cuts both files back to these records, as if the import had not begun.
void writeAppendJournal(const std::filesystem::path& folder, const OldRecordSums& sums);

// ---- the same on file contents ----

// The whole records of a file, held to tell which new records have no identical one among them.
// The bytes must outlive it.
class RecordFilter {
  public:
    RecordFilter(std::string_view existing, std::size_t recordLength);
    // Moves the `m` records at `fresh` that have no identical record among those given to the
    // front, in their order, repeats kept; how many they are.
    std::size_t keepUnmatched(char* fresh, std::size_t m) const;

  private:
    template <typename Records>
    void fill(const Records& r);
    template <typename Records>
    std::size_t keep(const Records& r, char* fresh, std::size_t m) const;
    std::string_view existing_;
    std::size_t length_;
    std::vector<std::uint64_t> table_;
};

// The records of `newRecords` that have no identical record among the whole records of
// `existing`, in their order, repeats kept. `existing` may end in a partial record, not compared.
std::string recordsToAppend(std::string_view existing, std::string_view newRecords,
                            std::size_t recordLength);

}  // namespace pv
