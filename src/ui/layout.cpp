/*
 * Works out the main window's rectangles from its sizes alone: the bars come off the client
 * height, the lists share what is left, and the shop chooser is placed last because it cuts into
 * today's list.
 */
#include "ui/layout.h"

#include <algorithm>

namespace pv {

Layout computeLayout(const LayoutInput& in, const Layout& current) {
    if (in.outerHeight <= kMinLayoutOuterHeight)
        return current;
    Layout out = current;
    const int W = in.clientWidth;
    const int T = in.toolbarHeight;
    // With client height 6000, toolbar 660 and status bar 375, A is 4965 and each half 2482, the
    // odd twip staying unused.
    const int A = in.clientHeight - (T + in.statusHeight);

    out.itemList = {0, T, kStdListWidth, A / 2};
    out.todaysList = {kTmpListLeft, T, std::max(0, W - kStdListWidth), in.recipeView ? A / 2 : A};
    out.categoryList = {0, T + A / 2, kStdListWidth, A / 2};
    out.notesEditor = {0, out.categoryList.top, W, out.categoryList.height};
    out.recipePanel = {0, T, out.itemList.width, out.itemList.height};
    // recipeList's top counts inside the panel, the panel's top in the window.
    out.recipeList = {0, kFile1Top, out.recipePanel.width,
                      std::max(0, out.recipePanel.height - (kFile1Top - T) - T)};
    out.editItemBox = out.itemList;
    if (in.shopChooser) {
        // Capped at the list's height, so the subtraction below cannot make that negative.
        const int h = std::min(kShopChooserHeight, out.todaysList.height);
        out.shopChooser = {out.todaysList.left, T, out.todaysList.width, h};
        out.todaysList.top += h;
        out.todaysList.height -= h;
    } else {
        out.shopChooser = {out.todaysList.left, T, out.todaysList.width, 0};
    }
    return out;
}

}  // namespace pv
