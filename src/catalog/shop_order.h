#pragma once
// The shop order: the categories in the order the user walks through the shop, kept in
// shop_order.lst (one name a line, CR LF, Windows-1252), and whether today's list follows it,
// kept in shop_order.ini. Both are the program's own files beside the catalogue; the catalogue
// files and pv20.ini never hold any of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

}  // namespace pv
