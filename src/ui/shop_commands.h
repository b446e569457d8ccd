#pragma once
// The shop order and the phone: Items > "Shop Order...", Options > "Sort by Shop Order" and
// "Choose Shop...", the shop chooser beside today's list, File > "Send List to Phone...", and
// keeping the order in step with the category list.

#include <filesystem>
#include <optional>
#include <string>

namespace pv {

class ListCommands;
class MainScreen;
class ShopOrder;
class TodaysList;
class ViewCommands;
struct Installation;
struct PhoneAddress;
struct Services;
struct ShopOrderChange;

class ShopCommands {
  public:
    // `listCommands` starts today's list's history afresh once the list takes a new order;
    // `viewCommands` lays the window out again once the shop chooser comes or goes.
    ShopCommands(ShopOrder& order, TodaysList& today, ListCommands& listCommands,
                 ViewCommands& viewCommands, const Installation& place, MainScreen& screen,
                 Services& svc);
    ShopCommands(const ShopCommands&) = delete;
    ShopCommands& operator=(const ShopCommands&) = delete;

    void editShopOrder();
    void toggleSortByShopOrder();
    // Options > "Choose Shop...": which shop's order today's list follows.
    void chooseShop();
    // The user picked a shop in the chooser beside today's list.
    void onShopChooserChange();
    // Serves today's list to the phone, at the address kept for its list file, and shows the box
    // with that address; the serving lasts until stopped. A strike on the phone marks the entry
    // bought here.
    void sendListToPhone();
    // File > "Stop Sending to Phone", and the box's Stop Serving.
    void stopSendingToPhone();
    bool sendingToPhone() const { return servedList_.has_value(); }
    // The box's New Address: the list is served at a new secret address from now on.
    void newPhoneAddress();
    // The page's work, on the window's thread: the page as it stands, and a strike from it
    // (false when the key names no entry of the list). The mark itself is set once the program
    // waits for the user again (EventLoop::post).
    std::string phonePage();
    bool phoneStrike(const std::string& key, bool bought);

    // The category list has been filled anew. The first time (at start-up) the order and its
    // on/off state are read from the data folder; every time, the order is laid over the
    // categories as they now are and today's list follows it, when it is on.
    void categoriesChanged();
    // A category was renamed (or its rename tried: the category list shows which name it has
    // now); the name it has keeps the place.
    void categoryRenamed(const std::string& oldName, const std::string& newName);
    // A category was deleted (or its deletion tried); once gone it leaves the order.
    void categoryDeleted(const std::string& name);

    // What the commands work on.
    ShopOrder& order;
    TodaysList& today;
    ListCommands& listCommands;
    ViewCommands& viewCommands;
    const Installation& place;
    MainScreen& screen;
    Services& svc;

  private:
    void load();
    // Tells of a write that failed.
    void show(const ShopOrderChange& change);
    // Today's list takes the order's arrangement, or its own alphabetical order when the sort is
    // off.
    void follow();
    // The chooser and the Choose Shop menu item show the shops; both are hidden while there is
    // one.
    void showShops();
    // Today's list follows shop `shop` from now on, and the sort is switched on.
    void switchTo(std::size_t shop);
    // Serves the list at `address` and keeps the address the page got.
    void serve(const PhoneAddress& address);
    void showPhoneStatus();

    // The list file whose page is served, while one is.
    std::optional<std::filesystem::path> servedList_;
};

}  // namespace pv
