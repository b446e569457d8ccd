// The shop order and its option through the commands: what today's list, the printouts, the
// clipboard and the phone page show, the files kept, and the order kept in step with the
// category maintenance.

#include <gtest/gtest.h>

#include "catalog/shop_order.h"
#include "list/bought_file.h"
#include "output/phone_page.h"
#include "output/print_layout.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/list_texts.h"

namespace pv {
namespace {

using test::FakeDialogs;
using Names = std::vector<std::string>;

const std::string kDeg(1, kSeparator);

std::string entry(const std::string& category, const std::string& item) {
    return category + kDeg + " " + item;
}

class ShopOrder : public testing::Test {
  protected:
    // Four categories, and an entry of each on today's list, plus a one-time item and an entry
    // of a category that is gone, marked special.
    void start() {
        h.folder.write("category.lst", test::categories({"Bakery", "Dairy", "Frozen", "Produce"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}, {"Bakery", "Rolls"}}));
        h.load();
        ASSERT_TRUE(h.dialogs.shown.empty());
        settingsBefore = h.folder.read("pv20.ini");
        for (const auto& e :
             {entry("Produce", "Apples"), entry("Dairy", "Milk"), entry("Frozen", "Peas"),
              entry("Bakery", "Rolls"), entry("Produce", "Pears"), entry("special", "candles"),
              entry("Deli", "Ham")})
            s.screen.todaysList.addItem(e);
        s.screen.todaysList.setChecked(test::indexOf(s.screen.todaysList, entry("Deli", "Ham")),
                                       true);
        alphabetical = s.screen.todaysList.entries();
    }
    void chooseOrder(const Names& order) {
        h.dialogs.shopOrderAnswer(order);
        s.shopCommands.editShopOrder();
    }
    void TearDown() override {
        EXPECT_EQ(h.dialogs.pending(), 0u) << "scripted answers left unused";
        // The option and the order are never kept in pv20.ini.
        if (!settingsBefore.empty()) {
            EXPECT_EQ(h.folder.read("pv20.ini"), settingsBefore);
        }
    }

