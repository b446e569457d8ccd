// Filling the category and line-item lists from the catalogue files.

#include "ui/catalogue_commands.h"

#include "catalog/catalog_files.h"

#include <cstring>
#include <string_view>

#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/program.h"

namespace pv {

CatalogueCommands::CatalogueCommands(Program& program)
    : catalogue(program.catalogue),
      listCommands(program.listCommands),
      place(program.place),
      screen(program.screen),
      svc(program.svc),
      shop(program.shopCommands) {}

void CatalogueCommands::loadCategories() {
    screen.categoryList.clear();
    addCategoryRecords();
}

void CatalogueCommands::addCategoryRecords() {
    catalogue.categoriesShownRevision = static_cast<std::uint64_t>(-1);
    fileStep(svc.dialogs,
             [&] { addCategoriesFrom(readFile(place.dataFile(kCategoryFile), true)); });
}

void CatalogueCommands::addCategoriesFrom(std::string categoryFileBytes) {
    const bool empty = screen.categoryList.count() == 0;
    screen.categoryList.addItemViews(categoryNameViews(categoryFileBytes));
    catalogue.categoriesShownRevision = static_cast<std::uint64_t>(-1);
    if (empty)
        showingCategories(std::move(categoryFileBytes));
}

void CatalogueCommands::showingCategories(std::string categoryFileBytes) {
    catalogue.categoriesShown = std::move(categoryFileBytes);
    catalogue.categoriesShownRevision = screen.categoryList.revision();
    shop.categoriesChanged();
}

void CatalogueCommands::loadItems() {
    if (screen.categoryEdit.text().empty())
        return;
    screen.itemList.clear();
    fileStep(svc.dialogs, [&] {
        screen.itemList.addItemViews(itemViewsOfCategory(
            catalogue.itemFile.read(place.dataFile(kItemFile)), screen.categoryEdit.text()));
        catalogue.itemFile.shownIn(screen.itemList, screen.categoryEdit.text());
    });
}

void CatalogueCommands::reloadItems() {
    if (screen.categoryEdit.text().empty())
        return;
    screen.itemList.clear();
    fileStep(svc.dialogs, [&] {
        screen.itemList.addItemViews(itemViewsOfCategory(
            catalogue.itemFile.bytes(place.dataFile(kItemFile)), screen.categoryEdit.text()));
        catalogue.itemFile.shownIn(screen.itemList, screen.categoryEdit.text());
    });
}

bool CatalogueCommands::itemStep(bool& listShowed,
                                 const std::function<bool(std::string&)>& change) {
    const std::string path = place.dataFile(kItemFile);
    listShowed = false;
    return fileStep(svc.dialogs, [&] {
        std::string& bytes = catalogue.itemFile.bytes(path);
        listShowed = catalogue.itemFile.shows(screen.itemList, screen.categoryEdit.text());
        try {
            if (change(bytes))
                catalogue.itemFile.wrote(path);
        } catch (...) {
            // The bytes may have changed while the file did not, or the other way round.
            catalogue.itemFile.forget();
            throw;
        }
    });
}

void CatalogueCommands::itemRecordsRemoved(bool listShowed,
                                           const std::vector<std::string>& removed) {
    const std::string& category = screen.categoryEdit.text();
    if (category.empty())
        return;
    // Removing entries leaves the others in their order; of entries with the same text any one
    // may go.
    bool inPlace = listShowed;
    for (const auto& rec : removed) {
        if (!inPlace)
            break;
        const RecordView r(rec);
        if (r.category() != category)
            continue;
        const int i = screen.itemList.findSorted(r.item());
        if (i < 0) {
            inPlace = false;
        } else {
            screen.itemList.removeItem(i);
        }
    }
    if (!inPlace) {
        reloadItems();
        return;
    }
    screen.itemList.setCurrentIndex(-1);
    catalogue.itemFile.shownIn(screen.itemList, category);
}

void CatalogueCommands::itemRecordChanged(bool listShowed, std::string_view before,
                                          std::string_view after, bool appended) {
    const std::string& category = screen.categoryEdit.text();
    if (category.empty())
        return;
    // The item of a record shown under the category, empty for a record not shown there.
    const auto shownItem = [&](std::string_view rec) {
        if (rec.empty() || RecordView(rec).category() != category)
            return std::string_view();
        return RecordView(rec).item();
    };
    std::string_view gone, come;
    if (before != after) {
        gone = shownItem(before);
        come = shownItem(after);
    }
    bool inPlace = listShowed;
    if (inPlace && !gone.empty()) {
        const int i = screen.itemList.findSorted(gone);
        if (i < 0) {
            inPlace = false;
        } else {
            screen.itemList.removeItem(i);
        }
    }
    // A record that stays where it is in the file takes its place among entries that sort equal
    // to it by file order, which the list does not know; an appended one goes after them all.
    if (inPlace && !come.empty()) {
        if (appended || screen.itemList.equalCount(come) == 0) {
            screen.itemList.addItem(std::string(come));
        } else {
            inPlace = false;
        }
    }
    if (!inPlace) {
        reloadItems();
        return;
    }
    screen.itemList.setCurrentIndex(-1);
    catalogue.itemFile.shownIn(screen.itemList, category);
}

void CatalogueCommands::onCategoryClick() {
    selectedCategory = fixedField(screen.categoryList.text(), kNameLength);
    screen.categoryEdit.setText(screen.categoryList.text());
    screen.categoryList.refresh();
    loadItems();
}

}  // namespace pv
