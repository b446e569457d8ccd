// Merging category.new and std_item.new into the catalogue: the cases, a merge stopped at every
// step and finished by the next run, and the start-up step.

#include "catalog/upgrade_merge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>

#include "catalog/catalog_fixture.h"
#include "catalog/journal_file.h"
#include "support/fault_codes.h"
#include "support/record_printing.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::optional<std::string>>;
// Stands for a file that must be absent. An empty string in the same place means a file that is
// there with no bytes, and the cases below keep the two apart.
constexpr auto kMissing = std::nullopt;

// The names filesIn looks up. A file under another name, such as merge.jnl.aside, does not show in
// a comparison of two Files, so tests that care about one check it themselves.
const char* const kNames[] = {"category.lst", "std_item.lst", "category.new", "std_item.new",
                              "merge.jnl"};

// Writes the files that have bytes and skips the missing ones. It deletes nothing, so a file
// already in the folder under a skipped name stays; start from an empty folder or clear it first.
void writeFiles(const TempFolder& f, const Files& files) {
    for (const auto& [name, bytes] : files)
        if (bytes)
            f.write(name, *bytes);
}

// Every catalogue file and companion as it stands, missing ones as such.
Files filesIn(const TempFolder& f) {
    // The result has a key for each of kNames whether or not the file is there, so two folders
    // compare equal only when the same files are missing too.
    Files out;
    for (const char* n : kNames) out[n] = f.exists(n) ? std::optional(f.read(n)) : kMissing;
    return out;
}

std::string folderOf(const TempFolder& f) {
    return f.path().string() + "/";
}

// For failure messages: a missing file reads (missing) and an empty one reads "", which would look
// the same if just the bytes were printed.
std::string show(const Files& files) {
    std::string out;
    for (const auto& [name, bytes] : files)
        out += name + ": " + (bytes ? "\"" + *bytes + "\"" : "(missing)") + "\n";
    return out;
}

// Item records are 60 bytes and category records 30, so kOld is 120 bytes and kOldCats is 60. The
// byte offsets used in the tests below rest on these lengths.
const std::string kOld = items({{"Dairy", "Milk"}, {"Bakery", "Bread"}});
const std::string kOldCats = categories({"Dairy", "Bakery"});
// Milk is there already; "milk" differs in case only; Butter stands twice.
const std::string kNew =
    items({{"Dairy", "Milk"}, {"Dairy", "milk"}, {"Dairy", "Butter"}, {"Dairy", "Butter"}});
// Against kOldCats the first Dairy is there already. Both Fruit records are new, and so is dairy,
// as its bytes differ from Dairy.
const std::string kNewCats = categories({"Dairy", "Fruit", "Fruit", "dairy"});
// Milk drops out as an exact match. The second Butter stays, because new records are compared with
// the old file and not with one another: 3 of the 4 records, 180 bytes.
const std::string kAppended = items({{"Dairy", "milk"}, {"Dairy", "Butter"}, {"Dairy", "Butter"}});
const std::string kAppendedCats = categories({"Fruit", "Fruit", "dairy"});

struct MergeCase {
    const char* name;
    Files before;
    // With 0 an upgrade asks first; with 1 it merges without the question.
    int automerge;
    std::optional<bool> answer;  // the answer to the question; none: it must not be asked
    UpgradeCase which;
    // A name left out here would fail the case even if the file is missing, since filesIn gives an
    // entry for each name. In `before` a name may be left out.
    Files after;  // every file of kNames
};

// Named in the test listing by the case, not as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

