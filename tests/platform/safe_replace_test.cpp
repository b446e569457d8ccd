// The whole-file replace keeps what the user set up around a file, and a failed append or
// in-place write leaves no partial record.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/fault_layer.h"
#include "platform/files.h"
#include "support/fake_services.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(SafeReplace, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempFolder dir;
    fs::create_directory(dir.path() / "elsewhere");
    dir.write("elsewhere/list.pvl", "old\r\n");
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
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere" / "category.tmp"));
}

TEST(SafeReplace, KeepsTheModeAndTheOwner) {
    TempFolder dir;
    dir.write("list.pvl", "old\r\n");
    fs::permissions(dir.path() / "list.pvl", fs::perms::owner_read | fs::perms::owner_write);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(dir.file("list.pvl").c_str(), 65534, 65534), 0);
    }
    replaceFile(dir.file("list.pvl"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("list.pvl").c_str(), &st), 0);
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
    FaultPlan plan;
    replaceFile(dir.file("a.txt"), "bytes");
    std::vector<std::string> kinds;
    for (const auto& line : plan.log()) kinds.push_back(line.substr(0, line.find(' ', 5)));
    const std::vector<std::string> expected = {"open",  "write",  "flush",      "sync",
                                               "close", "rename", "sync folder"};
    ASSERT_EQ(plan.log().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(plan.log()[i].rfind(expected[i] + " ", 0), 0u) << plan.log()[i];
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
    for (const std::uintmax_t k : {2u, 3u}) {  // over a record, and past the end
        dir.write("std_item.lst", old);
        FaultPlan plan;
        // Open, the read of what it covers (when it covers anything), then the write.
        const std::size_t write = k == 2 ? 3 : 2;
        plan.failAt(write, ENOSPC);
        EXPECT_TRUE(fileFailure(
            [&] { writeRecord(dir.file("std_item.lst"), 60, k, std::string(60, 'c')); }));
        EXPECT_EQ(plan.log().at(write - 1).rfind("write ", 0), 0u);
        EXPECT_EQ(dir.read("std_item.lst"), old) << "record " << k;
    }
}

}  // namespace
}  // namespace pv
