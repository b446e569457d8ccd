// The find index over the catalogue, and the find box that adds what it finds to today's list.

#include "catalog/find_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "catalog/catalogue.h"

#include "list/list_entries.h"
#include "list/list_fixture.h"
#include "platform/gestures.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::entryOf;
using test::kDeg;

std::vector<std::string> shown(const FindIndex& index, const std::vector<int>& rows) {
    std::vector<std::string> out;
    for (int r : rows) out.push_back(index.shown(r));
    return out;
}

std::vector<std::string> found(const FindIndex& index, const std::string& text) {
    return shown(index, index.find(text));
}

TEST(FindFold, CaseAndAccentsFoldToThePlainLowerLetter) {
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"ABCxyz", "abcxyz"},
        {"\xC9\xE9\xC8\xE8\xCA\xEA\xCB\xEB", "eeeeeeee"},  // É é È è Ê ê Ë ë
        {"\xC0\xE0\xC5\xE5\xC4\xE4", "aaaaaa"},            // À à Å å Ä ä
        {"\xC7\xE7\xD1\xF1", "ccnn"},                      // Ç ç Ñ ñ
        {"\xD6\xF6\xD8\xF8\xDC\xFC", "oooouu"},            // Ö ö Ø ø Ü ü
        {"\x8A\x9A\x8E\x9E\x9F\xFF\xDD\xFD", "sszzyyyy"},  // Š š Ž ž Ÿ ÿ Ý ý
        {"\xC6\xE6\x8C\x9C", "\xE6\xE6\x9C\x9C"},          // Æ æ Œ œ keep their letters
        {"\xDF\xB0\xA3 1-2", "\xDF\xB0\xA3 1-2"},          // ß ° £ and the rest stand
        {"a\r\nb\tc", "a  b c"},                           // no line break survives
    };
    for (const Case& c : cases) EXPECT_EQ(foldFind(c.from), c.to) << c.from;
}

class FindIndexTest : public testing::Test {
  protected:
    FindIndex index =
        FindIndex::build(test::categories({"Dairy", "Produce", "Dairy", "dairy", "  Spices"}),
                         test::items({{"Dairy", "Milk"},
                                      {"Produce", "Oat milk"},
                                      {"dairy", "Buttermilk"},
                                      {"Dairy",
                                       "Cr\xC8me fra\xEE"
                                       "che"},                     // Crème fraîche, upper-case È
                                      {"Produce", "Jalape\xF1o"},  // Jalapeño
                                      {"Orphans", "Milk powder"},
                                      {"Dairy", "Milk"},
                                      {"Spices", "Pepper"},
                                      {"  Spices", "Caf\xE9"}}));  // Café
};

TEST_F(FindIndexTest, FindsPartsOfNamesIgnoringCaseAndAccents) {
    EXPECT_EQ(found(index, "MILK"),
              (std::vector<std::string>{"dairy" + kDeg + " Buttermilk", "Dairy" + kDeg + " Milk",
                                        "Produce" + kDeg + " Oat milk"}));
    const std::vector<std::string> creme{"Dairy" + kDeg +
                                         " Cr\xC8me fra\xEE"
                                         "che"};
    EXPECT_EQ(found(index, "creme"), creme);
    EXPECT_EQ(found(index, "CR\xC9ME"), creme);  // CRÉME
    EXPECT_EQ(found(index, "fraiche"), creme);
    EXPECT_EQ(found(index, "jalapeno"),
              (std::vector<std::string>{"Produce" + kDeg + " Jalape\xF1o"}));
    EXPECT_EQ(found(index, "  caf\xC9  "),
              (std::vector<std::string>{"Spices" + kDeg + " Caf\xE9"}));
}

TEST_F(FindIndexTest, ListsOnlyItemsTheCategoryListShowsAndEachEntryOnce) {
    // The orphan is under no category; "Dairy" stands twice and Milk is filed twice under it, yet
    // Milk shows once; "Spices" differs from "  Spices" by its blanks, so Pepper is an orphan.
    EXPECT_EQ(index.size(), 6);
    EXPECT_EQ(found(index, "powder"), std::vector<std::string>{});
    EXPECT_EQ(found(index, "pepper"), std::vector<std::string>{});
    const std::vector<int> milk = index.find("Milk");
    ASSERT_EQ(milk.size(), 3u);
    EXPECT_EQ(index.category(milk[1]), fixedField("Dairy", 30));
    EXPECT_EQ(index.item(milk[1]), fixedField("Milk", 30));
}

TEST_F(FindIndexTest, RowsStandInTheOrderOfTodaysList) {
    std::vector<int> all;
    for (int r = 0; r < index.size(); ++r) all.push_back(r);
    std::vector<std::string> entries;
    for (int r : all) entries.push_back(catalogueEntry(index.category(r), index.item(r)));
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const auto& a, const auto& b) { return listOrder(a, b) < 0; }));
}

TEST_F(FindIndexTest, BlankTextsFindNothingAndWholeNamesAreTold) {
    EXPECT_TRUE(index.find("").empty());
    EXPECT_TRUE(index.find("   ").empty());
    // Neither the separator nor the category counts as part of the name.
    EXPECT_TRUE(index.find(kDeg).empty());
    EXPECT_TRUE(index.find("Dairy").empty());
    const std::vector<int> rows = index.find("milk");
    EXPECT_TRUE(index.namesItem(rows, "MILK "));
    EXPECT_FALSE(index.namesItem(rows, "mil"));
}

