// The shop order, its option and the phone page.

#include "ui/shop_commands.h"

#include <vector>

#include "app/installation.h"
#include "catalog/shop_order.h"
#include "list/todays_list.h"
#include "output/phone_page.h"
#include "output/print_layout.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"
#include "ui/view_commands.h"

namespace pv {

namespace {

constexpr const char* kDamagedNote =
    PV_MARK("Shop", "Shop order file unreadable: categories in A-Z order");
constexpr const char* kMissingNote =
    PV_MARK("Shop", "Shop order file missing: categories in A-Z order");

}  // namespace

ShopCommands::ShopCommands(ShopOrder& theOrder, TodaysList& theToday, ListCommands& theListCommands,
                           ViewCommands& theViewCommands, const Installation& thePlace,
                           MainScreen& theScreen, Services& theSvc)
    : order(theOrder),
      today(theToday),
      listCommands(theListCommands),
      viewCommands(theViewCommands),
      place(thePlace),
      screen(theScreen),
      svc(theSvc) {}

void ShopCommands::load() {
    const ShopOrder::Read read = order.load(place.dataFolder);
    if (read == ShopOrder::Read::Damaged)
        screen.statusBar.setPanelText("sb_cat", translateMarked("Shop", kDamagedNote));
    else if (read == ShopOrder::Read::Missing)
        screen.statusBar.setPanelText("sb_cat", translateMarked("Shop", kMissingNote));
    screen.menuItem(Command::SortByShopOrder).setChecked(order.sortOn());
    showShops();
}

void ShopCommands::show(const ShopOrderChange& change) {
    if (change.failure)
        showFileError(svc.dialogs, *change.failure);
}

void ShopCommands::showShops() {
    std::vector<std::string> names;
    for (const Shop& shop : order.shops()) names.push_back(shop.name);
    const bool several = names.size() > 1;
    screen.shopChooser.setShops(std::move(names), order.currentShop());
    screen.menuItem(Command::ChooseShop).setVisible(several);
    if (screen.shopChooser.visible() != several) {
        screen.shopChooser.setVisible(several);
        viewCommands.arrangeControls();
    }
}

void ShopCommands::switchTo(std::size_t shop) {
    // Picking a shop means walking through it: the list follows its order.
    show(order.chooseShop(shop, true));
    screen.menuItem(Command::SortByShopOrder).setChecked(order.sortOn());
    showShops();
    follow();
}

void ShopCommands::follow() {
    ListBox& list = today.entries();
    // With the sort off nothing follows the order but the Shop Order box, which arranges the
    // categories when it opens: a catalogue of thousands of categories is not arranged at every
    // change.
    if (!order.sortOn() && !list.ranked())
        return;
    // The steps of the undo history name places in the list; once the entries have moved those
    // places hold other entries, so the history starts afresh rather than undo the wrong ones.
    std::vector<const char*> before;
    before.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) before.push_back(list.textAt(i).data());
    list.setRank(order.sortOn() ? ListBox::Rank(ShopRanks(order.arranged())) : ListBox::Rank());
    for (int i = 0; i < list.count(); ++i) {
        if (list.textAt(i).data() != before[static_cast<std::size_t>(i)]) {
            listCommands.startListHistory();
            break;
        }
    }
}

void ShopCommands::categoriesChanged() {
    if (!order.loaded())
        load();
    follow();
}

void ShopCommands::categoryRenamed(const std::string& oldName, const std::string& newName) {
    const ShopOrderChange change = order.renameCategory(oldName, newName);
    show(change);
    // The category list has been shown with the new name already, and arranged with it: only a
    // changed order needs arranging again.
    if (change.orderChanged)
        follow();
}

void ShopCommands::categoryDeleted(const std::string& name) {
    (void)name;  // whether it went is told by the category list
    show(order.dropGone());
    follow();
}

void ShopCommands::editShopOrder() {
    ShopsSetup setup;
    setup.current = order.currentShop();
    setup.categories = order.arrangedFor(std::nullopt);
    for (std::size_t i = 0; i < order.shops().size(); ++i)
        setup.shops.push_back({order.shops()[i].name, order.arrangedFor(i)});
    const auto chosen = svc.dialogs.shopOrderBox(setup);
    if (!chosen || chosen->shops.empty())
        return;
    std::vector<Shop> shops;
    for (const ShopSetup& shop : chosen->shops) shops.push_back({shop.name, shop.categories});
    show(order.setShops(std::move(shops), chosen->current));
    showShops();
    follow();
}

void ShopCommands::chooseShop() {
    std::vector<std::string> names;
    for (const Shop& shop : order.shops()) names.push_back(shop.name);
    const auto picked = svc.dialogs.choiceBox("Which shop's order should today's list follow?",
                                              "Choose Shop", names, order.currentShop());
    if (picked)
        switchTo(*picked);
}

void ShopCommands::onShopChooserChange() {
    switchTo(screen.shopChooser.current());
}

void ShopCommands::toggleSortByShopOrder() {
    const ShopOrderChange change = order.setSortOn(!order.sortOn());
    screen.menuItem(Command::SortByShopOrder).setChecked(order.sortOn());
    show(change);
    follow();
}

void ShopCommands::sendListToPhone() {
    if (screen.todaysList.count() == 0) {
        tellNothingToDo(svc.dialogs,
                        translate("Shop", "Please build a list to send to your phone."));
        return;
    }
    // The page follows the printout: today's list as it stands, in its order, headings always.
    const PhonePage page{listTitle(place.distributorName, today.name()),
                         printDate(svc.clock.today())};
    svc.dialogs.phoneBox(
        phonePageHtml(printEntries(screen.todaysList.entries(), today.amountsInOrder()), page));
}

}  // namespace pv
