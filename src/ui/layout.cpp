#include "ui/layout.h"

#include <algorithm>

namespace pv {

Layout computeLayout(const LayoutInput& in, const Layout& current) {
    if (in.outerHeight <= kMinLayoutOuterHeight)
        return current;
    Layout out = current;
    const int W = in.clientWidth;
    const int T = in.toolbarHeight;
    const int A = in.clientHeight - (T + in.statusHeight);

    out.StdList = {0, T, kStdListWidth, A / 2};
    out.TmpList = {kTmpListLeft, T, std::max(0, W - kStdListWidth), in.recipeView ? A / 2 : A};
    out.CatList = {0, T + A / 2, kStdListWidth, A / 2};
    out.EditorBox = {0, out.CatList.top, W, out.CatList.height};
    out.MacroFrame = {0, T, out.StdList.width, out.StdList.height};
    // File1's top counts inside the panel, the panel's top in the window.
    out.File1 = {0, kFile1Top, out.MacroFrame.width,
                 std::max(0, out.MacroFrame.height - (kFile1Top - T) - T)};
    out.MoveBox = out.StdList;
    return out;
}

}  // namespace pv
