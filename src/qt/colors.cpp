/*
 * Measures the contrast of two colours and shifts a text colour towards black or white until it is
 * readable on its background. The selection colours of a list without the focus are derived with
 * the same functions, while the focus frame takes the palette's active highlight as it is.
 */
#include "qt/colors.h"

#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace pv::qt {

namespace {

// Turns an sRGB component from 0 to 1 into linear light, which the weighted sum in luminance
// needs.
double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// How far the inactive selection goes from the list's background towards the active one.
constexpr double kInactiveTint = 0.3;

}  // namespace

// The order of the arguments does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
// 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    const auto blend = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(blend(a.redF(), b.redF())),
                            static_cast<float>(blend(a.greenF(), b.greenF())),
                            static_cast<float>(blend(a.blueF(), b.blueF())));
}

QColor readableOn(const QColor& text, const QColor& background) {
    if (contrastRatio(text, background) >= kReadableContrast)
        return text;
    // Near a luminance of 0.18 black and white contrast equally, about 4.6 each, so this picks the
    // stronger of the two.
    const QColor target = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // The least step that is readable, found by halving.
    double lo = 0;
    // hi is either the target itself or a mix that passed the test, so it is returned rather than
    // lo.
    double hi = 1;
    for (int i = 0; i < 16; ++i) {
        const double mid = (lo + hi) / 2;
        if (contrastRatio(mix(text, target, mid), background) >= kReadableContrast)
            hi = mid;
        else
            lo = mid;
    }
    return mix(text, target, hi);
}

void setSelectionColors(QPalette& palette, const QColor& base, const QColor& text) {
    // The active pair is the desktop's own, as in every other program.
    const QColor tint =
        mix(base, palette.color(QPalette::Active, QPalette::Highlight), kInactiveTint);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, tint);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, readableOn(text, tint));
}

void drawFocusFrame(QWidget& surface) {
    QPainter p(&surface);
    QPen pen(surface.palette().color(QPalette::Active, QPalette::Highlight));
    pen.setWidth(2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the outline; moving that in by 1 keeps the whole stroke
    // inside the widget.
    p.drawRect(QRectF(surface.rect()).adjusted(1, 1, -1, -1));
}

}  // namespace pv::qt
