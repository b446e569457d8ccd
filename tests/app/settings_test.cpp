/*
 * Starts a whole program on a temporary folder through Harness and compares pv20.ini, the record
 * in memory and the menu marks with expected bytes. The helpers build two 596-byte images: the one
 * the program creates, and one full of bytes it would not write, so a lost or rewritten reserved
 * byte shows up. A test puts its file in place before load(), because start-up reads it, then
 * drives optionCommands and ends with shutDown() or exitProgram(). The later tests put a folder
 * where the file belongs, so that writes fail, and count the messages shown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/settings_file.h"
#include "support/fake_services.h"

namespace fs = std::filesystem;

namespace pv {
namespace {

using test::Harness;

// The creation bytes, spelled out field by field.
std::string creationBytes() {
    // Offsets used throughout follow from these lengths: 2 + 8 + 80 puts the flags at 90 to 95,
    // and 8 + 492 more bytes bring the record to 596.
    std::string b;
    b += std::string(2, '\0');  // PageOffset 0
    b += std::string(8, '\0');  // reserved
    b += std::string(80, ' ');  // two reserved texts of 40
    // By offset: tool tips 90, two columns 91, bold 92, toolbar 93, large print 94. The reserved
    // byte at 95 is created as 'Y', not blank.
    b += "YNNYNY";  // ToolTipsOn, TwoColumns, BoldFonts, ShowToolbar, LargePrint, reserved
    b += std::string(8, '\0');   // reserved
    b += std::string(492, ' ');  // reserved
    return b;
}

// A record as another program might have left it: every reserved byte set to something the
// program never writes itself.
std::string foreignBytes(const std::string& flags = "NYYNYq") {
    std::string b(596, '\0');
    // The filler runs from 0x80 to 0xE0, so it never equals the NUL or blank that creation puts in
    // reserved places. The period of 97 makes bytes moved to another offset show up as well.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(0x80 + i % 97);
    b[0] = '\xFA';
    b[1] = '\xFF';  // PageOffset -6
    b.replace(90, 6, flags);
    return b;
}

TEST(Settings, FirstStartCreatesTheFileWithItsCreationBytes) {
    // A missing file and an empty one must end the same way: start-up writes the full creation
    // record to disk, without a message.
    for (bool emptyFile : {false, true}) {
        Harness h;
        if (emptyFile)
            h.folder.write("pv20.ini", "");
        h.load();
        EXPECT_EQ(h.folder.read("pv20.ini"), creationBytes()) << emptyFile;
        EXPECT_EQ(h.program.options.record().bytes(), creationBytes());
        auto& s = h.program;
        EXPECT_TRUE(s.screen.menuItem(Command::ToolTips).checked());
        EXPECT_FALSE(s.screen.menuItem(Command::PrintTwoColumns).checked());
        EXPECT_FALSE(s.screen.menuItem(Command::BoldFonts).checked());
        EXPECT_TRUE(s.screen.menuItem(Command::ShowToolbar).checked());
        EXPECT_TRUE(s.screen.toolbar.visible());
        EXPECT_FALSE(s.screen.menuItem(Command::LargePrint).checked());
        EXPECT_TRUE(h.dialogs.shown.empty());
    }
}

// Checks the built-in defaults without any file, so a failure here points at the record's layout
// rather than at start-up.
TEST(Settings, CreationValuesMatchTheFileLayout) {
    EXPECT_EQ(SettingsRecord::creationValues().bytes(), creationBytes());
}

TEST(Settings, FlagsSetTheMenuMarksAndOtherValuesLeaveTheDesign) {
    struct Case {
        char flag;
        bool tt, twoCol, bold, toolbar, lp;
    };
    // The design: every option checked except "Print 2 Columns".
    const Case cases[] = {{'Y', true, true, true, true, true},
                          {'N', false, false, false, false, false},
                          {'y', true, false, true, true, true},
                          {'n', true, false, true, true, true},
                          {' ', true, false, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags '" << c.flag << "'");
        Harness h;
        std::string b = creationBytes();
        // Five equal flags cover offsets 90 to 94; the reserved byte at 95 keeps its creation
        // value.
        b.replace(90, 5, std::string(5, c.flag));
        h.folder.write("pv20.ini", b);
        h.load();
        auto& s = h.program;
        EXPECT_EQ(s.screen.menuItem(Command::ToolTips).checked(), c.tt) << c.flag;
        EXPECT_EQ(s.screen.menuItem(Command::PrintTwoColumns).checked(), c.twoCol) << c.flag;
        EXPECT_EQ(s.screen.menuItem(Command::BoldFonts).checked(), c.bold) << c.flag;
        EXPECT_EQ(s.screen.menuItem(Command::ShowToolbar).checked(), c.toolbar) << c.flag;
        EXPECT_EQ(s.screen.toolbar.visible(), c.toolbar) << c.flag;
        EXPECT_EQ(s.screen.menuItem(Command::LargePrint).checked(), c.lp) << c.flag;
        // Only an upper-case N removes the tool tips.
        EXPECT_EQ(s.screen.todaysList.toolTip().empty(), c.flag == 'N') << c.flag;
        EXPECT_EQ(h.folder.read("pv20.ini"), b) << "start-up does not rewrite an existing file";
    }
}

TEST(Settings, PageOffsetIsLittleEndianSigned) {
    struct Case {
        std::int16_t value;
        unsigned char lo, hi;
    };
    // The samples cover both signs and both ends of the 16-bit range. 300 is 0x012C, so the file
    // holds 2C then 01; -6 is 0xFFFA, so it holds FA then FF.
    const Case cases[] = {{0, 0x00, 0x00},    {4, 0x04, 0x00},   {-6, 0xFA, 0xFF},
                          {-2, 0xFE, 0xFF},   {300, 0x2C, 0x01}, {-32768, 0x00, 0x80},
                          {32767, 0xFF, 0x7F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.value);
        std::string b = creationBytes();
        b[0] = static_cast<char>(c.lo);
        b[1] = static_cast<char>(c.hi);
        // Reading and writing are checked apart: a matching byte swap in both would pass a plain
        // round trip but fails against these literal bytes.
        EXPECT_EQ(SettingsRecord::fromBytes(b).pageOffset(), c.value);
        SettingsRecord r = SettingsRecord::creationValues();
        r.setPageOffset(c.value);
        EXPECT_EQ(r.bytes(), b) << c.value;
    }
}

TEST(Settings, PageOffsetSurvivesARestartThroughTheFile) {
    Harness h;
    h.load();
    h.program.options.setPageOffset(-6);
    // setPageOffset() changes only the record in memory; the explicit save is what brings it to
    // the file.
    ASSERT_TRUE(h.program.optionCommands.saveSettings());
    const std::string b = h.folder.read("pv20.ini");
    EXPECT_EQ(b.substr(0, 2), std::string("\xFA\xFF"));
    // A second Harness has its own folder and program, so the value can reach it only through the
    // copied bytes.
    Harness again;
    again.folder.write("pv20.ini", b);
    again.load();
    EXPECT_EQ(again.program.options.record().pageOffset(), -6);
}

TEST(Settings, ReservedBytesSurviveEveryOptionChangeAndTheClose) {
    Harness h;
    const std::string before = foreignBytes("YNNYNq");
    h.folder.write("pv20.ini", before);
    h.load();
    auto& s = h.program;
    s.optionCommands.toggleBoldFonts();
    s.optionCommands.toggleToolbar();
    // Toggled twice, the tool tips return to 'Y', so offset 90 should match the original although
    // it was changed in between.
    s.optionCommands.toggleToolTips();
    s.optionCommands.toggleToolTips();
    s.startupCommands.shutDown();
    std::string want = before;
    want[92] = 'Y';  // bold on
    want[93] = 'N';  // toolbar off
    EXPECT_EQ(h.folder.read("pv20.ini"), want);
}

TEST(Settings, ExtraBytesAfterTheRecordAreKept) {
    Harness h;
    // The tail starts at offset 596, past the record. It must survive both reading and writing
    // back, so a save cannot simply cut the file to the record's length.
    const std::string tail = "trailing bytes of another program";
    h.folder.write("pv20.ini", creationBytes() + tail);
    h.load();
    h.program.optionCommands.toggleBoldFonts();
    h.program.startupCommands.shutDown();
    std::string want = creationBytes() + tail;
    want[92] = 'Y';
    EXPECT_EQ(h.folder.read("pv20.ini"), want);
}

TEST(Settings, AShortFileKeepsWhatItHasAndTakesCreationValuesForTheRest) {
    Harness h;
    // 93 bytes are offsets 0 to 92: page offset, tool tips, two columns and bold come from the
    // file, and everything from the toolbar flag on is absent.
    const std::string shortFile = foreignBytes("NYYNYq").substr(0, 93);  // ends before ShowToolbar
    h.folder.write("pv20.ini", shortFile);
    h.load();
    auto& s = h.program;
    // The join is made at the byte where the file ends, not at a field group: the flags become
    // "NYY" from the file followed by "YNY" from the creation values.
    std::string want = shortFile + creationBytes().substr(93);
    EXPECT_EQ(s.options.record().bytes(), want);
    EXPECT_EQ(s.options.record().pageOffset(), -6);
    EXPECT_FALSE(s.screen.menuItem(Command::ToolTips).checked());
    EXPECT_TRUE(s.screen.menuItem(Command::PrintTwoColumns).checked());
    EXPECT_TRUE(s.screen.menuItem(Command::BoldFonts).checked());
    EXPECT_TRUE(s.screen.menuItem(Command::ShowToolbar).checked()) << "a creation value";
    EXPECT_EQ(h.folder.read("pv20.ini"), shortFile) << "not rewritten at start-up";
    s.startupCommands.shutDown();
    EXPECT_EQ(h.folder.read("pv20.ini"), want);
}

// Two separate runs make the same change in memory and leave by different ways, so the difference
// on disk comes from the way out alone.
TEST(Settings, ExitDoesNotRewriteTheSettingsButTheCloseDoes) {
    Harness h;
    h.load();
    h.program.options.setBoldFonts(true);  // in memory only
    h.program.startupCommands.exitProgram();
    EXPECT_EQ(h.folder.read("pv20.ini"), creationBytes());

    Harness other;
    other.load();
    other.program.options.setBoldFonts(true);
    other.program.startupCommands.shutDown();
    EXPECT_EQ(other.folder.read("pv20.ini")[92], 'Y');
}

// pv20.ini that cannot be written: one message in the whole run, the options go on in memory.
void expectOneSettingsMessage(Harness& h) {
    // Stops here if there is no message, since the next check reads the first one. Exactly one is
    // required of the whole run, so a second dialog about anything else fails too.
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_NE(h.dialogs.shown[0].box.text.find("pv20.ini"), std::string::npos)
        << h.dialogs.shown[0].box.text;
}

// Expects the creation values as its start: bold off, toolbar and tool tips on. Each toggle and
// the close give the program another chance to report the failing file, while screen and record
// must still follow the change.
void runOptionsAndClose(Harness& h) {
    auto& s = h.program;
    s.optionCommands.toggleBoldFonts();
    EXPECT_TRUE(s.screen.menuItem(Command::BoldFonts).checked());
    EXPECT_EQ(s.options.record().boldFonts(), 'Y');
    EXPECT_TRUE(s.screen.todaysList.bold());
    s.optionCommands.toggleToolbar();
    EXPECT_FALSE(s.screen.toolbar.visible());
    s.optionCommands.toggleToolTips();
    EXPECT_EQ(s.options.record().toolTipsOn(), 'N');
    s.startupCommands.shutDown();
}

TEST(Settings, AFolderInTheFilesPlaceGivesOneMessage) {
    Harness h;
    // A directory under the file's name defeats opening it for writing even for root, which
    // permissions would not do.
    fs::create_directory(h.folder.file("pv20.ini"));
    // Only one answer is queued, matching the single message expected.
    h.dialogs.answer(Answer::OK);
    h.load();
    EXPECT_EQ(h.program.options.record().bytes(), creationBytes());
    runOptionsAndClose(h);
    expectOneSettingsMessage(h);
}

TEST(Settings, AFileThatTurnsUnwritableGivesOneMessage) {
    Harness h;
    h.load();
    // Start-up has already succeeded here, so the failure is first met when an option is saved,
    // not when the file is read.
    fs::remove(h.folder.file("pv20.ini"));
    fs::create_directory(h.folder.file("pv20.ini"));
    h.dialogs.answer(Answer::OK);
    runOptionsAndClose(h);
    expectOneSettingsMessage(h);
    EXPECT_NE(h.dialogs.shown[0].box.text.find("could not be"), std::string::npos);
}

// An option changed while pv20.ini could not be written lives in memory only; an option that
// reads the file first must not undo it once the file can be written again.
TEST(Settings, OptionsHeldInMemoryAfterAFailedWriteAreNotReadOverFromTheFile) {
    Harness h;
    h.load();
    auto& s = h.program;
    // Still holds the creation flags, bold 'N' and toolbar 'Y', which are older than what memory
    // will hold after the toggles.
    const std::string onDisk = h.folder.read("pv20.ini");
    fs::remove(h.folder.file("pv20.ini"));
    fs::create_directory(h.folder.file("pv20.ini"));
    h.dialogs.answer(Answer::OK);
    s.optionCommands.toggleBoldFonts();
    s.optionCommands.toggleToolbar();
    expectOneSettingsMessage(h);

    fs::remove(h.folder.file("pv20.ini"));
    h.folder.write("pv20.ini", onDisk);
    // This write succeeds and must carry all three changes. Had the toggle taken the record from
    // the file first, bold and toolbar would have gone back to 'N' and 'Y'.
    s.optionCommands.toggleToolTips();
    EXPECT_EQ(s.options.record().boldFonts(), 'Y');
    EXPECT_EQ(s.options.record().showToolbar(), 'N');
    std::string want = onDisk;
    want[90] = 'N';
    want[92] = 'Y';
    want[93] = 'N';
    EXPECT_EQ(h.folder.read("pv20.ini"), want);
    EXPECT_EQ(h.dialogs.shown.size(), 1u);
}

TEST(Settings, AReadOnlyFolderGivesOneMessage) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    Harness h;
    // Without write permission no new file can be made in the folder, so pv20.ini is missing and
    // cannot be created.
    fs::permissions(h.folder.path(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // The rest of start-up fails too (the catalogue and list files cannot be made): answer those.
    for (int i = 0; i < 8; ++i) h.dialogs.answer(Answer::OK);
    h.load();
    // Other failed files add their own dialogs to the same list, so only those naming pv20.ini are
    // counted, from start-up through the close.
    std::size_t settingsBoxes = 0;
    runOptionsAndClose(h);
    for (const auto& b : h.dialogs.shown)
        settingsBoxes += b.box.text.find("pv20.ini") != std::string::npos;
    EXPECT_EQ(settingsBoxes, 1u);
}

TEST(SettingsFile, ReadingAndWritingRecordOne) {
    test::TempFolder f;
    const std::string p = f.file("pv20.ini");
    // A missing file gives no record but is created, left empty; filling in the creation values is
    // not done by this call.
    EXPECT_FALSE(readSettingsFile(p).has_value());
    EXPECT_TRUE(f.exists("pv20.ini")) << "created empty";
    EXPECT_EQ(f.read("pv20.ini"), "");
    f.write("pv20.ini", foreignBytes());
    EXPECT_EQ(readSettingsFile(p)->bytes(), foreignBytes());
    // One byte is enough to yield a record. It lands at offset 0, the low byte of the page offset,
    // and is not taken for a flag.
    f.write("pv20.ini", "N");
    EXPECT_EQ(readSettingsFile(p)->bytes(), "N" + creationBytes().substr(1));
    // The longer record replaces the one-byte file entirely, reserved bytes included.
    writeSettingsFile(p, SettingsRecord::fromBytes(foreignBytes()));
    EXPECT_EQ(f.read("pv20.ini"), foreignBytes());
}

}  // namespace
}  // namespace pv
