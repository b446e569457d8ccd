// Items menu: Find Item, and the find box over the item view.

#include <string>
#include <utility>
#include <vector>

#include "catalog/catalogue.h"
#include "catalog/catalogue_finder.h"
#include "catalog/find_index.h"
#include "list/amount.h"
#include "platform/text.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

const FindIndex& CatalogueCommands::findIndex() {
    model();
    return finder_->index();
}

void CatalogueCommands::prepareFind() {
    model();
    finder_->prepare();
}

bool CatalogueCommands::findIndexUnderWay() const {
    return finder_->underWay();
}

std::uint64_t CatalogueCommands::catalogueGenerationShown() const {
    return finder_->generation();
}

void CatalogueCommands::findItem() {
    // The files are read now, the index built off this thread while the box opens and the user
    // types: the first key waits for the build only when it comes before the build is done.
    model();
    finder_->open();
    screen.findBox.setVisible(true);
    onFindTextChange();
    screen.findBox.setFocus();
}

void CatalogueCommands::onFindTextChange() {
    // "2 milk" finds milk, to be added with the amount 2.
    LeadingAmount typed = splitLeadingAmount(screen.findBox.text());
    std::string sought = typed.amount.empty() ? screen.findBox.text() : typed.rest;
    screen.findBox.setSought(std::move(typed.amount), std::move(sought));
    const std::string& text = screen.findBox.sought();
    // A blank text finds nothing and offers nothing, so it needs no index.
    if (trimmedView(text).empty()) {
        findTextValid_ = false;
        findShowsScan_ = false;
        screen.findBox.clearRows();
        return;
    }
    model();
    const CatalogueFinder::Now now = finder_->current(text);
    if (now.changed)
        findTextValid_ = false;
    const FindIndex& index = *now.index;
    if (now.scanned) {
        // Found in the bytes held while the index is built: every row of the scan matches.
        std::vector<int> rows(static_cast<std::size_t>(index.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
        const bool offer = !index.namesItem(rows, text);
        screen.findBox.setRows(index, std::move(rows), offer);
        findShowsScan_ = true;
        findTextValid_ = false;
        return;
    }
    // A text typed on from the last one searches only the rows that one found.
    std::vector<int> matches =
        findTextValid_ ? index.find(text, findText_, screen.findBox.matches()) : index.find(text);
    // A name that no item bears can still go on the list, as a one-time item.
    const bool offer = !index.namesItem(matches, text);
    screen.findBox.setRows(index, std::move(matches), offer);
    findShowsScan_ = false;
    findText_ = text;
    findTextValid_ = true;
}

void CatalogueCommands::findBuildLanded() {
    if (!findShowsScan_ || !screen.findBox.visible())
        return;
    // The same rows, found in the index now, or others where the files changed again since; the
    // row the user had moved to stays current where it is still there.
    FindBox& box = screen.findBox;
    const int current = box.currentIndex();
    const std::string chosen = current > 0 ? box.textAt(current) : std::string();
    onFindTextChange();
    if (chosen.empty())
        return;
    for (int r = 0; r < box.count(); ++r) {
        if (box.textAt(r) == chosen) {
            box.setCurrentIndex(r);
            return;
        }
    }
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
        s.listCommands.addOneTimeItem(trim(box.sought()), box.amount());
        return;
    }
    // The index the rows were found in: the scan's while the index is being built.
    const FindIndex& index = *box.index();
    s.listCommands.addCatalogueEntry(std::string(index.category(box.match(row))),
                                     std::string(index.item(box.match(row))), box.amount());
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
