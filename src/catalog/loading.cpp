// Filling the category and line-item lists from the catalogue files.

#include "catalog/catalog_files.h"

#include <cstring>
#include <string_view>

#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::loadCategories() {
    categoryList.clear();
    addCategoryRecords();
}

std::vector<std::string_view> categoryNameViews(std::string_view categoryFileBytes) {
    std::vector<std::string_view> names;
    names.reserve(recordsIn(categoryFileBytes, kCategoryRecordLength));
    forEachRecord(categoryFileBytes, kCategoryRecordLength,
                  [&](RecordView r) { names.push_back(r.category()); });
    return names;
}

std::vector<std::string> categoryNames(const std::string& categoryFileBytes) {
    const auto views = categoryNameViews(categoryFileBytes);
    return {views.begin(), views.end()};
}

void MainScreen::addCategoryRecords() {
    categoriesShownRevision = static_cast<std::uint64_t>(-1);
    fileStep([&] { addCategoriesFrom(readFile(dataFile(kCategoryFile), true)); });
}

void MainScreen::addCategoriesFrom(std::string categoryFileBytes) {
    const bool empty = categoryList.count() == 0;
    categoryList.addItemViews(categoryNameViews(categoryFileBytes));
    categoriesShownRevision = static_cast<std::uint64_t>(-1);
    if (empty)
        showingCategories(std::move(categoryFileBytes));
}

void MainScreen::showingCategories(std::string categoryFileBytes) {
    categoriesShown = std::move(categoryFileBytes);
    categoriesShownRevision = categoryList.revision();
}

std::vector<std::string_view> itemViewsOfCategory(std::string_view itemFileBytes,
                                                  std::string_view category) {
    std::vector<std::string_view> items;
    if (category.size() != kNameLength)
        return items;
    forEachRecord(itemFileBytes, kItemRecordLength, [&](RecordView r) {
        // The full padded field against the full text: case and blanks count.
        if (std::memcmp(r.category().data(), category.data(), kNameLength) == 0)
            items.push_back(r.item());
    });
    return items;
}

std::vector<std::string> itemsOfCategory(const std::string& itemFileBytes,
                                         const std::string& category) {
    const auto views = itemViewsOfCategory(itemFileBytes, category);
    return {views.begin(), views.end()};
}

void MainScreen::loadItems() {
    if (categoryEdit.text().empty())
        return;
    itemList.clear();
    fileStep([&] {
        itemList.addItemViews(
            itemViewsOfCategory(itemFile.read(dataFile(kItemFile)), categoryEdit.text()));
        itemFile.shownIn(itemList, categoryEdit.text());
    });
}

void MainScreen::reloadItems() {
    if (categoryEdit.text().empty())
        return;
    itemList.clear();
    fileStep([&] {
        itemList.addItemViews(
            itemViewsOfCategory(itemFile.bytes(dataFile(kItemFile)), categoryEdit.text()));
        itemFile.shownIn(itemList, categoryEdit.text());
    });
}

bool MainScreen::itemStep(bool& listShowed, const std::function<bool(std::string&)>& change) {
    const std::string path = dataFile(kItemFile);
    listShowed = false;
    return fileStep([&] {
        std::string& bytes = itemFile.bytes(path);
        listShowed = itemFile.shows(itemList, categoryEdit.text());
        try {
            if (change(bytes))
                itemFile.wrote(path);
        } catch (...) {
            // The bytes may have changed while the file did not, or the other way round.
            itemFile.forget();
            throw;
        }
    });
}

void MainScreen::itemRecordsRemoved(bool listShowed, const std::vector<std::string>& removed) {
    const std::string& category = categoryEdit.text();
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
        const int i = itemList.findSorted(r.item());
        if (i < 0) {
            inPlace = false;
        } else {
            itemList.removeItem(i);
        }
    }
    if (!inPlace) {
        reloadItems();
        return;
    }
    itemList.setCurrentIndex(-1);
    itemFile.shownIn(itemList, category);
}

void MainScreen::itemRecordChanged(bool listShowed, std::string_view before, std::string_view after,
                                   bool appended) {
    const std::string& category = categoryEdit.text();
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
        const int i = itemList.findSorted(gone);
        if (i < 0) {
            inPlace = false;
        } else {
            itemList.removeItem(i);
        }
    }
    // A record that stays where it is in the file takes its place among entries that sort equal
    // to it by file order, which the list does not know; an appended one goes after them all.
    if (inPlace && !come.empty()) {
        if (appended || itemList.equalCount(come) == 0) {
            itemList.addItem(std::string(come));
        } else {
            inPlace = false;
        }
    }
    if (!inPlace) {
        reloadItems();
        return;
    }
    itemList.setCurrentIndex(-1);
    itemFile.shownIn(itemList, category);
}

void MainScreen::onCategoryClick() {
    selectedCategory = fixedField(categoryList.text(), kNameLength);
    categoryEdit.setText(categoryList.text());
    categoryList.refresh();
    loadItems();
}

}  // namespace pv
