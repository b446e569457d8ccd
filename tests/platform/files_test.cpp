/*
 * Checks the file helpers against real files in temporary folders: whole and stepped reads,
 * records of fixed length, replacing, deleting and renaming, text lines, and a list box that shows
 * the files matching a pattern. The tests put known bytes in a TempFolder, call a helper and
 * compare what is then on disk. Failures arrive as FileError, caught directly or handed back by
 * fileFailure, and are compared by operation, path and reason. The parts that need a read-only
 * folder skip when run as root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fault_layer.h"
#include "platform/file_list_box.h"
#include "platform/files.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::TempFolder;

// With the create flag a missing file reads as empty and is left behind with length 0. recordCount
// takes no such flag and creates the file as well.
TEST(RecordFiles, ReadingCreatesTheFileAndIgnoresAPartialTail) {
    TempFolder f;
    EXPECT_EQ(readFile(f.file("none.lst"), true), "");
    EXPECT_TRUE(f.exists("none.lst"));
    EXPECT_EQ(fileLength(f.file("none.lst")), 0u);
    EXPECT_EQ(recordCount(f.file("counted.lst"), 30), 0u);
    EXPECT_TRUE(f.exists("counted.lst"));

    // 125 bytes at 60 a record: two whole records, and the 5 bytes left over are not counted.
    f.write("items.lst", std::string(60, 'a') + std::string(60, 'b') + "12345");
    EXPECT_EQ(recordCount(f.file("items.lst"), 60), 2u);
}

// The callback receives all that has been read so far, not just the newest step. An empty file
// still gets one call, with nothing in it.
TEST(RecordFiles, AFileReadInStepsShowsEachStepAndEndsAsOneRead) {
    TempFolder f;
    const std::size_t step = 64;
    std::string bytes;
    // The letters repeat every 26 bytes, which does not divide 64, so a step put at the wrong
    // offset would change the text. The loop stops at 327 bytes, the longest size tried.
    for (int i = 0; bytes.size() < 5 * step + 7; ++i) bytes += static_cast<char>('a' + i % 26);
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, step - 1, step, step + 1, 3 * step, 5 * step + 7}) {
        SCOPED_TRACE(testing::Message() << size << " bytes");
        const std::string content = bytes.substr(0, size);
        f.write("stepped.lst", content);
        // Each view is copied into a string during the call, so later steps filling the buffer
        // cannot change what was recorded.
        std::vector<std::string> seen;
        // Room left over from a longer read is written over, as in a plain read.
        std::string out(2 * size + 3, 'x');
        std::optional<FileStamp> stamp;
        readFileInto(f.file("stepped.lst"), out, false, &stamp,
                     {step, [&](std::string_view soFar) { seen.emplace_back(soFar); }});
        EXPECT_EQ(out, content);
        EXPECT_EQ(stamp, fileStamp(f.file("stepped.lst")));
        // One step after another, each a prefix of the file one step longer, the last the file.
        ASSERT_EQ(seen.size(), size == 0 ? 1u : (size + step - 1) / step);
        // For 65 bytes the calls see 64 and then 65 bytes; for 327 bytes there are six, the last
        // adding only 7.
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], content.substr(0, std::min(size, (k + 1) * step)));
    }
}

TEST(RecordFiles, AppendAndOverwriteInPlace) {
    TempFolder f;
    appendRecord(f.file("c.lst"), "aaa");
    appendRecord(f.file("c.lst"), "bbb");
    appendRecord(f.file("c.lst"), "ccc");
    // Record numbers start at 1: record 2 of length 3 covers bytes 3 to 5, so "bbb" is replaced
    // and the file keeps its length.
    writeRecord(f.file("c.lst"), 3, 2, "XYZ");
    EXPECT_EQ(f.read("c.lst"), "aaaXYZccc");
    EXPECT_EQ(recordCount(f.file("c.lst"), 3), 3u);
}

// The cut looks at the end of the file only. Whole records of zeros go, together with a partial
// tail of zeros, and so does a last record whose first or last byte is zero. A zero in the middle
// of a record, or earlier in the file, is left as data.
TEST(RecordFiles, ATailOfZerosWhereRecordsShouldBeIsCutAndNothingElse) {
    const std::string a(3, 'a'), z(3, '\0');
    struct Case {
        const char* name;
        std::string before, after;
    };
    // Records here are 3 bytes long. In "a partial tail that holds something" the file is aaa,
    // three zeros and b: the b shields the zero record before it, so all 7 bytes stay.
    const Case cases[] = {
        {"records of zeros at the end", a + a + z + z, a + a},
        {"and a partial one after them", a + z + std::string(2, '\0'), a},
        {"nothing but zeros", z + z, ""},
        {"a partial tail that holds something", a + z + "b", a + z + "b"},
        // An append across a page, one of its pages lost.
        {"a last record that ends in zeros", a + std::string("b\0\0", 3), a},
        {"a last record that begins with zeros", a + std::string("\0\0b", 3), a},
        {"and records of zeros after it", a + std::string("b\0\0", 3) + z, a},
        {"a zero inside the last record", a + std::string("b\0b", 3), a + std::string("b\0b", 3)},
        {"zeros before the last record", z + a, z + a},
        {"no zeros", a + a, a + a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder f;
        f.write("c.lst", c.before);
        // The return value says whether anything was cut, so it must agree with whether the
        // content changed.
        EXPECT_EQ(cutZeroRecordTail(f.file("c.lst"), 3), c.after != c.before);
        EXPECT_EQ(f.read("c.lst"), c.after);
    }
    // Unlike the count above, this call does not create a missing file; it reports that nothing
    // was cut.
    TempFolder f;
    EXPECT_FALSE(cutZeroRecordTail(f.file("none.lst"), 3));
    EXPECT_FALSE(f.exists("none.lst"));
}

TEST(ReplaceFile, WritesTheNewContentAndLeavesNoTemporaryBehind) {
    TempFolder f;
    f.write("list.pvl", "old\r\n");
    replaceFile(f.file("list.pvl"), "new\r\n");
    EXPECT_EQ(f.read("list.pvl"), "new\r\n");
    // Counting the folder's entries finds a leftover temporary whatever it was named.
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
    // Read and execute let the old file be found and read, but no new entry can be made in the
    // folder. The old file has to be written before this.
    std::filesystem::permissions(
        f.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
        replaceFile(f.file("list.pvl"), "new\r\n");
        ADD_FAILURE() << "replace in a read-only folder succeeded";
    } catch (const FileError& e) {
        // The error names the file the caller asked to replace, not a temporary one.
        EXPECT_EQ(e.path(), f.file("list.pvl"));
        EXPECT_FALSE(e.reason().empty());
    }
    EXPECT_EQ(f.read("list.pvl"), "old\r\n");
}

// A path reaches the system, the error texts and the fault layer's records spelled as the caller
// wrote it: messages name the file as the user knows it, and the crash-state tests compare the
// records with the names they built.
TEST(RecordFiles, APathKeepsItsSpellingInErrorsAndRecords) {
    TempFolder f;
    const std::string spelled = f.path().string() + "//./list.pvl";
    {
        FaultPlan plan;
        appendFile(spelled, "x\r\n");
        ASSERT_FALSE(plan.records().empty());
        // Folder syncs are left out of the comparison; the other records must carry the caller's
        // spelling, doubled slash and dot included.
        for (const FileRecord& r : plan.records()) {
            if (r.op != FaultOp::SyncFolder) {
                EXPECT_EQ(r.path, spelled) << faultOpName(r.op);
            }
        }
        EXPECT_EQ(plan.log().front(), "open " + spelled);
    }
    EXPECT_EQ(f.read("list.pvl"), "x\r\n");

    const std::string missing = f.path().string() + "/./gone//list.pvl";
    try {
        (void)readFile(missing);
        ADD_FAILURE() << "reading a file in a missing folder succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_EQ(std::string(e.what()), missing + ": " + e.reason());
    }
}

// Each helper's failure says what it was doing, for the message; the path is the file's.
struct FailingStep {
    const char* name;
    std::function<void(const std::string&)> run;
    // The operation the error must report. It can differ from what the helper was called for: a
    // read that creates still fails as Read when a folder already has the name.
    FileOperation operation;
};

TEST(Files, AFolderInTheFilesPlaceIsAnErrorOfTheOperationTried) {
    TempFolder f;
    std::filesystem::create_directory(f.path() / "category.lst");
    const std::string path = f.file("category.lst");
    const FailingStep steps[] = {
        {"read", [](const std::string& p) { readFile(p); }, FileOperation::Read},
        {"read, creating", [](const std::string& p) { readFile(p, true); }, FileOperation::Read},
        {"count", [](const std::string& p) { recordCount(p, 30); }, FileOperation::Read},
        {"ensure", [](const std::string& p) { ensureFile(p); }, FileOperation::Create},
        {"append", [](const std::string& p) { appendRecord(p, "x"); }, FileOperation::Write},
        {"overwrite", [](const std::string& p) { writeRecord(p, 1, 1, "x"); },
         FileOperation::Write},
        {"replace", [](const std::string& p) { replaceFile(p, "x"); }, FileOperation::Write},
        {"delete", [](const std::string& p) { deleteFile(p); }, FileOperation::Delete},
    };
    for (const auto& step : steps) {
        const auto failure = fileFailure([&] { step.run(path); });
        ASSERT_TRUE(failure) << step.name;
        EXPECT_EQ(failure->operation(), step.operation) << step.name;
        EXPECT_EQ(failure->path(), path) << step.name;
        EXPECT_EQ(failure->reason(), "is a folder, not a file") << step.name;
        EXPECT_EQ(failure->code(), std::errc::is_a_directory) << step.name;
    }
    // Neither the replace nor the delete removed the folder. Deleting a file that is not there, by
    // contrast, is no error.
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_NO_THROW(deleteFile(f.file("missing.txt")));
}

TEST(Files, RenamingAndChangingFolderSayWhatFailed) {
    TempFolder f;
    // A failed rename reports the source path, not the target.
    const auto rename = fileFailure([&] { renameFile(f.file("gone.tmp"), f.file("x.lst")); });
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->operation(), FileOperation::Rename);
    EXPECT_EQ(rename->path(), f.file("gone.tmp"));
    const auto enter = fileFailure([&] { makeCurrentFolder(f.file("no such folder")); });
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->operation(), FileOperation::MakeCurrent);
    // fileFailure comes back empty when nothing is thrown, so the ASSERT_TRUE checks on its result
    // prove that an error occurred.
    EXPECT_FALSE(fileFailure([] {}));
}

// A file that is missing and cannot be made: a read that creates fails as Create, a record write
// as Write.
TEST(Files, AFileThatCannotBeCreatedIsACreateOnReadingAndAWriteOnWriting) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    TempFolder f;
    std::filesystem::permissions(
        f.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string path = f.file("pv20.ini");
    const auto read = fileFailure([&] { readFile(path, true); });
    const auto write = fileFailure([&] { writeRecord(path, 3, 1, "abc"); });
    // Permissions are put back before the first ASSERT, since a failing one leaves the test at
    // once. Both calls must run before this, while the folder is still read-only.
    std::filesystem::permissions(f.path(), std::filesystem::perms::owner_all);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->operation(), FileOperation::Create);
    ASSERT_TRUE(write);
    EXPECT_EQ(write->operation(), FileOperation::Write);
    EXPECT_FALSE(f.exists("pv20.ini"));
}

// CR LF counts as one line end, but LF CR as two, which gives two empty lines. A line end at the
// very end adds no empty line after it, and joinCrLf ends the last line too.
TEST(TextFiles, LinesEndInCrLfButOtherEndsAreRead) {
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\rb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitLines("\n\r"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(splitLines("").empty());
    EXPECT_EQ(joinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// The pattern ignores case and must cover the whole name, so "b.rcp.bak" is out, and a folder is
// not listed even when its name matches. "*.*" also takes names without a dot.
TEST(FileListBox, ListsMatchingFilesSorted) {
    TempFolder f;
    for (const char* n : {"pie.rcp", "Apple cake.RCP", "notes.txt", "b.rcp.bak"}) f.write(n, "");
    std::filesystem::create_directory(f.path() / "dir.rcp");
    FileListBox box("File1");
    box.setPattern("*.rcp");
    box.setPath(f.path().string());
    EXPECT_EQ(box.files(), (std::vector<std::string>{"Apple cake.RCP", "pie.rcp"}));
    f.write("cake.rcp", "");
    // The file was added after the path was set; refresh reads the folder again with the same
    // pattern and finds three matches.
    box.refresh();
    EXPECT_EQ(box.count(), 3);
    EXPECT_TRUE(FileListBox::matches("*.*", "README"));
    EXPECT_TRUE(FileListBox::matches("a?c", "abc"));
    EXPECT_FALSE(FileListBox::matches("*.rcp", "x.rcpx"));
}

}  // namespace
}  // namespace pv
