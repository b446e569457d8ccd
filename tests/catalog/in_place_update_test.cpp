// After a command that changes one record, the item list is brought up to date in place rather
// than reloaded. Each case runs the command twice on the same catalogue: once as the user would,
// and once with nothing held of the item file, which makes the command read the file and reload
// the list. Both windows must end alike, and alike a reload from the file.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>

#include "catalog/catalog_files.h"
#include "catalog/catalog_fixture.h"
#include "platform/gestures.h"
#include "support/record_printing.h"

namespace pv::test {
namespace {

struct Window {
    std::vector<ListBox::Entry> stdList, catList, tmpList;
    int stdIndex, catIndex, tmpIndex;
    std::string catEdit, stdEdit, tmpEdit, selectedCategory, moveEd;
    ItemRecord selectedItem;
    bool moveBox;
    std::string items;
    friend bool operator==(const Window&, const Window&) = default;
};

std::ostream& operator<<(std::ostream& os, const std::vector<ListBox::Entry>& l) {
    for (const auto& e : l) os << "[" << e.text << "]";
    return os;
}

void PrintTo(const Window& w, std::ostream* os) {
    *os << "StdList " << w.stdList << " at " << w.stdIndex << "; CatEdit [" << w.catEdit
        << "] StdEdit [" << w.stdEdit << "] MoveEd [" << w.moveEd << "]";
}

Window windowOf(Harness& h) {
    Program& s = h.program;
    return {s.screen.itemList.entries(),          s.screen.categoryList.entries(),
            s.screen.todaysList.entries(),        s.screen.itemList.currentIndex(),
            s.screen.categoryList.currentIndex(), s.screen.todaysList.currentIndex(),
            s.screen.categoryEdit.text(),         s.screen.itemEdit.text(),
            s.screen.todaysEdit.text(),           s.selection.category,
            s.screen.editItemName.text(),         s.selection.item,
            s.screen.editItemBox.visible(),       h.folder.read("std_item.lst")};
}

// One window through one case.
struct CommandRun : CatalogTest {
    using CatalogTest::h;
    using CatalogTest::s;
    using CatalogTest::start;
    using CatalogTest::TearDown;
    void TestBody() override {}
    void clickCategory(const std::string& name) { CatalogTest::clickCategory(name); }
    void clickItem(const std::string& name) { CatalogTest::clickItem(name); }
    // The second press of a double-click on a category, whose first press has come already.
    void secondClickCategory(const std::string& name) {
        gesture::secondClick(s.screen.categoryList, rowOfName(s.screen.categoryList, name));
    }
    // The command's resets of the item list, which a reload makes and an update in place does not.
    int resets = 0;

