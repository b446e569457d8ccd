// Amounts put on entries by the user: typed before the item in Find Item, or set in the amount
// box of Set Amount; and kept with the list file when it is saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "list/todays_list.h"
#include "platform/gestures.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/list_texts.h"
#include "ui/find_box.h"

namespace pv {
namespace {

using test::FakeDialogs;
// A string rather than a char, so that "Dairy" + kDeg joins text; adding a char to a literal would
// move the pointer instead.
const std::string kDeg(1, kSeparator);

class AmountCommands : public testing::Test {
  protected:
    // The catalogue files must be in the folder before load(), which starts the program on them.
    // Both items contain "milk", so a search for it has two rows to choose from.
    void SetUp() override {
        h.folder.write("category.lst", test::categories({"Dairy", "Produce"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}, {"Produce", "Oat milk"}}));
        h.load();
    }
    // Opens the box through its menu command unless it is already up, so a test can call this
    // several times in a row.
    void find(const std::string& text) {
        if (!s.screen.findBox.visible())
            gesture::choose(s.screen.menuItem(Command::FindItem));
        gesture::type(s.screen.findBox, text);
        gesture::pressEnter(s.screen.form, s.screen.findBox);
    }
    // Takes the entry without its padding, unlike the row texts of the list box.
    std::string amountOf(const std::string& entry) const {
        return std::string(s.today.amounts().of(entry));
    }

    // Must stay above s: members are initialised in order of declaration, and s refers to a part
    // of h.
    test::Harness h;
    Program& s = h.program;
    const std::string milk = "Dairy" + kDeg + " Milk";
};

// Amounts add up: 2 and then 1 1/2 give 3\xBD, where \xBD is the one-byte half sign. The three
// finds that changed something are three undo steps, taken back last one first.
TEST_F(AmountCommands, FindItemTakesAnAmountTypedBeforeTheItem) {
    find("2 milk");
    ASSERT_EQ(test::texts(s.screen.todaysList),
              std::vector<std::string>{"Dairy" + kDeg + " " + fixedField("Milk", 30)});
    EXPECT_EQ(amountOf(milk), "2");
    // The rows were found by the item alone.
    EXPECT_EQ(s.screen.findBox.count(), 2);
    find("1 1/2 milk");
    EXPECT_EQ(amountOf(milk), "3\xBD");
    find("milk");
    EXPECT_EQ(amountOf(milk), "3\xBD");
    // A name no item bears goes on as a one-time item with its amount.
    find("500 g flour");
    EXPECT_EQ(amountOf("special" + kDeg + " flour"), "500 g");
    gesture::choose(s.screen.menuItem(Command::Undo));
    EXPECT_EQ(amountOf("special" + kDeg + " flour"), "");
    // "milk" alone was no step.
    gesture::choose(s.screen.menuItem(Command::Undo));
    // Undoing the second amount brings back the earlier sum; the next undo takes the entry itself
    // off along with its amount.
    EXPECT_EQ(amountOf(milk), "2");
    gesture::choose(s.screen.menuItem(Command::Undo));
    EXPECT_EQ(amountOf(milk), "");
    EXPECT_EQ(s.screen.todaysList.count(), 0);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// Answers are queued before the command that asks for them and are used in order.
TEST_F(AmountCommands, SetAmountAsksForTheNumberAndTheUnit) {
    // No current entry: nothing to set.
    h.dialogs.answer(Answer::OK);
    gesture::choose(s.screen.menuItem(Command::SetAmount));
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].box.title, "Nothing to do!");

    find("1\xBD l milk");
    s.screen.todaysList.setCurrentIndex(0);
    // Three answers for three runs of the command: a new amount, a cancel, and a unit without a
    // number. The blanks around " 2 " are expected to go.
    h.dialogs.amountAnswer(AmountAnswer{" 2 ", "kg"})
        .amountAnswer(std::nullopt)
        .amountAnswer(AmountAnswer{"", "kg"});
    gesture::choose(s.screen.menuItem(Command::SetAmount));
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    // Refers into the container that grows with each box, so its checks stand before the next
    // command.
    const AmountRequest& asked = h.dialogs.shown[1].amount;
    EXPECT_EQ(asked.entry, milk);
    EXPECT_EQ(asked.number, "1\xBD");
    EXPECT_EQ(asked.unit, "l");
    EXPECT_EQ(asked.units.front(), "");
    EXPECT_NE(std::find(asked.units.begin(), asked.units.end(), "tbsp"), asked.units.end());
    EXPECT_EQ(amountOf(milk), "2 kg");
    EXPECT_EQ(s.screen.menuItem(Command::Undo).caption(), "Undo Set Amount " + milk);

    gesture::choose(s.screen.menuItem(Command::SetAmount));  // cancelled
    EXPECT_EQ(amountOf(milk), "2 kg");
    gesture::choose(s.screen.menuItem(Command::SetAmount));  // no number: taken off
    EXPECT_EQ(amountOf(milk), "");
    // Nothing left in the queue proves that the cancelled and the emptied box really came up.
    EXPECT_EQ(h.dialogs.pending(), 0u);
}

// Saves three times: without an amount, with one, and after the entry with the amount is gone.
TEST_F(AmountCommands, TheListFileStaysAsItWasAndTheAmountsGoBesideIt) {
    find("Oat milk");
    ASSERT_TRUE(s.listCommands.saveListFile());
    const std::string plain = h.folder.read("My Shopping List.pvl");
    EXPECT_FALSE(h.folder.exists("My Shopping List.pvl.amounts"));

    find("2 milk");
    ASSERT_TRUE(s.listCommands.saveListFile());
    EXPECT_EQ(h.folder.read("My Shopping List.pvl.amounts"), milk + "\t2\r\n");
    // Index 0 is the Dairy entry, so what remains is the Oat milk that the first save wrote.
    s.today.remove(0);
    ASSERT_TRUE(s.listCommands.saveListFile());
    EXPECT_EQ(h.folder.read("My Shopping List.pvl"), plain);
    EXPECT_FALSE(h.folder.exists("My Shopping List.pvl.amounts"));
}

}  // namespace
}  // namespace pv
