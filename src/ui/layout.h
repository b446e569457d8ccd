#pragma once
// The layout of the main window as a pure function of its sizes, in twips.

#include "platform/control.h"

namespace pv {

struct LayoutInput {
    int outerHeight = 0;
    int clientWidth = 0;    // W
    int clientHeight = 0;   // H
    int toolbarHeight = 0;  // T: the toolbar's height when it is shown, else 0
    int statusHeight = 0;   // S
    bool recipeView = false;
    // The shop chooser stands above today's list.
    bool shopChooser = false;
};

struct Layout {
    Rect itemList, todaysList, categoryList, notesEditor, recipePanel, recipeList, editItemBox;
    Rect shopChooser;
};

// The height of the shop chooser, which today's list gives up at its top while it is shown.
inline constexpr int kShopChooserHeight = 360;

inline constexpr int kStdListWidth = 3735;
inline constexpr int kTmpListLeft = 3720;
inline constexpr int kFile1Top = 600;
// At or below this outer height the layout leaves everything where it is.
inline constexpr int kMinLayoutOuterHeight = 5000;
// The narrowest client area the window allows, so that today's list keeps its design width.
inline constexpr int kMinClientWidth = kTmpListLeft + 1215;
// The lowest client area the window allows: the design heights of the toolbar and the status
// bar, and room for the recipe panel's buttons above a few recipes in each half.
inline constexpr int kMinClientHeight = 660 + 375 + 2 * (kFile1Top + 600);
// The lowest window the desktop layer allows, frame and menu bar included: one twip above the
// height at which the layout stops, so the lists always fit between the bars.
inline constexpr int kMinOuterHeight = kMinLayoutOuterHeight + 1;

// The positions for a window of the given sizes; `current` is returned unchanged when the
// window is too low to lay out. A width below the minimum gives today's list width 0, never a
// negative one.
Layout computeLayout(const LayoutInput& in, const Layout& current);

}  // namespace pv
