/*
 * Checks the text helpers against fixed strings: trimming, upper-casing, fitting to a width and
 * the case-blind list order, with accented Windows-1252 letters written as single bytes by hex
 * escapes.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

namespace pv {
namespace {

TEST(Text, TrimRemovesSpacesOnly) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("\ta\t"), "\ta\t");
    EXPECT_EQ(trim("    "), "");
    EXPECT_EQ(trimLeft("  x "), "x ");
    EXPECT_EQ(trimRight("  x "), "  x");
}

TEST(Text, UpperCaseFollowsWindows1252Letters) {
    EXPECT_EQ(upperCase("dairy"), "DAIRY");
    // The literals are split because a hex escape takes every hex digit that follows it: \xE9 and
    // the letter e in one literal would read as \xE9e.
    EXPECT_EQ(upperCase("cr\xE8me br\xFBl\xE9"
                        "e"),
              "CR\xC8ME BR\xDBL\xC9"
              "E");
    EXPECT_EQ(upperCase("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F");
    // The division sign is no letter; neither is the degree sign.
    EXPECT_EQ(upperCase("\xF7\xB0"), "\xF7\xB0");
}

TEST(Text, FixedFieldPadsAndCuts) {
    EXPECT_EQ(fixedField("Milk", 6), "Milk  ");
    EXPECT_EQ(fixedField("Buttermilk", 6), "Butter");
    EXPECT_EQ(fixedField("", 3), "   ");
}

TEST(Text, ListOrderIgnoresCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"apple", "Banana", -1},
        {"Apple", "apple", 0},
        {"Dairy", "Dairy2", -1},
        {"\xE9"
         "clair",
         "\xC9"
         "CLAIR",
         0},
        {"Zucchini", "apple", 1},
        {"", "a", -1},
    };
    for (const auto& c : cases) {
        // Only the sign of the result is compared, so listOrder may return any magnitude; 5 and 1
        // both become 1.
        const int r = listOrder(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

}  // namespace
}  // namespace pv
