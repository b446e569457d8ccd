// Amounts on today's list: they follow their entries through the list's rules and its undo
// history, and live in a file of their own beside the list file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list/todays_list.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

// Built with the count-and-character constructor, so the prefix of each entry text below is joined
// with the one separator byte the program itself uses.
const std::string kDeg(1, kSeparator);
const std::string kMilk = "Dairy" + kDeg + " Milk";
const std::string kKale = "Produce" + kDeg + " Kale";
const std::string kRye = "Bakery" + kDeg + " Rye";

// Starts each test with three entries put straight into the list box. `list` is declared before
// `today` because members are built in that order and `today` is built on it.
class ListAmounts : public testing::Test {
  protected:
    void SetUp() override {
        for (const auto& t : {kMilk, kKale, kRye}) list.addItem(t);
    }
    // Finds the first entry whose text matches once trimmed, so padded entries are found too, and
    // gives -1 when there is none. Tests ask again before each use because adding and removing
    // shift the rows.
    int row(const std::string& text) const {
        for (int i = 0; i < list.count(); ++i) {
            if (trim(list.textAt(i)) == text)
                return i;
        }
        return -1;
    }
    std::string amountOf(const std::string& text) const {
        return std::string(today.amounts().of(text));
    }

    ListBox list{"TmpList", true, true};
    TodaysList today{list};
};

TEST_F(ListAmounts, SetAmountIsOneStepThatUndoAndRedoFollow) {
    const std::uint64_t revision = list.revision();
    EXPECT_EQ(today.setAmount(row(kMilk), "2 l").at, row(kMilk));
    EXPECT_EQ(amountOf(kMilk), "2 l");
    EXPECT_EQ(today.amountAt(row(kMilk)), "2 l");
    EXPECT_GT(list.revision(), revision);  // counts for the next save
    EXPECT_EQ(today.history().undoCaption(), "Set Amount " + kMilk);
    today.setAmount(row(kMilk), "3 l");
    // The same amount again is no step.
    today.setAmount(row(kMilk), " 3 l ");
    // Three calls made only two steps: this undo goes from 3 l to 2 l, the next from 2 l to no
    // amount.
    EXPECT_EQ(today.undo(), row(kMilk));
    EXPECT_EQ(amountOf(kMilk), "2 l");
    EXPECT_EQ(today.undo(), row(kMilk));
    EXPECT_EQ(amountOf(kMilk), "");
    EXPECT_TRUE(today.amounts().empty());
    // Also shows that the entries added by SetUp, which went to the list box directly, are not
    // steps of the history.
    EXPECT_FALSE(today.history().canUndo());
    EXPECT_EQ(today.redo(), row(kMilk));
    EXPECT_EQ(amountOf(kMilk), "2 l");
}

TEST_F(ListAmounts, RemoveModifyAndClearTakeTheAmountAndUndoBringsItBack) {
    today.setAmount(row(kMilk), "2 l");
    today.setAmount(row(kKale), "1 bunch");

    today.remove(row(kMilk));
    EXPECT_EQ(amountOf(kMilk), "");
    ASSERT_GE(today.undo(), 0);
    EXPECT_EQ(amountOf(kMilk), "2 l");
    ASSERT_GE(today.redo(), -1);
    EXPECT_EQ(amountOf(kMilk), "");
    // Brings the milk and its amount back, so that the clear below has two amounts to take.
    ASSERT_GE(today.undo(), 0);

    // Modify makes another entry: it starts without an amount.
    list.setCurrentIndex(row(kKale));
    today.modifyCurrent("Produce" + kDeg + " Curly kale");
    // Neither text may hold the amount: it must not linger under the old one nor move to the new
    // one.
    EXPECT_EQ(amountOf(kKale), "");
    EXPECT_EQ(amountOf("Produce" + kDeg + " Curly kale"), "");
    ASSERT_GE(today.undo(), 0);
    EXPECT_EQ(amountOf(kKale), "1 bunch");

    today.clear();
    EXPECT_TRUE(today.amounts().empty());
    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(amountOf(kMilk), "2 l");
    EXPECT_EQ(amountOf(kKale), "1 bunch");
}

// Amounts are looked up by entry text, so two equal entries share one amount, and removing the
// first must not take it from the other.
TEST_F(ListAmounts, AnEntryOfTwoKeepsItsAmountUntilTheLastGoes) {
    const std::string pins = "special" + kDeg + " pins";
    today.addOneTimeItem("pins");
    today.addOneTimeItem("pins");
    today.setAmount(row(pins), "2 pcs");
    today.remove(row(pins));
    EXPECT_EQ(amountOf(pins), "2 pcs");
    today.remove(row(pins));
    EXPECT_EQ(amountOf(pins), "");
}

