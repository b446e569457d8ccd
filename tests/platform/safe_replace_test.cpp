// The whole-file replace keeps what the user set up around a file, and a failed append or
// in-place write leaves no partial record.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/runs_in_place.h"
#include "support/fake_services.h"
#include "support/fault_codes.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Saves go through a chain of two links to the real file, then through a link whose target does
// not exist yet, then through a link to a record file. The link must still be a link afterwards
// and the bytes must be in its target; a rename onto the link's own name would put a plain file
// there and leave the target old.
TEST(SafeReplace, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempFolder dir;
    fs::create_directory(dir.path() / "elsewhere");
    dir.write("elsewhere/list.pvl", "old\r\n");
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory; the dangling link below uses a full path, so both forms are covered.
    fs::create_symlink("elsewhere/list.pvl", dir.path() / "hop.pvl");
    fs::create_symlink("hop.pvl", dir.path() / "My Shopping List.pvl");
    fs::create_symlink(dir.path() / "elsewhere" / "new.pvl", dir.path() / "dangling.pvl");

    replaceFile(dir.file("My Shopping List.pvl"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "My Shopping List.pvl"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "hop.pvl"));
    EXPECT_EQ(dir.read("elsewhere/list.pvl"), "new\r\n");
    // A link that leads nowhere yet: the save makes the file it names.
    replaceFile(dir.file("dangling.pvl"), "made\r\n");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.pvl"));
    EXPECT_EQ(dir.read("elsewhere/new.pvl"), "made\r\n");

    // The record files' companion rewrite as well.
    dir.write("elsewhere/category.lst", "Dairy                         ");
    fs::create_symlink("elsewhere/category.lst", dir.path() / "category.lst");
    replaceThrough(dir.file("category.lst"), "category.tmp", "Bakery                        ");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "category.lst"));
    EXPECT_EQ(dir.read("elsewhere/category.lst"), "Bakery                        ");

    // Nothing left beside the link or beside its target.
    for (const auto& folder : {dir.path(), dir.path() / "elsewhere"})
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
    // The companion has no .part in its name, so the loop above would not notice it left beside
    // the target.
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere" / "category.tmp"));
}

