// Amounts as text: what is read as a quantity, how quantities add up and scale, and that
// everything else is kept as typed. The tables are written in UTF-8 for reading; `cp` turns
// them into the Windows-1252 bytes the program holds.

#include "list/amount.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace pv {
namespace {

// The four non-ASCII characters the amounts use, UTF-8 to Windows-1252.
std::string cp(std::string_view utf8) {
    struct Pair {
        std::string_view from;
        char to;
    };
    static const Pair pairs[] = {{"¼", '\xBC'}, {"½", '\xBD'}, {"¾", '\xBE'}, {"–", '\x96'}};
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        bool done = false;
        for (const Pair& p : pairs) {
            if (utf8.substr(i, p.from.size()) == p.from) {
                out += p.to;
                i += p.from.size();
                done = true;
                break;
            }
        }
        if (!done)
            out += utf8[i++];
    }
    return out;
}

struct AddCase {
    const char* a;
    const char* b;
    const char* sum;
};

TEST(Amounts, AddUpByKindInTheUnitThatReadsBest) {
    const std::vector<AddCase> cases = {
        // Nothing on one side: the other as it was.
        {"", "2", "2"},
        {"500 g", "", "500 g"},
        {"  ", " a pinch ", "a pinch"},
        // Counts, fractions, decimals with either mark, mixed numbers.
        {"2", "3", "5"},
        {"1/2", "1/4", "¾"},
        {"½", "1", "1½"},
        {"1 1/2", "1½", "3"},
        {"1 ½", "¼", "1¾"},
        {"1.5", "1", "2½"},
        {"1/3", "1", "1 1/3"},
        {"2 pcs", "3", "5 pcs"},
        {"2x", "1", "3x"},
        // Metric: the larger unit from one up, two decimals at most; a decimal comma stays.
        {"500 g", "1 kg", "1.5 kg"},
        {"300 g", "200 g", "500 g"},
        {"600g", "600 grams", "1.2 kg"},
        {"1234 g", "1 g", "1235 g"},
        {"1,5 kg", "250 g", "1,75 kg"},
        {"250 ml", "250 ml", "500 ml"},
        {"1½ l", "250 ml", "1.75 l"},
        {"10 cl", "5 cl", "15 cl"},
        {"2 dl", "1 l", "1.2 l"},
        {"500 mg", "500 mg", "1 g"},
        // US measures: quarters and thirds of cups, whole or half spoons, the rest beside.
        {"1 cup", "1 cup", "2 cups"},
        {"1 cup", "½ cup", "1½ cups"},
        {"2 tbsp", "2 tbsp", "¼ cup"},
        {"3 tbsp", "3 tbsp", "6 tbsp"},
        {"1 cup", "1 tbsp", "1 cup + 1 tbsp"},
        {"1 cup + 1 tbsp", "3 tbsp", "1¼ cups"},
        {"1 tsp", "1/2 teaspoon", "1½ tsp"},
        {"1 qt", "1 cup", "1¼ qt"},
        {"2 fl oz", "1 fl. oz.", "3 fl oz"},
        {"8 oz", "8 ounces", "1 lb"},
        {"1 lb", "4 oz", "1¼ lb"},
        // Ranges add at both ends, either dash read, the en dash written.
        {"2-3", "1", "3–4"},
        {"2–3 cups", "1 cup", "3–4 cups"},
        {"200 - 300 g", "1–2 kg", "1.2–2.3 kg"},
        // Different kinds, texts and unknown words stand side by side; a word adds to itself.
        {"500 g", "2 cups", "500 g + 2 cups"},
        {"500 g", "1 lb", "500 g + 1 lb"},
        {"1 l", "1 kg", "1 l + 1 kg"},
        {"a pinch", "a pinch", "a pinch + a pinch"},
        {"2 cloves", "3 Cloves", "5 cloves"},
        {"2 cloves", "1 sprig", "2 cloves + 1 sprig"},
        {"500 g + 2 cups", "100 g", "600 g + 2 cups"},
        {"some + 1 kg", "1 kg", "some + 2 kg"},
        // Terms of the left side that take no part in a sum keep their text.
        {"1.50 kg + 2", "1 cup", "1.50 kg + 2 + 1 cup"},
    };
    for (const AddCase& c : cases)
        EXPECT_EQ(addAmounts(cp(c.a), cp(c.b)), cp(c.sum)) << c.a << " + " << c.b;
}

TEST(Amounts, BadInputIsKeptAsText) {
    // None of these is a quantity: each is kept whole and stands beside a number.
    const std::vector<const char*> texts = {
        "a pinch", "some",       "-2",      "2/0",       "3-2", "2--3", "1/",  "1.2.3", "2eggs",
        "½½",      "1234567890", "1.23456", "2 g flour", "½ –", "+",    "2 +", "1/2/3",
    };
    for (const char* t : texts) {
        EXPECT_FALSE(isQuantity(cp(t))) << t;
        EXPECT_EQ(addAmounts(cp(t), "1"), cp(t) + " + 1") << t;
        EXPECT_EQ(scaleAmount(cp(t), 2, 1), cp(t)) << t;
    }
    for (const char* q : {"2", "500 g", "1½ l", "2–3", "2 - 3 cups", "1 1/2 cups", "3 cloves"})
        EXPECT_TRUE(isQuantity(cp(q))) << q;
}

TEST(Amounts, FiguresTooLargeToHoldStandSideBySide) {
    // Nine digits of kilograms, counted in milligrams, still add; a figure that cannot be
    // counted in milligrams stands beside the rest as typed.
    EXPECT_EQ(addAmounts("999999999 kg", "999999999 kg"), "1999999998 kg");
    EXPECT_EQ(addAmounts("999999999.9999 kg", "1/9999 g"), "999999999.9999 kg + 1/9999 g");
}

