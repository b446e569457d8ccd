// The printing handlers and the print options, against the recording printer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/print_layout.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::FakeDialogs;

// Drives the print command and the print options through a whole program whose printer, dialogs,
// clipboard, cursor and clock are fakes that record or supply values. Tests set the list and
// options, queue the dialog answers, run a command and then compare the recorded pages, boxes and
// cursor changes. The option tests also compare the settings file with the record in memory, byte
// for byte. Page lengths follow one rule throughout: a page ends once its line count exceeds a
// limit, which is 63 plus the offset in normal print and 53 plus the offset in large print.
const std::string kDeg(1, kSeparator);

// The commands as plain functions, for tables of cases.
using Command = void (*)(Program&);
void printList(Program& m) {
    m.printCommands.printShoppingList();
}
void copyList(Program& m) {
    m.printCommands.copyListToClipboard();
}
void largePrint(Program& m) {
    m.optionCommands.toggleLargePrint();
}
void twoColumns(Program& m) {
    m.optionCommands.togglePrintTwoColumns();
}
void longer(Program& m) {
    m.optionCommands.printLongerPage();
}
void shorter(Program& m) {
    m.optionCommands.printShorterPage();
}

// Pads the item to 30 characters; the printed lines expected below show it without the padding in
// one column and with it in two.
std::string entry(const std::string& category, const std::string& item) {
    return category + kDeg + " " + fixedField(item, 30);
}

class PrintCommands : public testing::Test {
  protected:
    void SetUp() override {
        // Points the program at the harness's folder, so a test can prepare the settings file
        // through h.folder and read back what a command wrote.
        s.place.dataFolder = h.folder.path().string() + "/";
        s.place.distributorName = "Brimcote";
        s.today.setFile(s.today.file(), "My Shopping List");
        // Both options start off, which gives the plain 10 point font unless a test changes them.
        s.options.setLargePrint(false);
        s.options.setBoldFonts(false);
        h.clock.date = {2001, 4, 5};
    }

    void add(const std::string& text, bool special = false) {
        // The list chooses the position, so the mark must go to the returned index and not to the
        // last entry.
        const int i = s.screen.todaysList.addItem(text);
        s.screen.todaysList.setChecked(i, special);
    }
    void addMany(const std::string& category, int n) {
        for (int i = 0; i < n; ++i) {
            char name[16];
            // Three digits keep text order and number order the same: "Item 002" comes before
            // "Item 010".
            std::snprintf(name, sizeof name, "Item %03d", i + 1);
            add(entry(category, name));
        }
    }
    // The settings as a file of one record, written by "another program" with marked reserved
    // bytes, and the same record in memory.
    SettingsRecord storeSettings(std::int16_t offset, char twoColumns = 'N', char large = 'N') {
        // Starts from the creation values and changes single bytes, so a later comparison of the
        // whole record reveals any byte that a command dropped or reset.
        std::string bytes(SettingsRecord::creationValues().bytes());
        bytes[10] = 'R';
        bytes[595] = 'Z';
        bytes[95] = 'q';
        SettingsRecord r = SettingsRecord::fromBytes(bytes);
        r.setPageOffset(offset);
        r.setTwoColumns(twoColumns);
        r.setLargePrint(large);
        h.folder.write("pv20.ini", std::string(r.bytes()));
        // File and memory start out equal; a test that needs them to differ changes the options
        // afterwards.
        s.options.setRecord(r);
        return r;
    }
    // The Print 2 Columns byte as a file may hold it, in memory only.
    void twoColumnsFlag(char flag) {
        // Goes through the raw record because the flag can then be any character, such as 'y' or a
        // space, and not just on or off.
        SettingsRecord r = s.options.record();
        r.setTwoColumns(flag);
        s.options.setRecord(r);
    }
    // Parses the file as it is now, so it shows what was saved and not what the program holds in
    // memory.
    SettingsRecord fileSettings() const {
        return SettingsRecord::fromBytes(h.folder.read("pv20.ini"));
    }

    // At least one box must have been shown, as back() on an empty container is undefined.
    const FakeDialogs::Shown& lastBox() const { return h.dialogs.shown.back(); }

    test::Harness h;
    Program& s = h.program;
};

