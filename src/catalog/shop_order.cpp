/*
 * Parses and formats the shop order files, works out the category order and applies the user's
 * changes to it. load() fills shops_ and current_; most changes then run one course: copy the old
 * shops, note the flag file's bytes, alter the state, and let saveChanged() write what differs.
 * Placed names are held trimmed, since they are compared exactly with trimmed category labels.
 * arranged() keeps its result until arrangedValid_ is cleared or the category list's revision
 * moves, so code that alters the chosen shop's order has to clear that flag.
 */
#include "catalog/shop_order.h"

#include <algorithm>
#include <unordered_set>

#include "catalog/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

// The category label of an entry sits before the separator, within the window the printouts
// look in too.
constexpr std::size_t kLabelWindow = kNameLength + 1;

}  // namespace

// Takes one line a turn from the front, and one refused line discards the whole result. Empty
// input gives an empty list, not nullopt. Duplicates are looked for after trimming and with case
// kept, so "Bread" and "bread" are two names.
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
    // A line is at most 30 characters and CR LF, 32 bytes. For 200 categories the floor applies:
    // (1000 + 1) * 32 = 32,032 bytes; for 1,500 it is 1501 * 32 = 48,032.
    return (std::max(categories, kAtLeast) + 1) * (kNameLength + 2);
}

