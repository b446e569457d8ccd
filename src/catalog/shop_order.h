#pragma once
// The shop order: the categories in the order the user walks through the shop, kept in
// shop_order.lst (one name a line, CR LF, Windows-1252), and whether today's list follows it,
// kept in shop_order.ini. Both are the program's own files beside the catalogue; the catalogue
// files and pv20.ini never hold any of it.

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

// The flag file's bytes for the on/off state, and the state they hold (off for anything else).
std::string formatShopOrderFlag(bool on);
bool parseShopOrderFlag(std::string_view bytes);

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
    // The placed categories are not what they were.
    bool orderChanged = false;
    // The write that failed, when one did.
    std::optional<FileError> failure;
};

// The shop order of the data folder, laid over the category list: the categories placed so far,
// whether today's list follows them, and the two files that keep both. Each change writes its
// file at once.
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
    // The order as shop_order.lst keeps it: the categories placed so far.
    const std::vector<std::string>& placed() const { return placed_; }
    // Every category, in shop order (arrangeCategories), made again only once the categories or
    // the order have changed.
    const std::vector<std::string>& arranged();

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

  private:
    std::vector<std::string> categoryNames() const;
    // Drops the placed names that are no category; true when any went.
    bool eraseGone();
    // Writes the order file; the change tells of a failure.
    void saveOrder(ShopOrderChange& change) const;

    const ListBox& categories_;
    std::filesystem::path folder_;
    bool loaded_ = false;
    bool sortOn_ = false;
    std::vector<std::string> placed_;
    std::vector<std::string> arranged_;
    // What arranged_ was made from: the category list's revision and the order's.
    bool arrangedValid_ = false;
    std::uint64_t arrangedFrom_ = 0;
};

}  // namespace pv
