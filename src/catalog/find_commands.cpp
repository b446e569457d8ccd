// Items menu: Find Item, and the find box over the item view.

#include "catalog/find_index.h"
#include "catalog/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

const FindIndex& MainScreen::findIndex() {
    if (findIndexBuilt_ && findIndexGeneration_ == catalogueGeneration)
        return findIndex_;
    std::string categories;
    std::string items;
    // A file that cannot be read is told of once, not at every key; opening the box again tries
    // again.
    const bool read = fileStep([&] {
        categories = readFile(dataFile(kCategoryFile), true);
        items = readFile(dataFile(kItemFile), true);
    });
    findIndex_ = FindIndex::build(categories, items);
    findIndexGeneration_ = catalogueGeneration;
    findIndexBuilt_ = true;
    findIndexFailed_ = !read;
    return findIndex_;
}

void MainScreen::findItem() {
    if (findIndexFailed_)
        findIndexBuilt_ = false;
    findBox.setVisible(true);
    onFindTextChange();
    findBox.setFocus();
}

void MainScreen::onFindTextChange() {
    const FindIndex& index = findIndex();
    std::vector<int> matches = index.find(findBox.text());
    // A name that no item bears can still go on the list, as a one-time item.
    const bool offer =
        !trimmedView(findBox.text()).empty() && !index.namesItem(matches, findBox.text());
    findBox.setRows(index, std::move(matches), offer);
}

namespace {

// Adds what the current row of the find box stands for.
void addFound(MainScreen& s) {
    FindBox& box = s.findBox;
    int row = box.currentIndex();
    if (row < 0)
        return;
    if (s.catalogueGeneration != s.catalogueGenerationShown()) {
        // The catalogue changed while the box stood open: the row is looked up again, and an
        // item that has gone is not added.
        const std::string chosen = box.textAt(row);
        s.onFindTextChange();
        row = -1;
        for (int r = 0; r < box.count() && row < 0; ++r) {
            if (box.textAt(r) == chosen)
                row = r;
        }
        if (row < 0)
            return;
        box.setCurrentIndex(row);
    }
    if (box.offers(row)) {
        s.addOneTimeItem(Trim(box.text()));
        return;
    }
    const FindIndex& index = s.findIndex();
    s.addCatalogueEntry(index.category(box.match(row)), index.item(box.match(row)));
}

}  // namespace

void MainScreen::onFindDoubleClick() {
    addFound(*this);
}

void MainScreen::onFindKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter) {
        addFound(*this);
    } else if (keyAscii == kKeyEscape) {
        findBox.setVisible(false);
        itemList.setFocus();
    }
}

}  // namespace pv