// The index as a plain reading of its rules makes it: every entry whose category field stands in
// category.lst, stable-sorted by its upper case, and of the entries in a run of equal keys each
// trimmed entry once. The fast build, on a thread or not, must give exactly this.
struct PlainIndex {
    std::vector<std::pair<std::string, std::string>> rows;  // category and item fields

    PlainIndex(std::string_view categoryBytes, std::string_view itemBytes) {
        std::set<std::string, std::less<>> fields;
        for (std::size_t at = 0; at + 30 <= categoryBytes.size(); at += 30)
            fields.insert(std::string(categoryBytes.substr(at, 30)));
        struct Found {
            std::string key, category, item;
        };
        std::vector<Found> found;
        for (std::size_t at = 0; at + 60 <= itemBytes.size(); at += 60) {
            const std::string category(itemBytes.substr(at, 30));
            const std::string item(itemBytes.substr(at + 30, 30));
            if (fields.contains(category))
                found.push_back({upperCase(catalogueEntry(category, item)), category, item});
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const Found& a, const Found& b) { return a.key < b.key; });
        for (std::size_t run = 0; run < found.size();) {
            std::size_t end = run;
            std::set<std::string> seen;
            for (; end < found.size() && found[end].key == found[run].key; ++end) {
                if (seen.insert(trim(catalogueEntry(found[end].category, found[end].item))).second)
                    rows.emplace_back(found[end].category, found[end].item);
            }
            run = end;
        }
    }
    std::vector<std::string> find(const std::string& text) const {
        std::vector<std::string> out;
        const std::string want = foldFind(trim(text));
        for (const auto& [category, item] : rows) {
            if (!want.empty() && foldFind(trim(item)).find(want) != std::string::npos)
                out.push_back(trim(category) + kDeg + " " + trim(item));
        }
        return out;
    }
};

void expectSameAs(const PlainIndex& want, const FindIndex& got) {
    ASSERT_EQ(got.size(), static_cast<int>(want.rows.size()));
    for (int r = 0; r < got.size(); ++r) {
        const auto& [category, item] = want.rows[static_cast<std::size_t>(r)];
        ASSERT_EQ(got.category(r), category) << "row " << r;
        ASSERT_EQ(got.item(r), item) << "row " << r;
    }
    // Besides parts of names: texts that stand only across the end of one name and the start of
    // the next ("kx", "xm"), and one that folds to a blank before a name ("\x01x"), which only
    // its leading blanks could hold.
    for (const char* text :
         {"x", "X ", "milk", "cr\xC9me", "b\xB0", "\xB0", "zz", " ", "kx", "xm", "\x01x"})
        EXPECT_EQ(found(got, text), want.find(text)) << text;
}

// Catalogues built from pieces that collide: names that differ in case, accents or blanks at
// their ends, categories standing twice, items filed twice, orphans, and (with `separators`)
// names holding the separator, so that one category's entries start with another's.
std::pair<std::string, std::string> collidingCatalogue(unsigned seed, bool separators) {
    std::mt19937 rng(seed);
    std::vector<std::string> categoryNames = {
        "A", "a", " A", "A ", "B", "\xC9t\xE9", "\xE9T\xC9", "", "Dairy", "dairy", "Dairy Foods"};
    std::vector<std::string> itemNames = {"X",    "x",        " X",       "X ", "Milk",     "milk",
                                          "MILK", "Cr\xE8me", "cr\xC8me", "",   "Oat milk", "Z"};
    if (separators) {
        categoryNames.insert(categoryNames.end(), {"A\xB0", "A\xB0 B", "a\xB0 b", "A\xB0 X"});
        itemNames.insert(itemNames.end(), {"B\xB0 X", "b\xB0 x", "\xB0", "X\xB0 Y"});
    }
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    std::string categories, items;
    for (int c = 0; c < 8; ++c) categories += fixedField(pick(categoryNames), 30);
    for (int k = 0; k < 200; ++k) {
        // Now and then a category that stands in no record.
        const std::string category = k % 17 == 0 ? "Orphans" : pick(categoryNames);
        items += fixedField(category, 30) + fixedField(pick(itemNames), 30);
    }
    return {categories, items};
}

TEST(FindIndexBuild, GivesWhatThePlainReadingOfItsRulesGives) {
    for (const bool separators : {false, true}) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (separators ? " with separators" : ""));
            const auto [categories, items] = collidingCatalogue(seed, separators);
            expectSameAs(PlainIndex(categories, items), FindIndex::build(categories, items));
        }
    }
}

TEST(FindIndexBuild, NamesAlikeInTheirFirstSixteenBytesSortByTheRest) {
    // The build compares the first 16 bytes of two names at once and reads the rest only where
    // those are equal: names that differ only past them, in case too, and full 30-byte names.
    const std::vector<std::string> starts = {"Tomatoes, chopped", "TOMATOES, CHOPPED",
                                             "Tomatoes, chopped in tins of 400", "tomatoes, chop"};
    const std::vector<std::string> ends = {"", " a", " A", "s", " \xE9", " \xC9", "  b", "\xB0"};
    std::mt19937 rng(11);
    std::string items;
    for (int k = 0; k < 300; ++k) {
        const std::string name = starts[rng() % starts.size()] + ends[rng() % ends.size()];
        items += fixedField(k % 2 ? "Tins" : "tins", 30) + fixedField(name, 30);
    }
    const std::string categories = test::categories({"Tins", "tins"});
    expectSameAs(PlainIndex(categories, items), FindIndex::build(categories, items));
}