TEST_F(PrintCommands, AnEmptyListSaysSoAndTouchesNeitherPrinterNorClipboard) {
    const Command commands[] = {printList, copyList};
    for (const Command command : commands) {
        SCOPED_TRACE(command == printList ? "print" : "copy");
        // Emptied on each pass, so the count of one below refers to this command alone.
        h.dialogs.shown.clear();
        h.dialogs.answer(Answer::OK);
        command(s);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        const MessageBoxRequest& box = lastBox().box;
        EXPECT_EQ(box.text, "Please build a list to print.");
        EXPECT_EQ(box.title, "Nothing to do!");
        EXPECT_EQ(box.buttons, Buttons::OK);
        EXPECT_EQ(box.icon, Icon::Information);
    }
    EXPECT_EQ(h.printer.commandsBegun, 0);
    EXPECT_EQ(h.printer.endDocCalls, 0);
    EXPECT_TRUE(h.printer.current.lines.empty());
    // The font still equals a default one, so the command returned before it prepared the printer.
    EXPECT_EQ(h.printer.font, PrintFont{});
    EXPECT_EQ(h.clipboard.clears + h.clipboard.sets, 0);
    EXPECT_TRUE(h.cursor.waits.empty());
}

TEST_F(PrintCommands, CancelAtTheQuestionPrintsNothingInEitherLayout) {
    add(entry("Dairy", "Milk"));
    add(entry("Dairy", "Eggs"));
    for (char twoColumns : {'N', 'Y'}) {
        twoColumnsFlag(twoColumns);
        // Selected again on each pass, to show that Cancel leaves the selection in place in both
        // layouts.
        s.screen.todaysList.setCurrentIndex(1);
        h.dialogs.answer(Answer::Cancel);
        s.printCommands.printShoppingList();
        const MessageBoxRequest& box = lastBox().box;
        EXPECT_EQ(box.text, "Include Category Names?");
        EXPECT_EQ(box.title, "Ready to print...");
        EXPECT_EQ(box.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(box.icon, Icon::Question);
        EXPECT_EQ(box.defaultButton, 2);
        EXPECT_EQ(s.screen.todaysList.currentIndex(), 1);
    }
    // One box for each pass: Cancel ends the command without a second question or a message.
    EXPECT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_EQ(h.printer.commandsBegun, 0);
    EXPECT_EQ(h.printer.endDocCalls, 0);
    EXPECT_TRUE(h.printer.current.lines.empty());
    EXPECT_EQ(h.printer.font, PrintFont{});
    EXPECT_TRUE(h.cursor.waits.empty());
}

TEST_F(PrintCommands, YesPrintsHeaderHeadingsAndMarksAsOneCommand) {
    add(entry("Dairy", "Milk"), true);
    // Eggs is added after Milk but printed before it, as the page follows the order of the list.
    add(entry("Dairy", "Eggs"));
    add("special" + kDeg + " Birthday candles");
    s.screen.todaysList.setCurrentIndex(2);
    h.dialogs.answer(Answer::Yes);
    s.printCommands.printShoppingList();

    ASSERT_EQ(h.printer.documents.size(), 1u);
    // The page opens with two empty lines, the name, the date and one more empty line. Each
    // heading then brings an empty line of its own, which is why two stand before Dairy and one
    // before special.
    EXPECT_EQ(h.printer.texts(0),
              (std::vector<std::string>{"", "", "My Shopping List", "Printed: 04-05-2001", "", "",
                                        "   Dairy --------------------------", "     Eggs",
                                        "   * Milk", "", "   special ------------------------",
                                        "     Birthday candles"}));
    for (const auto& line : h.printer.documents[0].lines)
        EXPECT_EQ(line.font, (PrintFont{"Courier New", 10, false}));
    EXPECT_EQ(h.printer.commandsBegun, 1);
    EXPECT_EQ(h.printer.commandsEnded, 1);
    // The wait cursor is switched on once and off once, in that order.
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), -1);
    EXPECT_EQ(s.screen.todaysList.count(), 3);
    EXPECT_TRUE(s.screen.todaysList.checked(1));  // Milk keeps its mark
    EXPECT_EQ(h.dialogs.pending(), 0u);
}

