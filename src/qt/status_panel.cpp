/*
 * Paints a label's frame and its text shortened to the width inside, working out the cut at each
 * paint so that it follows resizing.
 */
#include "qt/status_panel.h"

#include <QPainter>
#include <QStyle>

namespace pv::qt {

QString StatusPanel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

}  // namespace pv::qt
