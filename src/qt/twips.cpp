/*
 * Converts lengths and rectangles between twips and pixels at a widget's resolution.
 */
#include "qt/twips.h"

#include <QWidget>
#include <cmath>

namespace pv::qt {

int twipsToPixels(int twips, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

int pixelsToTwips(int pixels, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(pixels) * kTwipsPerInch / dpi));
}

Resolution Resolution::of(const QWidget& w) {
    Resolution r;
    // An axis that reports no resolution keeps the default 96, so pixelsToTwips does not divide by
    // zero.
    if (w.logicalDpiX() > 0)
        r.x = w.logicalDpiX();
    if (w.logicalDpiY() > 0)
        r.y = w.logicalDpiY();
    return r;
}

// At 96 dpi, left 100 and width 100 give edges 7 and 13, so the width is 6, though 100 twips alone
// round to 7.
QRect Resolution::pixels(const Rect& r) const {
    const int left = xPixels(r.left);
    const int top = yPixels(r.top);
    const int right = xPixels(r.left + r.width);
    const int bottom = yPixels(r.top + r.height);
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace pv::qt
