/*
 * Toggles the display options of a freshly started window and checks the effect on the controls,
 * on the menu ticks and on the saved settings bytes. The tests use the byte at offset 90 of
 * pv20.ini for tool tips, 92 for bold fonts and 93 for the toolbar, with 'Y' for on and 'N' for
 * off. A changed option has to reach the file at once, so some tests copy those bytes into a
 * second harness to prove that a new start restores the same look. The file must be written before
 * load(), since that is when a window picks it up.
 */
#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace pv {
namespace {

using test::Harness;

// Starts a window whose pv20.ini holds `flags` at offsets 90..95.
void startWith(Harness& h, const std::string& flags) {
    std::string b(SettingsRecord::creationValues().bytes());
    // Replaces as many bytes as it inserts, so the record keeps its length. A shorter string
    // leaves the later flags at their creation values: "N" changes offset 90 only.
    b.replace(90, flags.size(), flags);
    h.folder.write("pv20.ini", b);
    h.load();
}

void expectBold(Program& s, bool bold) {
    for (Control* c : s.screen.controls()) EXPECT_EQ(c->bold(), bold) << c->name();
    EXPECT_EQ(s.screen.statusBar.bold(), bold);
}

// Toolbar buttons hold tips of their own, so walking the controls alone would miss them.
void expectNoToolTips(Program& s) {
    for (Control* c : s.screen.controls()) EXPECT_EQ(c->toolTip(), "") << c->name();
    for (const auto& b : s.screen.toolbar.buttons()) EXPECT_EQ(b.toolTip, "") << b.key;
}

TEST(DisplayOptions, BoldFontsTurnsEveryControlAndTheStatusBarBoldAndBack) {
    Harness h;
    h.load();
    auto& s = h.program;
    expectBold(s, false);
    s.optionCommands.toggleBoldFonts();
    EXPECT_TRUE(s.screen.menuItem(Command::BoldFonts).checked());
    expectBold(s, true);
    EXPECT_EQ(h.folder.read("pv20.ini")[92], 'Y');

    // Only the file's bytes pass to the second harness, so a bold start there must come from the
    // saved flag and not from state in memory.
    Harness again;
    again.folder.write("pv20.ini", h.folder.read("pv20.ini"));
    again.load();
    EXPECT_TRUE(again.screen.menuItem(Command::BoldFonts).checked());
    expectBold(again.program, true);

    s.optionCommands.toggleBoldFonts();
    EXPECT_FALSE(s.screen.menuItem(Command::BoldFonts).checked());
    expectBold(s, false);
    EXPECT_EQ(h.folder.read("pv20.ini")[92], 'N');
}

TEST(DisplayOptions, BoldIsAllThatChanges) {
    Harness h;
    h.load();
    auto& s = h.program;
    // Both values are copies taken before the toggle; references would follow a change and the
    // comparisons would then prove nothing.
    const Rect tmp = s.screen.todaysList.geometry();
    const std::string tip = s.screen.todaysList.toolTip();
    s.optionCommands.toggleBoldFonts();
    EXPECT_EQ(s.screen.todaysList.geometry(), tmp);
    EXPECT_EQ(s.screen.todaysList.toolTip(), tip);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST(DisplayOptions, ShowToolbarOffHidesItAndTheListsMoveUp) {
    Harness h;
    h.load();
    auto& s = h.program;
    const int toolbarHeight = s.screen.toolbar.height();
    // With a height of 0 the lists would sit at 0 whether the bar shows or not, and the checks
    // below could not tell the two apart.
    ASSERT_GT(toolbarHeight, 0);
    EXPECT_EQ(s.screen.todaysList.top(), toolbarHeight);
    EXPECT_EQ(s.screen.itemList.top(), toolbarHeight);
    // This list is not expected at the toolbar's edge, so it is compared with its own earlier
    // position: smaller while the bar is hidden, exactly the same once it returns.
    const int catTop = s.screen.categoryList.top();

    s.optionCommands.toggleToolbar();
    EXPECT_FALSE(s.screen.menuItem(Command::ShowToolbar).checked());
    EXPECT_FALSE(s.screen.toolbar.visible());
    EXPECT_EQ(s.screen.todaysList.top(), 0);
    EXPECT_EQ(s.screen.itemList.top(), 0);
    EXPECT_LT(s.screen.categoryList.top(), catTop);
    EXPECT_EQ(h.folder.read("pv20.ini")[93], 'N');

    Harness again;
    again.folder.write("pv20.ini", h.folder.read("pv20.ini"));
    again.load();
    EXPECT_FALSE(again.screen.menuItem(Command::ShowToolbar).checked());
    EXPECT_FALSE(again.screen.toolbar.visible());
    EXPECT_EQ(again.screen.todaysList.top(), 0);

    s.optionCommands.toggleToolbar();
    EXPECT_TRUE(s.screen.toolbar.visible());
    EXPECT_EQ(s.screen.todaysList.top(), toolbarHeight);
    EXPECT_EQ(s.screen.categoryList.top(), catTop);
    EXPECT_EQ(h.folder.read("pv20.ini")[93], 'Y');
}

TEST(DisplayOptions, ToolTipsOffClearsEveryTipAndOnAgainBringsThemBackAtOnce) {
    Harness h;
    startWith(h, "N");
    auto& s = h.program;
    expectNoToolTips(s);

    // Started without tips, on is the first time they show in this run; off and on once more.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        s.optionCommands.toggleToolTips();
        EXPECT_TRUE(s.screen.menuItem(Command::ToolTips).checked());
        EXPECT_EQ(s.screen.todaysList.toolTip(),
                  "Right-click to modify item, DEL to remove, check if special");
        EXPECT_EQ(s.screen.notesEditor.toolTip(),
                  "Type recipe instructions here (right-click to cut & paste)");
        EXPECT_EQ(s.screen.toolbar.button("Web").toolTip, "Visit our website!");
        EXPECT_EQ(s.screen.toolbar.button("Items").toolTip, "Show the categories and line items");
        EXPECT_EQ(h.folder.read("pv20.ini")[90], 'Y');

        // Each round ends with tips off, so the second begins in the same state as the first and
        // repeats the whole cycle.
        s.optionCommands.toggleToolTips();
        EXPECT_FALSE(s.screen.menuItem(Command::ToolTips).checked());
        expectNoToolTips(s);
        EXPECT_EQ(h.folder.read("pv20.ini")[90], 'N');
    }
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST(DisplayOptions, StartingWithToolTipsOffShowsNoneToolbarIncluded) {
    Harness h;
    startWith(h, "N");
    EXPECT_FALSE(h.screen.menuItem(Command::ToolTips).checked());
    expectNoToolTips(h.program);
}

TEST(DisplayOptions, ToolTipsTakesTheRecordFromTheFileFirst) {
    Harness h;
    h.load();
    auto& s = h.program;
    // Another program changed the file meanwhile; "Tool Tips" reads it before writing it back.
    std::string b = h.folder.read("pv20.ini");
    // These two bytes differ from the record in memory. They survive the toggle only if the file
    // is read before it is written.
    b[94] = 'Y';
    b[200] = 'x';
    h.folder.write("pv20.ini", b);
    s.optionCommands.toggleToolTips();
    // The expected result is the changed file with just the tool tip flag flipped from 'Y' to 'N'.
    b[90] = 'N';
    EXPECT_EQ(h.folder.read("pv20.ini"), b);
    // The record in memory must take over the outside changes too, or a later save would undo
    // them.
    EXPECT_EQ(s.options.record().bytes(), b);
}

TEST(DisplayOptions, ToolTipsWithTheFileGoneKeepsTheRecordInMemory) {
    Harness h;
    startWith(h, "YNYYNY");
    // Removed after loading, so the record in memory is the only place left that holds these
    // flags.
    std::filesystem::remove(h.folder.file("pv20.ini"));
    h.program.optionCommands.toggleToolTips();
    std::string want(SettingsRecord::creationValues().bytes());
    // Only the first flag flips, from YNYYNY to NNYYNY. The 'Y' at offset 92 differs from the
    // non-bold start of a fresh window, so it shows that the other flags came from memory.
    want.replace(90, 6, "NNYYNY");
    EXPECT_EQ(h.folder.read("pv20.ini"), want);
}

}  // namespace
}  // namespace pv
