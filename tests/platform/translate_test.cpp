#include "platform/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace pv {
namespace {

TEST(FillIn, PutsEachValueInItsPlaceInOnePass) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"Delete Item: %1 %2 ?", {"Dairy", "Milk"}, "Delete Item: Dairy Milk ?"},
        // The translator's order, not the values'.
        {"%2.%1.%3", {"03", "07", "2026"}, "07.03.2026"},
        // A value that holds a placeholder is not filled in again.
        {"%1 and %2", {"50%2 off", "x"}, "50%2 off and x"},
        {"Visit %1 at %2, %1!", {"Brimcote", "url"}, "Visit Brimcote at url, Brimcote!"},
        // A placeholder with no value, a lone or trailing "%", and %0 stay as they are.
        {"%1 of %3", {"a"}, "a of %3"},
        {"100% sure %", {}, "100% sure %"},
        {"%0 %1", {"x"}, "%0 x"},
    };
    for (const Case& c : cases) EXPECT_EQ(fillIn(c.text, c.values), c.expected) << c.text;
}

std::string shouting(const char* context, const char* english) {
    return std::string(context) + ":" + english + "!";
}

TEST(Translate, IsTheEnglishTextUntilATranslationIsInstalledAndAfterItIsTakenAway) {
    EXPECT_EQ(translate("Boxes", "Confirm"), "Confirm");
    setTranslation(&shouting);
    EXPECT_EQ(translate("Boxes", "Confirm"), "Boxes:Confirm!");
    EXPECT_EQ(translateMarked("Menus", "&File"), "Menus:&File!");
    setTranslation(nullptr);
    EXPECT_EQ(translate("Boxes", "Confirm"), "Confirm");
}

}  // namespace
}  // namespace pv
