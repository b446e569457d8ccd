// The catalogue lists: filled from the files and following the catalogue's changes.

#include "ui/catalogue_commands.h"

#include "catalog/catalog_files.h"

#include <string_view>

#include "app/installation.h"
#include "catalog/catalogue.h"
#include "catalog/catalogue_finder.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/selection.h"
#include "ui/services.h"
#include "ui/shop_commands.h"

namespace pv {

CatalogueCommands::CatalogueCommands(Catalogue& theCatalogue, Selection& theSelection,
                                     ListCommands& theListCommands, ShopCommands& theShop,
                                     const Installation& thePlace, MainScreen& theScreen,
                                     Services& theSvc)
    : catalogue(theCatalogue),
      selection(theSelection),
      listCommands(theListCommands),
      shop(theShop),
      place(thePlace),
      screen(theScreen),
      svc(theSvc),
      finder_(std::make_unique<CatalogueFinder>(
          theCatalogue,
          // Told on a build's thread; the window hears of it when it waits for the user again.
          [&events = theSvc.events](std::function<void()> due) { events.post(std::move(due)); },
          [this] { findBuildLanded(); },
          [&dialogs = theSvc.dialogs](const FileError& e) { showFileError(dialogs, e); })) {}

CatalogueCommands::~CatalogueCommands() = default;

Catalogue& CatalogueCommands::model() {
    catalogue.setFolder(place.dataFolder);
    return catalogue;
}

void CatalogueCommands::onCategoryClick() {
    selection.pickCategory(screen.categoryList.text());
    screen.categoryList.refresh();
    loadItems();
}

// ---- filling the lists ----

void CatalogueCommands::loadCategories() {
    screen.categoryList.clear();
    addCategoryRecords();
}

void CatalogueCommands::addCategoryRecords() {
    const bool empty = screen.categoryList.count() == 0;
    categoriesShown_.valid = false;
    fileStep(svc.dialogs, [&] {
        screen.categoryList.addItemViews(categoryNameViews(model().readCategories()));
        // A list that had entries of its own shows more than the file.
        if (empty)
            categoriesShown_ = {
                true, catalogue.categoriesChangedAt(), screen.categoryList.revision(), {}};
    });
    shop.categoriesChanged();
}

void CatalogueCommands::fillCategories() {
    screen.categoryList.clear();
    categoriesShown_.valid = false;
    fileStep(svc.dialogs, [&] {
        screen.categoryList.addItemViews(categoryNameViews(model().categoryBytes()));
        categoriesShown_ = {
            true, catalogue.categoriesChangedAt(), screen.categoryList.revision(), {}};
    });
}

void CatalogueCommands::loadItems() {
    fillItems(true);
}

void CatalogueCommands::fillItems(bool afresh) {
    const std::string category = selection.pickedCategory();
    if (category.empty())
        return;
    screen.itemList.clear();
    itemsShown_.valid = false;
    fileStep(svc.dialogs, [&] {
        itemGather_.start(category);
        if (afresh) {
            // Each step of the read is scanned while it is fresh in the cache; a step is a whole
            // number of records that fits the cache many times over.
            constexpr std::size_t kStep = 4096 * kItemRecordLength;
            model().readItems({kStep, [this](std::string_view read) { itemGather_.see(read); }});
        } else {
            itemGather_.see(model().itemBytes());
        }
        screen.itemList.addItemViews(itemGather_.items());
        itemsShown_ = {true, catalogue.itemsChangedAt(), screen.itemList.revision(), category};
    });
}

void CatalogueCommands::showNoItems() {
    screen.itemList.clear();
    itemsShown_.valid = false;
}

// ---- following the catalogue's changes ----

bool CatalogueCommands::showsAt(const Shown& shown, const ListBox& list, std::uint64_t from,
                                const std::string& category) const {
    return shown.valid && shown.changedAt == from && shown.revision == list.revision() &&
           shown.category == category;
}

void CatalogueCommands::show(const CatalogueChange& change) {
    if (change.categories.worked) {
        showCategories(change.categories);
        shop.categoriesChanged();
    }
    if (change.items.worked)
        showItems(change.items);
    // The find index follows record by record, when Find Item is next used (findIndex). Where
    // the box stands open, a change it cannot follow has it built again off this thread at once,
    // so that the next key finds it built, or nearly.
    if (finder_->follow(change) && screen.findBox.visible()) {
        model();
        finder_->startBuild();
    }
}

void CatalogueCommands::showCategories(const RecordsChange& change) {
    // A category appended to the bytes the list shows is one sorted insert away.
    if (!change.whole && change.changed.empty() && change.removed.empty() &&
        showsAt(categoriesShown_, screen.categoryList, change.from)) {
        for (const std::string& rec : change.added)
            screen.categoryList.addItem(RecordView(rec).category());
        // As after a reload: no current entry.
        screen.categoryList.setCurrentIndex(-1);
        categoriesShown_ = {
            true, catalogue.categoriesChangedAt(), screen.categoryList.revision(), {}};
        return;
    }
    fillCategories();
}

void CatalogueCommands::showItems(const RecordsChange& change) {
    const std::string category = selection.pickedCategory();
    if (category.empty())
        return;
    if (!change.whole && showsAt(itemsShown_, screen.itemList, change.from, category) &&
        updateItemsInPlace(change)) {
        screen.itemList.setCurrentIndex(-1);
        itemsShown_ = {true, catalogue.itemsChangedAt(), screen.itemList.revision(), category};
        return;
    }
    fillItems(false);
}

bool CatalogueCommands::updateItemsInPlace(const RecordsChange& change) {
    const std::string& category = itemsShown_.category;
    ListBox& list = screen.itemList;
    // The item of a record shown under the category, empty for a record not shown there.
    const auto shownItem = [&](std::string_view rec) {
        if (rec.empty() || RecordView(rec).category() != category)
            return std::string_view();
        return RecordView(rec).item();
    };
    // Removing entries leaves the others in their order; of entries with the same text any one
    // may go.
    const auto remove = [&](std::string_view item) {
        if (item.empty())
            return true;
        const int i = list.findSorted(item);
        if (i < 0)
            return false;
        list.removeItem(i);
        return true;
    };
    for (const std::string& rec : change.removed)
        if (!remove(shownItem(rec)))
            return false;
    for (const RecordChange& rc : change.changed) {
        if (rc.before == rc.after)
            continue;
        if (!remove(shownItem(rc.before)))
            return false;
        // A record that stays where it is in the file takes its place among entries that sort
        // equal to it by file order, which the list does not know.
        const std::string_view come = shownItem(rc.after);
        if (!come.empty()) {
            if (list.equalCount(come) != 0)
                return false;
            list.addItem(come);
        }
    }
    // An appended record goes after every entry that sorts equal to it, as a sorted insert does.
    for (const std::string& rec : change.added)
        if (const std::string_view come = shownItem(rec); !come.empty())
            list.addItem(come);
    return true;
}

}  // namespace pv