TEST_F(PrintCommands, FontFollowsLargePrintAndBoldFonts) {
    add(entry("Dairy", "Milk"));
    struct Case {
        // Large print alone decides the size, 10 or 12 points; bold changes the weight and leaves
        // the size as it is.
        bool large, bold;
        int points;
    } const cases[] = {{false, false, 10}, {false, true, 10}, {true, false, 12}, {true, true, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.large ? "large" : "normal") << (c.bold ? ", bold" : ""));
        s.options.setLargePrint(c.large);
        s.options.setBoldFonts(c.bold);
        h.printer.documents.clear();
        h.dialogs.answer(Answer::No);
        s.printCommands.printShoppingList();
        ASSERT_EQ(h.printer.documents.size(), 1u);
        for (const auto& line : h.printer.documents[0].lines)
            EXPECT_EQ(line.font, (PrintFont{"Courier New", c.points, c.bold}));
    }
}

TEST_F(PrintCommands, OnlyAnUpperCaseYHandsOverToTwoColumns) {
    add(entry("Dairy", "Eggs"));
    add(entry("Dairy", "Milk"));
    // The row expected in two columns: 5 spaces, Eggs in 30 characters, 2 spaces where a mark
    // would stand, then Milk in 30.
    const std::string row = "     " + fixedField("Eggs", 30) + "  " + fixedField("Milk", 30);
    struct Case {
        char flag;
        bool twoColumns;
    } const cases[] = {{'Y', true}, {'y', false}, {'N', false}, {' ', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "two columns flag '" << c.flag << "'");
        twoColumnsFlag(c.flag);
        h.printer.documents.clear();
        h.dialogs.answer(Answer::No);
        s.printCommands.printShoppingList();
        ASSERT_EQ(h.printer.documents.size(), 1u);
        const auto lines = h.printer.texts(0);
        // Guards lines[5] below, and stops the test if the page is too short to compare.
        ASSERT_GE(lines.size(), 7u);
        if (c.twoColumns) {
            // A line of 33 spaces stands here in the two column layout, so this line tells the
            // layouts apart as well as the row does.
            EXPECT_EQ(lines[5], std::string(33, ' ')) << c.flag;
            EXPECT_EQ(lines.back(), row);
        } else {
            EXPECT_EQ(lines.back(), "     Milk") << c.flag;
        }
    }
    EXPECT_EQ(h.dialogs.shown.size(), 4u);  // one question each: the hand-over asks only once
}

TEST_F(PrintCommands, TheHeaderCarriesTheClockDateAndADistributorsName) {
    add(entry("Dairy", "Milk"));
    // Spaces on both sides of the list name are trimmed, while the distributor's name keeps its
    // final space: "Corner Shop: " and "Weekly" join to "Corner Shop: Weekly".
    s.today.setFile(s.today.file(), "  Weekly  ");
    s.place.distributorName = "Corner Shop: ";
    h.clock.date = {2026, 12, 21};
    h.dialogs.answer(Answer::No);
    s.printCommands.printShoppingList();
    const auto lines = h.printer.texts(0);
    EXPECT_EQ(lines[2], "Corner Shop: Weekly");
    EXPECT_EQ(lines[3], "Printed: 12-21-2026");
}

// The entry counts follow from the limit. At offset 0 in normal print it is 63, and 5 header
// lines, 2 for the opening of the category and 57 entries make 64, the first count above it. Large
// print at offset 10 has the same limit, 53 + 10 = 63, and so the same 57 entries.
TEST_F(PrintCommands, EveryPageIsItsOwnDocumentWithTheLimitOfTheOffset) {
    addMany("Pantry", 80);
    struct Case {
        std::int16_t offset;
        bool large;
        std::size_t firstPageEntries;
    } const cases[] = {
        {0, false, 57},
        {0, true, 47},
        {-4, false, 53},
        {10, true, 57},
        // A stored offset beyond the bound prints as the shortest page: limit 4 in large
        // print, so the header page ends at once and later pages take two entries.
        {-300, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << (c.large ? " large" : ""));
        s.options.setPageOffset(c.offset);
        s.options.setLargePrint(c.large);
        h.printer.documents.clear();
        h.dialogs.answer(Answer::Yes);
        s.printCommands.printShoppingList();
        ASSERT_GE(h.printer.documents.size(), 2u);
        // A first page without entries also lacks the two lines that open the category, which
        // leaves the 5 header lines.
        const std::size_t headerAndOpening = c.firstPageEntries ? 7 : 5;
        EXPECT_EQ(h.printer.documents[0].lines.size(), headerAndOpening + c.firstPageEntries);
        const auto second = h.printer.texts(1);
        // Later pages carry three empty lines in place of the header.
        EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 3),
                  (std::vector<std::string>{"", "", ""}));
    }
    // The last case: the header alone, then the opening with one entry, then two a page.
    EXPECT_EQ(h.printer.documents.size(), 1u + 1 + 40);
    // One command for each of the five cases, however many documents it printed.
    EXPECT_EQ(h.printer.commandsBegun, 5);
}

