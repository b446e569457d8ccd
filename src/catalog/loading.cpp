// Filling the category and line-item lists from the catalogue files.

#include "catalog/catalog_files.h"

#include <cstring>
#include <string_view>

#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::LoadCategories() {
    CatList.Clear();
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
    const bool empty = CatList.ListCount() == 0;
    CatList.AddItemViews(categoryNameViews(categoryFileBytes));
    categoriesShownRevision = static_cast<std::uint64_t>(-1);
    if (empty)
        showingCategories(std::move(categoryFileBytes));
}

void MainScreen::showingCategories(std::string categoryFileBytes) {
    categoriesShown = std::move(categoryFileBytes);
    categoriesShownRevision = CatList.revision();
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

void MainScreen::LoadItems() {
    if (CatEdit.Text().empty())
        return;
    StdList.Clear();
    fileStep([&] {
        StdList.AddItemViews(
            itemViewsOfCategory(itemFile.read(dataFile(kItemFile)), CatEdit.Text()));
        itemFile.shownIn(StdList, CatEdit.Text());
    });
}

void MainScreen::reloadItems() {
    if (CatEdit.Text().empty())
        return;
    StdList.Clear();
    fileStep([&] {
        StdList.AddItemViews(
            itemViewsOfCategory(itemFile.bytes(dataFile(kItemFile)), CatEdit.Text()));
        itemFile.shownIn(StdList, CatEdit.Text());
    });
}

bool MainScreen::itemStep(bool& listShowed, const std::function<bool(std::string&)>& change) {
    const std::string path = dataFile(kItemFile);
    listShowed = false;
    return fileStep([&] {
        std::string& bytes = itemFile.bytes(path);
        listShowed = itemFile.shows(StdList, CatEdit.Text());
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
    const std::string& category = CatEdit.Text();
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
        const int i = StdList.findSorted(r.item());
        if (i < 0) {
            inPlace = false;
        } else {
            StdList.RemoveItem(i);
        }
    }
    if (!inPlace) {
        reloadItems();
        return;
    }
    StdList.setListIndex(-1);
    itemFile.shownIn(StdList, category);
}

void MainScreen::itemRecordChanged(bool listShowed, std::string_view before, std::string_view after,
                                   bool appended) {
    const std::string& category = CatEdit.Text();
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
        const int i = StdList.findSorted(gone);
        if (i < 0) {
            inPlace = false;
        } else {
            StdList.RemoveItem(i);
        }
    }
    // A record that stays where it is in the file takes its place among entries that sort equal
    // to it by file order, which the list does not know; an appended one goes after them all.
    if (inPlace && !come.empty()) {
        if (appended || StdList.equalCount(come) == 0) {
            StdList.AddItem(std::string(come));
        } else {
            inPlace = false;
        }
    }
    if (!inPlace) {
        reloadItems();
        return;
    }
    StdList.setListIndex(-1);
    itemFile.shownIn(StdList, category);
}

void MainScreen::CatList_Click() {
    SelectedCategory = fixedField(CatList.Text(), kNameLength);
    CatEdit.setText(CatList.Text());
    CatList.Refresh();
    LoadItems();
}

}  // namespace pv
