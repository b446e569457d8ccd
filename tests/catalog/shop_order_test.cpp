// The shop order's files, its arrangement over the category list, and the groups it gives the
// entries of today's list.

#include <gtest/gtest.h>

#include "catalog/records.h"
#include "catalog/shop_order.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using Names = std::vector<std::string>;
const std::string kDeg(1, kSeparator);

TEST(ShopOrderFile, ReadsBackWhatItWritesAndRefusesDamage) {
    const Names names{"Produce", "Caf\xe9 & Th\xe9", "Frozen"};
    const std::string bytes = formatShopOrder(names);
    EXPECT_EQ(bytes, "Produce\r\nCaf\xe9 & Th\xe9\r\nFrozen\r\n");
    EXPECT_EQ(parseShopOrder(bytes), names);
    EXPECT_EQ(parseShopOrder(""), Names{});

    struct Case {
        const char* why;
        std::string bytes;
    } damaged[] = {
        {"no line end after the last name", "Produce\r\nFrozen"},
        {"LF alone", "Produce\nFrozen\n"},
        {"an empty line", "Produce\r\n\r\nFrozen\r\n"},
        {"a name longer than a category record", std::string(31, 'x') + "\r\n"},
        {"a control byte", std::string("Pro\0duce\r\n", 10)},
        {"a name twice", "Frozen\r\nProduce\r\nFrozen\r\n"},
    };
    for (const Case& c : damaged) EXPECT_EQ(parseShopOrder(c.bytes), std::nullopt) << c.why;
}

TEST(ShopOrderFile, TheFlagIsOnOnlyWhenItSaysSo) {
    EXPECT_TRUE(parseShopOrderFlag(formatShopOrderFlag(true)));
    EXPECT_FALSE(parseShopOrderFlag(formatShopOrderFlag(false)));
    for (const char* other : {"", "SortByShopOrder=y\r\n", "junk", "SortByShopOrder=YES\r\n"})
        EXPECT_FALSE(parseShopOrderFlag(other)) << other;
}

TEST(ShopsFile, ReadsBackWhatItWritesAndRefusesDamage) {
    const std::vector<Shop> shops{
        {"My Shop", {}}, {"Corner Market", {"Produce", "Caf\xe9"}}, {"Big Store", {}}};
    const std::string bytes = formatShops(shops);
    // The first shop's order lives in shop_order.lst.
    EXPECT_EQ(bytes, "My Shop\r\nCorner Market\r\n\tProduce\r\n\tCaf\xe9\r\nBig Store\r\n");
    EXPECT_EQ(parseShops(bytes), shops);

    for (const char* damaged : {
             "",                                        // no shop
             "\tProduce\r\nMy Shop\r\n",                // an order before any shop
             "My Shop\r\nOther",                        // no line end
             "My Shop\r\nmy shop\r\n",                  // a name twice, in any case
             "My Shop\r\n  \r\n",                       // an empty name
             "My Shop\r\nB\r\n\tDairy\r\n\tDairy\r\n",  // an order naming a category twice
         })
        EXPECT_EQ(parseShops(damaged), std::nullopt) << damaged;
}

TEST(ShopsFile, TheChosenShopIsASecondLineOfTheFlagFile) {
    EXPECT_EQ(formatShopOrderFlag(true), "SortByShopOrder=Y\r\n");
    const std::string both = formatShopOrderFlag(true, "Corner Market");
    EXPECT_EQ(both, "SortByShopOrder=Y\r\nShop=Corner Market\r\n");
    // A reader of the switch alone still reads it.
    EXPECT_TRUE(parseShopOrderFlag(both));
    EXPECT_EQ(shopOfShopOrderFlag(both), "Corner Market");
    EXPECT_EQ(shopOfShopOrderFlag("SortByShopOrder=N\r\n"), "");
}