TEST_F(PrintCommands, ARefusedJobIsReportedOnceAndPrintingStops) {
    addMany("Pantry", 200);  // four pages
    h.printer.refuse = true;
    // The first job is accepted and the second refused, so the failure falls in the middle of the
    // list.
    h.printer.acceptFirst = 1;
    // The answers are used in order: No for the category names, OK for the report of the failure.
    h.dialogs.answer(Answer::No).answer(Answer::OK);
    s.printCommands.printShoppingList();
    EXPECT_EQ(h.printer.documents.size(), 1u);
    // Two attempts for four pages: nothing is sent after the refusal.
    EXPECT_EQ(h.printer.endDocCalls, 2);
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    const MessageBoxRequest& box = lastBox().box;
    EXPECT_EQ(box.text,
              "Page 2 of the shopping list could not be printed; the pages before it were.\r\n\r\n"
              "the printer refused the job");
    EXPECT_EQ(box.title, "Print Shopping List");
    EXPECT_EQ(box.icon, Icon::Exclamation);
    // The command is ended on the failing path too, so the printer is not left in the middle of
    // it.
    EXPECT_EQ(h.printer.commandsEnded, 1);
    // The message comes after the wait cursor is gone; the list is as it was.
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.screen.todaysList.count(), 200);

    // Now even the first page is refused. No page came out before it, so the message names no page
    // number.
    h.printer.acceptFirst = 0;
    h.printer.documents.clear();
    h.dialogs.answer(Answer::No).answer(Answer::OK);
    s.printCommands.printShoppingList();
    EXPECT_EQ(lastBox().box.text,
              "The shopping list could not be printed.\r\n\r\nthe printer refused the job");
}

TEST_F(PrintCommands, LargePrintAndTwoColumnsReadTheFileFlipTheirFlagAndWriteItBack) {
    // Inside this namespace, Command alone means the function pointer type above, so the menu
    // identifiers need the pv:: prefix.
    struct Case {
        MenuItem* item;
        Command click;
        std::size_t flag;
    } const cases[] = {
        {&s.screen.menuItem(pv::Command::LargePrint), largePrint, SettingsRecord::kLargePrint},
        {&s.screen.menuItem(pv::Command::PrintTwoColumns), twoColumns,
         SettingsRecord::kTwoColumns}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->name());
        // The menu mark is set to agree with the 'N' stored in the file, so the first click has to
        // turn it on.
        c.item->setChecked(false);
        const SettingsRecord stored = storeSettings(6, 'N', 'N');
        // Memory differs from the file: the file wins.
        s.options.setPageOffset(-10);
        s.options.setBoldFonts(true);

        // The record is read from the file first, so the offset -10 and the bold font set in
        // memory are replaced by the stored values. Only the flag then differs from the stored
        // record, in the file and in memory alike.
        c.click(s);
        EXPECT_TRUE(c.item->checked());
        std::string want(stored.bytes());
        want[c.flag] = 'Y';
        EXPECT_EQ(h.folder.read("pv20.ini"), want);
        EXPECT_EQ(std::string(s.options.record().bytes()), want);

        // The second click must restore the file byte for byte, marked bytes included.
        c.click(s);
        EXPECT_FALSE(c.item->checked());
        EXPECT_EQ(h.folder.read("pv20.ini"), std::string(stored.bytes()));
    }
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(PrintCommands, AnOptionThatCannotReachTheFileStillChangesAndSaysSoOnce) {
    // This folder is not created, so the settings file cannot be reached there.
    s.place.dataFolder = h.folder.path().string() + "/missing/";
    s.options.setLargePrint(false);
    // Two toggles but only one answer, as the second failure is expected to show no box. The flag
    // goes from 'N' to 'Y' and back, which shows that both clicks took effect in memory.
    h.dialogs.answer(Answer::OK);
    s.optionCommands.toggleLargePrint();
    s.optionCommands.toggleLargePrint();
    EXPECT_FALSE(s.screen.menuItem(pv::Command::LargePrint).checked());
    EXPECT_EQ(s.options.record().largePrint(), 'N');
    EXPECT_EQ(h.dialogs.shown.size(), 1u);
}

