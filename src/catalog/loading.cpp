// Filling the category and line-item lists from the catalogue files.

#include "catalog/catalog_files.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::LoadCategories() {
    CatList.Clear();
    addCategoryRecords();
}

std::vector<std::string> categoryNames(const std::string& categoryFileBytes) {
    std::vector<std::string> names;
    names.reserve(recordsIn(categoryFileBytes, kCategoryRecordLength));
    forEachRecord(categoryFileBytes, kCategoryRecordLength,
                  [&](RecordView r) { names.emplace_back(r.category()); });
    return names;
}

void MainScreen::addCategoryRecords() {
    fileStep([&] { CatList.AddItems(categoryNames(readFile(dataFile(kCategoryFile), true))); });
}

std::vector<std::string> itemsOfCategory(const std::string& itemFileBytes,
                                         const std::string& category) {
    std::vector<std::string> items;
    forEachRecord(itemFileBytes, kItemRecordLength, [&](RecordView r) {
        // The full padded field against the full text: case and blanks count.
        if (r.category() == category)
            items.emplace_back(r.item());
    });
    return items;
}

void MainScreen::LoadItems() {
    if (CatEdit.Text().empty())
        return;
    StdList.Clear();
    fileStep([&] {
        StdList.AddItems(itemsOfCategory(readFile(dataFile(kItemFile), true), CatEdit.Text()));
    });
}

void MainScreen::CatList_Click() {
    SelectedCategory = fixedField(CatList.Text(), kNameLength);
    CatEdit.setText(CatList.Text());
    CatList.Refresh();
    LoadItems();
}

}  // namespace pv
