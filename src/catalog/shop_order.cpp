#include "catalog/shop_order.h"

#include <algorithm>
#include <unordered_set>

#include "catalog/records.h"
#include "platform/files.h"
#include "platform/text.h"

namespace pv {

namespace {

// The category label of an entry sits before the separator, within the window the printouts
// look in too.
constexpr std::size_t kLabelWindow = kNameLength + 1;

}  // namespace

std::optional<std::vector<std::string>> parseShopOrder(std::string_view bytes) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string name = trim(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
        if (name.empty() || name.size() > kNameLength)
            return std::nullopt;
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return std::nullopt;
        if (!seen.insert(name).second)
            return std::nullopt;
        names.push_back(name);
    }
    return names;
}

std::size_t usableShopOrderBytes(std::size_t categories) {
    constexpr std::size_t kAtLeast = 1000;
    return (std::max(categories, kAtLeast) + 1) * (kNameLength + 2);
}

std::optional<std::vector<std::string>> parseShopOrderHead(std::string_view head) {
    const std::size_t end = head.rfind("\r\n");
    return parseShopOrder(head.substr(0, end == std::string_view::npos ? 0 : end + 2));
}

std::string formatShopOrder(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        out += trim(n);
        out += kCrLf;
    }
    return out;
}

std::string formatShopOrderFlag(bool on) {
    return std::string("SortByShopOrder=") + (on ? "Y" : "N") + kCrLf;
}

bool parseShopOrderFlag(std::string_view bytes) {
    return trim(bytes.substr(0, bytes.find('\r'))) == "SortByShopOrder=Y";
}

std::vector<std::string> arrangeCategories(const std::vector<std::string>& placed,
                                           const std::vector<std::string>& categories) {
    std::unordered_set<std::string> exists;
    for (const auto& c : categories) exists.insert(trim(c));
    std::vector<std::string> out;
    out.reserve(categories.size());
    std::unordered_set<std::string> taken;
    for (const auto& p : placed) {
        const std::string name = trim(p);
        if (exists.contains(name) && taken.insert(name).second)
            out.push_back(name);
    }
    // The category list is sorted already; the unplaced keep its order.
    for (const auto& c : categories) {
        std::string name = trim(c);
        if (taken.insert(name).second)
            out.push_back(std::move(name));
    }
    return out;
}

void renamePlaced(std::vector<std::string>& placed, std::string_view oldName,
                  std::string_view newName) {
    const std::string from = trim(oldName);
    const std::string to = trim(newName);
    if (from == to)
        return;
    const auto it = std::find(placed.begin(), placed.end(), from);
    if (it == placed.end())
        return;
    std::erase(placed, to);
    const auto at = std::find(placed.begin(), placed.end(), from);
    placed.insert(at + 1, to);
}

ShopRanks::ShopRanks(const std::vector<std::string>& arranged)
    : last_(static_cast<std::uint32_t>(arranged.size())) {
    for (std::size_t i = 0; i < arranged.size(); ++i)
        places_.emplace(upperCase(trim(arranged[i])), static_cast<std::uint32_t>(i));
}

std::uint32_t ShopRanks::operator()(std::string_view entry) const {
    const std::size_t sep = entry.substr(0, kLabelWindow).find(kSeparator);
    if (sep == std::string_view::npos)
        return last_;
    // One key buffer for every look-up: ordering a long list makes no string per entry.
    thread_local std::string key;
    key.clear();
    for (const char c : trimmedView(entry.substr(0, sep))) key += upperCase1252(c);
    const auto it = places_.find(key);
    return it == places_.end() ? last_ : it->second;
}

ShopOrder::Read ShopOrder::load(const std::filesystem::path& folder) {
    folder_ = folder;
    loaded_ = true;
    arrangedValid_ = false;
    const std::filesystem::path orderPath = folder_ / kShopOrderFile;
    const std::filesystem::path flagPath = folder_ / kShopOrderFlagFile;
    try {
        sortOn_ = fileExists(flagPath) && parseShopOrderFlag(readFile(flagPath));
    } catch (const FileError&) {
        sortOn_ = false;
    }
    try {
        if (!fileExists(orderPath))
            // Only a user who asked for the order misses it.
            return sortOn_ ? Read::Missing : Read::Fine;
        // A file grown past what the catalogue can use is damaged: only what it can use is read,
        // and the order of that part kept.
        bool whole = true;
        const std::string head = readFileHead(
            orderPath, usableShopOrderBytes(static_cast<std::size_t>(categories_.count())), whole);
        auto names = whole ? parseShopOrder(head) : parseShopOrderHead(head);
        if (names)
            placed_ = std::move(*names);
        return names && whole ? Read::Fine : Read::Damaged;
    } catch (const FileError&) {
        return Read::Damaged;
    }
}

std::vector<std::string> ShopOrder::categoryNames() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(categories_.count()));
    for (int i = 0; i < categories_.count(); ++i) names.push_back(trim(categories_.textAt(i)));
    return names;
}

const std::vector<std::string>& ShopOrder::arranged() {
    if (!arrangedValid_ || arrangedFrom_ != categories_.revision()) {
        arranged_ = arrangeCategories(placed_, categoryNames());
        arrangedValid_ = true;
        arrangedFrom_ = categories_.revision();
    }
    return arranged_;
}

bool ShopOrder::eraseGone() {
    const std::vector<std::string> names = categoryNames();
    const std::unordered_set<std::string> exists(names.begin(), names.end());
    return std::erase_if(placed_, [&](const std::string& n) { return !exists.contains(n); }) > 0;
}

void ShopOrder::saveOrder(ShopOrderChange& change) const {
    change.failure = fileFailure(
        [&] { replaceFile((folder_ / kShopOrderFile).string(), formatShopOrder(placed_)); });
}

ShopOrderChange ShopOrder::arrange(const std::vector<std::string>& chosen) {
    std::vector<std::string> names;
    names.reserve(chosen.size());
    for (const auto& n : chosen) names.push_back(trim(n));
    ShopOrderChange change;
    change.orderChanged = names != placed_;
    placed_ = std::move(names);
    arrangedValid_ = false;
    saveOrder(change);
    return change;
}

ShopOrderChange ShopOrder::renameCategory(std::string_view oldName, std::string_view newName) {
    const std::vector<std::string> before = placed_;
    // The catalogue keeps a name to the length of its records.
    renamePlaced(placed_, oldName, firstChars(newName, kNameLength));
    eraseGone();
    ShopOrderChange change;
    change.orderChanged = placed_ != before;
    if (change.orderChanged) {
        arrangedValid_ = false;
        saveOrder(change);
    }
    return change;
}

ShopOrderChange ShopOrder::dropGone() {
    ShopOrderChange change;
    change.orderChanged = eraseGone();
    if (change.orderChanged) {
        arrangedValid_ = false;
        saveOrder(change);
    }
    return change;
}

ShopOrderChange ShopOrder::setSortOn(bool on) {
    sortOn_ = on;
    ShopOrderChange change;
    change.failure = fileFailure(
        [&] { replaceFile((folder_ / kShopOrderFlagFile).string(), formatShopOrderFlag(on)); });
    return change;
}

}  // namespace pv
