#pragma once
// The shop order: the categories in the order the user walks through the shop, kept in
// shop_order.lst (one name a line, CR LF, Windows-1252), and whether today's list follows it,
// kept in shop_order.ini. Both are the program's own files beside the catalogue; the catalogue
// files and pv20.ini never hold any of it.
//
// A user may keep an order for each of several named shops. The first shop's order is always
// shop_order.lst, so a folder of one shop holds exactly the files it held before shops had names;
// shops.lst names the shops and holds the orders of the others, and exists only once there is
// more than one shop or the first has a name of its own. The shop chosen is a second line of
// shop_order.ini, written only while it is not the first: a reader of the first line alone sees
// the switch as before.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/list_box.h"

namespace pv {

inline constexpr const char* kShopOrderFile = "shop_order.lst";
inline constexpr const char* kShopOrderFlagFile = "shop_order.ini";
inline constexpr const char* kShopsFile = "shops.lst";
// The name of the one shop a user has until they name it.
inline constexpr const char* kFirstShopName = "My Shop";
inline constexpr std::size_t kShopNameLength = 30;

// A named shop and its order: the categories placed so far, as shop_order.lst keeps them.
struct Shop {
    std::string name;
    std::vector<std::string> placed;
    friend bool operator==(const Shop&, const Shop&) = default;
};

// The names of the order file, trimmed, in order; nothing when the bytes are not an order file
// (a line without CR LF, an empty or over-long line, a control byte, a name twice), so that a
// damaged file is never half believed.
std::optional<std::vector<std::string>> parseShopOrder(std::string_view bytes);
std::string formatShopOrder(const std::vector<std::string>& names);

// The most of an order file that a catalogue of `categories` category records can use: a line
// each, one more (a renamed category's place holds both names for a moment), and room for a
// thousand categories however few there are. A file that goes on past it is damaged: only its
// lines within this many bytes are read.
std::size_t usableShopOrderBytes(std::size_t categories);
// The whole lines of the first bytes of a longer order file, as parseShopOrder reads them.
std::optional<std::vector<std::string>> parseShopOrderHead(std::string_view head);

// shops.lst: each shop's name on a line of its own, then each category of its order on a line
// that starts with a tab, which no name holds (CR LF, Windows-1252). The first shop's lines say
// its name alone, as its order is shop_order.lst. Nothing when the bytes are not such a file: a
// line without CR LF, a name that is empty, too long, holds a control byte or is taken twice, an
// order that parseShopOrder would refuse, or no shop at all.
std::optional<std::vector<Shop>> parseShops(std::string_view bytes);
std::string formatShops(const std::vector<Shop>& shops);

// Why `name` cannot be a shop's among `shops` (empty, or the name of another shop, compared in
// any case; `renaming` is the shop being renamed, whose own name may stay); nothing when it can.
std::optional<std::string> shopNameRefusal(const std::vector<Shop>& shops, std::string_view name,
                                           std::optional<std::size_t> renaming = std::nullopt);

// The flag file's bytes for the on/off state and the shop chosen (none for the first), and the
// state they hold (off for anything else) and the shop they name.
std::string formatShopOrderFlag(bool on, std::string_view shop = {});
bool parseShopOrderFlag(std::string_view bytes);
std::string shopOfShopOrderFlag(std::string_view bytes);

// Every one of `categories` (the category list's labels) in shop order: the placed ones in
// their places, then the ones not yet placed, alphabetically as the category list has them.
// Names compare trimmed and exactly; placed names that are no category are left out.
std::vector<std::string> arrangeCategories(const std::vector<std::string>& placed,
                                           const std::vector<std::string>& categories);

// `placed` with `oldName` followed by `newName`, so that the renamed category keeps its place
// whichever of the two names the catalogue ends up with; arrangeCategories then drops the other.
void renamePlaced(std::vector<std::string>& placed, std::string_view oldName,
                  std::string_view newName);

// The group of each entry of today's list under a shop order: a category's place for entries
// of a category (its label before the separator, in any case), and one more than the last
// place for the rest (one-time items and entries whose category is gone), which so come last.
class ShopRanks {
  public:
    // `arranged` as arrangeCategories gives it.
    explicit ShopRanks(const std::vector<std::string>& arranged);
    std::uint32_t operator()(std::string_view entry) const;
    std::uint32_t last() const { return last_; }

