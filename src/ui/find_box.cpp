/*
 * Replaces the find box's rows together with the current row, then announces the reset before the
 * new index; row text comes from the index set last, except for the offer after the matches.
 */
#include "ui/find_box.h"

#include "catalog/find_index.h"
#include "platform/translate.h"

namespace pv {

void FindBox::setRows(const FindIndex& index, std::vector<int> matches, bool offer) {
    index_ = &index;
    matches_ = std::move(matches);
    offer_ = offer;
    listIndex_ = count() > 0 ? 0 : -1;
    notify(Change::Reset);
    notify(Change::Index, listIndex_);
}

void FindBox::clearRows() {
    matches_.clear();
    offer_ = false;
    listIndex_ = -1;
    notify(Change::Reset);
    notify(Change::Index, listIndex_);
}

std::string FindBox::textAt(int row) const {
    if (offers(row))
        return translateMarked("FindBox", kOfferOneTime);
    return index_->shown(match(row));
}

}  // namespace pv