TEST(FindIndexBuild, FromTheFileGivesTheIndexOfItsBytes) {
    // Read piece by piece, in pieces of thousands of records: enough records for several.
    test::TempFolder dir;
    std::string categories, items;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const auto [c, i] = collidingCatalogue(seed, true);
        categories += c;
        items += i;
    }
    dir.write("std_item.lst", items + "Partial");
    expectSameAs(PlainIndex(categories, items),
                 FindIndex::buildFromFile(categories, (dir.path() / "std_item.lst").string()));
    EXPECT_THROW(FindIndex::buildFromFile(categories, (dir.path() / "missing.lst").string()),
                 FileError);

    BackgroundFindIndex background;
    background.startFromFile(categories, (dir.path() / "std_item.lst").string(), 4);
    expectSameAs(PlainIndex(categories, items), background.take());
    background.startFromFile(categories, (dir.path() / "missing.lst").string(), 5);
    ASSERT_TRUE(background.holds(5));
    EXPECT_THROW(background.take(), FileError);
}

TEST(FindIndexBuild, OnAThreadOfItsOwnGivesTheSameIndex) {
    const auto [categories, items] = collidingCatalogue(7, true);
    BackgroundFindIndex background;
    EXPECT_FALSE(background.holds(3));
    // A build started again replaces the one before; only the last stamp is held.
    background.start("", "", 2);
    background.start(categories, items, 3);
    EXPECT_FALSE(background.holds(2));
    ASSERT_TRUE(background.holds(3));
    expectSameAs(PlainIndex(categories, items), background.take());
    EXPECT_FALSE(background.holds(3));
}

// The index brought up to date with each change of the catalogue's commands, beside the index
// built from the files the change leaves.
void expectSameIndex(const FindIndex& want, const FindIndex& got) {
    ASSERT_EQ(got.size(), want.size());
    for (int r = 0; r < got.size(); ++r) {
        ASSERT_EQ(got.category(r), want.category(r)) << "row " << r;
        ASSERT_EQ(got.item(r), want.item(r)) << "row " << r;
    }
    for (const char* text : {"x", "X ", "milk", "cr\xC9me", "b\xB0", "\xB0", "oat", " "})
        EXPECT_EQ(got.find(text), want.find(text)) << text;
}

class FollowedIndex : public testing::Test {
  protected:
    void start(const std::string& categoryBytes, const std::string& itemBytes) {
        dir.write("category.lst", categoryBytes);
        dir.write("std_item.lst", itemBytes);
        catalogue.setFolder(dir.path());
        index = FindIndex::build(catalogue.categoryBytes(), catalogue.itemBytes());
    }
    // Brings the index up to date with `change`, or builds it again where it cannot be; true
    // when it was brought up to date.
    bool follow(const CatalogueChange& change) {
        const bool followed = index.update(change);
        const FindIndex built = FindIndex::build(catalogue.categoryBytes(), catalogue.itemBytes());
        if (!followed)
            index = built;
        expectSameIndex(built, index);
        EXPECT_TRUE(index.madeFrom(catalogue.categoryBytes(), catalogue.itemBytes()));
        return followed;
    }
    test::TempFolder dir;
    Catalogue catalogue;
    FindIndex index;
};

TEST_F(FollowedIndex, EachCommandIsOneUpdateThatGivesTheIndexBuiltAfterIt) {
    const std::string dairy = fixedField("Dairy", 30);
    const std::string produce = fixedField("Produce", 30);
    struct Step {
        const char* what;
        std::function<CatalogueChange(Catalogue&)> run;
    };
    // Milk is filed twice under Dairy, so one record shows; Pears is an orphan until Fruit stands.
    const std::vector<Step> steps = {
        {"New Item", [&](Catalogue& c) { return c.addItem(ItemRecord::of("Dairy", "Butter")); }},
        {"New Item of a name that sorts with another",
         [&](Catalogue& c) { return c.addItem(ItemRecord::of("Dairy", "MILK")); }},
        {"Change Name of the Milk that shows",
         [&](Catalogue& c) { return c.renameItem(dairy, "Milk", "Cream"); }},
        {"Change Name of the Milk left",
         [&](Catalogue& c) { return c.renameItem(dairy, "Milk", "Oat milk"); }},
        {"a move to a category that stands in no record",
         [&](Catalogue& c) { return c.moveItem(dairy, "Cream", "Gone"); }},
        {"a move to one that stands",
         [&](Catalogue& c) { return c.moveItem(dairy, "Butter", "Produce"); }},
        {"Delete Item of a name filed twice",
         [&](Catalogue& c) { return c.deleteItem(produce, "Apples"); }},
        {"New Category over orphans", [&](Catalogue& c) { return c.addCategory("Fruit"); }},
        {"Delete Category", [&](Catalogue& c) { return c.deleteCategory("Dairy"); }},
        {"New Category with no items", [&](Catalogue& c) { return c.addCategory("Spices"); }},
        {"Edit Category of one with no items, to the name of an orphan's",
         [&](Catalogue& c) { return c.renameCategory("Spices", "Gone").change; }},
        {"New Category of its name again", [&](Catalogue& c) { return c.addCategory("Dairy"); }},
        {"Delete Item of the last record",
         [&](Catalogue& c) { return c.deleteItem(produce, "Butter"); }},
    };
    start(test::categories({"Dairy", "Produce"}), test::items({{"Dairy", "Milk"},
                                                               {"Produce", "Apples"},
                                                               {"Dairy", "Milk"},
                                                               {"Fruit", "Pears"},
                                                               {"Produce", "Apples"},
                                                               {"Fruit", "Fruit"}}));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(follow(step.run(catalogue)));
    }
    EXPECT_EQ(found(index, "pear"), std::vector<std::string>{"Fruit" + kDeg + " Pears"});
    EXPECT_EQ(found(index, "cream"), std::vector<std::string>{"Gone" + kDeg + " Cream"});
    EXPECT_EQ(found(index, "milk"),
              (std::vector<std::string>{"Dairy" + kDeg + " MILK", "Dairy" + kDeg + " Oat milk"}));
}