TEST(ArrangeCategories, PlacedFirstThenTheRestAlphabeticallyAndGoneOnesLeftOut) {
    // The category list's labels: padded and sorted as the list box has them.
    const Names categories{"Bakery    ", "dairy", "Frozen", "Produce", "Zucchini corner"};
    struct Case {
        const char* what;
        Names placed;
        Names arranged;
    } cases[] = {
        {"nothing placed", {}, {"Bakery", "dairy", "Frozen", "Produce", "Zucchini corner"}},
        {"some placed",
         {"Produce", "Frozen"},
         {"Produce", "Frozen", "Bakery", "dairy", "Zucchini corner"}},
        {"a placed name no category has",
         {"Deli", "Frozen"},
         {"Frozen", "Bakery", "dairy", "Produce", "Zucchini corner"}},
        {"names compare exactly",
         {"Dairy", "dairy"},
         {"dairy", "Bakery", "Frozen", "Produce", "Zucchini corner"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrangeCategories(c.placed, categories), c.arranged) << c.what;
}

TEST(RenamePlaced, TheNewNameTakesTheOldOnesPlace) {
    Names placed{"Produce", "Dairy", "Frozen"};
    renamePlaced(placed, "Dairy   ", " Milk & Eggs");
    EXPECT_EQ(placed, (Names{"Produce", "Dairy", "Milk & Eggs", "Frozen"}));
    // Renamed onto a name that was placed elsewhere: one place, the renamed one's.
    renamePlaced(placed, "Produce", "Frozen");
    EXPECT_EQ(placed, (Names{"Produce", "Frozen", "Dairy", "Milk & Eggs"}));
    // A category never placed stays unplaced.
    renamePlaced(placed, "Bakery", "Bread");
    EXPECT_EQ(placed, (Names{"Produce", "Frozen", "Dairy", "Milk & Eggs"}));
}

TEST(ShopRanks, ByTheLabelInAnyCaseAndTheRestLast) {
    const ShopRanks ranks(Names{"Produce", "Caf\xe9", "Frozen"});
    EXPECT_EQ(ranks.last(), 3u);
    struct Case {
        std::string entry;
        std::uint32_t rank;
    } cases[] = {
        {"Produce" + kDeg + " Apples", 0},
        {"PRODUCE" + kDeg + " Apples", 0},
        {"CAF\xc9" + kDeg + " Beans", 1},  // É is the capital of é in Windows-1252
        {"Frozen" + kDeg + " Peas", 2},
        {"special" + kDeg + " candles", 3},  // a one-time item
        {"Deli" + kDeg + " Ham", 3},         // a category that is gone
        {"no separator at all", 3},
        {std::string(31, 'x') + kDeg + " too far for a label", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(ranks(c.entry), c.rank) << c.entry;
}

// The order kept in a folder of its own, over a category list whose labels are padded as the
// window's are.
class ShopOrderKept : public testing::Test {
  protected:
    void SetUp() override { showCategories({"Bakery", "Dairy", "Frozen", "Produce"}); }
    void showCategories(const Names& names) {
        categories.clear();
        for (const auto& n : names) categories.addItem(fixedField(n, kNameLength));
    }
    test::TempFolder folder;
    ListBox categories{"CatList", true};
    ShopOrder order{categories};
};

TEST_F(ShopOrderKept, ReadsWhatItFindsAndTellsWhatWasWrong) {
    struct Case {
        const char* what;
        std::optional<std::string> order;  // nothing: no file
        std::optional<std::string> flag;
        bool asFolders;  // each file given is a folder instead, which cannot be read
        ShopOrder::Read read;
        bool on;
        Names placed;
    } cases[] = {
        {"neither file", std::nullopt, std::nullopt, false, ShopOrder::Read::Fine, false, {}},
        {"both",
         "Frozen\r\n",
         "SortByShopOrder=Y\r\n",
         false,
         ShopOrder::Read::Fine,
         true,
         {"Frozen"}},
        {"no order, off",
         std::nullopt,
         "SortByShopOrder=N\r\n",
         false,
         ShopOrder::Read::Fine,
         false,
         {}},
        {"no order, on",
         std::nullopt,
         "SortByShopOrder=Y\r\n",
         false,
         ShopOrder::Read::Missing,
         true,
         {}},
        {"damaged order",
         "Frozen\nBakery",
         std::nullopt,
         false,
         ShopOrder::Read::Damaged,
         false,
         {}},
        {"neither readable", "", "", true, ShopOrder::Read::Damaged, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder f;
        const auto put = [&](const char* name, const std::optional<std::string>& bytes) {
            if (!bytes)
                return;
            if (c.asFolders)
                std::filesystem::create_directory(f.path() / name);
            else
                f.write(name, *bytes);
        };
        put(kShopOrderFile, c.order);
        put(kShopOrderFlagFile, c.flag);
        ShopOrder kept(categories);
        EXPECT_FALSE(kept.loaded());
        EXPECT_EQ(kept.load(f.path()), c.read);
        EXPECT_TRUE(kept.loaded());
        EXPECT_EQ(kept.sortOn(), c.on);
        EXPECT_EQ(kept.placed(), c.placed);
        // What could not be read is left for the user to look at.
        if (c.order && !c.asFolders) {
            EXPECT_EQ(f.read(kShopOrderFile), *c.order);
        }
    }
}

TEST_F(ShopOrderKept, EachChangeIsWrittenAtOnceAndTellsWhetherTheOrderChanged) {
    ASSERT_EQ(order.load(folder.path()), ShopOrder::Read::Fine);
    EXPECT_EQ(order.arranged(), (Names{"Bakery", "Dairy", "Frozen", "Produce"}));

    ShopOrderChange change = order.arrange({"Produce  ", "Dairy"});
    EXPECT_TRUE(change.orderChanged);
    EXPECT_FALSE(change.failure);
    EXPECT_EQ(folder.read(kShopOrderFile), "Produce\r\nDairy\r\n");
    EXPECT_EQ(order.arranged(), (Names{"Produce", "Dairy", "Bakery", "Frozen"}));
    // The same order again is no change, but the box's OK still writes it.
    std::filesystem::remove(folder.path() / kShopOrderFile);
    EXPECT_FALSE(order.arrange({"Produce", "Dairy"}).orderChanged);
    EXPECT_EQ(folder.read(kShopOrderFile), "Produce\r\nDairy\r\n");
    EXPECT_EQ(order.arranged(), (Names{"Produce", "Dairy", "Bakery", "Frozen"}));

    // The arrangement follows the category list without being told.
    showCategories({"Bakery", "Dairy", "Deli", "Frozen", "Produce"});
    EXPECT_EQ(order.arranged(), (Names{"Produce", "Dairy", "Bakery", "Deli", "Frozen"}));

    // A rename the list shows keeps the place, cut to a category name's length.
    const std::string longName = "Milk, Eggs and Everything Cold Too";
    showCategories({"Bakery", longName.substr(0, kNameLength), "Deli", "Frozen", "Produce"});
    change = order.renameCategory("Dairy", longName);
    EXPECT_TRUE(change.orderChanged);
    EXPECT_EQ(order.placed(), (Names{"Produce", longName.substr(0, kNameLength)}));
    EXPECT_EQ(folder.read(kShopOrderFile),
              "Produce\r\n" + longName.substr(0, kNameLength) + "\r\n");
    // A rename the catalogue refused: the list still shows the old name, which stays, and
    // nothing is written.
    std::filesystem::remove(folder.path() / kShopOrderFile);
    EXPECT_FALSE(order.renameCategory("Produce", "Vegetables").orderChanged);
    EXPECT_EQ(order.placed(), (Names{"Produce", longName.substr(0, kNameLength)}));
    EXPECT_FALSE(folder.exists(kShopOrderFile));

    // A deleted category leaves the order; with nothing gone nothing is written.
    showCategories({"Bakery", "Deli", "Frozen", "Produce"});
    EXPECT_TRUE(order.dropGone().orderChanged);
    EXPECT_EQ(folder.read(kShopOrderFile), "Produce\r\n");
    std::filesystem::remove(folder.path() / kShopOrderFile);
    EXPECT_FALSE(order.dropGone().orderChanged);
    EXPECT_FALSE(folder.exists(kShopOrderFile));

    change = order.setSortOn(true);
    EXPECT_FALSE(change.orderChanged);
    EXPECT_TRUE(order.sortOn());
    EXPECT_EQ(folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\n");
    order.setSortOn(false);
    EXPECT_EQ(folder.read(kShopOrderFlagFile), "SortByShopOrder=N\r\n");
}

TEST_F(ShopOrderKept, AFailedWriteIsToldAndTheChangeStands) {
    // Folders where the files should be: nothing can be read from them or replaced.
    for (const char* name : {kShopOrderFile, kShopOrderFlagFile}) {
        std::filesystem::create_directory(folder.path() / name);
        folder.write(std::string(name) + "/keep", "");
    }
    ASSERT_EQ(order.load(folder.path()), ShopOrder::Read::Damaged);

    ShopOrderChange change = order.arrange({"Frozen"});
    ASSERT_TRUE(change.failure);
    EXPECT_EQ(change.failure->path(), folder.file(kShopOrderFile));
    EXPECT_TRUE(change.orderChanged);
    EXPECT_EQ(order.arranged(), (Names{"Frozen", "Bakery", "Dairy", "Produce"}));

    change = order.setSortOn(true);
    ASSERT_TRUE(change.failure);
    EXPECT_EQ(change.failure->path(), folder.file(kShopOrderFlagFile));
    EXPECT_TRUE(order.sortOn());
}

TEST_F(ShopOrderKept, TheOneShopFileIsTheFirstShopAndStaysAsItWasWhileThereIsOne) {
    folder.write(kShopOrderFile, "Produce\r\nDairy\r\n");
    folder.write(kShopOrderFlagFile, "SortByShopOrder=Y\r\n");
    ASSERT_EQ(order.load(folder.path()), ShopOrder::Read::Fine);
    ASSERT_EQ(order.shops(), (std::vector<Shop>{{kFirstShopName, {"Produce", "Dairy"}}}));

    // A second shop starts alphabetical and leaves the first shop's file alone.
    ShopOrderChange change = order.addShop("  Corner Market ");
    EXPECT_FALSE(change.failure);
    EXPECT_FALSE(change.orderChanged);
    EXPECT_EQ(folder.read(kShopsFile), "My Shop\r\nCorner Market\r\n");
    EXPECT_EQ(folder.read(kShopOrderFile), "Produce\r\nDairy\r\n");
    EXPECT_EQ(folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\n");

    // Choosing it re-sorts and names it in the flag file; its order goes to shops.lst.
    change = order.chooseShop(1);
    EXPECT_TRUE(change.orderChanged);
    EXPECT_EQ(order.arranged(), (Names{"Bakery", "Dairy", "Frozen", "Produce"}));
    EXPECT_EQ(folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\nShop=Corner Market\r\n");
    EXPECT_TRUE(order.arrange({"Frozen", "Bakery"}).orderChanged);
    EXPECT_EQ(folder.read(kShopsFile), "My Shop\r\nCorner Market\r\n\tFrozen\r\n\tBakery\r\n");
    EXPECT_EQ(folder.read(kShopOrderFile), "Produce\r\nDairy\r\n");

    // Read again as it was left.
    {
        ShopOrder again(categories);
        ASSERT_EQ(again.load(folder.path()), ShopOrder::Read::Fine);
        EXPECT_EQ(again.shops(), order.shops());
        EXPECT_EQ(again.currentShop(), 1u);
    }

    // Renamed: the flag file follows the name.
    EXPECT_FALSE(order.renameShop(1, "Market").failure);
    EXPECT_EQ(folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\nShop=Market\r\n");

    // Deleted down to one shop: the folder is as it was before the second came.
    change = order.deleteShop(1);
    EXPECT_TRUE(change.orderChanged);
    EXPECT_EQ(order.currentShop(), 0u);
    EXPECT_EQ(order.arranged(), (Names{"Produce", "Dairy", "Bakery", "Frozen"}));
    EXPECT_FALSE(folder.exists(kShopsFile));
    EXPECT_EQ(folder.read(kShopOrderFile), "Produce\r\nDairy\r\n");
    EXPECT_EQ(folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\n");
    // The last shop cannot go.
    order.deleteShop(0);
    EXPECT_EQ(order.shops().size(), 1u);
}

TEST_F(ShopOrderKept, NamesAreRefusedEmptyOrTakenAndCopiesAndDeletesKeepEachOrder) {
    ASSERT_EQ(order.load(folder.path()), ShopOrder::Read::Fine);
    ASSERT_FALSE(order.addShop("Market").refused);
    for (const char* refused : {"market", " MY SHOP", "   ", ""})
        EXPECT_TRUE(order.addShop(refused).refused) << refused;
    EXPECT_TRUE(order.renameShop(0, "MARKET").refused);
    EXPECT_EQ(order.shops().size(), 2u);
    EXPECT_EQ(order.shops()[0].name, kFirstShopName);
    // A shop may take its own name in another case.
    EXPECT_FALSE(order.renameShop(1, "MARKET").refused);

    order.arrange({"Produce", "Frozen"});
    // Copied into the shop chosen: the list re-sorts.
    ASSERT_FALSE(order.chooseShop(1).failure);
    EXPECT_TRUE(order.copyOrder(0, 1).orderChanged);
    EXPECT_EQ(order.placed(), (Names{"Produce", "Frozen"}));
    EXPECT_EQ(folder.read(kShopsFile), "My Shop\r\nMARKET\r\n\tProduce\r\n\tFrozen\r\n");

    // Deleting the first shop makes the next one first: its order moves to shop_order.lst.
    order.arrange({"Dairy"});
    order.chooseShop(0);
    ASSERT_FALSE(order.deleteShop(0).failure);
    EXPECT_EQ(order.shops(), (std::vector<Shop>{{"MARKET", {"Dairy"}}}));
    EXPECT_EQ(folder.read(kShopOrderFile), "Dairy\r\n");
    EXPECT_EQ(folder.read(kShopsFile), "MARKET\r\n");
}

TEST_F(ShopOrderKept, CategoriesNoLongerThereLeaveEveryShopsOrder) {
    folder.write(kShopOrderFile, "Produce\r\nDeli\r\n");
    folder.write(kShopsFile, "My Shop\r\nMarket\r\n\tDeli\r\n\tFrozen\r\n");
    ASSERT_EQ(order.load(folder.path()), ShopOrder::Read::Fine);
    // Deli is no category: arranged without it, kept in the files until a change is written.
    EXPECT_EQ(order.arrangedFor(1), (Names{"Frozen", "Bakery", "Dairy", "Produce"}));
    EXPECT_EQ(folder.read(kShopsFile), "My Shop\r\nMarket\r\n\tDeli\r\n\tFrozen\r\n");
    // Renaming Frozen keeps its place in the second shop too.
    showCategories({"Bakery", "Dairy", "Ice", "Produce"});
    order.renameCategory("Frozen", "Ice");
    EXPECT_EQ(order.shops()[0].placed, Names{"Produce"});
    EXPECT_EQ(order.shops()[1].placed, Names{"Ice"});
    EXPECT_EQ(folder.read(kShopOrderFile), "Produce\r\n");
    EXPECT_EQ(folder.read(kShopsFile), "My Shop\r\nMarket\r\n\tIce\r\n");

    // A damaged shops file is left alone and the first shop's order still read.
    folder.write(kShopsFile, "My Shop\r\nMarket");
    ShopOrder again(categories);
    EXPECT_EQ(again.load(folder.path()), ShopOrder::Read::Damaged);
    EXPECT_EQ(again.shops(), (std::vector<Shop>{{kFirstShopName, {"Produce"}}}));
    EXPECT_EQ(folder.read(kShopsFile), "My Shop\r\nMarket");
}

}  // namespace
}  // namespace pv