struct ScaleCase {
    const char* amount;
    int numerator;
    int denominator;
    const char* scaled;
};

TEST(Amounts, ScaleToWhatReadsWell) {
    const std::vector<ScaleCase> cases = {
        {"2 cups", 3, 2, "3 cups"},
        {"1 cup", 1, 3, "1/3 cup"},
        {"1 cup", 2, 3, "2/3 cup"},
        {"1 cup", 1, 2, "½ cup"},
        {"2 cups", 1, 8, "¼ cup"},
        {"1 tbsp", 1, 2, "1½ tsp"},
        {"1 tsp", 1, 3, "1/3 tsp"},
        {"1 tsp", 1, 7, "1/8 tsp"},
        {"3 cups", 1, 7, "7 tbsp"},
        {"1 kg", 1, 2, "500 g"},
        {"1 kg", 1, 3, "333 g"},
        {"2 kg", 2, 3, "1.3 kg"},
        {"500 g", 3, 2, "750 g"},
        {"2 l", 1, 3, "667 ml"},
        {"250 ml", 1, 3, "83 ml"},
        {"1,5 l", 1, 2, "750 ml"},
        {"100 mg", 1, 3, "33 mg"},
        {"3", 1, 2, "1½"},
        {"1", 1, 3, "1/3"},
        {"1", 1, 5, "0.2"},
        {"3 eggs", 1, 2, "1½ eggs"},
        {"2-3", 2, 1, "4–6"},
        {"1–2 cups", 1, 2, "½–1 cup"},
        {"500 g + 2 cups + a pinch", 1, 2, "250 g + 1 cup + a pinch"},
        // A factor of one, or none that makes sense, leaves the text as typed.
        {"1.50 kg", 1, 1, "1.50 kg"},
        {"1.50 kg", 3, 3, "1.50 kg"},
        {"2 cups", 0, 1, "2 cups"},
        {"2 cups", 1, 0, "2 cups"},
        {"2 cups", -1, 2, "2 cups"},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(scaleAmount(cp(c.amount), c.numerator, c.denominator), cp(c.scaled))
            << c.amount << " x " << c.numerator << "/" << c.denominator;
}

TEST(Amounts, ScaledNeverShowsLongDecimals) {
    // Every amount of the table at every factor from 1/12 to 12/1 reads without more than two
    // decimals.
    for (const char* a : {"1 cup", "3 tbsp", "1 tsp", "1 kg", "250 ml", "7", "1 lb", "2 cloves"}) {
        for (int n = 1; n <= 12; ++n) {
            for (int d = 1; d <= 12; ++d) {
                const std::string s = scaleAmount(a, n, d);
                const std::size_t dot = s.find_first_of(".,");
                if (dot != std::string::npos) {
                    std::size_t places = 0;
                    while (dot + 1 + places < s.size() && std::isdigit(s[dot + 1 + places]))
                        ++places;
                    EXPECT_LE(places, 2u) << a << " x " << n << "/" << d << " = " << s;
                }
                EXPECT_TRUE(isQuantity(s)) << a << " x " << n << "/" << d << " = " << s;
            }
        }
    }
}

TEST(Amounts, SplitBeforeAnItem) {
    struct Case {
        const char* text;
        const char* amount;
        const char* rest;
    };
    const std::vector<Case> cases = {
        {"2 milk", "2", "milk"},
        {"500 g flour", "500 g", "flour"},
        {"1 1/2 cups sugar", "1 1/2 cups", "sugar"},
        {"½ l cream", "½ l", "cream"},
        {"2–3 lemons", "2–3", "lemons"},
        {"2 large eggs", "2", "large eggs"},
        {"  3   kg  potatoes ", "3   kg", "potatoes"},
        // A number alone, one stuck to a word, or no number: no amount.
        {"milk", "", "milk"},
        {"2", "", "2"},
        {"7up", "", "7up"},
        {"100% juice", "", "100% juice"},
        {"2 g", "", "2 g"},
        {"a pinch salt", "", "a pinch salt"},
    };
    for (const Case& c : cases) {
        const LeadingAmount got = splitLeadingAmount(cp(c.text));
        EXPECT_EQ(got.amount, cp(c.amount)) << c.text;
        EXPECT_EQ(got.rest, cp(c.rest)) << c.text;
    }
}

TEST(Amounts, NumberAndUnitForTheBox) {
    struct Case {
        const char* amount;
        const char* number;
        const char* unit;
    };
    const std::vector<Case> cases = {
        {"500 g", "500", "g"},       {"2 cups", "2", "cups"},     {"1 fl oz", "1", "fl oz"},
        {"1½l", "1½", "l"},          {"2–3 cups", "2–3", "cups"}, {"2", "2", ""},
        {"3 cloves", "3", "cloves"}, {"a pinch", "a pinch", ""},  {"1 kg + 2", "1 kg + 2", ""},
    };
    for (const Case& c : cases) {
        const NumberAndUnit got = splitNumberAndUnit(cp(c.amount));
        EXPECT_EQ(got.number, cp(c.number)) << c.amount;
        EXPECT_EQ(got.unit, cp(c.unit)) << c.amount;
        EXPECT_EQ(joinNumberAndUnit(got.number, got.unit),
                  c.unit[0] ? cp(c.number) + " " + cp(c.unit) : cp(c.number))
            << c.amount;
    }
    EXPECT_EQ(joinNumberAndUnit(" 2 ", " kg "), "2 kg");
    EXPECT_EQ(joinNumberAndUnit("", "kg"), "kg");
    EXPECT_EQ(joinNumberAndUnit("", " "), "");
}

}  // namespace
}  // namespace pv
