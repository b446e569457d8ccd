#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace pv {
namespace {

using test::Harness;

// Starts a window whose pv20.ini holds `flags` at offsets 90..95.
void startWith(Harness& h, const std::string& flags) {
    std::string b(SettingsRecord::creationValues().bytes());
    b.replace(90, flags.size(), flags);
    h.folder.write("pv20.ini", b);
    h.load();
}

void expectBold(MainScreen& s, bool bold) {
    for (Control* c : s.controls()) EXPECT_EQ(c->bold(), bold) << c->name();
    EXPECT_EQ(s.StatusBar1.bold(), bold);
}

void expectNoToolTips(MainScreen& s) {
    for (Control* c : s.controls()) EXPECT_EQ(c->toolTip(), "") << c->name();
    for (const auto& b : s.Toolbar1.buttons()) EXPECT_EQ(b.toolTip, "") << b.key;
}

TEST(DisplayOptions, BoldFontsTurnsEveryControlAndTheStatusBarBoldAndBack) {
    Harness h;
    h.load();
    auto& s = h.screen;
    expectBold(s, false);
    s.mu_FontToggle_Click();
    EXPECT_TRUE(s.mu_FontToggle.Checked());
    expectBold(s, true);
    EXPECT_EQ(h.folder.read("pv20.ini")[92], 'Y');

    Harness again;
    again.folder.write("pv20.ini", h.folder.read("pv20.ini"));
    again.load();
    EXPECT_TRUE(again.screen.mu_FontToggle.Checked());
    expectBold(again.screen, true);

    s.mu_FontToggle_Click();
    EXPECT_FALSE(s.mu_FontToggle.Checked());
    expectBold(s, false);
    EXPECT_EQ(h.folder.read("pv20.ini")[92], 'N');
}

TEST(DisplayOptions, BoldIsAllThatChanges) {
    Harness h;
    h.load();
    auto& s = h.screen;
    const Rect tmp = s.TmpList.geometry();
    const std::string tip = s.TmpList.toolTip();
    s.mu_FontToggle_Click();
    EXPECT_EQ(s.TmpList.geometry(), tmp);
    EXPECT_EQ(s.TmpList.toolTip(), tip);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST(DisplayOptions, ShowToolbarOffHidesItAndTheListsMoveUp) {
    Harness h;
    h.load();
    auto& s = h.screen;
    const int toolbarHeight = s.Toolbar1.height();
    ASSERT_GT(toolbarHeight, 0);
    EXPECT_EQ(s.TmpList.top(), toolbarHeight);
    EXPECT_EQ(s.StdList.top(), toolbarHeight);
    const int catTop = s.CatList.top();

    s.mu_ToolbarToggle_Click();
    EXPECT_FALSE(s.mu_ToolbarToggle.Checked());
    EXPECT_FALSE(s.Toolbar1.visible());
    EXPECT_EQ(s.TmpList.top(), 0);
    EXPECT_EQ(s.StdList.top(), 0);
    EXPECT_LT(s.CatList.top(), catTop);
    EXPECT_EQ(h.folder.read("pv20.ini")[93], 'N');

    Harness again;
    again.folder.write("pv20.ini", h.folder.read("pv20.ini"));
    again.load();
    EXPECT_FALSE(again.screen.mu_ToolbarToggle.Checked());
    EXPECT_FALSE(again.screen.Toolbar1.visible());
    EXPECT_EQ(again.screen.TmpList.top(), 0);

    s.mu_ToolbarToggle_Click();
    EXPECT_TRUE(s.Toolbar1.visible());
    EXPECT_EQ(s.TmpList.top(), toolbarHeight);
    EXPECT_EQ(s.CatList.top(), catTop);
    EXPECT_EQ(h.folder.read("pv20.ini")[93], 'Y');
}

TEST(DisplayOptions, ToolTipsOffClearsEveryTipAndOnAgainOnlySaysSo) {
    Harness h;
    h.load();
    auto& s = h.screen;
    ASSERT_EQ(s.TmpList.toolTip(), "Right-click to modify item, DEL to remove, check if special");
    ASSERT_EQ(s.Toolbar1.button("Web").toolTip, "Visit our website!");

    s.MU_TT_Click();
    EXPECT_FALSE(s.MU_TT.Checked());
    expectNoToolTips(s);
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(h.folder.read("pv20.ini")[90], 'N');

    h.dialogs.answer(Answer::OK);
    s.MU_TT_Click();
    EXPECT_TRUE(s.MU_TT.Checked());
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const auto& box = h.dialogs.shown[0].box;
    EXPECT_EQ(box.title, "Tool Tips On");
    EXPECT_EQ(box.text, "The Tool Tips will reappear the next time you start the program.");
    EXPECT_EQ(box.buttons, Buttons::OK);
    EXPECT_EQ(box.icon, Icon::Information);
    expectNoToolTips(s);  // until the next start
    EXPECT_EQ(h.folder.read("pv20.ini")[90], 'Y');

    Harness again;
    again.folder.write("pv20.ini", h.folder.read("pv20.ini"));
    again.load();
    EXPECT_EQ(again.screen.TmpList.toolTip(),
              "Right-click to modify item, DEL to remove, check if special");
    EXPECT_EQ(again.screen.Toolbar1.button("Web").toolTip, "Visit our website!");
}

TEST(DisplayOptions, StartingWithToolTipsOffShowsNoneToolbarIncluded) {
    Harness h;
    startWith(h, "N");
    EXPECT_FALSE(h.screen.MU_TT.Checked());
    expectNoToolTips(h.screen);
}

TEST(DisplayOptions, ToolTipsTakesTheRecordFromTheFileFirst) {
    Harness h;
    h.load();
    auto& s = h.screen;
    // Another program changed the file meanwhile; "Tool Tips" reads it before writing it back.
    std::string b = h.folder.read("pv20.ini");
    b[94] = 'Y';
    b[200] = 'x';
    h.folder.write("pv20.ini", b);
    s.MU_TT_Click();
    b[90] = 'N';
    EXPECT_EQ(h.folder.read("pv20.ini"), b);
    EXPECT_EQ(s.settings.bytes(), b);
}

TEST(DisplayOptions, ToolTipsWithTheFileGoneKeepsTheRecordInMemory) {
    Harness h;
    startWith(h, "YNYYNY");
    std::filesystem::remove(h.folder.file("pv20.ini"));
    h.screen.MU_TT_Click();
    std::string want(SettingsRecord::creationValues().bytes());
    want.replace(90, 6, "NNYYNY");
    EXPECT_EQ(h.folder.read("pv20.ini"), want);
}

}  // namespace
}  // namespace pv