TEST_F(FollowedIndex, RandomChangesOfCollidingNamesGiveTheIndexBuiltAfterThem) {
    const std::vector<std::string> categoryNames = {"A",     "a",         " A",      "A ",
                                                    "B",     "\xC9t\xE9", "",        "Dairy",
                                                    "dairy", "A\xB0",     "A\xB0 B", "Orphans"};
    const std::vector<std::string> itemNames = {"X",    "x",        " X", "X ", "Milk",   "milk",
                                                "MILK", "Cr\xE8me", "",   "Z",  "B\xB0 X"};
    int followed = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const auto pick = [&](const std::vector<std::string>& from) {
            return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
        };
        const auto [categories, items] = collidingCatalogue(seed, true);
        start(categories, items.substr(0, 60 * 80));
        for (int step = 0; step < 60 && !HasFatalFailure(); ++step) {
            // Most commands work on a record that is there, as the lists offer them.
            const std::string& bytes = catalogue.itemBytes();
            std::string field = fixedField(pick(categoryNames), 30), item = pick(itemNames);
            if (bytes.size() >= 60 && rng() % 4 != 0) {
                const std::size_t k = rng() % (bytes.size() / 60);
                field = bytes.substr(k * 60, 30);
                item = trim(bytes.substr(k * 60 + 30, 30));
            }
            CatalogueChange change;
            bool recordByRecord = true;
            switch (rng() % 7) {
                case 0:
                    change = catalogue.addItem(ItemRecord::of(field, pick(itemNames)));
                    break;
                case 1:
                    change = catalogue.renameItem(field, item, pick(itemNames));
                    break;
                case 2:
                    change = catalogue.moveItem(field, item, pick(categoryNames));
                    break;
                case 3:
                    change = catalogue.deleteItem(field, item);
                    break;
                case 4:
                    change = catalogue.addCategory(pick(categoryNames));
                    break;
                case 5:
                    change = catalogue.deleteCategory(pick(categoryNames));
                    break;
                default: {
                    auto renamed =
                        catalogue.renameCategory(pick(categoryNames), pick(categoryNames));
                    // Its items are told as a whole.
                    recordByRecord = renamed.counts.itemsRenamed == 0;
                    change = renamed.change;
                }
            }
            const bool wasFollowed = follow(change);
            EXPECT_EQ(wasFollowed, recordByRecord) << "step " << step;
            followed += wasFollowed ? 1 : 0;
        }
    }
    EXPECT_GT(followed, 600);
}

TEST_F(FollowedIndex, AChangeAsAWholeOrToOtherBytesIsNotFollowed) {
    start(test::categories({"Dairy"}), test::items({{"Dairy", "Milk"}}));
    CatalogueChange whole;
    whole.items.worked = whole.items.whole = true;
    EXPECT_FALSE(index.update(whole));
    // A record the index does not hold.
    CatalogueChange stranger;
    stranger.items.worked = true;
    stranger.items.removed.push_back(ItemRecord::of("Dairy", "Cheese").bytes());
    EXPECT_FALSE(index.update(stranger));
    stranger.items.removed.clear();
    stranger.items.changed.push_back(
        {0, ItemRecord::of("Dairy", "Cheese").bytes(), ItemRecord::of("Dairy", "Milk").bytes()});
    EXPECT_FALSE(index.update(stranger));
    // The index stands as it was.
    expectSameIndex(FindIndex::build(catalogue.categoryBytes(), catalogue.itemBytes()), index);
}

TEST(FindIndexMadeFrom, TellsOtherBytesFromTheSame) {
    const std::string categories = test::categories({"Dairy", "Produce", "Dairy"});
    const std::string items = test::items({{"Dairy", "Milk"}, {"Produce", "Milk"}, {"Gone", "X"}});
    const FindIndex index = FindIndex::build(categories, items);
    EXPECT_TRUE(index.madeFrom(categories, items));
    // The order of category.lst counts for nothing, a partial record at the end of either file
    // neither.
    EXPECT_TRUE(
        index.madeFrom(test::categories({"Produce", "Dairy", "Dairy"}) + "Da", items + "Dairy"));
    const std::string others[][2] = {
        {categories, test::items({{"Produce", "Milk"}, {"Dairy", "Milk"}, {"Gone", "X"}})},
        {categories, test::items({{"Dairy", "Milk"}, {"Produce", "Milk"}, {"Gone", "x"}})},
        {categories, test::items({{"Dairy", "Milk"}, {"Produce", "Milk"}})},
        {test::categories({"Dairy", "Produce"}), items},
        {test::categories({"Dairy", "Produce", "Dairy", "Gone"}), items},
        {test::categories({"Dairy", " Produce", "Dairy"}), items},
    };
    for (const auto& [c, i] : others) EXPECT_FALSE(index.madeFrom(c, i));
}

