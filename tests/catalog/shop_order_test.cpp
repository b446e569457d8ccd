// The shop order's files, its arrangement over the category list, and the groups it gives the
// entries of today's list.

#include <gtest/gtest.h>

#include "catalog/shop_order.h"
#include "platform/text.h"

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

}  // namespace
}  // namespace pv
