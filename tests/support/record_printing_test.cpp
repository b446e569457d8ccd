// The record comparison passes only on the same bytes, and its message tells records apart that
// a trimmed view would show alike.

#include <gtest/gtest.h>

#include <string>

#include "support/fake_services.h"
#include "support/record_printing.h"

namespace pv::test {
namespace {

// Checks that the record comparison accepts identical bytes alone, and pins the text it reports
// otherwise. The cases call the comparison functions directly, with short names in place of the
// macro's expression texts, so a mismatch comes back as a result to inspect and does not fail the
// test. This helper turns that result into a string, with "(passed)" for success so that an
// unexpected pass shows in the output.
std::string messageOf(const ::testing::AssertionResult& r) {
    return r ? std::string("(passed)") : std::string(r.message());
}

TEST(RecordPrinting, PassesOnTheSameBytesOnly) {
    EXPECT_TRUE(sameItemRecords("a", "e", "", ""));
    EXPECT_TRUE(sameItemRecords("a", "e", items({{"Dairy", "Milk"}}), items({{"Dairy", "Milk"}})));
    // A partial record at the end counts as much as a whole one.
    EXPECT_FALSE(
        sameItemRecords("a", "e", items({{"Dairy", "Milk"}}) + "x", items({{"Dairy", "Milk"}})));
    EXPECT_FALSE(sameCategoryRecords("a", "e", categories({"Dairy"}), categories({" Dairy"})));
}

TEST(RecordPrinting, ShowsEachRecordNumberedWithLeadingBlanksAndOddBytesKept) {
    // The leading blank makes record 0 differ, the tab has to appear as \x09, and "Bak" is too
    // short for a record, so it is listed as 3 bytes and left out of the count of 2.
    const std::string actual = items({{"Dairy", " Milk"}, {"Bakery", "Rolls\t"}}) + "Bak";
    const std::string expected = items({{"Dairy", "Milk"}, {"Bakery", "Rolls\t"}});
    EXPECT_EQ(messageOf(sameItemRecords("got", "want", actual, expected)),
              "the item records differ, first at record 0 (60-byte records, * marks a record "
              "that differs)\n"
              "  got: 2 item records\n"
              "    *      0  (\"Dairy\", \" Milk\")\n"
              "           1  (\"Bakery\", \"Rolls\\x09\")\n"
              "        and a partial record of 3 bytes: \"Bak\"\n"
              "  want: 2 item records\n"
              "    *      0  (\"Dairy\", \"Milk\")\n"
              "           1  (\"Bakery\", \"Rolls\\x09\")\n");

    // The shorter side ends after record 0, so the common part is alike and the message says "from
    // record 1 on". Produce gets its mark because the other side has no record 1.
    EXPECT_EQ(messageOf(sameCategoryRecords("got", "want", categories({"Dairy"}),
                                            categories({"Dairy", "Produce"}))),
              "the category records differ, from record 1 on (30-byte records, * marks a record "
              "that differs)\n"
              "  got: 1 category record\n"
              "           0  \"Dairy\"\n"
              "  want: 2 category records\n"
              "           0  \"Dairy\"\n"
              "    *      1  \"Produce\"\n");
}

TEST(RecordPrinting, ALongFileIsShownFromJustBeforeItsFirstDifference) {
    std::string actual, expected;
    for (int k = 0; k < 100; ++k) {
        actual += categories({"C" + std::to_string(k)});
        expected += categories({"C" + std::to_string(k == 50 ? 999 : k)});
    }
    // Three records of context put the start at 50 - 3 = 47, which leaves 47 unlisted before it.
    // At most 40 are shown, so the listing runs from 47 to 86 and 100 - 87 = 13 remain.
    const std::string m = messageOf(sameCategoryRecords("got", "want", actual, expected));
    EXPECT_NE(m.find("first at record 50"), std::string::npos) << m;
    EXPECT_NE(m.find("... 47 alike before\n          47  \"C47\"\n"), std::string::npos) << m;
    EXPECT_NE(m.find("    *     50  \"C50\"\n"), std::string::npos) << m;
    EXPECT_NE(m.find("    *     50  \"C999\"\n"), std::string::npos) << m;
    EXPECT_NE(m.find("          86  \"C86\"\n        ... 13 more\n"), std::string::npos) << m;
}

}  // namespace
}  // namespace pv::test