using Records = std::vector<std::pair<std::string, std::string>>;

std::string recordBytes(const Records& records) {
    std::string out;
    for (const auto& [category, item] : records) out += ItemRecord::of(category, item).bytes();
    return out;
}

// Another program's change of std_item.lst, taken in where the index can tell it record by
// record, beside the index built from the files it leaves.
TEST(FindIndexCatchUp, TakesInAFewRecordsChangedElsewhereAndNothingElse) {
    const std::string categories = test::categories({"Dairy", "Produce"});
    const Records was = {{"Dairy", "Milk"},     {"Produce", "Oat milk"}, {"Gone", "Milk"},
                         {"Dairy", "Cream"},    {"Dairy", "Milk"},       {"Produce", "Kale"},
                         {"Produce", "Apples"}, {"Dairy", "Butter"}};
    const auto with = [&](std::function<void(Records&)> edit) {
        Records items = was;
        edit(items);
        return recordBytes(items);
    };
    struct Case {
        const char* name;
        std::string categories;
        std::string items;
        bool takenIn;
    };
    const Case cases[] = {
        {"the same bytes", categories, recordBytes(was), true},
        {"a partial record after them", categories, recordBytes(was) + "Dai", true},
        {"one overwritten", categories, with([](auto& i) {
             i[5] = {"Dairy", "Kale"};
         }),
         true},
        {"a row's twin overwritten, the twin now shows", categories, with([](auto& i) {
             i[0] = {"Dairy", "Milk powder"};
         }),
         true},
        {"two overwritten apart", categories, with([](auto& i) {
             i[1] = {"Gone", "Oats"}, i[6] = {"Produce", "Pears"};
         }),
         true},
        {"appended", categories, with([](auto& i) {
             i.push_back({"Produce", "Pears"}), i.push_back({"Gone", "X"});
         }),
         true},
        {"one taken out", categories, with([](auto& i) { i.erase(i.begin() + 3); }), true},
        {"the last taken out", categories, with([](auto& i) { i.pop_back(); }), true},
        {"one of two alike taken out", categories, with([](auto& i) { i.erase(i.begin() + 4); }),
         false},
        {"overwritten and appended", categories, with([](auto& i) {
             i[1] = {"Gone", "Oats"}, i.push_back({"Dairy", "Ghee"});
         }),
         false},
        {"one put in before others", categories, with([](auto& i) {
             i.insert(i.begin() + 2, {"Dairy", "Ghee"});
         }),
         false},
        {"more than three", categories, with([](auto& i) {
             for (std::size_t k = 1; k < 5; ++k) i[k].second += " new";
         }),
         false},
        {"category.lst changed too", test::categories({"Dairy"}), with([](auto& i) {
             i[5] = {"Dairy", "Kale"};
         }),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FindIndex index = FindIndex::build(categories, recordBytes(was));
        EXPECT_EQ(index.catchUp(c.categories, c.items, 3), c.takenIn);
        expectSameIndex(c.takenIn ? FindIndex::build(c.categories, c.items)
                                  : FindIndex::build(categories, recordBytes(was)),
                        index);
        if (c.takenIn) {
            EXPECT_TRUE(index.madeFrom(c.categories, c.items));
        }
    }
}

// A file large enough to be hashed in pieces side by side: a change in any piece is found.
TEST(FindIndexCatchUp, FindsTheChangeInEachPieceOfALargeFile) {
    const std::string categories = test::categories({"Tins", "Jars"});
    std::string items;
    for (int k = 0; k < 240'000; ++k)
        items += ItemRecord::of(k % 3 ? "Tins" : "Jars", "Item " + std::to_string(k)).bytes();
    const FindIndex built = FindIndex::build(categories, items);
    for (const std::size_t k : {0, 59'999, 60'000, 130'001, 239'999}) {
        SCOPED_TRACE(k);
        std::string changed = items;
        changed.replace(k * kItemRecordLength, kItemRecordLength,
                        ItemRecord::of("Jars", "Changed elsewhere").bytes());
        FindIndex index = built;
        ASSERT_TRUE(index.catchUp(categories, changed, 32));
        EXPECT_EQ(found(index, "changed"),
                  std::vector<std::string>{"Jars" + kDeg + " Changed elsewhere"});
        EXPECT_TRUE(index.madeFrom(categories, changed));
    }
}
// The hashes of the pieces of records a check compares stay the file's through the index's own
// changes, records taken out (which move all after them) included; a record changed in any
// piece after them, or two records that change places within one, are told.
TEST(FindIndexCatchUp, TellsARecordChangedInAnyPieceAfterTheIndexFollowedARemoval) {
    const std::string categories = test::categories({"Tins", "Jars"});
    Records records;
    for (int k = 0; k < 200; ++k)
        records.push_back({k % 3 ? "Tins" : "Jars", "Item " + std::to_string(k)});
    FindIndex followed = FindIndex::build(categories, recordBytes(records));
    CatalogueChange change;
    change.items.removed.push_back(recordBytes({records[70]}));
    records.erase(records.begin() + 70);
    ASSERT_TRUE(followed.update(change));
    const std::string items = recordBytes(records);
    ASSERT_TRUE(followed.madeFrom(categories, items));
    for (const std::size_t k : {0, 63, 64, 69, 70, 130, 198}) {
        SCOPED_TRACE(k);
        Records edited = records;
        edited[k].second += " changed";
        const std::string changed = recordBytes(edited);
        FindIndex index = followed;
        EXPECT_FALSE(index.madeFrom(categories, changed));
        ASSERT_TRUE(index.catchUp(categories, changed, 32));
        expectSameIndex(FindIndex::build(categories, changed), index);
        EXPECT_TRUE(index.madeFrom(categories, changed));
    }
    Records swapped = records;
    std::swap(swapped[130], swapped[131]);
    EXPECT_FALSE(followed.madeFrom(categories, recordBytes(swapped)));
}

TEST(FindIndexMatching, GivesTheRowsTheWholeIndexFinds) {
    const std::string categories =
        test::categories({"Dairy", "Produce", "Dairy", "dairy", "  Spices", "Dairy  "});
    const std::string items = recordBytes({{"Dairy", "Milk"},
                                           {"Produce", "Oat milk"},
                                           {"dairy", "Buttermilk"},
                                           {"Dairy", "Milk"},
                                           {"Dairy  ", "Milk"},
                                           {"Gone", "Milk"},
                                           {"  Spices",
                                            "Cr\xE8me fra\xEE"
                                            "che"},
                                           {"Dairy", " milk"},
                                           {"Produce", "Kale"}});
    const FindIndex whole = FindIndex::build(categories, items);
    for (const char* text : {"milk", " MILK ", "m", "creme", "\xC8", "kale", "zzz"}) {
        SCOPED_TRACE(text);
        const std::optional<FindIndex> scan = FindIndex::matching(categories, items, text, 100);
        ASSERT_TRUE(scan.has_value());
        std::vector<int> all(static_cast<std::size_t>(scan->size()));
        for (std::size_t r = 0; r < all.size(); ++r) all[r] = static_cast<int>(r);
        EXPECT_EQ(shown(*scan, all), found(whole, text));
    }
    EXPECT_EQ(FindIndex::matching(categories, items, "   ", 100)->size(), 0);
    // More matches than asked for: none.
    EXPECT_TRUE(FindIndex::matching(categories, items, "kale", 1).has_value());
    EXPECT_FALSE(FindIndex::matching(categories, items, "milk", 5).has_value());
}

TEST(FindNarrowed, GivesWhatTheWholeSearchGives) {
    const auto [categories, items] = collidingCatalogue(3, true);
    const FindIndex index = FindIndex::build(categories, items);
    const std::pair<const char*, const char*> typed[] = {
        {"m", "mi"},     {"mi", "milk"},  {"x", "x\xB0"},    {"il", "milk"},
        {"MI", " mil "}, {"milk", "mil"},  // a shorter text finds more: searched as a whole
        {"k", "milk"},   {"", "x"},       {"cr", "cr\xC8me"}};
    for (const auto& [before, text] : typed) {
        const std::vector<int> rows = index.find(before);
        EXPECT_EQ(index.find(text, before, rows), index.find(text)) << before << " > " << text;
    }
}

// The find box on a started window.
class FindBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        h.folder.write("category.lst", test::categories({"Dairy", "Produce"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"},
                                                    {"Dairy", "Butter"},
                                                    {"Produce", "Oat milk"},
                                                    {"Produce", "Apples"}}));
        h.load();
    }
    void type(const std::string& text) { gesture::type(s.screen.findBox, text); }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int r = 0; r < s.screen.findBox.count(); ++r)
            out.push_back(s.screen.findBox.textAt(r));
        return out;
    }
    void enter() { gesture::pressEnter(s.screen.form, s.screen.findBox); }

    test::Harness h;
    Program& s = h.program;
};

