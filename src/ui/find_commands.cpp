// Items menu: Find Item, and the find box over the item view.

#include "catalog/find_index.h"
#include "catalog/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/program.h"

namespace pv {

const FindIndex& CatalogueCommands::findIndex() {
    Catalogue& cat = model();
    // Built again once the catalogue's bytes have changed, not at every key: a change behind the
    // program's back shows once the program has read the file again.
    if (findIndexBuilt_ && findIndexGeneration_ == cat.generation())
        return findIndex_;
    // A file that cannot be read is told of once, not at every key; opening the box again tries
    // again.
    const bool read = fileStep(svc.dialogs, [&] {
        const std::string& categories = cat.categoryBytes();
        findIndex_ = FindIndex::build(categories, cat.itemBytes());
    });
    if (!read)
        findIndex_ = FindIndex();
    findIndexGeneration_ = cat.generation();
    findIndexBuilt_ = true;
    findIndexFailed_ = !read;
    return findIndex_;
}

void CatalogueCommands::findItem() {
    if (findIndexFailed_)
        findIndexBuilt_ = false;
    screen.findBox.setVisible(true);
    onFindTextChange();
    screen.findBox.setFocus();
}

void CatalogueCommands::onFindTextChange() {
    const FindIndex& index = findIndex();
    std::vector<int> matches = index.find(screen.findBox.text());
    // A name that no item bears can still go on the list, as a one-time item.
    const bool offer = !trimmedView(screen.findBox.text()).empty() &&
                       !index.namesItem(matches, screen.findBox.text());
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
    s.listCommands.addCatalogueEntry(index.category(box.match(row)), index.item(box.match(row)));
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