// A replacement by rename puts a new file under the old name, so mode and owner have to be carried
// over to it. Both replaceFile and replaceThrough are checked, with modes 0600 and 0640.
TEST(SafeReplace, KeepsTheModeAndTheOwner) {
    TempFolder dir;
    dir.write("list.pvl", "old\r\n");
    fs::permissions(dir.path() / "list.pvl", fs::perms::owner_read | fs::perms::owner_write);
    // Giving a file to another user takes root, so an ordinary run checks the mode alone.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(dir.file("list.pvl").c_str(), 65534, 65534), 0);
    }
    replaceFile(dir.file("list.pvl"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("list.pvl").c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and keeps the permission bits together with
    // set-user-ID, set-group-ID and sticky, so a stray one of those fails too.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_EQ(dir.read("list.pvl"), "new\r\n");

    dir.write("std_item.lst", "");
    fs::permissions(dir.path() / "std_item.lst",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    replaceThrough(dir.file("std_item.lst"), "std_item.tmp", "x");
    ASSERT_EQ(::stat(dir.file("std_item.lst").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The rename is only on disk once the folder is; the file itself before the rename.
TEST(SafeReplace, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    TempFolder dir;
    // The plan is given no failure here; it serves only as the log of the calls replaceFile makes.
    FaultPlan plan;
    replaceFile(dir.file("a.txt"), "bytes");
    std::vector<std::string> kinds;
    for (const auto& line : plan.log()) kinds.push_back(line.substr(0, line.find(' ', 5)));
    const std::vector<std::string> expected = {"open",  "write",  "flush",      "sync",
                                               "close", "rename", "sync folder"};
    ASSERT_EQ(plan.log().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(plan.log()[i].rfind(expected[i] + " ", 0), 0u) << plan.log()[i];
    // The whole line is compared here, so the folder synced must be the one that holds a.txt.
    EXPECT_EQ(plan.log().back(), "sync folder " + dir.path().string());
}

TEST(FailedWrites, AnAppendOnAFullDiskLeavesTheFileAsItWas) {
    TempFolder dir;
    const std::string old(120, 'a');
    dir.write("std_item.lst", old);
    {
        FaultPlan plan;
        plan.failAt(2, ENOSPC);  // open, then the write
        const auto failure =
            fileFailure([&] { appendRecord(dir.file("std_item.lst"), std::string(60, 'b')); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->operation(), FileOperation::Write);
    }
    EXPECT_EQ(dir.read("std_item.lst"), old);
}

TEST(FailedWrites, AnInPlaceWriteThatFailsPutsBackWhatItCovered) {
    TempFolder dir;
    const std::string old = std::string(60, 'a') + std::string(60, 'b');
    // Records count from 1 and are 60 bytes long: record 2 covers bytes 60 to 119, the b's, which
    // must be put back; record 3 would start at 120, the end of the file, so the file must return
    // to its 120 bytes.
    for (const std::uintmax_t k : {2u, 3u}) {  // over a record, and past the end
        dir.write("std_item.lst", old);
        FaultPlan plan;
        // Open, the read of what it covers (when it covers anything), then the write.
        const std::size_t write = k == 2 ? 3 : 2;
        plan.failAt(write, ENOSPC);
        EXPECT_TRUE(fileFailure(
            [&] { writeRecord(dir.file("std_item.lst"), 60, k, std::string(60, 'c')); }));
        // Call numbers count from 1 and log entries from 0, hence write - 1. Without this check a
        // changed order of calls could make the failure hit the open or the read, and the test
        // would pass without a failed write.
        EXPECT_EQ(plan.log().at(write - 1).rfind("write ", 0), 0u);
        EXPECT_EQ(dir.read("std_item.lst"), old) << "record " << k;
    }
}

// Whatever call fails, the error the system gave is the one the caller sees: its code to tell a
// full disk from other causes, its words for the message box.
TEST(FailedWrites, EveryFailureCarriesTheSystemsError) {
    TempFolder dir;
    const std::string file = dir.file("std_item.lst");
    const std::string old = std::string(60, 'a') + std::string(60, 'b');
    const ByteRun runs[] = {{0, 10}, {70, 10}};
    // Each step is run on the two-record file that fresh sets up. The lambdas hold references to
    // file, runs and dir, so the table must not outlive them.
    const struct {
        const char* name;
        std::function<void()> run;
    } steps[] = {
        {"read", [&] { readFile(file); }},
        {"read in steps",
         [&] {
             std::string out;
             readFileInto(file, out, false, nullptr, {.step = 50, .seen = [](std::string_view) {}});
         }},
        {"count, creating", [&] { recordCount(dir.file("new.lst"), 60); }},
        {"append", [&] { appendRecord(file, std::string(60, 'c')); }},
        {"overwrite", [&] { writeRecord(file, 60, 2, std::string(60, 'c')); }},
        {"overwrite unread", [&] { writeRecordsOver(file, 60, 2, std::string(120, 'c')); }},
        {"runs in place", [&] { writeRunsInPlace(file, runs, std::string(120, 'c')); }},
        {"cut a zero tail",
         [&] {
             // The zero record is appended within the step, so that there is a tail to cut each
             // time the step runs.
             appendRecord(file, std::string(60, '\0'));
             cutZeroRecordTail(file, 60);
         }},
        {"replace", [&] { replaceFile(file, "new"); }},
        {"replace through a companion", [&] { replaceThrough(file, "std_item.tmp", "new"); }},
        {"sync", [&] { syncFile(file); }},
        {"rename", [&] { renameFile(file, dir.file("moved.lst")); }},
        {"delete", [&] { deleteFile(file); }},
    };
    for (const int error : {ENOSPC, EIO, EACCES}) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.name) + ", " + std::strerror(error));
            // Steps create new.lst, move the record file or delete it, so the starting state is
            // rebuilt whatever is left over; fs::remove on a missing name returns false and does
            // not throw.
            const auto fresh = [&] {
                fs::remove(dir.file("new.lst"));
                fs::remove(dir.file("moved.lst"));
                dir.write("std_item.lst", old);
            };
            EXPECT_EQ(test::errorsNotCarried(fresh, step.run, error), "");
        }
    }
}

// The answer has to come from the error code, since the operation and the file name are the same
// in every row of the table. A default code, with value 0, must give false.
TEST(FailedWrites, TheDiskIsTheCauseOnlyWhenItSaysSo) {
    const struct {
        std::error_code code;
        bool disk;
    } cases[] = {
        {errnoCode(ENOSPC), true},
        {errnoCode(EDQUOT), true},
        {errnoCode(EFBIG), true},
        {errnoCode(EROFS), true},
        {errnoCode(EIO), true},
        // std::filesystem may say it in the system's category.
        {std::error_code(ENOSPC, std::system_category()), true},
        {errnoCode(EACCES), false},
        {errnoCode(ENAMETOOLONG), false},
        {errnoCode(EINVAL), false},
        {std::make_error_code(std::errc::is_a_directory), false},
        {{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diskIsTheCause(FileError(FileOperation::Write, "x.rcp", c.code)), c.disk)
            << c.code.category().name() << " " << c.code.value() << " " << c.code.message();
    }
    EXPECT_FALSE(diskIsTheCause(folderInTheWay(FileOperation::Write, "x.rcp")));
    // A failure with words of its own and no code is never the disk's, whatever the words.
    EXPECT_FALSE(diskIsTheCause(FileError(FileOperation::Write, "x.rcp", std::strerror(ENOSPC))));
}

}  // namespace
}  // namespace pv