TEST_F(FindBoxTest, EnterAddsAsADoubleClickInTheItemListDoes) {
    // The same additions through the item list, in a second window.
    test::Harness other;
    other.folder.write("category.lst", h.folder.read("category.lst"));
    other.folder.write("std_item.lst", h.folder.read("std_item.lst"));
    other.load();
    test::addFromCatalogue(other, "Produce", "Oat milk");
    test::addFromCatalogue(other, "Dairy", "Milk");
    test::addFromCatalogue(other, "Dairy", "Milk");

    gesture::choose(s.screen.menuItem(Command::FindItem));
    EXPECT_TRUE(s.screen.findBox.visible());
    type("milk");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Dairy" + kDeg + " Milk", "Produce" + kDeg + " Oat milk"}));
    EXPECT_EQ(s.screen.findBox.currentIndex(), 0);
    gesture::pressArrow(s.screen.form, s.screen.findBox, kKeyDown);
    enter();
    gesture::pressArrow(s.screen.form, s.screen.findBox, kKeyUp);
    s.screen.itemEdit.setText("selected");
    enter();
    // Again: the duplicate test keeps one entry and makes it current.
    gesture::doubleClick(s.screen.findBox, 0);

    EXPECT_EQ(s.screen.todaysList.entries(), other.screen.todaysList.entries());
    EXPECT_EQ(s.screen.todaysList.textAt(1), entryOf("Produce", "Oat milk"));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), other.screen.todaysList.currentIndex());
    EXPECT_EQ(test::statusText(h), "2 Items listed for: My Shopping List");
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_TRUE(s.screen.findBox.visible());
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(FindBoxTest, ANameNoItemBearsCanBeAddedAsAOneTimeItem) {
    gesture::choose(s.screen.menuItem(Command::FindItem));
    type("Mil");
    // Part of a name is not the name: the offer stands after the matches.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Dairy" + kDeg + " Milk",
                                                "Produce" + kDeg + " Oat milk", kOfferOneTime}));
    type("MILK");
    EXPECT_EQ(rows().size(), 2u);
    type(" Candles ");
    EXPECT_EQ(rows(), std::vector<std::string>{kOfferOneTime});
    ASSERT_TRUE(s.screen.findBox.offers(0));
    enter();
    EXPECT_EQ(test::texts(s.screen.todaysList),
              std::vector<std::string>{"special" + kDeg + " Candles"});
    EXPECT_FALSE(s.screen.todaysList.checked(0));
    // No duplicate test, as with "One-Time Item".
    enter();
    EXPECT_EQ(s.screen.todaysList.count(), 2);
    type("");
    EXPECT_EQ(s.screen.findBox.count(), 0);
    enter();
    EXPECT_EQ(s.screen.todaysList.count(), 2);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(FindBoxTest, TheStartBuildsTheIndexForTheFirstFindItem) {
    // Under way (or done) once the window is up, and taken by the first Find Item: at once when
    // it is done, else once it is.
    EXPECT_TRUE(s.catalogueCommands.findIndexUnderWay());
    gesture::choose(s.screen.menuItem(Command::FindItem));
    type("milk");
    const std::vector<std::string> milk = {"Dairy" + kDeg + " Milk",
                                           "Produce" + kDeg + " Oat milk"};
    EXPECT_EQ(rows(), milk);
    ASSERT_TRUE(h.clock.runPosted());
    EXPECT_EQ(rows(), milk);
    EXPECT_FALSE(s.catalogueCommands.findIndexUnderWay());
}