  private:
    std::unordered_map<std::string, std::uint32_t> places_;  // by upper-cased name
    std::uint32_t last_;
};

// What a change of the shop order did. The order holds the change even when its file could not
// be written: the session goes on with what the user chose, and the next write tries again.
struct ShopOrderChange {
    // The placed categories of the shop chosen are not what they were.
    bool orderChanged = false;
    // The write that failed, when one did.
    std::optional<FileError> failure;
    // Why a shop's name was refused; nothing changed then.
    std::optional<std::string> refused;
};

// The shop orders of the data folder, laid over the category list: the shops, the categories
// each has placed so far, the shop chosen, whether today's list follows it, and the files that
// keep them. Each change writes its files at once.
class ShopOrder {
  public:
    // `categories` is the category list, whose labels are the categories there are.
    explicit ShopOrder(const ListBox& categories) : categories_(categories) {}
    ShopOrder(const ShopOrder&) = delete;
    ShopOrder& operator=(const ShopOrder&) = delete;

    // What was wrong with the files when they were read.
    enum class Read { Fine, Damaged, Missing };
    // Reads the order and the switch from `folder`, where they are written from then on.
    // Neither file is ever a reason to fail: without a readable order nothing is placed and the
    // categories stand alphabetically; a damaged file is left as it is for the user to look at.
    // The order counts as missing only when the switch is on.
    Read load(const std::filesystem::path& folder);
    bool loaded() const { return loaded_; }

    bool sortOn() const { return sortOn_; }
    // The shops, the first first; there is always one.
    const std::vector<Shop>& shops() const { return shops_; }
    std::size_t currentShop() const { return current_; }
    // The order of the shop chosen: the categories placed so far.
    const std::vector<std::string>& placed() const { return shops_[current_].placed; }
    // Every category, in shop order (arrangeCategories), made again only once the categories or
    // the order have changed.
    const std::vector<std::string>& arranged();
    // Every category in the order of shop `shop`, made afresh; for none, as the category list
    // has them.
    std::vector<std::string> arrangedFor(std::optional<std::size_t> shop) const;

    // The order the user chose in the Shop Order box. Every category it names is placed from
    // then on, so that a category added later takes its alphabetical place among the unplaced
    // at the end, not among these. The file is written even when the order is the same.
    ShopOrderChange arrange(const std::vector<std::string>& chosen);
    // A category was renamed, or its rename tried: the category list shows which name it has
    // now, and that name keeps the place (cut to the catalogue's name length). Placed names the
    // category list no longer has go too; the file is written only when the order changed.
    ShopOrderChange renameCategory(std::string_view oldName, std::string_view newName);
    // Drops the placed names the category list no longer has, as after a category was deleted;
    // the file is written only when that changed the order.
    ShopOrderChange dropGone();
    // Switches whether today's list follows the order, and writes the switch's file.
    ShopOrderChange setSortOn(bool on);

    // The shops. A new shop starts with nothing placed, its categories alphabetical; a deleted
    // one takes its order with it, and the last one left cannot go; a copy gives shop `to` the
    // order of shop `from`. The shop chosen stays chosen (the first, when it is deleted).
    // Choosing a shop may switch the sort on with it.
    ShopOrderChange chooseShop(std::size_t shop, bool sortOn = false);
    ShopOrderChange addShop(std::string_view name);
    ShopOrderChange renameShop(std::size_t shop, std::string_view name);
    ShopOrderChange deleteShop(std::size_t shop);
    ShopOrderChange copyOrder(std::size_t from, std::size_t to);
    // The shops as the Shop Order box leaves them, each with its whole order, and the one chosen
    // there. Every file whose content changes is written.
    ShopOrderChange setShops(std::vector<Shop> shops, std::size_t chosen);

  private:
    std::vector<std::string> categoryNames() const;
    // Drops the placed names that are no category from every shop; the shops whose order changed.
    std::vector<bool> eraseGone();
    // Writes the files whose content differs from what `before` (the shops, the shop chosen and
    // the switch before the change) gave them; the first failure stops the rest. The first
    // shop's order goes first: a stop before shops.lst follows leaves a deleted first shop's
    // name beside its successor's order, never a shop without its order.
    void saveChanged(const std::vector<Shop>& before, const std::string& flagBefore,
                     ShopOrderChange& change, bool firstAlways = false);
    std::string flagBytes() const;
    std::string shopsBytes(const std::vector<Shop>& shops) const;

    const ListBox& categories_;
    std::filesystem::path folder_;
    bool loaded_ = false;
    bool sortOn_ = false;
    std::vector<Shop> shops_{Shop{kFirstShopName, {}}};
    std::size_t current_ = 0;
    std::vector<std::string> arranged_;
    // What arranged_ was made from: the category list's revision and the order's.
    bool arrangedValid_ = false;
    std::uint64_t arrangedFrom_ = 0;
};

}  // namespace pv
