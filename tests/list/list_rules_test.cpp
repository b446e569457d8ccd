// The rules of today's list on the model itself, over a bare list box: what each rule adds and
// takes off, what it tells, and that each is one step of the undo history.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "list/list_entries.h"
#include "list/todays_list.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace pv {
namespace {

using Entry = ListBox::Entry;
using Texts = std::vector<std::string>;
// The round brackets matter: they give a string of one separator, where braces would make a string
// out of the two values.
const std::string kDeg(1, kSeparator);

// The model works here on a list box alone, with no window, files or dialogs. The box is declared
// before the model because the model is built on it.
class ListRules : public testing::Test {
  protected:
    void fill(std::initializer_list<Entry> entries) {
        // The list is sorted, so the mark must go to the row addItem returns and not to the last
        // one. Entries put in this way bypass the model and leave no step to undo.
        for (const auto& e : entries) list.setChecked(list.addItem(e.text), e.checked);
    }
    Texts texts() const {
        Texts out;
        for (const auto& e : list.entries()) out.push_back(e.text);
        return out;
    }
    // The caption of the step Undo would take back, or "" for none.
    std::string undoStep() const {
        return today.history().canUndo() ? today.history().undoCaption() : "";
    }

    ListBox list{"TmpList", true, true};
    TodaysList today{list};
};

TEST_F(ListRules, ACatalogueEntryGoesOnOnceAndEachAddIsOneStep) {
    // As read from a list file: no trailing spaces.
    fill({{"Dairy" + kDeg + " Milk", true}, {"Bakery" + kDeg + " Rye", false}});
    const std::string apples = "Produce" + kDeg + " " + fixedField("Apples", 30);

    // The category is trimmed, but the item keeps its padding to 30 characters. The new entry
    // sorts after Bakery and Dairy and so lands at row 2, while the caption shows it without the
    // padding.
    ListChange change = today.addCatalogueEntry("  Produce ", fixedField("Apples", 30));
    EXPECT_EQ(change.added, Texts{apples});
    EXPECT_TRUE(change.removed.empty());
    EXPECT_EQ(change.at, 2);
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(undoStep(), "Add Produce" + kDeg + " Apples");

    // Already there, compared trimmed: nothing added, no step, the entry there made current.
    change = today.addCatalogueEntry("Dairy", fixedField("Milk", 30));
    EXPECT_TRUE(change.added.empty());
    EXPECT_EQ(change.at, 1);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(undoStep(), "Add Produce" + kDeg + " Apples");
    EXPECT_TRUE(list.checked(1));

    // Another case is another entry.
    change = today.addCatalogueEntry("dairy", "Milk");
    // The item goes on as it was passed. Without fixedField around "Milk" the entry has no
    // padding.
    EXPECT_EQ(change.added, Texts{"dairy" + kDeg + " Milk"});

    // A refusal is -2, so anything from -1 up means the step was taken back. Two undos empty the
    // history, which shows that the repeated Milk added no step.
    ASSERT_GE(today.undo(), -1);
    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(list.entries(), (std::vector<Entry>{{"Bakery" + kDeg + " Rye", false},
                                                  {"Dairy" + kDeg + " Milk", true}}));
    EXPECT_FALSE(today.history().canUndo());
}

// Unlike catalogue entries, one-time items are not compared with the list, so equal texts may
// stand side by side and each can be undone alone.
TEST_F(ListRules, OneTimeItemsAreCutAndMayStandTwiceEachItsOwnStep) {
    const std::string forty(40, 'c');
    const std::string entry = "special" + kDeg + " " + forty.substr(0, kOneTimeLength);
    fill({{"Bakery" + kDeg + " Rye", false}});
    ListChange first = today.addOneTimeItem(forty);
    ListChange second = today.addOneTimeItem(forty);
    EXPECT_EQ(first.added, Texts{entry});
    EXPECT_EQ(second.added, Texts{entry});
    EXPECT_EQ(texts(), (Texts{"Bakery" + kDeg + " Rye", entry, entry}));
    // The first entry of the text is the one made current.
    EXPECT_EQ(second.at, 1);
    EXPECT_EQ(list.currentIndex(), 1);
    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(texts(), (Texts{"Bakery" + kDeg + " Rye", entry}));
    EXPECT_EQ(undoStep(), "Add " + entry);
}

TEST_F(ListRules, ModifyReplacesTheCurrentEntryAtTheTopAndUndoPutsItBack) {
    fill({{"Bread", false}, {"Milk", true}, {"Tea", false}});
    list.setCurrentIndex(1);
    // The 70 characters are cut to 62. The new entry goes unchecked to row 0 although the list is
    // sorted, and "xxx" would otherwise stand below "Tea".
    const ListChange change = today.modifyCurrent(std::string(70, 'x'));
    EXPECT_EQ(change.removed, (std::vector<Entry>{{"Milk", true}}));
    EXPECT_EQ(change.added, Texts{std::string(62, 'x')});
    EXPECT_EQ(change.at, 0);
    EXPECT_EQ(
        list.entries(),
        (std::vector<Entry>{{std::string(62, 'x'), false}, {"Bread", false}, {"Tea", false}}));
    // The model leaves no entry current after a modify.
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(undoStep(), "Modify Milk");

    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(list.entries(),
              (std::vector<Entry>{{"Bread", false}, {"Milk", true}, {"Tea", false}}));
    ASSERT_GE(today.redo(), -1);
    EXPECT_EQ(list.textAt(0), std::string(62, 'x'));

    // Without a current entry there is nothing to modify.
    list.setCurrentIndex(-1);
    const ListChange none = today.modifyCurrent("Eggs");
    EXPECT_TRUE(none.added.empty() && none.removed.empty());
    EXPECT_EQ(list.count(), 3);
    // The redo above was the last one waiting, so there is nothing to redo. The single undo below
    // then empties the history, which proves that the call without a current entry recorded
    // nothing.
    EXPECT_FALSE(today.history().canRedo());
    ASSERT_GE(today.undo(), -1);
    EXPECT_FALSE(today.history().canUndo());
}

TEST_F(ListRules, IngredientsGoOnAsReadInOneStep) {
    fill({{"Dairy" + kDeg + " Milk", true}});
    const ListChange change = today.addIngredients(
        {"  Dairy" + kDeg + " Milk ", "Bakery" + kDeg + " Rye  ", "Eggs", "Eggs", "Apples"});
    // Lines are compared trimmed but added as they stand, so Rye keeps its trailing blanks. The
    // repeated Eggs is dropped. The change lists the lines in the order they came, while the list
    // sorts them.
    EXPECT_EQ(change.added, (Texts{"Bakery" + kDeg + " Rye  ", "Eggs", "Apples"}));
    // Several entries went on, and -1 stands in place of a single row.
    EXPECT_EQ(change.at, -1);
    EXPECT_EQ(texts(),
              (Texts{"Apples", "Bakery" + kDeg + " Rye  ", "Dairy" + kDeg + " Milk", "Eggs"}));
    EXPECT_EQ(undoStep(), "Get Ingredient List");
    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(list.entries(), (std::vector<Entry>{{"Dairy" + kDeg + " Milk", true}}));
    EXPECT_FALSE(today.history().canUndo());

    // Nothing new: no step.
    EXPECT_TRUE(today.addIngredients({"Dairy" + kDeg + " Milk"}).added.empty());
    EXPECT_FALSE(today.history().canUndo());
}

TEST_F(ListRules, RemoveAndClearTellWhatWentAndAreUndoneWithTheirMarks) {
    fill({{"Bread", false}, {"Milk", true}, {"Tea", false}});
    // Removing row 1 and clearing are two steps. The second undo has to put Milk back between the
    // two entries that the first one restored, with its mark.
    ListChange change = today.remove(1);
    EXPECT_EQ(change.removed, (std::vector<Entry>{{"Milk", true}}));
    EXPECT_EQ(change.at, 1);
    EXPECT_EQ(undoStep(), "Remove Milk");

    change = today.clear();
    EXPECT_EQ(change.removed, (std::vector<Entry>{{"Bread", false}, {"Tea", false}}));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(undoStep(), "Clear List");
    ASSERT_GE(today.undo(), -1);
    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(list.entries(),
              (std::vector<Entry>{{"Bread", false}, {"Milk", true}, {"Tea", false}}));
}

// A language that names the entry first ("%1 entfernen"): the entry's padding stays out of the
// caption, which would otherwise part the name from the verb.
std::string nameFirst(const char* /*context*/, const char* english) {
    // "Add %1" becomes "%1 Add": the last three characters, the blank and the placeholder, are cut
    // off and the placeholder goes in front. Texts without it at the end are returned unchanged.
    const std::string_view e(english);
    if (!e.ends_with(" %1"))
        return std::string(e);
    return "%1 " + std::string(e.substr(0, e.size() - 3));
}

TEST_F(ListRules, AStepNamesItsEntryWithoutPaddingWhereverTheLanguagePutsIt) {
    setTranslation(&nameFirst);
    const std::string apples = "Produce" + kDeg + " Apples";
    today.addCatalogueEntry("Produce", fixedField("Apples", 30));
    // The steps build on each other at row 0. The first is empty because the entry was added
    // above. Modify works on the current entry, which the add has chosen, and Remove names its row
    // because no entry is current after a modify.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"Add", [] {}},
        {"Check",
         [&] {
             // The box gets its mark first and the model records it afterwards, as when the user
             // ticks an entry.
             list.setChecked(0, true);
             today.recordCheck(0);
         }},
        {"Mark Bought", [&] { today.setBought(0, true); }},
        {"Modify", [&] { today.modifyCurrent(std::string(list.textAt(0))); }},
        {"Remove", [&] { today.remove(0); }},
    };
    for (const auto& [verb, step] : steps) {
        step();
        EXPECT_EQ(undoStep(), apples + " " + verb);
    }
    // The translation outlives this test, so it must be taken back for the others. The checks
    // above are EXPECT and not ASSERT, so a failing one still lets control reach this line.
    setTranslation(nullptr);
}