TEST_F(FindBoxTest, TheIndexFollowsTheCatalogueCommandsNotEveryKey) {
    gesture::choose(s.screen.menuItem(Command::FindItem));
    type("pear");
    EXPECT_EQ(rows(), std::vector<std::string>{kOfferOneTime});
    // A change behind the program's back is not read at every key...
    h.folder.write("std_item.lst",
                   h.folder.read("std_item.lst") + test::items({{"Produce", "Pears"}}));
    type("pears");
    EXPECT_EQ(rows(), std::vector<std::string>{kOfferOneTime});
    // ...but the program's own change of the catalogue is.
    test::clickCategory(h, "Produce");
    h.dialogs.input("Pear drops");
    s.catalogueCommands.newItem();
    type("pear");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Produce" + kDeg + " Pear drops",
                                                "Produce" + kDeg + " Pears", kOfferOneTime}));

    // A row found before a change of the catalogue is looked up again before it is added.
    s.screen.findBox.setCurrentIndex(1);
    test::clickCategory(h, "Produce");
    test::clickItem(h, "Pears");
    h.dialogs.answer(Answer::Yes);
    s.catalogueCommands.deleteSelectedItem();
    enter();
    EXPECT_EQ(s.screen.todaysList.count(), 0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Produce" + kDeg + " Pear drops", kOfferOneTime}));
}

TEST_F(FindBoxTest, RowsFollowCommandsMadeAfterAClickReadTheFileAgain) {
    // Each click on a category reads std_item.lst again: the index brought up to date with the
    // command after it is checked against the files, and used.
    gesture::choose(s.screen.menuItem(Command::FindItem));
    type("pear");
    test::clickCategory(h, "Produce");
    h.dialogs.input("Pear drops");
    s.catalogueCommands.newItem();
    type("pear");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Produce" + kDeg + " Pear drops", kOfferOneTime}));
    test::clickCategory(h, "Produce");
    test::clickItem(h, "Pear drops");
    h.dialogs.answer(Answer::Yes);
    s.catalogueCommands.deleteSelectedItem();
    test::clickCategory(h, "Dairy");
    type("pea");
    EXPECT_EQ(rows(), std::vector<std::string>{kOfferOneTime});
    type("milk");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Dairy" + kDeg + " Milk", "Produce" + kDeg + " Oat milk"}));
}

TEST_F(FindBoxTest, AFewRecordsChangedElsewhereAreTakenInWithoutABuild) {
    gesture::choose(s.screen.menuItem(Command::FindItem));
    type("milk");
    ASSERT_TRUE(h.clock.runPosted());
    h.folder.write("std_item.lst",
                   h.folder.read("std_item.lst") + test::items({{"Produce", "Soy milk"}}));
    test::clickCategory(h, "Produce");
    type("milk");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Dairy" + kDeg + " Milk", "Produce" + kDeg + " Oat milk",
                                        "Produce" + kDeg + " Soy milk"}));
    EXPECT_FALSE(s.catalogueCommands.findIndexUnderWay());
}

