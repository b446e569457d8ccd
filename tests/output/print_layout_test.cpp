/*
 * Checks how shopping list entries become printed pages and clipboard text. Raw entries first go
 * through printEntries, which splits them and marks where groups open; its result feeds the
 * one-column and two-column builders. The printed form is a set of documents, one for each page,
 * whose length follows from a page limit, while the clipboard form is a single string built
 * without one. Expected pages are put together from the same header, margin and padding helpers,
 * so a change in one of those moves many expectations at once.
 */
#include "output/print_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"

namespace pv {
namespace {

// Kept as a string so that a literal can stand before it: "Dairy" + kDeg builds text, while a
// literal plus a bare char would only move a pointer.
const std::string kDeg(1, kSeparator);

// An entry as the catalogue makes it: label, separator, space, the padded 30-character item.
ListBox::Entry catalogueEntry(const std::string& category, const std::string& item,
                              bool special = false) {
    // The padding is part of the stored text, so expectations that show a bare item name also
    // check that it is trimmed off.
    return {category + kDeg + " " + fixedField(item, 30), special};
}

// Names are numbered from 001, so the last line of a full page tells directly how many entries
// fitted on it.
std::vector<ListBox::Entry> oneCategory(const std::string& category, int n) {
    std::vector<ListBox::Entry> out;
    for (int i = 0; i < n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Item %03d", i + 1);
        out.push_back(catalogueEntry(category, name));
    }
    return out;
}

ListPrintout printout(bool headings = true, int limit = kNormalPageLines) {
    return {"My Shopping List", "04-05-2001", headings, limit};
}

// These five lines count towards the limit of the first page, so its sums start from 5; later
// pages start from the three lines of margin().
const std::vector<std::string> kHeader = {"", "", "My Shopping List", "Printed: 04-05-2001", ""};

// The first list is taken by value, so the shared kHeader is copied and stays as it is for the
// next test.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> margin() {
    return {"", "", ""};
}

// An entry opens a group when it has a separator in range and its category differs from the one
// before it. An entry without one keeps the previous category and loses that category's length
// plus two characters: after "dairy", 5 + 2 = 7 go, and "Loose text here" leaves "ext here".
TEST(PrintEntries, SplitsCategoryAndItemAndMarksGroupOpenings) {
    struct Case {
        std::string text;
        std::string category;
        std::string item;
        bool opens;
    };
    // Run through in one list, so each opening depends on the entry before it.
    const std::vector<Case> cases = {
        {"Dairy" + kDeg + " " + fixedField("Eggs", 30), "Dairy", "Eggs", true},
        {"Dairy" + kDeg + " Milk", "Dairy", "Milk", false},   // from a list file: trimmed
        {"dairy" + kDeg + " Cream", "dairy", "Cream", true},  // case matters
        // No separator: no group; cut by the prefix of the group before it ("dairy" + 2).
        {"Loose text here", "dairy", "ext here", false},
        {"special" + kDeg + " Candles", "special", "Candles", true},
        // The separator must lie within the first 31 characters.
        {std::string(31, 'x') + kDeg + " Far", "special", std::string(31 - 9, 'x') + kDeg + " Far",
         false},
        {std::string(30, 'C') + kDeg + " Long", std::string(30, 'C'), "Long", true},
        // The first separator splits; a second one is part of the item.
        {"Pad" + kDeg + " A" + kDeg + " B  ", "Pad", "A" + kDeg + " B", true},
    };
    std::vector<ListBox::Entry> entries;
    for (const auto& c : cases) entries.push_back({c.text, false});
    const auto got = printEntries(entries);
    // Loose entries give a result too, so the counts must match; the assertion also ends the test
    // before a shorter result is indexed past its end.
    ASSERT_EQ(got.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(got[i].category, cases[i].category);
        EXPECT_EQ(got[i].item, cases[i].item);
        EXPECT_EQ(got[i].opensGroup, cases[i].opens);
    }
}

// With no group before it the previous category is empty, so the cut is 0 + 2 characters. The
// special flag is carried through, and the next entry with a separator opens the first group.
TEST(PrintEntries, AnEntryWithoutSeparatorFirstOpensNoGroupAndLosesTwoCharacters) {
    const auto got = printEntries({{"abcdef", true}, {"Fish" + kDeg + " Cod", false}});
    EXPECT_FALSE(got[0].opensGroup);
    EXPECT_EQ(got[0].item, "cdef");
    EXPECT_TRUE(got[0].special);
    EXPECT_TRUE(got[1].opensGroup);
}

TEST(PrintLayout, HeadingsAreAlways35Or67Characters) {
    // Thirty is the longest category the separator rule allows. The dashes make up the difference:
    // 3 + n + 1 + (31 - n) = 35 for each length, and 63 in place of 31 gives 67.
    for (std::size_t n = 0; n <= 30; ++n) {
        const std::string name(n, 'K');
        const std::string one = oneColumnHeading(name);
        const std::string two = twoColumnHeading(name);
        ASSERT_EQ(one.size(), 35u) << n;
        ASSERT_EQ(two.size(), 67u) << n;
        EXPECT_EQ(one, "   " + name + " " + std::string(31 - n, '-'));
        EXPECT_EQ(two, "   " + name + " " + std::string(63 - n, '-'));
    }
    EXPECT_EQ(oneColumnHeading(std::string(30, 'Z')), "   " + std::string(30, 'Z') + " -");
    EXPECT_EQ(oneColumnHeading("Dairy"), "   Dairy --------------------------");
}

// The initialiser gives year, month, day, and the text turns them round. The year is padded to
// four digits, so even 999 keeps the text ten characters long.
TEST(PrintLayout, DateIsMonthDayYear) {
    EXPECT_EQ(printDate({2001, 4, 5}), "04-05-2001");
    EXPECT_EQ(printDate({2026, 12, 21}), "12-21-2026");
    EXPECT_EQ(printDate({999, 1, 9}), "01-09-0999");
}

// Both names are trimmed before one space joins them, and an empty distributor name leaves no
// space in front. The name in the first case is an exception that gives the list name alone.
TEST(PrintLayout, DistributorNameStandsBeforeTheListNameOnlyInADistributorBuild) {
    EXPECT_EQ(listTitle("Brimcote", "  My Shopping List  "), "My Shopping List");
    EXPECT_EQ(listTitle("Corner Shop ", " Weekly "), "Corner Shop Weekly");
    EXPECT_EQ(listTitle("", "Weekly"), "Weekly");
}

// The limit is 63, or 53 in large print, plus the offset held between -49 and 32704. So -100 in
// large print counts as -49 and gives 4, and 32767 in normal print counts as 32704 and gives
// 32767, the largest signed 16-bit value.
TEST(PrintLayout, FontAndPageLimitFollowLargePrintAndTheBoundedOffset) {
    EXPECT_EQ(printFont(false, false), (PrintFont{"Courier New", 10, false}));
    EXPECT_EQ(printFont(true, true), (PrintFont{"Courier New", 12, true}));
    struct Case {
        int offset;
        bool large;
        int limit;
    } const cases[] = {
        {0, false, 63},      {0, true, 53},         {-4, false, 59},       {6, true, 59},
        {-48, true, 5},      {-49, true, 4},        {-49, false, 14},      {-100, true, 4},
        {-32768, false, 14}, {32704, false, 32767}, {32767, false, 32767}, {32767, true, 32757},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pageLimit(c.offset, c.large), c.limit) << c.offset << (c.large ? " large" : "");
    }
}

