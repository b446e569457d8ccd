// The shop order, its option and the phone page.

#include "ui/shop_commands.h"

#include <algorithm>
#include <unordered_set>

#include "catalog/records.h"
#include "catalog/shop_order.h"
#include "output/phone_page.h"
#include "output/print_layout.h"
#include "platform/files.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/program.h"

namespace pv {

namespace {

constexpr const char* kDamagedNote = "Shop order file unreadable: categories in A-Z order";
constexpr const char* kMissingNote = "Shop order file missing: categories in A-Z order";

}  // namespace

ShopCommands::ShopCommands(Program& program)
    : place(program.place),
      screen(program.screen),
      svc(program.svc),
      today(program.today),
      listCommands(program.listCommands) {}

std::vector<std::string> ShopCommands::categoryNames() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(screen.categoryList.count()));
    for (int i = 0; i < screen.categoryList.count(); ++i)
        names.push_back(Trim(screen.categoryList.textAt(i)));
    return names;
}

// Neither file is ever a reason to fail: without a readable order the categories stand
// alphabetically, and the status bar says why.
void ShopCommands::load() {
    loaded_ = true;
    const std::string orderPath = place.dataFile(kShopOrderFile);
    const std::string flagPath = place.dataFile(kShopOrderFlagFile);
    const char* note = nullptr;
    try {
        sortOn = fileExists(flagPath) && parseShopOrderFlag(readFile(flagPath));
    } catch (const FileError&) {
        sortOn = false;
    }
    try {
        if (fileExists(orderPath)) {
            // A file grown past what the catalogue can use is damaged: only what it can use is
            // read, and the order of that part kept.
            bool whole = true;
            const std::string head = readFileHead(
                orderPath,
                usableShopOrderBytes(static_cast<std::size_t>(screen.categoryList.count())), whole);
            auto names = whole ? parseShopOrder(head) : parseShopOrderHead(head);
            if (names)
                placed = std::move(*names);
            if (!names || !whole)
                note = kDamagedNote;
        } else if (sortOn) {
            // Only a user who asked for the order misses it.
            note = kMissingNote;
        }
    } catch (const FileError&) {
        note = kDamagedNote;
    }
    if (note)
        screen.statusBar.setPanelText("sb_cat", note);
    screen.menuItem(Command::SortByShopOrder).setChecked(sortOn);
}

const std::vector<std::string>& ShopCommands::arranged() {
    if (arrangedStale_) {
        arranged_ = arrangeCategories(placed, categoryNames());
        arrangedStale_ = false;
    }
    return arranged_;
}

void ShopCommands::apply() {
    arrangedStale_ = true;
    ListBox& list = screen.todaysList;
    // With the sort off nothing follows the order but the Shop Order box, which arranges the
    // categories when it opens: a catalogue of thousands of categories is not arranged at every
    // change.
    if (!sortOn && !list.ranked())
        return;
    arranged();
    // The steps of the undo history name places in the list; once the entries have moved those
    // places hold other entries, so the history starts afresh rather than undo the wrong ones.
    std::vector<const char*> before;
    before.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) before.push_back(list.textAt(i).data());
    list.setRank(sortOn ? ListBox::Rank(ShopRanks(arranged_)) : ListBox::Rank());
    for (int i = 0; i < list.count(); ++i) {
        if (list.textAt(i).data() != before[static_cast<std::size_t>(i)]) {
            listCommands.startListHistory();
            break;
        }
    }
}

void ShopCommands::saveOrder() {
    fileStep(svc.dialogs,
             [&] { replaceFile(place.dataFile(kShopOrderFile), formatShopOrder(placed)); });
}

void ShopCommands::dropGone() {
    const std::vector<std::string> names = categoryNames();
    const std::unordered_set<std::string> exists(names.begin(), names.end());
    const auto gone =
        std::erase_if(placed, [&](const std::string& n) { return !exists.contains(n); });
    if (gone > 0)
        saveOrder();
}

void ShopCommands::categoriesChanged() {
    if (!loaded_)
        load();
    apply();
}

void ShopCommands::categoryRenamed(const std::string& oldName, const std::string& newName) {
    const auto before = placed;
    // The catalogue keeps a name to the length of its records.
    renamePlaced(placed, oldName, Left(newName, kNameLength));
    const std::vector<std::string> names = categoryNames();
    const std::unordered_set<std::string> exists(names.begin(), names.end());
    std::erase_if(placed, [&](const std::string& n) { return !exists.contains(n); });
    // The category list has been shown with the new name already, and arranged with it: only a
    // changed order needs arranging again.
    if (placed == before)
        return;
    saveOrder();
    apply();
}

void ShopCommands::categoryDeleted(const std::string& name) {
    (void)name;  // whether it went is told by the category list
    dropGone();
    apply();
}

void ShopCommands::editShopOrder() {
    const auto chosen = svc.dialogs.shopOrderBox(arranged());
    if (!chosen)
        return;
    // Every category the box returns is placed from now on, so that a category added later
    // takes its alphabetical place among the unplaced at the end, not among these.
    placed.clear();
    for (const auto& n : *chosen) placed.push_back(Trim(n));
    saveOrder();
    apply();
}

void ShopCommands::toggleSortByShopOrder() {
    sortOn = !sortOn;
    screen.menuItem(Command::SortByShopOrder).setChecked(sortOn);
    fileStep(svc.dialogs,
             [&] { replaceFile(place.dataFile(kShopOrderFlagFile), formatShopOrderFlag(sortOn)); });
    apply();
}

void ShopCommands::sendListToPhone() {
    if (screen.todaysList.count() == 0) {
        tellNothingToDo(svc.dialogs, "Please build a list to send to your phone.");
        return;
    }
    // The page follows the printout: today's list as it stands, in its order, headings always.
    const PhonePage page{listTitle(place.distributorName, today.name()),
                         printDate(svc.clock.today())};
    svc.dialogs.phoneBox(phonePageHtml(printEntries(screen.todaysList.entries()), page));
}

}  // namespace pv
