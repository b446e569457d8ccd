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

void MainScreen::mu_FindItem_Click() {
    if (findIndexFailed_)
        findIndexBuilt_ = false;
    FindBox1.setVisible(true);
    FindBox1_Change();
    FindBox1.SetFocus();
}

void MainScreen::FindBox1_Change() {
    const FindIndex& index = findIndex();
    std::vector<int> matches = index.find(FindBox1.Text());
    // A name that no item bears can still go on the list, as a one-time item.
    const bool offer =
        !trimmedView(FindBox1.Text()).empty() && !index.namesItem(matches, FindBox1.Text());
    FindBox1.setRows(index, std::move(matches), offer);
}

namespace {

// Adds what the current row of the find box stands for.
void addFound(MainScreen& s) {
    FindBox& box = s.FindBox1;
    int row = box.ListIndex();
    if (row < 0)
        return;
    if (s.catalogueGeneration != s.catalogueGenerationShown()) {
        // The catalogue changed while the box stood open: the row is looked up again, and an
        // item that has gone is not added.
        const std::string chosen = box.List(row);
        s.FindBox1_Change();
        row = -1;
        for (int r = 0; r < box.ListCount() && row < 0; ++r) {
            if (box.List(r) == chosen)
                row = r;
        }
        if (row < 0)
            return;
        box.setListIndex(row);
    }
    if (box.offers(row)) {
        s.addOneTimeItem(Trim(box.Text()));
        return;
    }
    const FindIndex& index = s.findIndex();
    s.addCatalogueEntry(index.category(box.match(row)), index.item(box.match(row)));
}

}  // namespace

void MainScreen::FindBox1_DblClick() {
    addFound(*this);
}

void MainScreen::FindBox1_KeyPress(int KeyAscii) {
    if (KeyAscii == kKeyEnter) {
        addFound(*this);
    } else if (KeyAscii == kKeyEscape) {
        FindBox1.setVisible(false);
        StdList.SetFocus();
    }
}

}  // namespace pv
