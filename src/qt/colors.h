#pragma once
// Colour pairs that stay readable whatever the desktop's colour scheme: where the program fixes a
// background it fixes the text with it, and a fixed text colour on the desktop's own background
// is brightened or darkened until it can be read.

#include <QColor>
#include <QPalette>

class QWidget;

namespace pv::qt {

// The contrast ratio of two colours, 1 (the same) to 21 (black on white), by their relative
// luminance as the accessibility guidelines define it.
double contrastRatio(const QColor& a, const QColor& b);

// The least ratio for ordinary text.
inline constexpr double kReadableContrast = 4.5;

// `text` itself when it is readable on `background`; otherwise the colour of the same hue moved
// towards white (on a dark background) or black (on a light one) just far enough.
QColor readableOn(const QColor& text, const QColor& background);

// `a` moved the fraction `t` (0 to 1) of the way towards `b`.
QColor mix(const QColor& a, const QColor& b, double t);

// The selection colours of a list whose text area is `base`: the desktop's own while the list
// has the focus, and in a quiet tint of them with the list's own text otherwise, so that the
// focused list is the one with the strong mark.
void setSelectionColors(QPalette& palette, const QColor& base, const QColor& text);

// A frame in the desktop's highlight colour just inside `surface`, for a focused control that
// has nothing of its own to show the focus on (an empty list, a read-only editor). Call it from
// the control's paint event, after the control has painted.
void drawFocusFrame(QWidget& surface);

}  // namespace pv::qt