TEST_F(ListAmounts, CatalogueEntriesAndIngredientsAddTheirAmounts) {
    // The milk is already on the list from SetUp, so this gives the existing entry an amount; the
    // padded field still ends up under the unpadded text.
    today.addCatalogueEntry("Dairy", fixedField("Milk", 30), "500 ml");
    EXPECT_EQ(amountOf(kMilk), "500 ml");
    today.addCatalogueEntry("Dairy", fixedField("Milk", 30), "1 l");
    EXPECT_EQ(amountOf(kMilk), "1.5 l");
    ASSERT_GE(today.undo(), 0);
    EXPECT_EQ(amountOf(kMilk), "500 ml");

    // Two recipes that share ingredients: one entry each, the amounts added; a line without an
    // amount leaves the entry's as it is; a line of a recipe twice adds twice.
    const std::string flour = "Baking" + kDeg + " Flour";
    // Texts and amounts pair up by position. Milk goes from 500 ml to 750 ml here; flour gets 500
    // g, then 1 kg and 100 g from the second call, 1.6 kg in all.
    today.addIngredients({kMilk, flour, kKale}, {"250 ml", "500 g", ""});
    today.addIngredients({flour, kMilk, flour}, {"1 kg", "", "100 g"});
    EXPECT_EQ(amountOf(kMilk), "750 ml");
    EXPECT_EQ(amountOf(flour), "1.6 kg");
    EXPECT_EQ(amountOf(kKale), "");
    // The three entries of SetUp and one flour, though flour was named three times.
    EXPECT_EQ(list.count(), 4);
    // One undo takes back a whole recipe, including both of its flour lines.
    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(amountOf(flour), "500 g");
    ASSERT_GE(today.undo(), -1);
    EXPECT_EQ(amountOf(flour), "");
    EXPECT_EQ(amountOf(kMilk), "500 ml");
    EXPECT_EQ(list.count(), 3);
}

// The folder is declared first, so it is destroyed last and outlives the list that saves into it.
class AmountsFile : public testing::Test {
  protected:
    void SetUp() override { today.setFile(folder.file("Shopping.pvl"), "Shopping"); }
    std::string listFile() const { return "Shopping.pvl"; }

    test::TempFolder folder;
    ListBox list{"TmpList", true, true};
    TodaysList today{list};
};

TEST_F(AmountsFile, SavedBesideTheListAndGoneWithTheLastAmount) {
    list.addItem(kMilk);
    // The trailing spaces check that the amounts file names the entry by its trimmed text.
    list.addItem(kKale + "    ");
    today.save();
    // The list file's bytes before any amount exists; later saves must reproduce them exactly.
    const std::string plain = folder.read("Shopping.pvl");
    EXPECT_FALSE(folder.exists("Shopping.pvl.amounts"));

    today.setAmount(0, "1\xBD l");
    today.setAmount(1, "1 bunch");
    today.save();
    EXPECT_EQ(folder.read("Shopping.pvl"), plain);
    EXPECT_EQ(folder.read("Shopping.pvl.amounts"),
              kMilk + "\t1\xBD l\r\n" + kKale + "\t1 bunch\r\n");

    ListBox again{"Again", true, true};
    TodaysList reread{again};
    reread.setFile(folder.file("Shopping.pvl"), "Shopping");
    reread.load();
    EXPECT_EQ(reread.amounts().of(kMilk), "1\xBD l");
    EXPECT_EQ(reread.amounts().of(kKale), "1 bunch");
    // Reading amounts in must not count as a change to be saved.
    EXPECT_FALSE(reread.unsaved());

    today.setAmount(0, "");
    today.setAmount(1, "");
    today.save();
    EXPECT_FALSE(folder.exists("Shopping.pvl.amounts"));
    EXPECT_EQ(folder.read("Shopping.pvl"), plain);
}

TEST_F(AmountsFile, ReadsOnlyTheAmountsOfEntriesOnTheList) {
    folder.write("Shopping.pvl", kMilk + "\r\n*" + kRye + "\r\n");
    // Passed over are an entry not on the list, a line without a tab and an empty amount. The last
    // line ends in a bare line feed and still counts, and the rye matches without the star its
    // list line carries.
    folder.write("Shopping.pvl.amounts", kMilk + "\t2 l\r\nGone\t5\r\nno tab\r\n" + kRye +
                                             "\t\r\n" + kRye + "\t2 loaves\n");
    today.load();
    EXPECT_EQ(today.amounts().of(kMilk), "2 l");
    EXPECT_EQ(today.amounts().of(kRye), "2 loaves");
    EXPECT_EQ(today.amounts().size(), 2u);

    // Another list file brings its own amounts, or none.
    folder.write("Other.pvl", kMilk + "\r\n");
    // Milk is on this list too, so an amount left over from the first file would show up here.
    today.open(folder.file("Other.pvl"));
    EXPECT_TRUE(today.amounts().empty());
}

}  // namespace
}  // namespace pv
