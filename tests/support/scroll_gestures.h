#pragma once
// Scrolling a list view as the window system delivers it, for the window tests and the window
// benchmarks.

#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QWidget>

namespace pv::test {

// A wheel turn over the viewport: an angle in eighths of a degree (120 a notch), and for touchpads
// and high-resolution wheels a pixel delta beside it.
inline void wheel(QWidget* viewport, QPoint angle, QPoint pixels = {}) {
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent e(at, viewport->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized);
    QCoreApplication::sendEvent(viewport, &e);
}

// Where a part of the scroll bar (an arrow, the trough above or below the thumb, the thumb) is
// now, in the bar's own pixels.
inline QRect barPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

}  // namespace pv::test
