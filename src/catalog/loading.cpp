// Filling the category and line-item lists from the catalogue files.

#include "catalog/catalog_files.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::LoadCategories() {
    CatList.Clear();
    addCategoryRecords();
}

void MainScreen::addCategoryRecords() {
    try {
        CatList.AddItems(readRecords(dataFile(kCategoryFile), kCategoryRecordLength));
    } catch (const FileError& e) {
        showFileError(e, "could not be read");
    }
}

std::vector<std::string> itemsOfCategory(const std::string& itemFileBytes,
                                         const std::string& category) {
    std::vector<std::string> items;
    const std::size_t n = itemFileBytes.size() / kItemRecordLength;
    for (std::size_t k = 0; k < n; ++k) {
        const char* rec = itemFileBytes.data() + k * kItemRecordLength;
        // The full padded field against the full text: case and blanks count.
        if (category.size() == kNameLength &&
            category.compare(0, kNameLength, rec, kNameLength) == 0)
            items.emplace_back(rec + kNameLength, kNameLength);
    }
    return items;
}

void MainScreen::LoadItems() {
    if (CatEdit.Text().empty())
        return;
    StdList.Clear();
    try {
        StdList.AddItems(itemsOfCategory(readFile(dataFile(kItemFile), true), CatEdit.Text()));
    } catch (const FileError& e) {
        showFileError(e, "could not be read");
    }
}

void MainScreen::CatList_Click() {
    SelectedCategory = fixedField(CatList.Text(), kNameLength);
    CatEdit.setText(CatList.Text());
    CatList.Refresh();
    LoadItems();
}

}  // namespace pv
