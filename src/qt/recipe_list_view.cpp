/*
 * Ties the list widget to a FileListBox in both directions: a chosen row is stored in the model
 * before the click is raised, and model changes passed to follow() are shown in the list.
 */
#include "qt/recipe_list_view.h"

#include "qt/twips.h"

namespace pv::qt {

RecipeListView::RecipeListView(FileListBox& model, QWidget* parent)
    : ListView(parent), model_(model), rows_(new FileListModel(model, this)) {
    setModel(rows_);
    modelRow = [this] { return model_.ListIndex(); };
    onChoose = [this](int row) {
        model_.setListIndex(row);
        if (onClick)
            onClick();
    };
    onMouseDown = [this](int button, int shift, QPoint pos) {
        if (!onButtonDown)
            return;
        const Resolution r = Resolution::of(*this);
        onButtonDown(button, shift, r.xTwips(pos.x()), r.yTwips(pos.y()));
    };
    showCurrent(model_.ListIndex());
}

void RecipeListView::follow(Change c) {
    if (c == Change::Reset)
        quietly([this] { rows_->reset(); });
    // A reset passes this test too, so the current entry is shown again after the rows are
    // rebuilt.
    if (c == Change::Reset || c == Change::Index)
        showCurrent(model_.ListIndex());
}

}  // namespace pv::qt