TEST_F(PrintCommands, LongerAndShorterStepByTwoSaveAndReportTheOffset) {
    storeSettings(0);
    // The steps build on each other: every one starts from the offset that the step before it
    // saved. In the file -2 is 0xFFFE with the low byte first, so FE then FF. The values with zero
    // bytes are built with an explicit length, because a string made from a plain literal would
    // stop at the first zero.
    struct Step {
        Command click;
        int offset;
        const char* title;
        std::string bytes;  // little-endian, at offset 0 of the file
    } const steps[] = {
        {shorter, -2, "Page Length Decreased", "\xFE\xFF"},
        {shorter, -4, "Page Length Decreased", "\xFC\xFF"},
        {longer, -2, "Page Length Increased", "\xFE\xFF"},
        {longer, 0, "Page Length Increased", std::string(2, '\0')},
        {longer, 2, "Page Length Increased", std::string("\x02\x00", 2)},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(testing::Message() << st.title << " to " << st.offset);
        h.dialogs.answer(Answer::OK);
        st.click(s);
        EXPECT_EQ(s.options.record().pageOffset(), st.offset);
        EXPECT_EQ(h.folder.read("pv20.ini").substr(0, 2), st.bytes);
        const MessageBoxRequest& box = lastBox().box;
        EXPECT_EQ(box.text,
                  "Page length is offset from default by " + std::to_string(st.offset) + " lines.");
        EXPECT_EQ(box.title, st.title);
        EXPECT_EQ(box.icon, Icon::Information);
        EXPECT_EQ(box.buttons, Buttons::OK);
    }
    EXPECT_EQ(h.folder.read("pv20.ini")[10], 'R');  // reserved bytes survive
}

TEST_F(PrintCommands, TwoShorterPagesFromZeroPrintWithALimitOf59) {
    storeSettings(0);
    // Each step reports its new offset in a box, so two answers are needed before the one for
    // printing.
    h.dialogs.answer(Answer::OK).answer(Answer::OK);
    s.optionCommands.printShorterPage();
    s.optionCommands.printShorterPage();
    addMany("Pantry", 80);
    h.dialogs.answer(Answer::Yes);
    s.printCommands.printShoppingList();
    // The first page takes 53 of the 80 entries, and the remaining 27 fit on the second.
    ASSERT_EQ(h.printer.documents.size(), 2u);
    EXPECT_EQ(h.printer.documents[0].lines.size(), 60u);  // 5 + 2 + 53 > 59
}

// A step is refused only when it would pass the bound in its own direction. From -48 a shorter
// page would be -50, below the lowest value -49, so nothing changes, while -47 may still go to
// -49. A stored value already outside, such as -300, is kept as it is but may step back towards
// the range, to -298. At the upper end 63 + 32704 = 32767, the largest value of a signed 16-bit
// number.
TEST_F(PrintCommands, AtTheBoundThePageLengthDoesNotChangeAndTheMessageSaysSo) {
    struct Case {
        std::int16_t from;
        Command click;
        int to;  // == from when refused
        const char* which;
    } const cases[] = {
        {-48, shorter, -48, "shortest"},   {-47, shorter, -49, nullptr},
        {-49, shorter, -49, "shortest"},   {-300, shorter, -300, "shortest"},
        {-300, longer, -298, nullptr},     {32704, longer, 32704, "longest"},
        {32767, longer, 32767, "longest"}, {32702, longer, 32704, nullptr},
        {32767, shorter, 32765, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const SettingsRecord stored = storeSettings(c.from);
        h.dialogs.answer(Answer::OK);
        c.click(s);
        EXPECT_EQ(s.options.record().pageOffset(), c.to);
        EXPECT_EQ(fileSettings().pageOffset(), c.to);
        const MessageBoxRequest& box = lastBox().box;
        // A null pointer marks the cases where the step is allowed and the ordinary message
        // appears.
        if (c.which) {
            EXPECT_EQ(box.text, "Page length is offset from default by " + std::to_string(c.from) +
                                    " lines.\r\n\r\nThis is the " + c.which +
                                    " page that can be printed; the offset did not change.");
            EXPECT_EQ(box.title, "Page Length Unchanged");
            // After a refusal the file holds the same bytes as before the click.
            EXPECT_EQ(h.folder.read("pv20.ini"), std::string(stored.bytes()));
        } else {
            EXPECT_EQ(box.text,
                      "Page length is offset from default by " + std::to_string(c.to) + " lines.");
        }
    }
}

}  // namespace
}  // namespace pv
