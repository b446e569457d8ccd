// The start-up check that the data folder takes the program's saves.

#include "app/write_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/fault_layer.h"
#include "support/fake_services.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

std::string folderOf(const TempFolder& t) {
    return t.path().string() + "/";
}

TEST(WriteCheck, AWritableFolderPassesAndIsLeftAsItWas) {
    TempFolder t;
    t.write("pv20.ini", "settings");
    // A file that does not exist yet, such as missing.pvl, is no problem as long as the folder
    // takes new files.
    EXPECT_FALSE(firstUnwritable(folderOf(t), {"pv20.ini", "missing.pvl"}));
    EXPECT_EQ(t.read("pv20.ini"), "settings");
    // One entry means that missing.pvl was not created and no trial file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path()), fs::directory_iterator()), 1);
}

TEST(WriteCheck, TheFirstFileThatCannotBeWrittenIsNamedWithTheReason) {
    TempFolder t;
    t.write("pv20.ini", "");
    t.write("category.lst", "");
    // Something else in a file's place is left to the reader that meets it, which names it.
    fs::create_directory(t.path() / "std_item.lst");
    EXPECT_FALSE(firstUnwritable(folderOf(t), {"std_item.lst", "pv20.ini", "category.lst"}));

    FaultPlan plan;
    // The folder standing at std_item.lst uses up none of the counted calls, so the third is the
    // open of category.lst.
    plan.failAt(3, EROFS);  // pv20.ini opens and closes; then category.lst
    const auto problem = firstUnwritable(folderOf(t), {"std_item.lst", "pv20.ini", "category.lst"});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path, t.file("category.lst"));
    EXPECT_FALSE(problem->folder);
    EXPECT_EQ(problem->reason, "Read-only file system");
}

TEST(WriteCheck, PermissionsAreWhatTheSystemSays) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    TempFolder t;
    t.write("pv20.ini", "");
    fs::permissions(t.path() / "pv20.ini", fs::perms::owner_read);
    auto problem = firstUnwritable(folderOf(t), {"pv20.ini"});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path, t.file("pv20.ini"));
    EXPECT_EQ(problem->reason, "Permission denied");

    // Read and search without write: pv20.ini can still be reached, but nothing can be created
    // beside it. The file itself is still read-only, so the result also shows the folder being
    // named ahead of the file.
    fs::permissions(t.path(), fs::perms::owner_read | fs::perms::owner_exec);
    problem = firstUnwritable(folderOf(t), {"pv20.ini"});
    // Put back before the assertion, which leaves the test when it fails and would leave a folder
    // that cannot be emptied.
    fs::permissions(t.path(), fs::perms::owner_all);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->folder);
    EXPECT_EQ(problem->reason, "Permission denied");
}

}  // namespace
}  // namespace pv
