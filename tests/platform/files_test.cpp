#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_list_box.h"
#include "platform/files.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::TempFolder;

TEST(RecordFiles, ReadingCreatesTheFileAndIgnoresAPartialTail) {
    TempFolder f;
    EXPECT_TRUE(readRecords(f.file("none.lst"), 30).empty());
    EXPECT_TRUE(f.exists("none.lst"));
    EXPECT_EQ(fileLength(f.file("none.lst")), 0u);

    f.write("items.lst", std::string(60, 'a') + std::string(60, 'b') + "12345");
    const auto recs = readRecords(f.file("items.lst"), 60);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[1], std::string(60, 'b'));
    EXPECT_EQ(recordCount(f.file("items.lst"), 60), 2u);
}

TEST(RecordFiles, AppendAndOverwriteInPlace) {
    TempFolder f;
    appendRecord(f.file("c.lst"), "aaa");
    appendRecord(f.file("c.lst"), "bbb");
    appendRecord(f.file("c.lst"), "ccc");
    writeRecord(f.file("c.lst"), 3, 2, "XYZ");
    EXPECT_EQ(f.read("c.lst"), "aaaXYZccc");
    EXPECT_EQ(readRecord(f.file("c.lst"), 3, 3), "ccc");
    EXPECT_EQ(readRecord(f.file("c.lst"), 3, 4), "");
}

TEST(ReplaceFile, WritesTheNewContentAndLeavesNoTemporaryBehind) {
    TempFolder f;
    f.write("list.pvl", "old\r\n");
    replaceFile(f.file("list.pvl"), "new\r\n");
    EXPECT_EQ(f.read("list.pvl"), "new\r\n");
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(f.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(ReplaceFile, AFailedReplaceLeavesTheOldFileWhole) {
    TempFolder f;
    std::filesystem::create_directory(f.path() / "dir.pvl");
    EXPECT_THROW(replaceFile(f.file("dir.pvl"), "x"), FileError);

    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    f.write("list.pvl", "old\r\n");
    std::filesystem::permissions(
        f.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
        replaceFile(f.file("list.pvl"), "new\r\n");
        ADD_FAILURE() << "replace in a read-only folder succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), f.file("list.pvl"));
        EXPECT_FALSE(e.reason().empty());
    }
    EXPECT_EQ(f.read("list.pvl"), "old\r\n");
}

TEST(Files, AFolderInTheFilesPlaceIsAnError) {
    TempFolder f;
    std::filesystem::create_directory(f.path() / "category.lst");
    EXPECT_THROW(readRecords(f.file("category.lst"), 30), FileError);
    EXPECT_THROW(appendRecord(f.file("category.lst"), "x"), FileError);
    EXPECT_NO_THROW(deleteFile(f.file("missing.txt")));
}

TEST(TextFiles, LinesEndInCrLfButOtherEndsAreRead) {
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\rb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitLines("\n\r"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(splitLines("").empty());
    EXPECT_EQ(joinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(FileListBox, ListsMatchingFilesSorted) {
    TempFolder f;
    for (const char* n : {"pie.rcp", "Apple cake.RCP", "notes.txt", "b.rcp.bak"}) f.write(n, "");
    std::filesystem::create_directory(f.path() / "dir.rcp");
    FileListBox box("File1");
    box.setPattern("*.rcp");
    box.setPath(f.path().string());
    EXPECT_EQ(box.files(), (std::vector<std::string>{"Apple cake.RCP", "pie.rcp"}));
    f.write("cake.rcp", "");
    box.Refresh();
    EXPECT_EQ(box.ListCount(), 3);
    EXPECT_TRUE(FileListBox::matches("*.*", "README"));
    EXPECT_TRUE(FileListBox::matches("a?c", "abc"));
    EXPECT_FALSE(FileListBox::matches("*.rcp", "x.rcpx"));
}

}  // namespace
}  // namespace pv