TEST(OneColumnPrint, OneEntryPrintsHeaderOpeningAndEntryOnOnePage) {
    const auto entries = printEntries({catalogueEntry("Dairy", "Milk", true)});
    // An entry line is three spaces, the mark or a space, another space and the item.
    EXPECT_EQ(oneColumnDocuments(entries, printout(true)),
              Documents{concat(kHeader, {"", "   Dairy --------------------------", "   * Milk"})});
    // Without headings the heading line goes, but the empty line that opens the group stays.
    EXPECT_EQ(oneColumnDocuments(entries, printout(false)),
              Documents{concat(kHeader, {"", "   * Milk"})});
}

TEST(OneColumnPrint, GroupsAreSeparatedByAnEmptyLineWithOrWithoutHeadings) {
    const auto entries =
        printEntries({catalogueEntry("Dairy", "Eggs"), catalogueEntry("Dairy", "Milk", true),
                      catalogueEntry("special", "Birthday candles")});
    const std::vector<std::string> withHeadings = {"",
                                                   "   Dairy --------------------------",
                                                   "     Eggs",
                                                   "   * Milk",
                                                   "",
                                                   "   special ------------------------",
                                                   "     Birthday candles"};
    EXPECT_EQ(oneColumnDocuments(entries, printout(true)),
              Documents{concat(kHeader, withHeadings)});
    EXPECT_EQ(
        oneColumnDocuments(entries, printout(false)),
        Documents{concat(kHeader, {"", "     Eggs", "   * Milk", "", "     Birthday candles"})});
    // The mark stands in the fourth column.
    EXPECT_EQ(withHeadings[3][3], '*');
}

