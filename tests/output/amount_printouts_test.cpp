// Amounts in every printed and copied form of today's list: beside the entries that have one,
// and, on a list without amounts, not a byte different from a list that never had any.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list/todays_list.h"
#include "output/phone_page.h"
#include "output/print_layout.h"
#include "output/print_pages.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

// Checks amounts at two levels: the layout functions fed with hand-made entries, and a whole
// program whose commands print, preview, copy and send the list. Both levels work by comparison.
// The texts are collected into a vector in a fixed order, once without amounts and once with them,
// so equal positions hold the same form. The program level then undoes the amounts and expects the
// first collection back.
const std::string kDeg(1, kSeparator);

// Closes each document with a "--" line, so an entry that moves to another page changes the text
// even when the lines themselves stay the same.
std::string joined(const Documents& docs) {
    std::string out;
    for (const auto& d : docs) {
        for (const auto& line : d) out += line + "\n";
        out += "--\n";
    }
    return out;
}

// Each layout of the pure functions, as one text.
std::vector<std::string> layouts(const std::vector<PrintEntry>& e) {
    // The two settings differ only in their third value, so both kinds of document are built with
    // and without it, which makes seven texts in all.
    const ListPrintout headings{"My List", "04-05-2001", true, 20};
    const ListPrintout plain{"My List", "04-05-2001", false, 20};
    return {joined(oneColumnDocuments(e, headings)),    joined(oneColumnDocuments(e, plain)),
            joined(twoColumnDocuments(e, headings)),    joined(twoColumnDocuments(e, plain)),
            oneColumnText(e, "My List", "04-05-2001"),  twoColumnText(e, "My List", "04-05-2001"),
            phonePageHtml(e, {"My List", "04-05-2001"})};
}

std::vector<ListBox::Entry> someEntries() {
    std::vector<ListBox::Entry> out;
    // Names end in zero, one or two spaces: i = 5 gives two, as 5 % 3 is 2.
    for (int i = 0; i < 25; ++i) {
        out.push_back({(i < 12 ? "Dairy" : "Produce") + kDeg + " Item " + std::to_string(i) +
                           std::string(i % 3, ' '),
                       i % 4 == 0});
    }
    // This is entry 25. Its name fills all 30 characters, so an amount has no padding to use up.
    out.push_back({"special" + kDeg + " " + std::string(30, 'w'), false});
    return out;
}

TEST(AmountPrintouts, EmptyAmountsChangeNoByteAndAmountsOnlyTheirOwnLines) {
    const std::vector<ListBox::Entry> entries = someEntries();
    const std::vector<std::string> plain = layouts(printEntries(entries));
    // A vector of empty strings and a vector with no elements must both count as no amounts.
    EXPECT_EQ(layouts(printEntries(entries, std::vector<std::string>(entries.size()))), plain);
    EXPECT_EQ(layouts(printEntries(entries, {})), plain);

    // Amounts belong to entries by index, so there is one slot for each entry.
    std::vector<std::string> amounts(entries.size());
    amounts[1] = "2 l";
    amounts[25] = "1\xBD cups of a long amount text";
    const std::vector<PrintEntry> with = printEntries(entries, amounts);
    const std::vector<std::string> shown = layouts(with);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NE(shown[k].find("2 l"), std::string::npos);
        // Line for line the same as without amounts, but for the two entries that have one.
        const std::vector<std::string> a = splitLines(shown[k]), b = splitLines(plain[k]);
        // Equal counts show that an amount adds no line, and they keep b[i] in range below.
        ASSERT_EQ(a.size(), b.size());
        int differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        EXPECT_LE(differ, 2);
    }
    // Without an amount a line is as it always was, the item neither padded nor cut.
    const std::vector<PrintEntry> without = printEntries(entries);
    EXPECT_EQ(entryLine(with[0]), "   * Item 0");
    EXPECT_EQ(cell(with[0]), "* Item 0" + std::string(24, ' '));
    EXPECT_EQ(cell(without[25]), "  " + std::string(30, 'w'));
    // A column of amounts after the item; in two columns the cell keeps its width.
    EXPECT_EQ(entryLine(with[1]), "     Item 1" + std::string(25, ' ') + "2 l");
    EXPECT_EQ(entryLine(with[25]), "     " + std::string(30, 'w') + " " + amounts[25]);
    EXPECT_EQ(cell(with[1]), "  Item 1" + std::string(21, ' ') + "2 l");
    // The cell stays 32 wide: 2 for the mark, 14 of the name, 1 space and 15 of the amount.
    EXPECT_EQ(cell(with[25]), "  " + std::string(14, 'w') + " " + amounts[25].substr(0, 15));
    EXPECT_EQ(cell(with[25]).size(), cell(with[0]).size());
}