TEST(NewIngredients, SkipWhatTheListHoldsAndRepeats) {
    using Lines = std::vector<std::string>;
    // The first entry is padded as one from the catalogue, so matching it with a line from a file
    // works only with both texts trimmed.
    const std::vector<ListBox::Entry> list = {{"Dairy" + kDeg + " " + fixedField("Milk", 30), true},
                                              {"special" + kDeg + " Candles", false}};
    // The last field tells whether the file's final line went on: for "Eggs", "Eggs", " Eggs " one
    // line is added, but the final one is a repeat, so it is false. A blank line counts as present
    // only while the list is empty; after "Eggs" has gone on, it is added like other lines.
    struct Case {
        const char* what;
        std::vector<ListBox::Entry> entries;
        Lines file;
        Lines added;
        bool lastAdded;
    } const cases[] = {
        {"on the list, trimmed",
         list,
         {"Dairy" + kDeg + " Milk", "  Bakery" + kDeg + " Rye  "},
         {"  Bakery" + kDeg + " Rye  "},
         true},
        {"twice in the file", list, {"Eggs", "Eggs", " Eggs "}, {"Eggs"}, false},
        {"case differs",
         list,
         {"SPECIAL" + kDeg + " Candles"},
         {"SPECIAL" + kDeg + " Candles"},
         true},
        {"blank on an empty list", {}, {"", "Eggs"}, {"Eggs"}, true},
        {"blank once the list has entries", {}, {"Eggs", "  "}, {"Eggs", "  "}, true},
        {"nothing new", list, {"special" + kDeg + " Candles"}, {}, false},
        {"empty file", list, {}, {}, false},
    };
    for (const auto& c : cases) {
        const NewIngredients n = newIngredients(c.entries, c.file);
        EXPECT_EQ(n.lines, c.added) << c.what;
        EXPECT_EQ(n.lastLineAdded, c.lastAdded) << c.what;
    }
}

}  // namespace
}  // namespace pv
