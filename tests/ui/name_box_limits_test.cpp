// The boxes that ask for a name tell the dialog service the length the name is kept to, so that
// the box takes no more as it is typed; the others ask without a limit.

#include <gtest/gtest.h>

#include <functional>

#include "support/fake_services.h"
#include "support/list_clicks.h"

namespace pv {
namespace {

TEST(NameBoxes, AskWithTheLengthTheNameIsKeptTo) {
    struct Case {
        const char* title;
        std::function<void(Program&)> run;
        std::size_t limit;
    } cases[] = {
        {"New Category", [](Program& s) { s.catalogueCommands.newCategory(); }, 30},
        {"New Category", [](Program& s) { s.catalogueCommands.editSelectedCategory(); }, 30},
        {"New item", [](Program& s) { s.catalogueCommands.newItem(); }, 30},
        {"Change Name", [](Program& s) { s.catalogueCommands.onChangeNameButtonClick(); }, 30},
        {"One-time item", [](Program& s) { s.listCommands.oneTimeItem(); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        test::Harness h;
        h.folder.write("category.lst", test::categories({"Dairy"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}}));
        h.load();
        test::clickName(h.screen.categoryList, std::string("Dairy") + std::string(25, ' '));
        test::clickName(h.screen.itemList, std::string("Milk") + std::string(26, ' '));
        h.dialogs.input("");
        c.run(h.program);
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.dialogs.shown[0].kind, test::FakeDialogs::Kind::Input);
        EXPECT_EQ(h.dialogs.shown[0].title, c.title);
        EXPECT_EQ(h.dialogs.shown[0].maxLength, c.limit);
    }
}

TEST(NameBoxes, ModifyingAnEntryIsNotLimitedToAName) {
    test::Harness h;
    h.folder.write("My Shopping List.pvl", "Dairy\xB0 Milk\r\n");
    h.load();
    h.screen.todaysList.setCurrentIndex(0);
    h.dialogs.input("");
    h.program.listCommands.onTodaysListMouseDown(2);
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    EXPECT_EQ(h.dialogs.shown[0].title, "Make changes");
    EXPECT_EQ(h.dialogs.shown[0].maxLength, 0u);
}

}  // namespace
}  // namespace pv