// 80 entries of one category: the first page ends after entry 57 (47 in large print), the next
// starts with three empty lines; headings or not, the break is at the same entry.
TEST(OneColumnPrint, EightyEntriesBreakAfterThe57thOrThe47thInLargePrint) {
    const auto entries = printEntries(oneCategory("Pantry", 80));
    struct Case {
        bool large;
        bool headings;
        std::size_t firstPage;
    } const cases[] = {{false, true, 57}, {false, false, 57}, {true, true, 47}, {true, false, 47}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "large " << c.large << " headings " << c.headings);
        const auto docs = oneColumnDocuments(entries, printout(c.headings, pageLimit(0, c.large)));
        ASSERT_EQ(docs.size(), 2u);
        // These are the lines really printed for the opening. The counter takes 2 for it either
        // way, so a full page has 64 lines with headings and 5 + 1 + 57 = 63 without, yet breaks
        // after the same entry.
        const std::size_t opening = c.headings ? 2 : 1;
        ASSERT_EQ(docs[0].size(), 5 + opening + c.firstPage);
        // The insert pads 57 to "057" to match the names from oneCategory. It needs a number of at
        // most three digits, as 3 minus the size is unsigned.
        EXPECT_EQ(
            docs[0].back(),
            "     Item " +
                std::to_string(c.firstPage).insert(0, 3 - std::to_string(c.firstPage).size(), '0'));
        // A page that continues a group repeats neither header nor heading: in normal print 3 + 80
        // - 57 = 26 lines.
        ASSERT_EQ(docs[1].size(), 3 + 80 - c.firstPage);
        EXPECT_EQ(std::vector<std::string>(docs[1].begin(), docs[1].begin() + 3), margin());
        EXPECT_EQ(docs[1][3],
                  "     Item " + std::to_string(c.firstPage + 1)
                                     .insert(0, 3 - std::to_string(c.firstPage + 1).size(), '0'));
        EXPECT_EQ(docs[1].back(), "     Item 080");
    }
}

// The limit is checked after a line is counted, so a full page holds one line more than the limit.
// The 200 entries fall into 53, 57, 57 and 33.
TEST(OneColumnPrint, ShorterPagesBreakEarlierAndLaterPagesHoldLimitMinusTwoEntries) {
    // Offset -4: limit 59, so 5 + 2 + 53 = 60 ends page one; later pages 3 + 57 = 60.
    const auto docs = oneColumnDocuments(printEntries(oneCategory("Pantry", 200)),
                                         printout(true, pageLimit(-4, false)));
    ASSERT_EQ(docs.size(), 4u);
    EXPECT_EQ(docs[0].size(), 60u);
    EXPECT_EQ(docs[1].size(), 60u);
    EXPECT_EQ(docs[2].size(), 60u);
    EXPECT_EQ(docs[3].size(), 3u + 200 - 53 - 57 - 57);
}

