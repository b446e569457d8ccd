#pragma once
// Twips (1/1440 inch), the unit of every position in the window models, to pixels and back.

#include <QRect>

#include "platform/control.h"

class QWidget;

namespace pv::qt {

inline constexpr int kTwipsPerInch = 1440;

// Rounded to the nearest pixel / twip.
int twipsToPixels(int twips, int dpi);
int pixelsToTwips(int pixels, int dpi);

// The resolution of the screen a widget is on, one value per axis.
struct Resolution {
    int x = 96;
    int y = 96;
    static Resolution of(const QWidget& w);

    int xPixels(int twips) const { return twipsToPixels(twips, x); }
    int yPixels(int twips) const { return twipsToPixels(twips, y); }
    int xTwips(int pixels) const { return pixelsToTwips(pixels, x); }
    int yTwips(int pixels) const { return pixelsToTwips(pixels, y); }
    // The edges are converted, not the sizes, so that rectangles that touch in twips (one list
    // ending where the next begins) still touch in pixels.
    QRect pixels(const Rect& r) const;
};

}  // namespace pv::qt
