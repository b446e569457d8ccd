#pragma once
// Modal boxes: message boxes, input boxes and the open-file dialog.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/task_server.h"

namespace pv {

enum class Buttons { OK, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { OK, Yes, No, Cancel };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    // 1 for the first button of the set, 2 for the second, 3 for the third.
    int defaultButton = 1;
};

// Where a list is shared: the account and one of its task lists.
struct ShareSetup {
    TaskAccount account;
    // The task list chosen; its url empty with newListName set for one to be made.
    TaskListInfo list;
    std::string newListName;
    // The password is to be kept by the desktop's secret service.
    bool keepPassword = true;
};

// The shops of the Shop Order box: each one's name and every category in its order, and the one
// whose order today's list follows.
struct ShopSetup {
    std::string name;
    std::vector<std::string> categories;
    friend bool operator==(const ShopSetup&, const ShopSetup&) = default;
};
struct ShopsSetup {
    std::vector<ShopSetup> shops;
    std::size_t current = 0;
    // Every category as the category list has them: the order of a shop just added.
    std::vector<std::string> categories;
    friend bool operator==(const ShopsSetup&, const ShopsSetup&) = default;
};

// "Set Amount...": the entry of today's list and the amount it has, as a number and a unit.
struct AmountRequest {
    std::string entry;
    std::string number;              // "500", "1½", "2–3", or a text such as "a pinch"
    std::string unit;                // "g", "cups"; empty for none
    std::vector<std::string> units;  // the units to offer, in the order to show them
};
struct AmountAnswer {
    std::string number;  // empty takes the amount off
    std::string unit;
};

struct OpenFileRequest {
    std::string title;
    std::string fileName;           // proposed name
    std::string filterDescription;  // e.g. "Provendle! list files"
    std::string filterPattern;      // e.g. "*.pvl"
    std::string folder;             // where the dialog starts; empty for the current directory
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer msgBox(const MessageBoxRequest& box) = 0;
    // The typed text; empty when cancelled or confirmed empty.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // The same for a name that is kept to `maxLength` characters: the box takes no more as they
    // are typed, so what the user sees is what is stored. A box that cannot limit the typing
    // leaves the cut to the caller, which makes it anyway.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText, std::size_t maxLength) {
        (void)maxLength;
        return inputBox(prompt, title, defaultText);
    }
    // A password box: the typing is not shown. Empty when cancelled.
    virtual std::string passwordBox(const std::string& prompt, const std::string& title) {
        (void)prompt;
        (void)title;
        return {};
    }
    // "Set Amount...": the number and the unit typed, starting from the request's; nothing when
    // cancelled.
    virtual std::optional<AmountAnswer> amountBox(const AmountRequest& request) {
        (void)request;
        return std::nullopt;
    }
    // The chosen path, which need not exist (a typed new name); empty when cancelled.
    virtual std::string openFile(const OpenFileRequest& request) = 0;
    // "Shop Order...": the categories in their shop order, to be moved about; the order chosen,
    // or nothing when cancelled.
    virtual std::optional<std::vector<std::string>> shopOrderBox(
        const std::vector<std::string>& categories) = 0;
    // The same box with its shops: add, rename, delete, copy an order from another shop, each
    // shop's order moved about. The shops as left, or nothing when cancelled. A box that knows
    // no shops shows the order of the current one.
    virtual std::optional<ShopsSetup> shopOrderBox(const ShopsSetup& shops) {
        auto order = shopOrderBox(shops.shops.at(shops.current).categories);
        if (!order)
            return std::nullopt;
        ShopsSetup out = shops;
        out.shops[out.current].categories = std::move(*order);
        return out;
    }
    // One of `choices`, picked from a list that opens on `current`; nothing when cancelled.
    virtual std::optional<std::size_t> choiceBox(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::vector<std::string>& choices,
                                                 std::size_t current) {
        (void)prompt;
        (void)title;
        (void)choices;
        (void)current;
        return std::nullopt;
    }
    // "Send List to Phone...": serves `pageHtml` (UTF-8) on the local network while the box is
    // open and stops the moment it closes; returns then.
    virtual void phoneBox(const std::string& pageHtml) = 0;
    // "Share List...": asks for the server's address, user name and password starting from
    // `proposed`, connects, and lets the user pick one of the account's task lists or name a new
    // one. Nothing when cancelled.
    virtual std::optional<ShareSetup> shareListBox(const ShareSetup& proposed) {
        (void)proposed;
        return std::nullopt;
    }
};

}  // namespace pv