    test::Harness h;
    Program& s = h.program;
    std::string settingsBefore;
    std::vector<ListBox::Entry> alphabetical;
};

const Names kWalk{"Produce", "Dairy", "Bakery", "Frozen"};
// Today's list in that order: within a category alphabetically, the rest last.
const Names kWalked{entry("Produce", "Apples"), entry("Produce", "Pears"), entry("Dairy", "Milk"),
                    entry("Bakery", "Rolls"),   entry("Frozen", "Peas"),   entry("Deli", "Ham"),
                    entry("special", "candles")};

TEST_F(ShopOrder, OffByDefaultWithNoFileOfItsOwn) {
    start();
    EXPECT_FALSE(s.screen.menuItem(Command::SortByShopOrder).checked());
    EXPECT_FALSE(h.folder.exists(kShopOrderFile));
    EXPECT_FALSE(h.folder.exists(kShopOrderFlagFile));
    EXPECT_EQ(s.screen.statusBar.panelText("sb_cat"), "(No Recipe Selected)");
    EXPECT_EQ(s.shopOrder.arranged(), (Names{"Bakery", "Dairy", "Frozen", "Produce"}));
    // An order chosen while the option is off leaves today's list alphabetical.
    chooseOrder(kWalk);
    EXPECT_EQ(s.screen.todaysList.entries(), alphabetical);
}

TEST_F(ShopOrder, TheBoxShowsTheOrderAndCancelKeepsIt) {
    start();
    chooseOrder({"Frozen", "Produce"});
    ASSERT_EQ(h.dialogs.shown.back().kind, FakeDialogs::Kind::ShopOrder);
    // The placed first, the rest alphabetically at the end.
    h.dialogs.shopOrderAnswer(std::nullopt);
    s.shopCommands.editShopOrder();
    EXPECT_EQ(h.dialogs.shown.back().categories, (Names{"Frozen", "Produce", "Bakery", "Dairy"}));
    EXPECT_EQ(h.folder.read(kShopOrderFile), "Frozen\r\nProduce\r\n");
}

TEST_F(ShopOrder, TodaysListPrintoutsAndClipboardFollowTheOrderWhileItIsOn) {
    start();
    chooseOrder(kWalk);
    s.shopCommands.toggleSortByShopOrder();
    EXPECT_TRUE(s.screen.menuItem(Command::SortByShopOrder).checked());
    EXPECT_EQ(h.folder.read(kShopOrderFile), "Produce\r\nDairy\r\nBakery\r\nFrozen\r\n");
    EXPECT_EQ(h.folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\n");
    EXPECT_EQ(test::texts(s.screen.todaysList), kWalked);

    // The headings come in the walk's order; the special mark stays with its entry.
    h.dialogs.answer(Answer::Yes);
    s.printCommands.printShoppingList();
    ASSERT_EQ(h.printer.documents.size(), 1u);
    EXPECT_EQ(h.printer.texts(0), (Names{"",
                                         "",
                                         "My Shopping List",
                                         "Printed: 12-21-2026",
                                         "",
                                         "",
                                         oneColumnHeading("Produce"),
                                         "     Apples",
                                         "     Pears",
                                         "",
                                         oneColumnHeading("Dairy"),
                                         "     Milk",
                                         "",
                                         oneColumnHeading("Bakery"),
                                         "     Rolls",
                                         "",
                                         oneColumnHeading("Frozen"),
                                         "     Peas",
                                         "",
                                         oneColumnHeading("Deli"),
                                         "   * Ham",
                                         "",
                                         oneColumnHeading("special"),
                                         "     candles"}));

    // Every other printout and the clipboard are their layouts of the list in that order.
    const auto walked = printEntries(s.screen.todaysList.entries());
    const ListPrintout noHeadings{"My Shopping List", "12-21-2026", false, kNormalPageLines};
    h.printer.documents.clear();
    h.dialogs.answer(Answer::No);
    s.printCommands.printShoppingList();
    ASSERT_EQ(h.printer.documents.size(), 1u);
    EXPECT_EQ(h.printer.texts(0), oneColumnDocuments(walked, noHeadings)[0]);
    h.dialogs.answer(Answer::Yes);
    s.printCommands.copyListToClipboard();
    EXPECT_EQ(h.clipboard.text, oneColumnText(walked, "My Shopping List", "12-21-2026"));

    h.printer.documents.clear();
    s.optionCommands.togglePrintTwoColumns();
    for (const bool headings : {true, false}) {
        h.dialogs.answer(headings ? Answer::Yes : Answer::No);
        s.printCommands.printShoppingList();
        ListPrintout p = noHeadings;
        p.headings = headings;
        EXPECT_EQ(h.printer.texts(h.printer.documents.size() - 1), twoColumnDocuments(walked, p)[0])
            << headings;
    }
    h.dialogs.answer(Answer::Yes);
    s.printCommands.copyListToClipboard();
    EXPECT_EQ(h.clipboard.text, twoColumnText(walked, "My Shopping List", "12-21-2026"));
    s.optionCommands.togglePrintTwoColumns();

    // Off again: the list, and so every printout, is alphabetical once more.
    settingsBefore = h.folder.read("pv20.ini");
    s.shopCommands.toggleSortByShopOrder();
    EXPECT_EQ(s.screen.todaysList.entries(), alphabetical);
    EXPECT_EQ(h.folder.read(kShopOrderFlagFile), "SortByShopOrder=N\r\n");
    h.dialogs.answer(Answer::Yes);
    s.printCommands.copyListToClipboard();
    EXPECT_EQ(h.clipboard.text,
              oneColumnText(printEntries(alphabetical), "My Shopping List", "12-21-2026"));
}

TEST_F(ShopOrder, ASecondShopBringsItsChooserAndSwitchingShopsReSortsTheList) {
    start();
    chooseOrder(kWalk);
    s.shopCommands.toggleSortByShopOrder();
    const std::string firstShopsFile = h.folder.read(kShopOrderFile);
    // One shop: no chooser, no Choose Shop, no file of shops.
    EXPECT_FALSE(s.screen.shopChooser.visible());
    EXPECT_FALSE(s.screen.menuItem(Command::ChooseShop).visible());
    EXPECT_FALSE(h.folder.exists(kShopsFile));

    const Names market{"Frozen", "Bakery", "Dairy", "Produce"};
    h.dialogs.shopsAnswer(ShopsSetup{{{"My Shop", kWalk}, {"Market", market}}, 0, {}});
    s.shopCommands.editShopOrder();
    // The box opened on the one shop, with every category for a new one.
    const auto& opened = h.dialogs.shown.back().shops;
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->shops, (std::vector<ShopSetup>{{"My Shop", kWalk}}));
    EXPECT_EQ(opened->categories, (Names{"Bakery", "Dairy", "Frozen", "Produce"}));
    EXPECT_TRUE(s.screen.shopChooser.visible());
    EXPECT_TRUE(s.screen.menuItem(Command::ChooseShop).visible());
    EXPECT_EQ(s.screen.shopChooser.shops(), (Names{"My Shop", "Market"}));
    EXPECT_EQ(s.screen.shopChooser.current(), 0u);
    EXPECT_EQ(test::texts(s.screen.todaysList), kWalked);
    EXPECT_EQ(h.folder.read(kShopOrderFile), firstShopsFile);

    // Picked in the chooser: the list takes the market's order, and so does every printout.
    gesture::choose(s.screen.shopChooser, 1);
    const Names inMarket{entry("Frozen", "Peas"),    entry("Bakery", "Rolls"),
                         entry("Dairy", "Milk"),     entry("Produce", "Apples"),
                         entry("Produce", "Pears"),  entry("Deli", "Ham"),
                         entry("special", "candles")};
    EXPECT_EQ(test::texts(s.screen.todaysList), inMarket);
    EXPECT_EQ(h.folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\nShop=Market\r\n");
    h.dialogs.answer(Answer::No);
    s.printCommands.printShoppingList();
    ASSERT_EQ(h.printer.documents.size(), 1u);
    EXPECT_EQ(h.printer.texts(0)[6], "     Peas");

    // Options > Choose Shop goes back; picking a shop turns the sort on where it was off.
    s.shopCommands.toggleSortByShopOrder();
    h.dialogs.choiceAnswer(0);
    s.shopCommands.chooseShop();
    EXPECT_EQ(h.dialogs.shown.back().choices, (Names{"My Shop", "Market"}));
    EXPECT_EQ(h.dialogs.shown.back().current, 1u);
    EXPECT_TRUE(s.screen.menuItem(Command::SortByShopOrder).checked());
    EXPECT_EQ(s.screen.shopChooser.current(), 0u);
    EXPECT_EQ(test::texts(s.screen.todaysList), kWalked);
    // Cancelled: nothing changes.
    h.dialogs.choiceAnswer(std::nullopt);
    s.shopCommands.chooseShop();
    EXPECT_EQ(s.shopOrder.currentShop(), 0u);

    // Back to one shop: the chooser goes and the folder is as before the second shop.
    h.dialogs.shopsAnswer(ShopsSetup{{{"My Shop", kWalk}}, 0, {}});
    s.shopCommands.editShopOrder();
    EXPECT_FALSE(s.screen.shopChooser.visible());
    EXPECT_FALSE(s.screen.menuItem(Command::ChooseShop).visible());
    EXPECT_FALSE(h.folder.exists(kShopsFile));
    EXPECT_EQ(h.folder.read(kShopOrderFile), firstShopsFile);
    EXPECT_EQ(h.folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\n");
}

TEST_F(ShopOrder, EntriesAddedLaterTakeTheirPlace) {
    start();
    chooseOrder(kWalk);
    s.shopCommands.toggleSortByShopOrder();
    s.listCommands.addOneTimeItem("balloons");
    s.listCommands.addCatalogueEntry("Bakery", "Bagels");
    Names want = kWalked;
    want.insert(want.begin() + 3, entry("Bakery", "Bagels"));
    want.insert(want.begin() + 7, entry("special", "balloons"));
    EXPECT_EQ(test::texts(s.screen.todaysList), want);
    // Undo puts back what was there, in the order in force.
    s.listCommands.undo();
    s.listCommands.undo();
    EXPECT_EQ(test::texts(s.screen.todaysList), kWalked);

    // Once the entries move, the places the history names hold other entries: it starts
    // afresh, and nothing is undone in the wrong place.
    s.listCommands.addOneTimeItem("balloons");
    ASSERT_TRUE(s.today.history().canUndo());
    s.shopCommands.toggleSortByShopOrder();
    EXPECT_FALSE(s.today.history().canUndo());
    EXPECT_FALSE(s.screen.menuItem(Command::Undo).enabled());
    // A change of order that moves nothing keeps the history.
    s.listCommands.addOneTimeItem("ribbon");
    chooseOrder(kWalk);
    EXPECT_TRUE(s.today.history().canUndo());
}

TEST_F(ShopOrder, RenameKeepsThePlaceDeleteDropsItANewCategoryGoesLast) {
    start();
    chooseOrder(kWalk);
    s.shopCommands.toggleSortByShopOrder();

    test::clickName(s.screen.categoryList, fixedField("Dairy", 30));
    h.dialogs.input("Milk & Eggs");
    s.catalogueCommands.editSelectedCategory();
    EXPECT_EQ(h.folder.read(kShopOrderFile), "Produce\r\nMilk & Eggs\r\nBakery\r\nFrozen\r\n");

    test::clickName(s.screen.categoryList, fixedField("Bakery", 30));
    h.dialogs.answer(Answer::Yes).answer(Answer::Yes);
    s.catalogueCommands.deleteSelectedCategory();
    EXPECT_EQ(h.folder.read(kShopOrderFile), "Produce\r\nMilk & Eggs\r\nFrozen\r\n");

    h.dialogs.input("Cleaning");
    s.catalogueCommands.newCategory();
    EXPECT_EQ(s.shopOrder.arranged(), (Names{"Produce", "Milk & Eggs", "Frozen", "Cleaning"}));
    // Today's list keeps its entries; those of the deleted and the renamed-away category are of
    // no category now and stand last.
    EXPECT_EQ(test::texts(s.screen.todaysList),
              (Names{entry("Produce", "Apples"), entry("Produce", "Pears"), entry("Frozen", "Peas"),
                     entry("Bakery", "Rolls"), entry("Dairy", "Milk"), entry("Deli", "Ham"),
                     entry("special", "candles")}));
}

TEST_F(ShopOrder, ImportKeepsTheOrderOfTheCategoriesThatRemain) {
    start();
    chooseOrder({"Produce", "Frozen", "Dairy"});
    // A merge: the new category is not placed, so it goes among the unplaced at the end.
    h.folder.write("import.txt", "[!]Fruit\r\nApples\r\n[!]Dairy\r\nCream\r\n");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);  // and the import's report
    s.catalogueCommands.importCatalogue();
    EXPECT_EQ(s.shopOrder.arranged(), (Names{"Produce", "Frozen", "Dairy", "Bakery", "Fruit"}));
    EXPECT_EQ(h.folder.read(kShopOrderFile), "Produce\r\nFrozen\r\nDairy\r\n");
}

TEST(ShopOrderImport, ACatalogueReplacedKeepsTheOrderOfWhatRemains) {
    test::Harness h;
    h.folder.write("category.lst", test::categories({"Dairy", "Frozen", "Produce"}));
    h.folder.write("std_item.lst", "");
    h.folder.write(kShopOrderFile, "Produce\r\nFrozen\r\nDairy\r\n");
    h.load();
    // Without items the import replaces the categories: Produce goes, Bakery comes.
    h.folder.write("import.txt", "[!]Dairy\r\nMilk\r\n[!]Bakery\r\nBread\r\n[!]Frozen\r\nPeas\r\n");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);  // and the import's report
    h.program.catalogueCommands.importCatalogue();
    EXPECT_EQ(h.program.shopOrder.arranged(), (Names{"Frozen", "Dairy", "Bakery"}));
    EXPECT_EQ(h.dialogs.pending(), 0u);
}

TEST(ShopOrderStart, ReadsItsFilesAndTellsOfADamagedOrMissingOrder) {
    struct Case {
        const char* what;
        std::optional<std::string> order;  // nothing: no order file
        std::optional<std::string> flag;
        bool on;
        Names arranged;
        std::string note;
    } cases[] = {
        {"kept order, on",
         "Frozen\r\nBakery\r\n",
         "SortByShopOrder=Y\r\n",
         true,
         {"Frozen", "Bakery", "Dairy"},
         "(No Recipe Selected)"},
        {"kept order, off",
         "Frozen\r\n",
         std::nullopt,
         false,
         {"Frozen", "Bakery", "Dairy"},
         "(No Recipe Selected)"},
        {"damaged order",
         "Frozen\nBakery",
         "SortByShopOrder=Y\r\n",
         true,
         {"Bakery", "Dairy", "Frozen"},
         "Shop order file unreadable: categories in A-Z order"},
        // Grown far past what three categories (or a thousand) can use: the lines that can be
        // used are, and the rest is noted as damaged.
        {"an order longer than a catalogue can use",
         [] {
             std::string order = "Frozen\r\nBakery\r\n";
             for (int k = 0; k < 20'000; ++k) order += "Extra " + std::to_string(k) + "\r\n";
             return order;
         }(),
         "SortByShopOrder=Y\r\n",
         true,
         {"Frozen", "Bakery", "Dairy"},
         "Shop order file unreadable: categories in A-Z order"},
        {"missing order, on",
         std::nullopt,
         "SortByShopOrder=Y\r\n",
         true,
         {"Bakery", "Dairy", "Frozen"},
         "Shop order file missing: categories in A-Z order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        h.folder.write("category.lst", test::categories({"Bakery", "Dairy", "Frozen"}));
        h.folder.write("std_item.lst", "");
        h.folder.write("My Shopping List.pvl",
                       entry("Bakery", "Rolls") + "\r\n" + entry("Frozen", "Peas") + "\r\n");
        if (c.order)
            h.folder.write(kShopOrderFile, *c.order);
        if (c.flag)
            h.folder.write(kShopOrderFlagFile, *c.flag);
        h.load();
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(h.program.screen.menuItem(Command::SortByShopOrder).checked(), c.on);
        EXPECT_EQ(h.program.shopOrder.arranged(), c.arranged);
        EXPECT_EQ(h.program.screen.statusBar.panelText("sb_cat"), c.note);
        const bool frozenFirst = c.on && c.arranged[0] == "Frozen";
        EXPECT_EQ(h.program.screen.todaysList.textAt(0),
                  frozenFirst ? entry("Frozen", "Peas") : entry("Bakery", "Rolls"));
        // A damaged file is left for the user to look at, not overwritten.
        if (c.order) {
            EXPECT_EQ(h.folder.read(kShopOrderFile), *c.order);
        }
    }
}

TEST_F(ShopOrder, ThePhoneGetsTheListInThePrintoutsOrder) {
    start();
    chooseOrder(kWalk);
    s.shopCommands.toggleSortByShopOrder();
    s.shopCommands.sendListToPhone();
    ASSERT_EQ(h.dialogs.shown.back().kind, FakeDialogs::Kind::Phone);
    PhonePage expected{"My Shopping List", "12-21-2026"};
    for (const NamedEntry& e : entryNames(s.screen.todaysList))
        expected.keys.push_back(entryKey(e));
    EXPECT_EQ(h.dialogs.shown.back().pageHtml,
              phonePageHtml(printEntries(s.screen.todaysList.entries()), expected));
    const std::string& page = h.dialogs.shown.back().pageHtml;
    EXPECT_LT(page.find("<h2>Produce</h2>"), page.find("<h2>Dairy</h2>"));
    EXPECT_LT(page.find("<h2>Frozen</h2>"), page.find("<h2>Deli</h2>"));

    s.screen.todaysList.clear();
    h.dialogs.answer(Answer::OK);
    s.shopCommands.sendListToPhone();
    EXPECT_EQ(h.dialogs.shown.back().kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(h.dialogs.shown.back().box.text, "Please build a list to send to your phone.");
}

}  // namespace
}  // namespace pv
