// The program's box conventions on their own.

#include "ui/boxes.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

// Builds a FileError for six file operations, one path and one reason, and checks that
// fileErrorBox makes of each a box with a single OK button.
TEST(FileErrorBox, NamesTheFileWhatFailedAndWhy) {
    const struct {
        FileOperation operation;
        const char* wording;
    } cases[] = {
        {FileOperation::Read, "could not be read"},
        {FileOperation::Write, "could not be written"},
        {FileOperation::Create, "could not be created"},
        {FileOperation::Delete, "could not be deleted"},
        {FileOperation::Rename, "could not be renamed"},
        {FileOperation::MakeCurrent, "could not be made the current folder"},
    };
    for (const auto& c : cases) {
        // Names the operation in any failure, as the checks below are the same for all the rows.
        SCOPED_TRACE(c.wording);
        const MessageBoxRequest box = fileErrorBox(FileError(c.operation, "/d/x.lst", "Disk full"));
        // The Read row expects "The file /d/x.lst could not be read.", an empty line, then "Disk
        // full".
        EXPECT_EQ(box.text, std::string("The file /d/x.lst ") + c.wording + ".\r\n\r\nDisk full");
        EXPECT_EQ(box.title, "Provendle!");
        EXPECT_EQ(box.buttons, Buttons::OK);
        EXPECT_EQ(box.icon, Icon::Exclamation);
        EXPECT_EQ(box.defaultButton, 1);
    }
}

}  // namespace
}  // namespace pv