TEST_F(FindBoxTest, RecordsAppendedAndTakenAwayElsewhereBetweenCommandsAreTakenIn) {
    gesture::choose(s.screen.menuItem(Command::FindItem));
    type("e");
    ASSERT_TRUE(h.clock.runPosted());
    const std::string original = h.folder.read("std_item.lst");
    const std::string elsewhere = test::items({{"Produce", "Pears"}});
    const auto outside = [&](const std::string& bytes) {
        h.folder.write("std_item.lst", bytes);
        test::clickCategory(h, "Dairy");
        type("e");
        EXPECT_FALSE(s.catalogueCommands.findIndexUnderWay());
    };
    const auto newAndDeleteItem = [&] {
        test::clickCategory(h, "Dairy");
        h.dialogs.input("Cheese");
        s.catalogueCommands.newItem();
        type("e");
        test::clickCategory(h, "Dairy");
        test::clickItem(h, "Cheese");
        h.dialogs.answer(Answer::Yes);
        s.catalogueCommands.deleteSelectedItem();
        type("e");
    };
    newAndDeleteItem();
    outside(original + elsewhere);
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Dairy" + kDeg + " Butter", "Produce" + kDeg + " Apples",
                                        "Produce" + kDeg + " Pears", kOfferOneTime}));
    newAndDeleteItem();
    outside(original);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Dairy" + kDeg + " Butter",
                                                "Produce" + kDeg + " Apples", kOfferOneTime}));
}

TEST_F(FindBoxTest, WhileTheIndexIsBuiltAgainTheKeysFindInTheFilesAsTheyNowAre) {
    gesture::choose(s.screen.menuItem(Command::FindItem));
    type("milk");
    ASSERT_TRUE(h.clock.runPosted());
    // The builds do not end until let go.
    struct LetGo {
        test::FakeClock& clock;
        ~LetGo() { clock.holdPosts(false); }
    } letGo{h.clock};
    h.clock.holdPosts(true);
    // Another program overwrites a record and appends one, more than the index takes in: it is
    // built again once the program has read the file again.
    h.folder.write("std_item.lst", test::items({{"Dairy", "Goat milk"},
                                                {"Dairy", "Butter"},
                                                {"Produce", "Oat milk"},
                                                {"Produce", "Apples"},
                                                {"Produce", "Almond milk"}}));
    test::clickCategory(h, "Dairy");
    type("milk");
    EXPECT_TRUE(s.catalogueCommands.findIndexUnderWay());
    EXPECT_EQ(rows(), (std::vector<std::string>{"Dairy" + kDeg + " Goat milk",
                                                "Produce" + kDeg + " Almond milk",
                                                "Produce" + kDeg + " Oat milk", kOfferOneTime}));
    // A row found meanwhile is added as found.
    gesture::pressArrow(s.screen.form, s.screen.findBox, kKeyDown);
    enter();
    EXPECT_EQ(test::texts(s.screen.todaysList),
              std::vector<std::string>{entryOf("Produce", "Almond milk")});

    // A second change during the build, of two kinds again.
    h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"},
                                                {"Dairy", "Butter"},
                                                {"Produce", "Oat milk"},
                                                {"Produce", "Apples"},
                                                {"Produce", "Almond milk"},
                                                {"Produce", "Rice milk"}}));
    test::clickCategory(h, "Produce");
    type("milk");
    const std::vector<std::string> now = {
        "Dairy" + kDeg + " Milk", "Produce" + kDeg + " Almond milk", "Produce" + kDeg + " Oat milk",
        "Produce" + kDeg + " Rice milk"};
    EXPECT_EQ(rows(), now);
    s.screen.findBox.setCurrentIndex(2);

    // Once the builds have landed, the rows are the index's, the same, with the same one current.
    h.clock.holdPosts(false);
    EXPECT_TRUE(s.catalogueCommands.findRowsScanned());
    while (s.catalogueCommands.findRowsScanned()) ASSERT_TRUE(h.clock.runPosted());
    EXPECT_FALSE(s.catalogueCommands.findIndexUnderWay());
    EXPECT_EQ(rows(), now);
    EXPECT_EQ(s.screen.findBox.currentIndex(), 2);
    EXPECT_EQ(s.screen.findBox.index(), &s.catalogueCommands.findIndex());
    type("rice");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Produce" + kDeg + " Rice milk", kOfferOneTime}));
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(FindBoxTest, EscapeClosesTheBoxAndTheRecipeViewHidesIt) {
    gesture::choose(s.screen.menuItem(Command::FindItem));
    gesture::pressKey(s.screen.form, s.screen.findBox, kKeyEscape, kKeyEscape, 0);
    EXPECT_FALSE(s.screen.findBox.visible());
    gesture::choose(s.screen.menuItem(Command::FindItem));
    s.viewCommands.showRecipeCollection();
    EXPECT_FALSE(s.screen.findBox.visible());
    EXPECT_FALSE(s.screen.menuItem(Command::FindItem).enabled());
    s.viewCommands.showItemLists();
    EXPECT_TRUE(s.screen.menuItem(Command::FindItem).enabled());
}

}  // namespace
}  // namespace pv
