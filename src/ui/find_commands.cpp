// Items menu: Find Item, and the find box over the item view.

#include "catalog/find_index.h"
#include "catalog/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/program.h"

namespace pv {

namespace {

// The two catalogue files as the catalogue holds them, for the index. A file that cannot be read
// is told of once, not at every key; opening the box again tries again.
bool readCatalogue(Services& svc, Catalogue& cat, std::string& categories, std::string& items) {
    return fileStep(svc.dialogs, [&] {
        categories = cat.categoryBytes();
        items = cat.itemBytes();
    });
}

}  // namespace

const FindIndex& CatalogueCommands::findIndex() {
    Catalogue& cat = model();
    // Built again once the catalogue's bytes have changed, not at every key: a change behind the
    // program's back shows once the program has read the file again.
    if (findIndexBuilt_ && findIndexGeneration_ == cat.generation())
        return findIndex_;
    if (findIndexBuild_.holds(cat.generation())) {
        findIndex_ = findIndexBuild_.take();
    } else {
        std::string categories;
        std::string items;
        findIndexFailed_ = !readCatalogue(svc, cat, categories, items);
        findIndex_ = FindIndex::build(categories, items);
    }
    findIndexGeneration_ = cat.generation();
    findIndexBuilt_ = true;
    return findIndex_;
}

void CatalogueCommands::findItem() {
    if (findIndexFailed_) {
        findIndexBuilt_ = false;
        findIndexBuild_.drop();
    }
    // The files are read now, the index built off this thread while the box opens and the user
    // types: the first key waits for the build only when it comes before the build is done.
    Catalogue& cat = model();
    const bool current = findIndexBuilt_ && findIndexGeneration_ == cat.generation();
    if (!current && !findIndexBuild_.holds(cat.generation())) {
        std::string categories;
        std::string items;
        findIndexFailed_ = !readCatalogue(svc, cat, categories, items);
        findIndexBuild_.start(std::move(categories), std::move(items), cat.generation());
    }
    screen.findBox.setVisible(true);
    onFindTextChange();
    screen.findBox.setFocus();
}

void CatalogueCommands::onFindTextChange() {
    // A blank text finds nothing and offers nothing, so it needs no index.
    if (trimmedView(screen.findBox.text()).empty()) {
        screen.findBox.clearRows();
        return;
    }
    const FindIndex& index = findIndex();
    std::vector<int> matches = index.find(screen.findBox.text());
    // A name that no item bears can still go on the list, as a one-time item.
    const bool offer = !index.namesItem(matches, screen.findBox.text());
    screen.findBox.setRows(index, std::move(matches), offer);
}

namespace {

// Adds what the current row of the find box stands for.
void addFound(CatalogueCommands& s) {
    FindBox& box = s.screen.findBox;
    int row = box.currentIndex();
    if (row < 0)
        return;
    if (s.catalogue.generation() != s.catalogueGenerationShown()) {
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
        s.listCommands.addOneTimeItem(Trim(box.text()));
        return;
    }
    const FindIndex& index = s.findIndex();
    s.listCommands.addCatalogueEntry(std::string(index.category(box.match(row))),
                                     std::string(index.item(box.match(row))));
}

}  // namespace

void CatalogueCommands::onFindDoubleClick() {
    addFound(*this);
}

void CatalogueCommands::onFindKeyPress(int keyAscii) {
    if (keyAscii == kKeyEnter) {
        addFound(*this);
    } else if (keyAscii == kKeyEscape) {
        screen.findBox.setVisible(false);
        screen.itemList.setFocus();
    }
}

}  // namespace pv
