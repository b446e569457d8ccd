// Every toolbar key runs its command, in the item view and in the recipe view. Each command is
// told by the first thing it does (a box with its own title, a call of the help engine, a change
// of view); the box is then cancelled, so nothing else happens.

#include <gtest/gtest.h>

#include <functional>

#include "platform/gestures.h"
#include "support/fake_services.h"

namespace pv {
namespace {

struct KeyCase {
    const char* key;
    bool recipeView;
    // What the command shows first: a message or input box title, "help" for the contents, "file"
    // for the list dialog; empty when the key is disabled in that view and nothing may happen.
    const char* first;
    std::function<void(test::FakeDialogs&)> cancel;
};

// Named in the test listing by the key and the view, not as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.key << (c.recipeView ? " in the recipe view" : " in the item view");
}

void noAnswer(test::FakeDialogs& d) {
    d.answer(Answer::No);
}
void noInput(test::FakeDialogs& d) {
    d.input("");
}
void okay(test::FakeDialogs& d) {
    d.answer(Answer::OK);
}

const KeyCase kCases[] = {
    {"NewCat", false, "New Category", noInput},
    {"NewItem", false, "Nothing to do!", okay},
    {"Special", false, "One-time item", noInput},
    {"Open", false, "file", [](test::FakeDialogs& d) { d.openFileAnswer(""); }},
    {"Clear", false, "Confirm", noAnswer},
    {"Print", false, "Ready to print...", [](test::FakeDialogs& d) { d.answer(Answer::Cancel); }},
    {"ClipBoard", false, "Copy list to clipboard", noAnswer},
    {"Help", false, "help", nullptr},
    {"Web", false, "Visit our Website", noAnswer},
    {"Recipes", false, "recipe view", nullptr},
    {"Items", false, "", nullptr},
    // In the recipe view the catalogue keys are disabled, the list keys still act on today's
    // list, and Print and ClipBoard act on the recipe.
    {"NewCat", true, "", nullptr},
    {"NewItem", true, "", nullptr},
    {"Special", true, "One-time item", noInput},
    {"Open", true, "file", [](test::FakeDialogs& d) { d.openFileAnswer(""); }},
    {"Clear", true, "Confirm", noAnswer},
    {"Print", true, "Nothing to do!", okay},
    {"ClipBoard", true, "Nothing to do!", okay},
    {"Help", true, "help", nullptr},
    {"Web", true, "Visit our Website", noAnswer},
    {"Recipes", true, "", nullptr},
    {"Items", true, "item view", nullptr},
};

class ToolbarKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ToolbarKeys, RunTheirCommandInEachView) {
    const KeyCase& c = GetParam();
    test::Harness h;
    h.folder.write("My Shopping List.pvl", "special\xB0 Bread\r\n");
    h.load();
    Program& s = h.program;
    if (c.recipeView)
        gesture::choose(s.screen.menuItem(Command::ShowRecipeCollection));
    ASSERT_EQ(s.screen.recipeView(), c.recipeView);
    h.help.calls.clear();
    if (c.cancel)
        c.cancel(h.dialogs);

    gesture::click(s.screen.toolbar, c.key);

    const std::string first = c.first;
    if (first == "help") {
        EXPECT_EQ(h.help.calls, (std::vector<std::string>{"contents pvdle20.hlp"}));
    } else if (first == "recipe view" || first == "item view") {
        EXPECT_EQ(s.screen.recipeView(), first == "recipe view");
    } else if (first.empty()) {
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(s.screen.recipeView(), c.recipeView);
    } else {
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        const auto& box = h.dialogs.shown[0];
        if (first == "file") {
            EXPECT_EQ(box.kind, test::FakeDialogs::Kind::OpenFile);
        } else if (box.kind == test::FakeDialogs::Kind::Message) {
            EXPECT_EQ(box.box.title, first);
            if (c.recipeView && first == "Nothing to do!") {
                EXPECT_NE(box.box.text.find("recipe"), std::string::npos) << box.box.text;
            }
        } else {
            EXPECT_EQ(box.title, first);
        }
    }
    if (first != "help") {
        EXPECT_TRUE(h.help.calls.empty());
    }
    EXPECT_EQ(h.dialogs.pending(), 0u);
    EXPECT_TRUE(h.printer.documents.empty());
}

std::string caseName(const ::testing::TestParamInfo<KeyCase>& i) {
    return std::string(i.param.key) + (i.param.recipeView ? "_RecipeView" : "_ItemView");
}

INSTANTIATE_TEST_SUITE_P(Toolbar, ToolbarKeys, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace pv