    template <typename Case>
    Window go(const Case& c, bool forget) {
        start(categories({"Dairy", "Bakery", "Produce"}), c.items);
        c.prepare(*this);
        if (forget)
            s.catalogue.forget();
        s.screen.itemList.setObserver([this](Change k, int) { resets += k == Change::Reset; });
        c.command(*this);
        s.screen.itemList.setObserver({});
        Window w = windowOf(h);
        TearDown();
        today.clear();
        return w;
    }
};

struct InPlaceCase {
    const char* name;
    std::string items;
    // The clicks before the command, then the command with its answers.
    std::function<void(CommandRun&)> prepare;
    std::function<void(CommandRun&)> command;
    // Whether the list is updated in place; otherwise, as where an entry's place among entries
    // that sort equal depends on file order, it is reloaded.
    bool inPlace;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class InPlaceUpdate : public ::testing::TestWithParam<InPlaceCase> {};

// Items whose names sort equal (the same letters in another case), stand twice, or are filed
// under a category that only trims to Dairy, around the ones the commands change.
const std::string kItems = items({{"Dairy", "milk"},
                                  {"Bakery", "Bread"},
                                  {"Dairy", "Cheese"},
                                  {"Dairy", "Milk"},
                                  {"Produce", "Apples"},
                                  {" Dairy", "Milk"},
                                  {"Dairy", "Butter"},
                                  {"Bakery", "butter"},
                                  {"Dairy", "Milk"},
                                  {"Dairy", "Yogurt"}});

void pick(CommandRun& t, const char* category, const char* item = nullptr, bool box = false) {
    t.clickCategory(category);
    if (item)
        t.clickItem(item);
    if (box)
        t.s.catalogueCommands.editSelectedItem();
}

const InPlaceCase kCases[] = {
    {"NewItem", kItems, [](CommandRun& t) { pick(t, "Dairy"); },
     [](CommandRun& t) {
         t.h.dialogs.input("Cream");
         t.s.catalogueCommands.newItem();
     },
     true},
    {"NewItemSortingEqualToOthers", kItems, [](CommandRun& t) { pick(t, "Dairy"); },
     [](CommandRun& t) {
         t.h.dialogs.input("MILK");
         t.s.catalogueCommands.newItem();
     },
     true},
    {"NewItemThatIsThereAlready", kItems, [](CommandRun& t) { pick(t, "Dairy", "Butter"); },
     [](CommandRun& t) {
         t.h.dialogs.input("Butter");
         t.s.catalogueCommands.newItem();
     },
     true},
    {"ChangeName", kItems, [](CommandRun& t) { pick(t, "Dairy", "Cheese", true); },
     [](CommandRun& t) {
         t.h.dialogs.input("Brie");
         t.s.catalogueCommands.onChangeNameButtonClick();
     },
     true},
    {"ChangeNameToOneThatSortsEqual", kItems,
     [](CommandRun& t) { pick(t, "Dairy", "Cheese", true); },
     [](CommandRun& t) {
         t.h.dialogs.input("  yogurt ");
         t.s.catalogueCommands.onChangeNameButtonClick();
     },
     false},
    {"ChangeNameOfAnItemStandingTwice", kItems,
     [](CommandRun& t) { pick(t, "Dairy", "Milk", true); },
     [](CommandRun& t) {
         t.h.dialogs.input("Skimmed milk");
         t.s.catalogueCommands.onChangeNameButtonClick();
     },
     true},
    {"ChangeNameAfterAnotherCategoryWasClicked", kItems,
     [](CommandRun& t) {
         pick(t, "Dairy", "Cheese", true);
         t.clickCategory("Bakery");
     },
     [](CommandRun& t) {
         t.h.dialogs.input("Brie");
         t.s.catalogueCommands.onChangeNameButtonClick();
     },
     true},
    {"Move", kItems,
     [](CommandRun& t) {
         pick(t, "Bakery", "Bread", true);
         t.clickCategory("Dairy");
     },
     [](CommandRun& t) { t.secondClickCategory("Dairy"); }, true},
    {"MoveNextToOneThatSortsEqual", kItems,
     [](CommandRun& t) {
         pick(t, "Bakery", "butter", true);
         t.clickCategory("Dairy");
     },
     [](CommandRun& t) { t.secondClickCategory("Dairy"); }, false},
    {"MoveOutOfTheCategoryShown", kItems,
     [](CommandRun& t) {
         pick(t, "Dairy", "Yogurt", true);
         // The double-click's first press shows Produce; the box still names Yogurt.
         t.clickCategory("Produce");
     },
     [](CommandRun& t) { t.secondClickCategory("Produce"); }, true},
    {"MoveIntoTheCategoryItIsIn", kItems,
     [](CommandRun& t) {
         pick(t, "Dairy", "Cheese", true);
         t.clickCategory("Dairy");
     },
     [](CommandRun& t) { t.secondClickCategory("Dairy"); }, true},
    {"DeleteItemStandingTwice", kItems, [](CommandRun& t) { pick(t, "Dairy", "Milk"); },
     [](CommandRun& t) {
         t.h.dialogs.answer(Answer::Yes);
         t.s.catalogueCommands.deleteSelectedItem();
     },
     true},
    {"DeleteItemFromTheBox", kItems, [](CommandRun& t) { pick(t, "Dairy", "Butter", true); },
     [](CommandRun& t) {
         t.h.dialogs.answer(Answer::Yes);
         t.s.catalogueCommands.onDeleteItemButtonClick();
     },
     true},
    {"Purge", kItems + items({{"Gone", "Soap"}, {"Dairy", "   "}}),
     [](CommandRun& t) { pick(t, "Dairy", "Cheese"); },
     [](CommandRun& t) {
         t.h.dialogs.answer(Answer::Yes).answer(Answer::OK);
         t.s.catalogueCommands.purgeOrphanItems();
     },
     false},
    {"EditCategory", kItems, [](CommandRun& t) { pick(t, "Dairy", "Cheese"); },
     [](CommandRun& t) {
         t.h.dialogs.input("Milk products");
         t.s.catalogueCommands.editSelectedCategory();
         t.clickCategory("Milk products");
     },
     false},
};

TEST_P(InPlaceUpdate, EndsAsAReloadWould) {
    const InPlaceCase& c = GetParam();
    CommandRun first, second;
    const Window updated = first.go(c, false);
    const Window reloaded = second.go(c, true);
    EXPECT_EQ(updated, reloaded);
    EXPECT_EQ(first.resets == 0, c.inPlace) << first.resets << " resets";
    EXPECT_GT(second.resets, 0);
    // And a reload from the file as it now stands shows the same list.
    const auto shown = first.s.screen.itemList.entries();
    first.s.catalogueCommands.loadItems();
    EXPECT_EQ(first.s.screen.itemList.entries(), shown);
}

// New Category fills the category list from the bytes it read and wrote, not from another read:
// the list, its current entry and the file end as a reload from the file leaves them.
TEST(CategoryListAfterNewCategory, IsTheListAReloadGives) {
    struct Case {
        const char* name;
        std::string file;
        const char* typed;
        // What another program made of the file after the list was filled, if anything.
        std::string outside = {};
    };
    const std::string two = categories({"Dairy", "Bakery"});
    const Case cases[] = {
        {"added", two, "Produce"},
        {"already there, by another case and blanks", two, " dAIRY"},
        {"after a partial record", two + "Prod", "Frozen"},
        {"into an empty file", "", "Produce"},
        {"to a file changed since the list was filled", two, "Produce",
         categories({"Bakery", "Spices"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandRun run;
        run.start(c.file, items({{"Dairy", "Milk"}}));
        if (!c.file.empty())
            run.clickCategory("Dairy");
        if (!c.outside.empty())
            run.h.folder.write("category.lst", c.outside);
        run.h.dialogs.input(c.typed);
        run.s.catalogueCommands.newCategory();
        const auto shown = run.s.screen.categoryList.entries();
        const int current = run.s.screen.categoryList.currentIndex();
        const std::string file = run.h.folder.read("category.lst");
        run.s.catalogueCommands.loadCategories();
        EXPECT_EQ(run.s.screen.categoryList.entries(), shown) << c.name;
        EXPECT_EQ(run.s.screen.categoryList.currentIndex(), current) << c.name;
        EXPECT_CATEGORY_RECORDS(run.h.folder.read("category.lst"), file) << c.name;
        run.TearDown();
    }
}

// The commands that change category.lst as more than an appended record, and the import with
// its merge: the lists follow their change records to what a reload from the files gives.
TEST(CategoryListAfterEachCommand, IsTheListAReloadGives) {
    struct Case {
        const char* name;
        std::function<void(CommandRun&)> command;
    };
    const Case cases[] = {
        {"Edit Category",
         [](CommandRun& t) {
             t.h.dialogs.input("Chilled");
             t.s.catalogueCommands.editSelectedCategory();
         }},
        {"Delete Category",
         [](CommandRun& t) {
             t.h.dialogs.answer(Answer::Yes).answer(Answer::Yes);
             t.s.catalogueCommands.deleteSelectedCategory();
         }},
        {"Import, merged",
         [](CommandRun& t) {
             t.h.folder.write("import.txt", "[!]Spices\r\nPepper\r\n[!]Dairy\r\nKefir\r\n");
             t.h.dialogs.answer(Answer::Yes).answer(Answer::OK);
             t.s.catalogueCommands.importCatalogue();
         }},
        {"Import of nothing new",
         [](CommandRun& t) {
             t.h.folder.write("import.txt", "[!]Dairy\r\nMilk\r\n");
             t.h.dialogs.answer(Answer::Yes).answer(Answer::OK);
             t.s.catalogueCommands.importCatalogue();
         }},
        {"New Category after a change by another program",
         [](CommandRun& t) {
             t.h.folder.write("category.lst", categories({"Bakery", "Spices", "Dairy"}));
             t.h.dialogs.input("Produce");
             t.s.catalogueCommands.newCategory();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandRun run;
        run.start(categories({"Dairy", "Bakery"}), kItems);
        run.clickCategory("Dairy");
        run.clickItem("Cheese");
        c.command(run);
        const auto categoriesShown = run.s.screen.categoryList.entries();
        const int current = run.s.screen.categoryList.currentIndex();
        run.s.catalogueCommands.loadCategories();
        EXPECT_EQ(run.s.screen.categoryList.entries(), categoriesShown);
        EXPECT_EQ(run.s.screen.categoryList.currentIndex(), current);
        run.TearDown();
    }
}

// Bytes held from the click are not used once the file has changed outside the program.
TEST(HeldBytes, AFileChangedSinceItWasReadIsReadAgain) {
    CommandRun run;
    run.start(categories({"Dairy"}), items({{"Dairy", "Milk"}}));
    run.clickCategory("Dairy");
    run.h.folder.write("std_item.lst", items({{"Dairy", "Milk"}, {"Dairy", "Eggs"}}));
    run.h.dialogs.input("Cream");
    run.s.catalogueCommands.newItem();
    EXPECT_EQ(texts(run.s.screen.itemList), padded({"Cream", "Eggs", "Milk"}));
    EXPECT_ITEM_RECORDS(run.h.folder.read("std_item.lst"),
                        items({{"Dairy", "Milk"}, {"Dairy", "Eggs"}, {"Dairy", "Cream"}}));
    run.TearDown();
}

// The lists as a rebuild from the files gives them: the category list from category.lst, the item
// list from std_item.lst for the category picked.
std::vector<std::string> rebuiltCategories(CommandRun& run) {
    ListBox list("rebuilt", true);
    const std::string bytes = run.h.folder.read("category.lst");
    list.addItemViews(categoryNameViews(bytes));
    return texts(list);
}

std::vector<std::string> rebuiltItems(CommandRun& run) {
    ListBox list("rebuilt", true);
    const std::string bytes = run.h.folder.read("std_item.lst");
    list.addItemViews(itemViewsOfCategory(bytes, run.s.selection.pickedCategory()));
    return texts(list);
}

// A long run of the commands whose change records the lists follow, on names that sort equal,
// stand twice or differ in blanks: after every step both lists are as a rebuild from the files
// gives them, whether they were updated in place or filled again.
TEST(ChangeRecords, EveryStepOfARunEndsAsARebuildFromTheFiles) {
    CommandRun run;
    run.start(categories({"Dairy", "Bakery", "Produce"}), kItems);
    Program& s = run.s;
    std::mt19937 random(20261221);
    const auto any = [&](auto& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0,
                                                                  std::size(choices) - 1)(random)];
    };
    const char* const names[] = {"Milk",   "milk",   "MILK",  "Cheese", " Cheese",
                                 "Butter", "butter", "Bread", "Yogurt", "Apples"};
    const char* const newCategories[] = {"Frozen", "frozen", " Dairy", "Spices", "Bakery"};
    int inPlace = 0, steps = 0;
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int picked = static_cast<int>(random() % s.screen.categoryList.count());
        gesture::click(s.screen.categoryList, picked);
        if (s.screen.itemList.count() > 0)
            gesture::click(s.screen.itemList,
                           static_cast<int>(random() % s.screen.itemList.count()));
        int resets = 0, moves = 0;
        s.screen.itemList.setObserver([&](Change k, int) {
            resets += k == Change::Reset;
            moves += k == Change::Inserted || k == Change::Removed;
        });
        switch (random() % 6) {
            case 0:
                run.h.dialogs.input(any(names));
                s.catalogueCommands.newItem();
                break;
            case 1:
                s.catalogueCommands.editSelectedItem();
                run.h.dialogs.input(any(names));
                s.catalogueCommands.onChangeNameButtonClick();
                break;
            case 2: {
                s.catalogueCommands.editSelectedItem();
                const int to = static_cast<int>(random() % s.screen.categoryList.count());
                if (random() % 2) {
                    gesture::click(s.screen.categoryList, to);
                    gesture::secondClick(s.screen.categoryList, to);
                } else {
                    // Enter on a category picks it without a click.
                    s.screen.categoryList.setCurrentIndex(to);
                    s.catalogueCommands.onCategoryKeyPress(kKeyEnter);
                }
                s.screen.editItemBox.setVisible(false);
                break;
            }
            case 3:
                if (s.selection.itemPicked) {
                    run.h.dialogs.answer(Answer::Yes);
                    s.catalogueCommands.deleteSelectedItem();
                }
                break;
            case 4:
                run.h.dialogs.input(any(newCategories));
                s.catalogueCommands.newCategory();
                break;
            case 5:
                run.h.dialogs.answer(Answer::Yes).answer(Answer::OK);
                s.catalogueCommands.purgeOrphanItems();
                break;
        }
        s.screen.itemList.setObserver({});
        steps += resets > 0 || moves > 0;
        inPlace += resets == 0 && moves > 0;
        ASSERT_EQ(texts(s.screen.categoryList), rebuiltCategories(run));
        ASSERT_EQ(texts(s.screen.itemList), rebuiltItems(run));
    }
    // Of the steps that changed the item list, enough took the in-place way to tell.
    EXPECT_GT(inPlace, steps / 4) << inPlace << " of " << steps;
    run.TearDown();
}

INSTANTIATE_TEST_SUITE_P(Catalog, InPlaceUpdate, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace pv::test