std::optional<std::vector<std::string>> parseShopOrderHead(std::string_view head) {
    // The head may stop inside a line, so what follows the last CR LF is dropped: a line "Bread"
    // and a cut "Mi" leave only "Bread". With no CR LF at all, the empty text parses to an empty
    // list.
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

namespace {

constexpr std::string_view kShopLine = "Shop=";

bool holdsControlByte(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::optional<std::vector<Shop>> parseShops(std::string_view bytes) {
    std::vector<Shop> shops;
    std::unordered_set<std::string> names;
    std::string order;  // the lines of the shop being read, as shop_order.lst would hold them
    // Ends the shop being read by giving its collected lines to parseShopOrder, so placed names
    // obey the same rules in both files. It fills shops.back() and must therefore run before the
    // next shop is pushed. Ahead of the first name there is nothing to end.
    const auto close = [&] {
        if (shops.empty())
            return true;
        auto placed = parseShopOrder(order);
        if (!placed)
            return false;
        shops.back().placed = std::move(*placed);
        order.clear();
        return true;
    };
    while (!bytes.empty()) {
        const std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 2);
        // A tab line belongs to the shop named last, so one ahead of every name is refused.
        if (line.starts_with('\t')) {
            if (shops.empty())
                return std::nullopt;
            order.append(line.substr(1));
            order += kCrLf;
            continue;
        }
        if (!close())
            return std::nullopt;
        std::string name = trim(line);
        // The set holds upper-cased names: "Corner" and "CORNER" count as the same shop, as they
        // do in shopNameRefusal().
        if (name.empty() || name.size() > kShopNameLength || holdsControlByte(name) ||
            !names.insert(upperCase(name)).second)
            return std::nullopt;
        shops.push_back({std::move(name), {}});
    }
    // No name line follows the last shop to end it, so it is ended here.
    if (!close() || shops.empty())
        return std::nullopt;
    return shops;
}

// My Shop and Corner, with Bread placed in Corner, give three lines: "My Shop", "Corner", and a
// tab followed by "Bread". What is placed in the first shop is passed over.
std::string formatShops(const std::vector<Shop>& shops) {
    std::string out;
    for (std::size_t i = 0; i < shops.size(); ++i) {
        out += trim(shops[i].name);
        out += kCrLf;
        if (i == 0)
            continue;
        for (const auto& n : shops[i].placed) {
            out += '\t';
            out += trim(n);
            out += kCrLf;
        }
    }
    return out;
}

std::optional<std::string> shopNameRefusal(const std::vector<Shop>& shops, std::string_view name,
                                           std::optional<std::size_t> renaming) {
    const std::string wanted = upperCase(trim(name));
    if (wanted.empty())
        return translate("Shop", "Please give the shop a name.");
    for (std::size_t i = 0; i < shops.size(); ++i) {
        // An empty `renaming` equals no index, so every shop is compared. When it is set that shop
        // is skipped, which lets "corner" be renamed to "Corner".
        if (i != renaming && upperCase(trim(shops[i].name)) == wanted)
            return translate("Shop", "There is a shop of that name already.");
    }
    return std::nullopt;
}

std::string formatShopOrderFlag(bool on, std::string_view shop) {
    std::string out = std::string("SortByShopOrder=") + (on ? "Y" : "N") + kCrLf;
    if (!shop.empty()) {
        out += kShopLine;
        out += shop;
        out += kCrLf;
    }
    return out;
}

bool parseShopOrderFlag(std::string_view bytes) {
    // Without a CR, find() gives npos and the whole text is compared. Case counts: a small "y"
    // reads as off.
    return trim(bytes.substr(0, bytes.find('\r'))) == "SortByShopOrder=Y";
}

std::string shopOfShopOrderFlag(std::string_view bytes) {
    // The first line that starts with the key decides, wherever it stands. The empty result
    // matches no shop in load(), which then keeps the first one chosen.
    for (const std::string& line : splitLines(bytes)) {
        if (line.starts_with(kShopLine))
            return trim(std::string_view(line).substr(kShopLine.size()));
    }
    return {};
}

// Placed {Milk, Gone, Bread} over the categories {Bread, Fruit, Milk} gives {Milk, Bread, Fruit}.
// Both passes share `taken`, so a name comes out once however often it is given.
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
    // Looked up before anything is erased: when the old name has no place, the list stays as it
    // is, even if the new name has one.
    const auto it = std::find(placed.begin(), placed.end(), from);
    if (it == placed.end())
        return;
    // The new name may have a place already, and a name held twice would make parseShopOrder
    // refuse the saved file. Renaming Milk to Tea in {Milk, Bread, Tea} gives {Milk, Tea, Bread}.
    // Erasing can shift the elements, so the old name is looked up again.
    std::erase(placed, to);
    const auto at = std::find(placed.begin(), placed.end(), from);
    placed.insert(at + 1, to);
}

ShopRanks::ShopRanks(const std::vector<std::string>& arranged)
    : last_(static_cast<std::uint32_t>(arranged.size())) {
    // Three names get the ranks 0 to 2, and last_ is 3. When two names differ only in case,
    // emplace() keeps the place of the first.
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
    // The map's keys are trimmed and upper-cased, so the label has to be as well.
    for (const char c : trimmedView(entry.substr(0, sep))) key += upperCase1252(c);
    const auto it = places_.find(key);
    return it == places_.end() ? last_ : it->second;
}

// Starts from the state of a folder without files, so a second load keeps nothing of the first.
// The order of reading matters: the chosen name can be looked up only once the shops are known,
// and whether the order file counts as missing depends on both the switch and the choice.
ShopOrder::Read ShopOrder::load(const std::filesystem::path& folder) {
    folder_ = folder;
    loaded_ = true;
    arrangedValid_ = false;
    shops_ = {Shop{kFirstShopName, {}}};
    current_ = 0;
    const std::filesystem::path orderPath = folder_ / kShopOrderFile;
    const std::filesystem::path flagPath = folder_ / kShopOrderFlagFile;
    const std::filesystem::path shopsPath = folder_ / kShopsFile;
    std::string chosen;
    try {
        if (fileExists(flagPath)) {
            const std::string flag = readFile(flagPath);
            sortOn_ = parseShopOrderFlag(flag);
            chosen = shopOfShopOrderFlag(flag);
        } else {
            sortOn_ = false;
        }
    } catch (const FileError&) {
        sortOn_ = false;
    }
    Read read = Read::Fine;
    try {
        if (fileExists(shopsPath)) {
            if (auto shops = parseShops(readFile(shopsPath)))
                shops_ = std::move(*shops);
            else
                read = Read::Damaged;
        }
    } catch (const FileError&) {
        read = Read::Damaged;
    }
    // Names are compared exactly; one that no shop has leaves the first shop chosen.
    for (std::size_t i = 0; i < shops_.size(); ++i) {
        if (shops_[i].name == chosen)
            current_ = i;
    }
    try {
        if (!fileExists(orderPath))
            // Only a user who asked for the order misses it.
            return read != Read::Fine ? read : sortOn_ && current_ == 0 ? Read::Missing : read;
        // A file grown past what the catalogue can use is damaged: only what it can use is read,
        // and the order of that part kept.
        bool whole = true;
        const std::string head = readFileHead(
            orderPath, usableShopOrderBytes(static_cast<std::size_t>(categories_.count())), whole);
        auto names = whole ? parseShopOrder(head) : parseShopOrderHead(head);
        // Text that does not parse leaves the first shop's order as it was. A file that was cut
        // short gives its names and is still reported as Damaged.
        if (names)
            shops_[0].placed = std::move(*names);
        return names && whole ? read : Read::Damaged;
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
    // The flag covers changes of the order, the revision those of the category list. The caller
    // gets a reference to arranged_, whose content the next rebuild replaces.
    if (!arrangedValid_ || arrangedFrom_ != categories_.revision()) {
        arranged_ = arrangeCategories(placed(), categoryNames());
        arrangedValid_ = true;
        arrangedFrom_ = categories_.revision();
    }
    return arranged_;
}

std::vector<std::string> ShopOrder::arrangedFor(std::optional<std::size_t> shop) const {
    if (!shop)
        return categoryNames();
    // at() throws std::out_of_range for an index past the last shop.
    return arrangeCategories(shops_.at(*shop).placed, categoryNames());
}

// Gives one flag for each shop at the shop's own index, so dropGone() can pick out the chosen one.
// Clearing arrangedValid_ is left to the callers.
std::vector<bool> ShopOrder::eraseGone() {
    const std::vector<std::string> names = categoryNames();
    const std::unordered_set<std::string> exists(names.begin(), names.end());
    std::vector<bool> changed;
    for (Shop& shop : shops_) {
        changed.push_back(std::erase_if(shop.placed, [&](const std::string& n) {
                              return !exists.contains(n);
                          }) > 0);
    }
    return changed;
}

std::string ShopOrder::flagBytes() const {
    return formatShopOrderFlag(
        sortOn_, current_ == 0 ? std::string_view{} : std::string_view(shops_[current_].name));
}

std::string ShopOrder::shopsBytes(const std::vector<Shop>& shops) const {
    // One shop of the name every user starts with needs no file.
    if (shops.size() == 1 && shops[0].name == kFirstShopName)
        return {};
    return formatShops(shops);
}

void ShopOrder::saveChanged(const std::vector<Shop>& before, const std::string& flagBefore,
                            ShopOrderChange& change, bool firstAlways) {
    const auto write = [&](const char* name, const std::string& bytes) {
        if (!change.failure)
            change.failure = fileFailure([&] { replaceFile((folder_ / name).string(), bytes); });
    };
    if (firstAlways || before.empty() || before[0].placed != shops_[0].placed)
        write(kShopOrderFile, formatShopOrder(shops_[0].placed));
    // Compared as file bytes, where empty means no file: going back to a single shop called My
    // Shop deletes shops.lst. After a damaged shops.lst the default shop stands in memory, so a
    // change to its order alone finds both sides empty and leaves that file untouched.
    const std::string shopsBefore = shopsBytes(before);
    const std::string shopsNow = shopsBytes(shops_);
    if (shopsNow != shopsBefore) {
        if (shopsNow.empty()) {
            if (!change.failure)
                change.failure = fileFailure([&] { deleteFile(folder_ / kShopsFile); });
        } else {
            write(kShopsFile, shopsNow);
        }
    }
    const std::string flagNow = flagBytes();
    if (flagNow != flagBefore)
        write(kShopOrderFlagFile, flagNow);
}

ShopOrderChange ShopOrder::arrange(const std::vector<std::string>& chosen) {
    std::vector<std::string> names;
    names.reserve(chosen.size());
    for (const auto& n : chosen) names.push_back(trim(n));
    const std::vector<Shop> before = shops_;
    ShopOrderChange change;
    // Compared before the move below takes the names away.
    change.orderChanged = names != placed();
    shops_[current_].placed = std::move(names);
    arrangedValid_ = false;
    // The first shop's file is written even when the order is the same, as it always was.
    saveChanged(before, flagBytes(), change, current_ == 0);
    return change;
}

// Both names stand side by side until eraseGone() removes whichever is no category, so the
// category list must already show the outcome of the rename when this is called.
ShopOrderChange ShopOrder::renameCategory(std::string_view oldName, std::string_view newName) {
    const std::vector<Shop> before = shops_;
    // The catalogue keeps a name to the length of its records.
    for (Shop& shop : shops_) renamePlaced(shop.placed, oldName, firstChars(newName, kNameLength));
    eraseGone();
    ShopOrderChange change;
    change.orderChanged = placed() != before[current_].placed;
    // Another shop's order may have changed while the chosen one's did not, so all shops decide on
    // writing, but only the chosen one on orderChanged.
    if (shops_ != before) {
        arrangedValid_ = false;
        saveChanged(before, flagBytes(), change);
    }
    return change;
}

ShopOrderChange ShopOrder::dropGone() {
    const std::vector<Shop> before = shops_;
    ShopOrderChange change;
    change.orderChanged = eraseGone()[current_];
    if (shops_ != before) {
        arrangedValid_ = false;
        saveChanged(before, flagBytes(), change);
    }
    return change;
}

// Writes the file even when the switch already stood that way, as it does not go through
// saveChanged().
ShopOrderChange ShopOrder::setSortOn(bool on) {
    sortOn_ = on;
    ShopOrderChange change;
    change.failure =
        fileFailure([&] { replaceFile((folder_ / kShopOrderFlagFile).string(), flagBytes()); });
    return change;
}

// `sortOn` can only switch the sort on; false leaves the switch as it is. An index past the last
// shop changes and writes nothing.
ShopOrderChange ShopOrder::chooseShop(std::size_t shop, bool sortOn) {
    ShopOrderChange change;
    if (shop >= shops_.size())
        return change;
    const std::vector<Shop> before = shops_;
    // Taken before current_ moves, since flagBytes() and placed() both follow it.
    const std::string flagBefore = flagBytes();
    change.orderChanged = shops_[shop].placed != placed();
    current_ = shop;
    // The switch and the shop share their file: one write for both.
    sortOn_ = sortOn_ || sortOn;
    arrangedValid_ = false;
    saveChanged(before, flagBefore, change);
    return change;
}

ShopOrderChange ShopOrder::addShop(std::string_view name) {
    ShopOrderChange change;
    change.refused = shopNameRefusal(shops_, name);
    if (change.refused)
        return change;
    const std::vector<Shop> before = shops_;
    shops_.push_back({firstChars(trim(name), kShopNameLength), {}});
    // The chosen shop and its order are untouched, so the cached arrangement still holds and the
    // flag bytes may be taken this late.
    saveChanged(before, flagBytes(), change);
    return change;
}

ShopOrderChange ShopOrder::renameShop(std::size_t shop, std::string_view name) {
    ShopOrderChange change;
    if (shop >= shops_.size())
        return change;
    change.refused = shopNameRefusal(shops_, name, shop);
    if (change.refused)
        return change;
    const std::vector<Shop> before = shops_;
    // The flag file names the chosen shop unless it is the first, so renaming that shop can change
    // this file too.
    const std::string flagBefore = flagBytes();
    shops_[shop].name = firstChars(trim(name), kShopNameLength);
    saveChanged(before, flagBefore, change);
    return change;
}

ShopOrderChange ShopOrder::deleteShop(std::size_t shop) {
    ShopOrderChange change;
    if (shop >= shops_.size() || shops_.size() == 1)
        return change;
    const std::vector<Shop> before = shops_;
    const std::string flagBefore = flagBytes();
    // A copy, because placed() refers into the shops that are about to be erased.
    const std::vector<std::string> placedBefore = placed();
    // Erasing moves the later shops down by one. With shop 3 chosen, deleting 1 makes the choice
    // 2, deleting 3 itself makes it 0, and deleting 5 leaves it at 3.
    const std::size_t chosen = current_ == shop ? 0 : current_ > shop ? current_ - 1 : current_;
    shops_.erase(shops_.begin() + static_cast<std::ptrdiff_t>(shop));
    current_ = chosen;
    change.orderChanged = placed() != placedBefore;
    arrangedValid_ = false;
    // When shop 0 goes, its successor becomes the first, and its order passes from shops.lst to
    // shop_order.lst.
    saveChanged(before, flagBefore, change);
    return change;
}

ShopOrderChange ShopOrder::copyOrder(std::size_t from, std::size_t to) {
    ShopOrderChange change;
    if (from >= shops_.size() || to >= shops_.size() || from == to)
        return change;
    const std::vector<Shop> before = shops_;
    shops_[to].placed = shops_[from].placed;
    // Concerns the chosen shop only: a copy into another shop leaves this false, though a file may
    // still be written.
    change.orderChanged = to == current_ && placed() != before[to].placed;
    arrangedValid_ = false;
    saveChanged(before, flagBytes(), change);
    return change;
}

ShopOrderChange ShopOrder::setShops(std::vector<Shop> shops, std::size_t chosen) {
    ShopOrderChange change;
    if (shops.empty())
        return change;
    const std::vector<Shop> before = shops_;
    const std::string flagBefore = flagBytes();
    const std::vector<std::string> placedBefore = placed();
    for (Shop& shop : shops) {
        shop.name = firstChars(trim(shop.name), kShopNameLength);
        // Trimmed because eraseGone() and renamePlaced() compare the stored names exactly.
        for (auto& n : shop.placed) n = trim(n);
    }
    shops_ = std::move(shops);
    // A choice past the end falls to the last shop. The empty list was turned away above, so
    // size() - 1 cannot wrap round.
    current_ = std::min(chosen, shops_.size() - 1);
    change.orderChanged = placed() != placedBefore;
    arrangedValid_ = false;
    saveChanged(before, flagBefore, change);
    return change;
}

}  // namespace pv