class FakePreview : public PrintPreview {
  public:
    void show(const std::vector<PrintedDocument>& documents) override { shown = documents; }
    std::vector<PrintedDocument> shown;
};

// Every printout the program makes of today's list, through its commands.
class ProgramPrintouts : public testing::Test {
  protected:
    void SetUp() override {
        h.load();
        s.printCommands.preview = &preview;
        h.clock.date = {2001, 4, 5};
        for (const char* item : {"Milk", "Cheese", "Eggs"})
            s.screen.todaysList.addItem("Dairy" + kDeg + " " + fixedField(item, 30));
        s.screen.todaysList.addItem("special" + kDeg + " Candles");
    }
    // Runs each command in both column settings and returns nine texts: two prints, a preview and
    // a copy per setting, then the phone page. The answer is queued before its command because the
    // command asks while it runs.
    std::vector<std::string> everything() {
        std::vector<std::string> out;
        for (const bool two : {false, true}) {
            for (const Answer headings : {Answer::Yes, Answer::No}) {
                h.printer.documents.clear();
                h.dialogs.answer(headings);
                two ? s.printCommands.printTwoColumns() : s.printCommands.printOneColumn();
                std::string printed;
                // texts() takes a document number, which the pointer difference supplies.
                for (const auto& d : h.printer.documents)
                    for (const std::string& line : h.printer.texts(&d - &h.printer.documents[0]))
                        printed += line + "\n";
                out.push_back(printed);
            }
            h.dialogs.answer(Answer::Yes);
            s.printCommands.printPreview();
            std::string previewed;
            for (const auto& d : preview.shown)
                for (const auto& l : d) previewed += l.text + "\n";
            out.push_back(previewed);
            h.dialogs.answer(Answer::Yes);
            s.printCommands.copyListToClipboard();  // in the columns the option says
            out.push_back(h.clipboard.text);
            // Two passes toggle the option twice, so it ends as it began and a second call is
            // comparable with the first.
            s.optionCommands.togglePrintTwoColumns();
        }
        s.shopCommands.sendListToPhone();
        out.push_back(h.dialogs.shown.back().pageHtml);
        EXPECT_EQ(h.dialogs.pending(), 0u);
        return out;
    }

    test::Harness h;
    Program& s = h.program;
    FakePreview preview;
};

TEST_F(ProgramPrintouts, AmountsShowInEachAndLeaveNoTraceOnceTakenOff) {
    const std::vector<std::string> before = everything();
    // Indexes follow the list's order, not the order of adding: Cheese 0, Eggs 1, Milk 2, Candles
    // 3.
    s.today.setAmount(2, "2 l");    // Milk
    s.today.setAmount(3, "6 pcs");  // Candles
    const std::vector<std::string> with = everything();
    for (std::size_t k = 0; k < with.size(); ++k) {
        EXPECT_NE(with[k].find("2 l"), std::string::npos) << k << "\n" << with[k];
        EXPECT_NE(with[k].find("6 pcs"), std::string::npos) << k << "\n" << with[k];
    }
    // One undo for each setAmount; a negative result stops the test before the comparison.
    ASSERT_GE(s.today.undo(), 0);
    ASSERT_GE(s.today.undo(), 0);
    EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace pv