// The item files decide which case applies. Records in std_item.new with std_item.lst missing or
// empty make a first installation, records in both an upgrade, records in std_item.lst alone no
// new data, and records in neither nothing at all. The category files have no say: a first
// installation replaces a filled category.lst.
std::vector<MergeCase> mergeCases() {
    return {
        {"NoNewDataLeavesCategoryNewUnmerged",
         {{"category.lst", kOldCats}, {"std_item.lst", kOld}, {"category.new", kNewCats}},
         0,
         {},
         UpgradeCase::NoNewData,
         {{"category.lst", kOldCats},
          {"std_item.lst", kOld},
          {"category.new", kNewCats},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"NoNewDataAnEmptyItemNewGoesToo",
         {{"category.lst", kOldCats}, {"std_item.lst", kOld}, {"std_item.new", ""}},
         0,
         {},
         UpgradeCase::NoNewData,
         {{"category.lst", kOldCats},
          {"std_item.lst", kOld},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"FirstInstallationTakesTheNewFilesWithoutAQuestion",
         {{"category.new", kNewCats}, {"std_item.new", kNew}},
         0,
         {},
         UpgradeCase::FirstInstallation,
         {{"category.lst", kNewCats},
          {"std_item.lst", kNew},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"FirstInstallationReplacesTheUsersCategories",
         {{"category.lst", kOldCats},
          {"std_item.lst", ""},
          {"category.new", kNewCats},
          {"std_item.new", kNew}},
         0,
         {},
         UpgradeCase::FirstInstallation,
         {{"category.lst", kNewCats},
          {"std_item.lst", kNew},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"FirstInstallationWithoutCategoryNewLeavesAnEmptyCategoryList",
         {{"category.lst", kOldCats}, {"std_item.new", kNew}},
         0,
         {},
         UpgradeCase::FirstInstallation,
         {{"category.lst", ""},
          {"std_item.lst", kNew},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"NothingAtAllLeavesTwoEmptyItemFiles",
         {{"category.new", kNewCats}},
         0,
         {},
         UpgradeCase::NothingAtAll,
         {{"category.lst", kMissing},
          {"std_item.lst", ""},
          {"category.new", kNewCats},
          {"std_item.new", ""},
          {"merge.jnl", kMissing}}},
        {"UpgradeYesAppendsWhatIsNotThereExactly",
         {{"category.lst", kOldCats},
          {"std_item.lst", kOld},
          {"category.new", kNewCats},
          {"std_item.new", kNew}},
         0,
         true,
         UpgradeCase::Upgrade,
         {{"category.lst", kOldCats + kAppendedCats},
          {"std_item.lst", kOld + kAppended},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"UpgradeNoThrowsTheNewDataAway",
         {{"category.lst", kOldCats},
          {"std_item.lst", kOld},
          {"category.new", kNewCats},
          {"std_item.new", kNew}},
         0,
         false,
         UpgradeCase::Upgrade,
         {{"category.lst", kOldCats},
          {"std_item.lst", kOld},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"AutomergeMergesWithoutAsking",
         {{"category.lst", kOldCats},
          {"std_item.lst", kOld},
          {"category.new", kNewCats},
          {"std_item.new", kNew}},
         1,
         {},
         UpgradeCase::Upgrade,
         {{"category.lst", kOldCats + kAppendedCats},
          {"std_item.lst", kOld + kAppended},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        {"UpgradeWithoutCategoryNewAddsItemsOnly",
         {{"category.lst", kOldCats}, {"std_item.lst", kOld}, {"std_item.new", kNew}},
         1,
         {},
         UpgradeCase::Upgrade,
         {{"category.lst", kOldCats},
          {"std_item.lst", kOld + kAppended},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
        // The first appended record takes the place of the partial one, where readers look for
        // record 3; the partial record of the category file stays, as nothing is appended there.
        {"APartialRecordAtTheEndIsOverwrittenByTheFirstAppendedOne",
         {{"category.lst", kOldCats + "Frag"},
          {"std_item.lst", kOld + "torn"},
          {"category.new", kOldCats},
          {"std_item.new", kNew}},
         1,
         {},
         UpgradeCase::Upgrade,
         {{"category.lst", kOldCats + "Frag"},
          {"std_item.lst", kOld + kAppended},
          {"category.new", kMissing},
          {"std_item.new", kMissing},
          {"merge.jnl", kMissing}}},
    };
}

class MergeCases : public ::testing::TestWithParam<MergeCase> {};

// Runs one row of the table: the files before, the merge, then the number of questions, the case
// reported and the files left.
TEST_P(MergeCases, EndWithTheseFiles) {
    const MergeCase& c = GetParam();
    TempFolder f;
    writeFiles(f, c.before);
    int asked = 0;
    const MergeResult r = mergeUpgradeData(folderOf(f), c.automerge, [&] {
        ++asked;
        // If a row without an answer is asked after all, No is given so that the run can end, and
        // the count below reports the question.
        return c.answer.value_or(false);
    });
    // A row with an answer must be asked exactly once, not merely at least once.
    EXPECT_EQ(asked, c.answer ? 1 : 0);
    EXPECT_EQ(r.which, c.which);
    EXPECT_FALSE(r.finishedEarlierRun);
    // Compares missing files as well as contents, so a leftover journal or .new file fails the
    // row.
    EXPECT_EQ(filesIn(f), c.after) << show(filesIn(f));
}

// The case name becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores, so new rows need names without blanks or dots, and no two alike.
INSTANTIATE_TEST_SUITE_P(Upgrade, MergeCases, ::testing::ValuesIn(mergeCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// recordsToAppend works on bytes in memory and takes the record length as its last argument, so
// these checks need no folder.
TEST(UpgradeMerge, ComparesOnlyWithTheRecordsTheFileHeldBefore) {
    EXPECT_ITEM_RECORDS(recordsToAppend(kOld, kNew, 60), kAppended);
    // Nothing existing: every new record, repeats included.
    EXPECT_ITEM_RECORDS(recordsToAppend("", kNew, 60), kNew);
    // A partial record on either side is no record.
    EXPECT_ITEM_RECORDS(recordsToAppend(kOld + "x", kNew + "y", 60), kAppended);
    // A blank differs from none: " Milk" is not "Milk".
    EXPECT_ITEM_RECORDS(recordsToAppend(kOld, items({{"Dairy", " Milk"}}), 60),
                        items({{"Dairy", " Milk"}}));
}

// Checks recordsToAppend against a plain comparison of each new record with each old one, on data
// large enough to hold many repeats.
TEST(UpgradeMerge, GivesWhatComparingEveryPairWouldGive) {
    // Few distinct names, so that most new records are there already or stand several times.
    std::mt19937 random(7);
    // A record is a padded name in the first half and a padded digit in the second. 300 names
    // times 3 digits give 900 possible records, so 700 old and 900 new ones are bound to overlap
    // and repeat.
    auto someRecords = [&](int n, std::size_t len) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += fixedField("Name " + std::to_string(random() % 300), len / 2) +
                   fixedField(std::to_string(random() % 3), len - len / 2);
        return out;
    };
    // The record lengths of the category file and the item file.
    for (const std::size_t len : {std::size_t{30}, std::size_t{60}}) {
        const std::string existing = someRecords(700, len);
        const std::string fresh = someRecords(900, len);
        std::string expected;
        for (std::size_t j = 0; j < fresh.size(); j += len) {
            bool found = false;
            // Compares whole records in place, padding included, so a difference in case or in a
            // blank counts as a difference.
            for (std::size_t i = 0; i < existing.size(); i += len)
                found = found || existing.compare(i, len, fresh, j, len) == 0;
            if (!found)
                expected.append(fresh, j, len);
        }
        // With this and the next check the data must hold both kinds of record, some to append and
        // some to leave out. Otherwise a function that returned nothing, or everything, could
        // pass.
        ASSERT_FALSE(expected.empty());
        ASSERT_LT(expected.size(), fresh.size());
        EXPECT_EQ(recordsToAppend(existing, fresh, len), expected) << len;
    }
}

// ---- a merge stopped half-way ----

struct Stop {};

// Runs a merge of `before`, stopped right after `step` as a crash there would stop it.
void runStoppedAt(const TempFolder& f, const std::string& step, int automerge = 1) {
    // Tells a merge that was really stopped from one that ran to its end because it never reported
    // the step.
    bool stopped = false;
    try {
        // The last argument is called with the name of each step just done. Throwing from it
        // leaves the merge at once, with the files as that step left them. The question, asked
        // when automerge is 0, is answered Yes.
        mergeUpgradeData(
            folderOf(f), automerge, [] { return true; },
            [&](std::string_view s) {
                if (s == step) {
                    // Set before the throw, as nothing after the throw runs.
                    stopped = true;
                    throw Stop{};
                }
            });
    } catch (const Stop&) {
    }
    // Catches a misspelt step name or one that this case does not reach. In a helper a failed
    // ASSERT returns from the helper alone; the calling test goes on, already marked as failed.
    ASSERT_TRUE(stopped) << "no step " << step;
}

// Runs the merge as the next start does and checks it ends where an uninterrupted one ends.
void expectFinishedLikeAnUninterruptedRun(const TempFolder& f, const Files& before) {
    // The expected result comes from a merge of the same files in a second folder, not from
    // constants, so it holds for upgrades and first installations alike.
    TempFolder whole;
    writeFiles(whole, before);
    // Needs no answer, because automerge is 1.
    mergeUpgradeData(folderOf(whole), 1, {});

    int asked = 0;
    // Automerge is 0 here, so a merge that forgot its journal and began again would ask, and the
    // count would show it.
    mergeUpgradeData(folderOf(f), 0, [&] {
        ++asked;
        return true;
    });
    EXPECT_EQ(asked, 0) << "the next start asked again";
    // Both folders must lack merge.jnl, so a journal left behind after finishing fails as well.
    EXPECT_EQ(filesIn(f), filesIn(whole)) << show(filesIn(f));
}

// The files of the upgrade rows above. Merged, they give kOld + kAppended and kOldCats +
// kAppendedCats.
const Files kUpgrade = {{"category.lst", kOldCats},
                        {"std_item.lst", kOld},
                        {"category.new", kNewCats},
                        {"std_item.new", kNew}};

class StoppedMerge : public ::testing::TestWithParam<const char*> {};

// The upgrade is stopped after one step and run again. Records appended twice would show as a
// longer file than the one in the uninterrupted folder.
TEST_P(StoppedMerge, IsFinishedByTheNextRunWithNothingAppendedTwice) {
    TempFolder f;
    writeFiles(f, kUpgrade);
    runStoppedAt(f, GetParam());
    expectFinishedLikeAnUninterruptedRun(f, kUpgrade);
}

// The names must be spelt as the merge reports them. A step added to the merge needs its name here
// to be tested.
INSTANTIATE_TEST_SUITE_P(Upgrade, StoppedMerge,
                         ::testing::Values("journal written", "items appended",
                                           "categories appended", "std_item.new deleted",
                                           "category.new deleted", "journal deleted"),
                         [](const auto& instance) {
                             // Test names may hold neither blanks nor dots, so "std_item.new
                             // deleted" becomes "std_itemnewdeleted".
                             std::string n = instance.param;
                             std::erase(n, ' ');
                             std::erase(n, '.');
                             return n;
                         });

// What the disk may hold after a crash in the middle of writing the appended items: part of
// them, a torn record, or bytes that were never written.
TEST(StoppedMerge, ATornAppendIsCutAndCompleted) {
    // 90 bytes are one appended record and half of the next, 60 are one whole record, 70 zero
    // bytes are a record's length and 10 more, and the last tail is the complete append, which
    // must not be added a second time.
    for (const std::string& tail :
         {kAppended.substr(0, 90), kAppended.substr(0, 60), std::string(70, '\0'), kAppended}) {
        TempFolder f;
        writeFiles(f, kUpgrade);
        // The stop comes before the first append, so std_item.lst is still kOld and the next line
        // can put the torn state there by hand.
        runStoppedAt(f, "journal written");
        f.write("std_item.lst", kOld + tail);
        expectFinishedLikeAnUninterruptedRun(f, kUpgrade);
    }
}

// A first installation replaces files instead of appending, so it has steps of its own. A stop
// after the categories leaves the new category.lst beside the old item file.
TEST(StoppedMerge, AFirstInstallationIsFinishedFromAnyStep) {
    // The first set has a category.new to take over. The second has none, and there the old
    // category.lst ends up empty.
    for (const Files& before : {Files{{"category.new", kNewCats}, {"std_item.new", kNew}},
                                Files{{"category.lst", kOldCats}, {"std_item.new", kNew}}}) {
        SCOPED_TRACE(before.count("category.lst") ? "category.lst present" : "category.lst absent");
        for (const char* step : {"journal written", "categories replaced", "items replaced"}) {
            SCOPED_TRACE(step);
            TempFolder f;
            writeFiles(f, before);
            // Automerge 0 is enough, as a first installation does not ask.
            runStoppedAt(f, step, 0);
            expectFinishedLikeAnUninterruptedRun(f, before);
        }
    }
}

// The two .new files are judged separately. std_item.new is still the one the journal was written
// for, so its records are appended; the changed category.new is deleted without being merged.
TEST(StoppedMerge, ANewFileChangedSinceIsNotMergedAgainstTheOldCounts) {
    TempFolder f;
    writeFiles(f, kUpgrade);
    runStoppedAt(f, "journal written");
    // One record of 30 bytes where the journal was written for four, 120 bytes.
    f.write("category.new", categories({"Someone else's"}));
    mergeUpgradeData(folderOf(f), 1, {});
    EXPECT_ITEM_RECORDS(f.read("std_item.lst"), kOld + kAppended);
    EXPECT_CATEGORY_RECORDS(f.read("category.lst"), kOldCats);
    EXPECT_FALSE(f.exists("category.new"));
    EXPECT_FALSE(f.exists("merge.jnl"));
}

// An error in reading the new data must come before the first write. Automerge is on, so no
// question stands between the start and the failure.
TEST(UpgradeMerge, AnUnreadableNewFileIsNamedAndNothingChanges) {
    TempFolder f;
    writeFiles(f, kUpgrade);
    fs::remove(f.path() / "category.new");
    // A folder under the file's name exists but cannot be read as a file, which brings on the read
    // error without changing permissions.
    fs::create_directory(f.path() / "category.new");
    try {
        mergeUpgradeData(folderOf(f), 1, {});
        // Reached only if the merge returns without throwing; the test would otherwise pass with
        // its catch block never run.
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), f.file("category.new"));
        EXPECT_EQ(e.operation(), FileOperation::Read);
    }
    EXPECT_ITEM_RECORDS(f.read("std_item.lst"), kOld);
    EXPECT_TRUE(f.exists("std_item.new"));
    // No journal either: one left here would make the next start try to finish a merge that never
    // began.
    EXPECT_FALSE(f.exists("merge.jnl"));
}

// Unlike a crash, the error is thrown by the merge itself with one file appended and the other
// not. The journal has to outlive it, or the next run would not know that the items are already
// in.
TEST(StoppedMerge, AFileErrorHalfWayLeavesAMergeTheNextRunFinishes) {
    TempFolder f;
    writeFiles(f, kUpgrade);
    // Between the two appends, category.lst turns into something that cannot be written.
    auto breakCategories = [&](std::string_view step) {
        if (step != "items appended")
            return;
        // Moved aside rather than deleted, so that the same 60 bytes can be put back before the
        // next run.
        fs::rename(f.path() / "category.lst", f.path() / "category.aside");
        fs::create_directory(f.path() / "category.lst");
    };
    try {
        mergeUpgradeData(folderOf(f), 1, {}, breakCategories);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), f.file("category.lst"));
        EXPECT_EQ(e.operation(), FileOperation::Write);
    }
    EXPECT_TRUE(f.exists("merge.jnl"));
    // The empty folder has to go first, as a file cannot be renamed onto a folder.
    fs::remove(f.path() / "category.lst");
    fs::rename(f.path() / "category.aside", f.path() / "category.lst");
    expectFinishedLikeAnUninterruptedRun(f, kUpgrade);
}

// Whichever call fails, the error the merge throws is the system's own.
TEST(UpgradeMerge, EveryFailureCarriesTheSystemsError) {
    TempFolder f;
    const Files firstInstallation = {{"category.new", kNewCats}, {"std_item.new", kNew}};
    // The two sets take different paths, one appending to the catalogue and the other replacing
    // it, so between them they meet different file calls.
    for (const Files* before : {&kUpgrade, &firstInstallation}) {
        SCOPED_TRACE(show(*before));
        // Sets the folder back to its first state. The removal matters because writeFiles leaves a
        // name it was not given alone: a std_item.lst from an earlier run would turn the first
        // installation into something else.
        const auto fresh = [&] {
            for (const char* n : kNames) fs::remove(f.path() / n);
            writeFiles(f, *before);
        };
        // The helper returns the failures whose error did not come through as text, so an empty
        // string is the passing result.
        EXPECT_EQ(errorsNotCarried(
                      fresh, [&] { mergeUpgradeData(folderOf(f), 1, {}); }, ENOSPC),
                  "");
    }
}

// ---- the start-up step ----

const std::string kQuestion =
    "It looks like you are installing a new version over an older version.\r\nWould you like to "
    "merge together your existing category and item\r\nlists with the new data that came with "
    "this version?";

// Goes through the whole start-up rather than calling the merge directly, so the catalogue loaded
// afterwards is checked too.
TEST(StartUpMerge, AFirstInstallationStartsWithTheShippedCatalogueWithoutAQuestion) {
    Harness h;
    h.folder.write("category.new", categories({"Dairy", "Bakery"}));
    h.folder.write("std_item.new", items({{"Dairy", "Milk"}}));
    h.load();
    EXPECT_TRUE(h.dialogs.shown.empty());
    // The file holds Dairy before Bakery; the list box sorts them.
    EXPECT_EQ(texts(h.screen.categoryList), padded({"Bakery", "Dairy"}));
    EXPECT_ITEM_RECORDS(h.folder.read("std_item.lst"), items({{"Dairy", "Milk"}}));
    EXPECT_FALSE(h.folder.exists("std_item.new"));
    EXPECT_FALSE(h.folder.exists("category.new"));
}

// Both answers start from the same files. Either way the .new files are gone afterwards, so the
// next start has nothing to ask about.
TEST(StartUpMerge, AnUpgradeAsksAndFollowsTheAnswer) {
    for (const Answer a : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(a == Answer::Yes ? "answered Yes" : "answered No");
        Harness h;
        writeFiles(h.folder, kUpgrade);
        h.dialogs.answer(a);
        // The splash waits after the merge: the question is up before its first pump.
        bool askedFirst = true;
        // Once false it stays false, so a single pump before the question, or after a second box,
        // is enough to fail.
        h.clock.onPump = [&] { askedFirst = askedFirst && h.dialogs.shown.size() == 1; };
        h.load();
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        expectBox(h.dialogs.shown[0], "Upgrade Installation", kQuestion, Buttons::YesNo,
                  Icon::Question, 1);
        EXPECT_TRUE(askedFirst);
        const bool yes = a == Answer::Yes;
        EXPECT_ITEM_RECORDS(h.folder.read("std_item.lst"), yes ? kOld + kAppended : kOld);
        // Two old categories and three appended. The second Fruit and the lower-case dairy get
        // lines of their own.
        EXPECT_EQ(h.screen.categoryList.count(), yes ? 5 : 2);
        EXPECT_FALSE(h.folder.exists("std_item.new"));
        EXPECT_FALSE(h.folder.exists("category.new"));
    }
}

// The merge's own NothingAtAll row leaves category.lst missing. After a whole start-up it is there
// as well, empty.
TEST(StartUpMerge, NothingAtAllLeavesEmptyFilesAndAsksNothing) {
    Harness h;
    h.load();
    EXPECT_TRUE(h.dialogs.shown.empty());
    for (const char* n : {"category.lst", "std_item.lst", "std_item.new"}) {
        EXPECT_TRUE(h.folder.exists(n)) << n;
        EXPECT_EQ(h.folder.read(n), "") << n;
    }
    EXPECT_EQ(h.screen.categoryList.count(), 0);
}

TEST(StartUpMerge, AMergeStoppedByACrashIsFinishedWithoutAskingAgain) {
    Harness h;
    writeFiles(h.folder, kUpgrade);
    // Here the question was asked and answered Yes before the stop. The harness is given no
    // answer, as the journal already stands for that Yes.
    runStoppedAt(h.folder, "items appended", 0);
    h.load();
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_ITEM_RECORDS(h.folder.read("std_item.lst"), kOld + kAppended);
    EXPECT_CATEGORY_RECORDS(h.folder.read("category.lst"), kOldCats + kAppendedCats);
    EXPECT_FALSE(h.folder.exists("merge.jnl"));
}

// Spells out the whole box text, with the full path of the file and of the copy set aside, so a
// change of wording in the program has to be made here too.
std::string setAsideBoxText(const TempFolder& f, const char* name) {
    return "The file " + f.file(name) +
           " was left by a change that did not finish, but it does not match the files it "
           "names, or it is incomplete, so nothing was done from it.\r\n\r\nIt has been set "
           "aside as " +
           f.file(name) + ".aside.";
}

// A catalogue of 9 items and 4 categories, and a journal naming fewer records than that with .new
// files of the lengths it names: stale, from another catalogue, or cut short. Finishing from it
// would cut the catalogue back to the records it names.
TEST(StartUpMerge, AJournalTheFilesDoNotProveIsSetAsideAndNoRecordIsCut) {
    // Nine records of 60 bytes, more than the four the foreign journal names. Cutting back to four
    // would lose E to I.
    std::string nine;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
        nine += items({{"Dairy", name}});
    const std::string four = categories({"Dairy", "Bakery", "Fruit", "Meat"});
    const Files catalogue = {{"category.lst", four},
                             {"std_item.lst", nine},
                             {"category.new", kNewCats},
                             {"std_item.new", kNew}};
    // Today's journal of a merge into the first 4 items and 3 categories of the same files.
    std::string foreign;
    {
        // A smaller catalogue in its own folder: 90 bytes are the first 3 categories and 240 the
        // first 4 items. Its records are the same as the start of the large one, and so are the
        // .new files; what gives the journal away is that the records after them are not the ones
        // the merge would append.
        TempFolder other;
        writeFiles(other, {{"category.lst", four.substr(0, 90)},
                           {"std_item.lst", nine.substr(0, 240)},
                           {"category.new", kNewCats},
                           {"std_item.new", kNew}});
        runStoppedAt(other, "journal written");
        // Read while the folder is still there; it goes at the end of this block.
        foreign = other.read("merge.jnl");
    }
    struct Case {
        const char* name;
        std::string journal;
    };
    // The lengths of the two .new files in bytes, 240 and 120, which makes the first journal below
    // "merge 4 3 240 120". They match the files on disk, so the lengths alone cannot show that the
    // journal is stale.
    const std::string newSizes =
        " " + std::to_string(kNew.size()) + " " + std::to_string(kNewCats.size()) + "\r\n";
    // The journals differ in why they fail: fewer records than the files hold, a replacement of a
    // catalogue that is not empty, 12 items where there are 9, records of another catalogue, and
    // an end that is missing.
    for (const Case& c :
         {Case{"the older form", "merge 4 3" + newSizes},
          // Followed, the .new files would replace the catalogue.
          Case{"the older form of a first installation", "replace 1\r\n"},
          Case{"the older form of one without categories", "replace 0\r\n"},
          Case{"the older form, more records than the files hold", "merge 12 4" + newSizes},
          Case{"another catalogue's", foreign},
          Case{"cut short", foreign.substr(0, foreign.size() - 9)}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        writeFiles(h.folder, catalogue);
        h.folder.write("merge.jnl", c.journal);
        // The .new files stay, so the question of an upgrade follows: No keeps the catalogue.
        h.dialogs.answer(Answer::OK).answer(Answer::No);
        h.load();
        // The order matters: first the box about the journal, then the upgrade's question, which
        // comes because the .new files were not touched.
        ASSERT_EQ(h.dialogs.shown.size(), 2u);
        expectBox(h.dialogs.shown[0], "Provendle!", setAsideBoxText(h.folder, "merge.jnl"),
                  Buttons::OK, Icon::Exclamation, 1);
        EXPECT_EQ(h.dialogs.shown[1].box.text, kQuestion);
        EXPECT_ITEM_RECORDS(h.folder.read("std_item.lst"), nine);
        EXPECT_CATEGORY_RECORDS(h.folder.read("category.lst"), four);
        EXPECT_FALSE(h.folder.exists("merge.jnl"));
        // Set aside byte for byte, so nothing of it is lost.
        EXPECT_EQ(h.folder.read("merge.jnl.aside"), c.journal);
    }
}

// A journal of the older form that its files bear out is still finished, without a box.
TEST(StartUpMerge, AnOlderJournalTheFilesBearOutIsFinished) {
    // Gives "merge 2 2 240 120" for the first case: 2 old items, 2 old categories and the lengths
    // of the .new files, which kUpgrade bears out exactly.
    const std::string sizes =
        " " + std::to_string(kNew.size()) + " " + std::to_string(kNewCats.size()) + "\r\n";
    struct Case {
        const char* name;
        Files files;
        std::string journal;
        std::string items, cats;
    };
    // In the second case category.new is gone and category.lst already holds its records, while
    // std_item.lst is still empty. Only the items are left to replace.
    const Case cases[] = {
        {"a merge stopped before its appends", kUpgrade, "merge 2 2" + sizes, kOld + kAppended,
         kOldCats + kAppendedCats},
        {"a first installation stopped after the categories",
         {{"category.lst", kNewCats}, {"std_item.lst", ""}, {"std_item.new", kNew}},
         "replace 1\r\n",
         kNew,
         kNewCats},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        writeFiles(h.folder, c.files);
        h.folder.write("merge.jnl", c.journal);
        h.load();
        // kUpgrade without a journal would bring up the question, so no box at all shows that the
        // journal was followed.
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_ITEM_RECORDS(h.folder.read("std_item.lst"), c.items);
        EXPECT_CATEGORY_RECORDS(h.folder.read("category.lst"), c.cats);
        EXPECT_FALSE(h.folder.exists("merge.jnl"));
        EXPECT_FALSE(h.folder.exists("merge.jnl.aside"));
    }
}

// Records after the old ones that are not the merge's append, even torn, stay where they are.
TEST(StoppedMerge, RecordsTheMergeDidNotWriteAreNeverCut) {
    // The journal's counts and .new files still fit; only the record behind the old ones is
    // foreign. Rolls is not the start of kAppended, so it cannot be a torn append.
    TempFolder f;
    writeFiles(f, kUpgrade);
    runStoppedAt(f, "journal written");
    const std::string later = kOld + items({{"Bakery", "Rolls"}});
    f.write("std_item.lst", later);
    std::string setAside;
    // False means that nothing was finished, and the last argument receives the path the journal
    // was moved to.
    EXPECT_FALSE(finishPendingMerge(folderOf(f), {}, &setAside));
    EXPECT_EQ(setAside, f.file("merge.jnl") + ".aside");
    EXPECT_ITEM_RECORDS(f.read("std_item.lst"), later);
    EXPECT_CATEGORY_RECORDS(f.read("category.lst"), kOldCats);
    // Kept, so the new data can still be merged by a later run.
    EXPECT_TRUE(f.exists("std_item.new"));

    // Appended whole already, and a record added after it: the merge is done, nothing is cut.
    TempFolder done;
    writeFiles(done, kUpgrade);
    runStoppedAt(done, "categories appended");
    // 120 old bytes, 180 appended and 60 for Rolls. The append is found complete right after the
    // old records, so what follows it is left alone.
    const std::string grown = done.read("std_item.lst") + items({{"Bakery", "Rolls"}});
    done.write("std_item.lst", grown);
    EXPECT_TRUE(finishPendingMerge(folderOf(done)));
    EXPECT_ITEM_RECORDS(done.read("std_item.lst"), grown);
    EXPECT_FALSE(done.exists("merge.jnl"));
}

// An import that appends as it reads, stopped after its journal: the next run cuts both files back
// to the old records the journal names, and only when they are still those records.
TEST(StoppedMerge, AnImportsAppendsAreCutBackToTheRecordsItsJournalNames) {
    // Two records and their checksum for the items, then the same for the categories. They
    // describe the files as they were before the import.
    const OldRecordSums sums{2, checksum(kOld), 2, checksum(kOldCats)};
    // One whole record and 4 stray bytes after the old 120. The journal holds no copy of what was
    // appended, so everything past the old records goes.
    const std::string appended = kOld + items({{"Dairy", "Cream"}}) + "torn";
    const std::string appendedCats = kOldCats + categories({"Fruit"});

    TempFolder f;
    writeFiles(f, {{"category.lst", appendedCats}, {"std_item.lst", appended}});
    // No .new files are involved: this journal leads to a cut and not to a completed append.
    writeAppendJournal(folderOf(f), sums);
    EXPECT_TRUE(finishPendingMerge(folderOf(f)));
    EXPECT_ITEM_RECORDS(f.read("std_item.lst"), kOld);
    EXPECT_CATEGORY_RECORDS(f.read("category.lst"), kOldCats);
    EXPECT_FALSE(f.exists("merge.jnl"));

    // Old records changed since, or fewer than it names: not this catalogue's journal.
    for (const std::string& held :
         {items({{"Dairy", "Milk"}, {"Bakery", "Rolls"}}) + appended, kOld.substr(0, 60)}) {
        // The first content has enough records, but Rolls stands where Bread was, so the checksum
        // differs. The second is one record where the journal names two.
        TempFolder other;
        writeFiles(other, {{"category.lst", appendedCats}, {"std_item.lst", held}});
        writeAppendJournal(folderOf(other), sums);
        std::string setAside;
        EXPECT_FALSE(finishPendingMerge(folderOf(other), {}, &setAside));
        EXPECT_EQ(setAside, other.file("merge.jnl") + ".aside");
        EXPECT_EQ(other.read("std_item.lst"), held);
        // The old categories do match their checksum, yet their append stays: one file that does
        // not fit is enough to leave both alone.
        EXPECT_EQ(other.read("category.lst"), appendedCats);
    }
}

// A file error in the merge must not keep the program from starting with the catalogue it has.
TEST(StartUpMerge, AFileErrorIsShownOnceAndStartUpGoesOn) {
    Harness h;
    writeFiles(h.folder, {{"category.lst", kOldCats}, {"std_item.lst", kOld}});
    // Nothing to merge can be read from a folder. The failure shown is that of the deletion, the
    // step that in the NoNewData case clears away an empty std_item.new.
    fs::create_directory(h.folder.path() / "std_item.new");
    h.dialogs.answer(Answer::OK);
    h.load();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    expectBox(h.dialogs.shown[0], "Provendle!",
              "The file " + h.folder.file("std_item.new") +
                  " could not be deleted.\r\n\r\nis a folder, not a file",
              Buttons::OK, Icon::Exclamation, 1);
    // The two old categories are loaded after the box is closed, and the window is shown.
    EXPECT_EQ(h.screen.categoryList.count(), 2);
    EXPECT_TRUE(h.screen.form.visible());
}

}  // namespace
}  // namespace pv::test