TEST(OneColumnPrint, AGroupOpeningCanCarryAPageUpToThreeLinesPastTheLimit) {
    // Header 5 + opening 2 + 56 entries = 63: not past the limit. The next category opens (2)
    // and its first entry (1) brings the counter to 66 before the check ends the page.
    auto list = oneCategory("Bakery", 56);
    list.push_back(catalogueEntry("Dairy", "Milk"));
    list.push_back(catalogueEntry("Dairy", "Eggs"));
    const auto docs = oneColumnDocuments(printEntries(list), printout(true));
    ASSERT_EQ(docs.size(), 2u);
    ASSERT_EQ(docs[0].size(), 66u);
    // Index 63 is the 64th line, the first past the limit. A check between the opening and its
    // entry would leave the heading alone at the foot of the page.
    EXPECT_EQ(docs[0][63], "");
    EXPECT_EQ(docs[0][64], oneColumnHeading("Dairy"));
    EXPECT_EQ(docs[0][65], "     Milk");
    // Eggs belongs to the group already open, so no heading comes before it on the new page.
    EXPECT_EQ(docs[1], concat(margin(), {"     Eggs"}));
}

// 5 + 2 + 57 = 64 passes the limit exactly at the last entry. A page begun after it would hold
// just the margin, so it must not become a document.
TEST(OneColumnPrint, APageThatEndsWithTheLastEntryLeavesNoBlankSheetAfterIt) {
    const auto docs = oneColumnDocuments(printEntries(oneCategory("Pantry", 57)), printout());
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].size(), 64u);
}

// Without entries no group opens, so its empty line is missing too; the result is still one
// document, not none.
TEST(OneColumnPrint, AnEmptyListPrintsTheHeaderAlone) {
    EXPECT_EQ(oneColumnDocuments({}, printout()), Documents{kHeader});
}

TEST(TwoColumnPrint, TwoCategoriesRunAcrossThenDown) {
    const auto entries =
        printEntries({catalogueEntry("Dairy", "Eggs"), catalogueEntry("Dairy", "Milk", true),
                      catalogueEntry("Produce", "Apples", true)});
    // A cell is the mark or a space, another space and the item padded to 30, so 32 characters. A
    // full row is 3 + 32 + 32 = 67, as wide as the heading, and the right mark stands at index 35.
    const std::string eggs = "  " + fixedField("Eggs", 30);
    const std::string milk = "* " + fixedField("Milk", 30);
    const std::string apples = "* " + fixedField("Apples", 30);
    // The row of 33 spaces is the lead-in. It comes once, after the header, and takes a line of
    // the first page.
    const std::vector<std::string> body = {
        std::string(33, ' '), "", "   Dairy " + std::string(58, '-'),
        "   " + eggs + milk,  "", "   Produce " + std::string(56, '-'),
        "   " + apples};
    const auto docs = twoColumnDocuments(entries, printout(true));
    ASSERT_EQ(docs, Documents{concat(kHeader, body)});
    const auto& lines = docs[0];
    EXPECT_EQ(lines[8].size(), 67u);
    EXPECT_EQ(lines[8][35], '*');  // right cell: column 36
    // A row with one entry ends after its left cell, 3 + 32 = 35, and is not filled up to the full
    // width.
    EXPECT_EQ(lines[11].size(), 35u);
    EXPECT_EQ(lines[11][3], '*');  // left cell: column 4
    EXPECT_EQ(twoColumnDocuments(entries, printout(false)),
              Documents{concat(
                  kHeader, {std::string(33, ' '), "", "   " + eggs + milk, "", "   " + apples})});
}

TEST(TwoColumnPrint, AnOddGroupEndsWithAHalfRowAndLongItemsAreCut) {
    const auto entries = printEntries({{"Tins" + kDeg + " " + std::string(40, 'B'), false},
                                       catalogueEntry("Tins", "Beans"),
                                       catalogueEntry("Tins", "Soup")});
    const auto docs = twoColumnDocuments(entries, printout(false));
    ASSERT_EQ(docs.size(), 1u);
    const auto& lines = docs[0];
    ASSERT_EQ(lines.size(), 9u);  // no headings: header, lead-in, empty line, two rows
    // The 40 letters are cut to 30; a longer cell would push the right column out of place.
    EXPECT_EQ(lines[7], "     " + std::string(30, 'B') + "  " + fixedField("Beans", 30));
    EXPECT_EQ(lines[8], "     " + fixedField("Soup", 30));
}

