// "Copy Current List to Clipboard" against the fake clipboard.

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

// Runs the copy command on a list of three entries and checks the question it asks, the exact text
// it puts on the clipboard and what it does to the list. Each test queues the answer first, then
// calls the command, then reads the recording fakes. The fixture gives the list a name with
// trailing spaces and a selected entry, so trimming and the loss of the selection both show.
const std::string kDeg(1, kSeparator);

class ClipboardCommand : public testing::Test {
  protected:
    void SetUp() override {
        s.place.distributorName = "Brimcote";
        s.today.setFile(s.today.file(), "Weekly  ");
        h.clock.date = {2001, 4, 5};
        add("Dairy" + kDeg + " " + fixedField("Eggs", 30));
        add("Dairy" + kDeg + " Milk", true);
        add("special" + kDeg + " Candles");
        // A selection to lose: it stays at 1 when the answer is No and becomes -1 after a copy.
        s.screen.todaysList.setCurrentIndex(1);
    }
    void add(const std::string& text, bool special = false) {
        // addItem returns the index where the entry landed, and the mark is set on that entry.
        s.screen.todaysList.setChecked(s.screen.todaysList.addItem(text), special);
    }

    test::Harness h;
    Program& s = h.program;
};

TEST_F(ClipboardCommand, AsksWithTheUntrimmedNameAndNoLeavesEverythingAlone) {
    h.clipboard.text = "before";
    h.dialogs.answer(Answer::No);
    s.printCommands.copyListToClipboard();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const MessageBoxRequest& box = h.dialogs.shown[0].box;
    // Three spaces follow the name: two belong to the name itself and one to the sentence.
    EXPECT_EQ(box.text, "Copy Weekly   to the Windows Clipboard?");
    EXPECT_EQ(box.title, "Copy list to clipboard");
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.icon, Icon::Question);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_EQ(h.clipboard.text, "before");
    EXPECT_EQ(h.clipboard.clears + h.clipboard.sets, 0);
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 1);
}

TEST_F(ClipboardCommand, TheCopyLeavesOutWhatIsBought) {
    // Being bought is set once and holds for both passes, so the two layouts are given the same
    // list.
    s.today.setBought(2, true);  // the candles: their heading goes with them
    for (const bool twoColumns : {false, true}) {
        SCOPED_TRACE(twoColumns ? "two columns" : "one column");
        s.options.setTwoColumns(twoColumns);
        h.dialogs.answer(Answer::Yes);
        s.printCommands.copyListToClipboard();
        EXPECT_EQ(h.clipboard.text.find("Candles"), std::string::npos) << h.clipboard.text;
        EXPECT_EQ(h.clipboard.text.find("special"), std::string::npos) << h.clipboard.text;
        EXPECT_NE(h.clipboard.text.find("Milk"), std::string::npos) << h.clipboard.text;
    }
}

// Only one answer is queued: the copy asks for confirmation but not about category names. The
// padding of "Eggs" is gone from its line, and the last line has no line break.
TEST_F(ClipboardCommand, OneColumnTextHasTheTrimmedNameAndAlwaysTheHeadings) {
    h.dialogs.answer(Answer::Yes);
    s.printCommands.copyListToClipboard();
    EXPECT_EQ(h.clipboard.text,
              "Weekly\r\nPrinted: 04-05-2001\r\n\r\n"
              "   Dairy --------------------------\r\n"
              "     Eggs\r\n"
              "   * Milk\r\n\r\n"
              "   special ------------------------\r\n"
              "     Candles");
    EXPECT_EQ(h.clipboard.clears, 1);
    EXPECT_EQ(h.clipboard.sets, 1);
    EXPECT_EQ(s.screen.todaysList.currentIndex(), -1);
    EXPECT_EQ(s.screen.todaysList.count(), 3);
    EXPECT_TRUE(h.printer.documents.empty());
}

TEST_F(ClipboardCommand, TwoColumnTextFollowsTheRowRules) {
    s.options.setTwoColumns(true);
    // The space between the two names comes from the end of this one; the list name is trimmed
    // before it is joined on.
    s.place.distributorName = "Corner Shop ";
    h.dialogs.answer(Answer::Yes);
    s.printCommands.copyListToClipboard();
    const std::string text = h.clipboard.text;
    // Headings are filled with dashes to the width of a full row: 3 + 5 + 1 + 58 = 67 for Dairy,
    // and 5 + 30 + 2 + 30 = 67 for Eggs and Milk. The mark of Milk takes the two characters
    // between the cells.
    EXPECT_EQ(text, "Corner Shop Weekly\r\nPrinted: 04-05-2001\r\n" + std::string(33, ' ') +
                        "\r\n\r\n"
                        "   Dairy " +
                        std::string(58, '-') +
                        "\r\n"
                        "     " +
                        fixedField("Eggs", 30) + "* " + fixedField("Milk", 30) +
                        "\r\n\r\n"
                        "   special " +
                        std::string(56, '-') +
                        "\r\n"
                        "     " +
                        fixedField("Candles", 30));
    // A one-entry group gives a row of 35 characters; the text ends without a line break.
    EXPECT_EQ(text.substr(text.rfind("\r\n") + 2).size(), 35u);
    EXPECT_EQ(h.clipboard.clears, 1);
    EXPECT_EQ(s.screen.todaysList.currentIndex(), -1);
}

}  // namespace
}  // namespace pv
