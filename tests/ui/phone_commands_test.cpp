// The phone's page through the commands: a strike on the phone comes back as a bought mark,
// only on the entry it names, and the list keeps its address from one sending to the next.

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "app/phone_addresses.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/list_texts.h"

namespace pv {
namespace {

const std::string kDeg(1, kSeparator);
const std::string kMilk = "Dairy" + kDeg + " Milk";
const std::string kCandles = "special" + kDeg + " candles";

class PhoneCommands : public testing::Test {
  protected:
    void SetUp() override {
        h.folder.write("category.lst", test::categories({"Dairy"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}}));
        h.folder.write("My Shopping List.pvl",
                       "Dairy\xB0 Milk\r\nspecial\xB0 candles\r\nspecial\xB0 candles\r\n");
        h.load();
    }
    // The page as the phone would load it now: each entry's key by its item text, the last
    // of equal texts winning.
    std::map<std::string, std::string> keys() {
        const std::string page = h.dialogs.phone->page();
        std::map<std::string, std::string> out;
        const std::regex li("data-k=\"([0-9a-f.]+)\">([^<]*)<");
        for (auto m = std::sregex_iterator(page.begin(), page.end(), li);
             m != std::sregex_iterator(); ++m)
            out[(*m)[2]] = (*m)[1];
        return out;
    }
    std::string kept() { return h.folder.read(kPhoneAddressesFile); }

    test::Harness h;
    Program& s = h.program;
};

TEST_F(PhoneCommands, AStrikeMarksItsEntryBoughtOnceTheProgramWaitsAndUnstrikeClearsIt) {
    gesture::choose(s.screen.menuItem(Command::SendToPhone));
    ASSERT_TRUE(h.dialogs.phone);
    EXPECT_EQ(s.screen.statusBar.panelText("sb_phone"), "Sending to phone");
    EXPECT_TRUE(s.screen.menuItem(Command::StopPhone).enabled());
    const std::string milk = keys().at("Milk");
    ListBox& list = s.screen.todaysList;
    const int at = test::indexOf(list, kMilk);

    EXPECT_TRUE(h.dialogs.phone->strike(milk, true));
    // Not in the middle of whatever the window is doing: once it waits for the user.
    EXPECT_FALSE(list.bought(at));
    ASSERT_TRUE(h.clock.runPosted());
    EXPECT_TRUE(list.bought(at));
    EXPECT_EQ(s.screen.menuItem(Command::Undo).caption(), "Undo Mark Bought " + kMilk);
    // Sent twice, it is the same mark.
    EXPECT_TRUE(h.dialogs.phone->strike(milk, true));
    ASSERT_TRUE(h.clock.runPosted());
    EXPECT_TRUE(list.bought(at));
    // The page served from now on shows it struck.
    EXPECT_NE(h.dialogs.phone->page().find("class=\"bought\" data-k=\"" + milk + "\""),
              std::string::npos);

    EXPECT_TRUE(h.dialogs.phone->strike(milk, false));
    ASSERT_TRUE(h.clock.runPosted());
    EXPECT_FALSE(list.bought(at));
}

TEST_F(PhoneCommands, AStrikeFromAPageOfAnotherListOrAnotherStateIsRefused) {
    gesture::choose(s.screen.menuItem(Command::SendToPhone));
    const std::string candles = keys().at("candles");
    ListBox& list = s.screen.todaysList;
    // A third candle since the page was loaded: which of them the phone meant is not known.
    list.addItem(kCandles);
    EXPECT_FALSE(h.dialogs.phone->strike(candles, true));
    EXPECT_FALSE(h.dialogs.phone->strike("1.1.00", true));
    EXPECT_FALSE(h.dialogs.phone->strike("not a key", true));
    for (int i = 0; i < list.count(); ++i) EXPECT_FALSE(list.bought(i));

    // Taken, then the entry goes before the program waits for the user: nothing is marked.
    const std::string milk = keys().at("Milk");
    EXPECT_TRUE(h.dialogs.phone->strike(milk, true));
    list.removeItem(test::indexOf(list, kMilk));
    ASSERT_TRUE(h.clock.runPosted());
    for (int i = 0; i < list.count(); ++i) EXPECT_FALSE(list.bought(i));

    // Another list open: the page says so, and takes no strikes.
    h.dialogs.openFileAnswer(h.folder.file("Party.pvl")).answer(Answer::Yes);
    s.listCommands.selectList();
    ASSERT_EQ(s.today.name(), "Party");
    EXPECT_NE(h.dialogs.phone->page().find("no longer open"), std::string::npos);
    EXPECT_FALSE(h.dialogs.phone->strike(milk, true));
}

TEST_F(PhoneCommands, TheListKeepsItsAddressUntilANewOneIsAsked) {
    h.dialogs.phonePort = 50123;
    gesture::choose(s.screen.menuItem(Command::SendToPhone));
    const std::string first = "50123 00000000000000000000000000000001 My Shopping List.pvl\r\n";
    EXPECT_EQ(kept(), first);

    gesture::choose(s.screen.menuItem(Command::StopPhone));
    EXPECT_FALSE(h.dialogs.phone);
    EXPECT_EQ(s.screen.statusBar.panelText("sb_phone"), "");
    EXPECT_FALSE(s.screen.menuItem(Command::StopPhone).enabled());

    // Sent again: served at the address kept.
    gesture::choose(s.screen.menuItem(Command::SendToPhone));
    ASSERT_TRUE(h.dialogs.phone);
    EXPECT_EQ(h.dialogs.phone->address, (PhoneAddress{50123, "00000000000000000000000000000001"}));
    EXPECT_EQ(kept(), first);

    // New Address: a new token on the same port.
    h.dialogs.phone->newAddress();
    EXPECT_EQ(h.dialogs.phone->address, (PhoneAddress{50123, ""}));
    EXPECT_EQ(kept(), "50123 00000000000000000000000000000002 My Shopping List.pvl\r\n");

    // The port in use by another program: the one taken instead is kept.
    h.dialogs.phonePortTaken = true;
    h.dialogs.phonePort = 50200;
    gesture::choose(s.screen.menuItem(Command::SendToPhone));
    EXPECT_EQ(kept(), "50200 00000000000000000000000000000002 My Shopping List.pvl\r\n");

    // A file that cannot be read gives the list a new address, and no trouble.
    h.folder.write(kPhoneAddressesFile, "garbage\r\n70000 0000 x\r\n");
    h.dialogs.phonePortTaken = false;
    gesture::choose(s.screen.menuItem(Command::SendToPhone));
    EXPECT_EQ(h.dialogs.phone->address, PhoneAddress{});
}

}  // namespace
}  // namespace pv