// 5 header lines + lead-in + 2 for the opening + 56 rows = 64 > 63; then 3 + 61 rows = 64.
TEST(TwoColumnPrint, PagesHold56RowsThen61) {
    {
        const auto docs = twoColumnDocuments(printEntries(oneCategory("Pantry", 200)), printout());
        ASSERT_EQ(docs.size(), 2u);
        EXPECT_EQ(docs[0].size(), 5u + 1 + 2 + 56);
        // A row counts as one line but holds two entries: 56 rows take 112, so the last starts
        // with 111 and the next page with 113.
        EXPECT_EQ(docs[0].back().substr(0, 15), "     Item 111  ");
        EXPECT_EQ(docs[1].size(), 3u + 44);  // the remaining 88 entries
        EXPECT_EQ(docs[1][3].substr(0, 15), "     Item 113  ");
    }
    {
        // With 200 entries the second page is not full; 300 are needed to see a later page reach
        // its 61 rows.
        const auto docs = twoColumnDocuments(printEntries(oneCategory("Pantry", 300)), printout());
        ASSERT_EQ(docs.size(), 3u);
        EXPECT_EQ(docs[0].size(), 5u + 1 + 2 + 56);
        EXPECT_EQ(docs[1].size(), 3u + 61);
        EXPECT_EQ(docs[2].size(), 3u + 33);  // 300 - 112 - 122 = 66 entries
    }
}

TEST(TwoColumnPrint, AnEmptyListPrintsHeaderAndLeadInRow) {
    EXPECT_EQ(twoColumnDocuments({}, printout()),
              Documents{concat(kHeader, {std::string(33, ' ')})});
}

// One entry is padded and the other is not, and both come out trimmed. The text starts at the list
// name, without the two empty lines that stand above it on paper.
TEST(ClipboardText, OneColumnMatchesTheExampleByteForByte) {
    const auto entries =
        printEntries({catalogueEntry("Dairy", "Eggs"), {"Dairy" + kDeg + " Milk", true}});
    EXPECT_EQ(oneColumnText(entries, "My Shopping List", "04-05-2001"),
              "My Shopping List\r\nPrinted: 04-05-2001\r\n\r\n"
              "   Dairy --------------------------\r\n"
              "     Eggs\r\n"
              "   * Milk");
}

TEST(ClipboardText, TwoColumnsHaveTheLeadInRowAndWideHeadings) {
    const auto entries = printEntries({catalogueEntry("Dairy", "Eggs"),
                                       catalogueEntry("Dairy", "Milk", true),
                                       catalogueEntry("Produce", "Apples"),
                                       {"Loose", false}});
    // "Loose" has five characters and nine are to be cut, which leaves an empty item; it still
    // takes the right cell, as 30 spaces.
    const std::string text = twoColumnText(entries, "Weekly", "12-21-2026");
    EXPECT_EQ(text,
              "Weekly\r\nPrinted: 12-21-2026\r\n" + std::string(33, ' ') +
                  "\r\n\r\n"
                  "   Dairy " +
                  std::string(58, '-') +
                  "\r\n"
                  "     " +
                  fixedField("Eggs", 30) + "* " + fixedField("Milk", 30) +
                  "\r\n\r\n"
                  "   Produce " +
                  std::string(56, '-') +
                  "\r\n"
                  // The loose line joins the Produce row, cut by "Produce" + 2 = 9 characters.
                  "     " +
                  fixedField("Apples", 30) + "  " + fixedField("", 30));
}

// Line breaks belong between lines, not after each. The lists try different endings: no entry, one
// entry, a half row and an entry without a group.
TEST(ClipboardText, NeverEndsWithALineBreak) {
    const std::vector<std::vector<ListBox::Entry>> lists = {
        {}, {catalogueEntry("A", "x")}, oneCategory("B", 3), {{"no separator", false}}};
    for (const auto& list : lists) {
        const auto entries = printEntries(list);
        for (const std::string& text : {oneColumnText(entries, "L", "01-01-2001"),
                                        twoColumnText(entries, "L", "01-01-2001")}) {
            // On a shorter text size() - 2 would wrap round and substr would throw, so the test
            // stops here first.
            ASSERT_GE(text.size(), 2u);
            EXPECT_NE(text.substr(text.size() - 2), "\r\n") << text;
        }
    }
}

}  // namespace
}  // namespace pv
