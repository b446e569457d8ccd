#include "qt/list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "qt/colors.h"

namespace pv::qt {

ListView::ListView(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Right-clicks are the lists' own commands; no context menu of the window behind.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setTextElideMode(Qt::ElideNone);
}

int ListView::shiftMask(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

void ListView::showCurrent(int row) {
    QScopedValueRollback<bool> guard(quiet_, true);
    if (!selectionModel())
        return;
    if (row < 0 || row >= model()->rowCount()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex i = model()->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i, QAbstractItemView::EnsureVisible);
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (!quiet_ && current.isValid() && onChoose)
        onChoose(current.row());
}

void ListView::focusInEvent(QFocusEvent* e) {
    // The view makes its first row current when it gets the focus with none; the list itself
    // has no such habit, so the view goes back to what the program holds.
    quietly([&] { QListView::focusInEvent(e); });
    if (modelRow)
        showCurrent(modelRow());
    viewport()->update();
}

void ListView::focusOutEvent(QFocusEvent* e) {
    QListView::focusOutEvent(e);
    viewport()->update();
}

QString ListView::emptyHintText() const {
    if (!emptyHint || !model() || model()->rowCount() > 0)
        return {};
    return emptyHint();
}

void ListView::paintEvent(QPaintEvent* e) {
    QListView::paintEvent(e);
    if (model() && model()->rowCount() == 0 && hasFocus()) {
        // With no row to draw the focus on, the list shows it round its whole area, so the user
        // can see where the keys go.
        drawFocusFrame(*viewport());
    }
    const QString hint = emptyHintText();
    if (hint.isEmpty())
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().averageCharWidth();
    p.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
               Qt::AlignCenter | Qt::TextWordWrap, hint);
}

void ListView::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const int shift = shiftMask(e->modifiers());
    const QModelIndex index = indexAt(pos);
    const int row = index.isValid() ? index.row() : -1;
    if (e->button() == Qt::RightButton) {
        // The view must not move the current row; whether the press does is the gesture's say.
        if (onPress)
            onPress(2, row, shift, pos);
        return;
    }
    if (e->button() != Qt::LeftButton) {
        QListView::mousePressEvent(e);
        return;
    }
    {
        QScopedValueRollback<bool> guard(quiet_, true);
        QListView::mousePressEvent(e);
    }
    if (onPress)
        onPress(1, row, shift, pos);
}

bool ListView::onCheckIndicator(const QModelIndex& index, QPoint pos) const {
    if (!(model()->flags(index) & Qt::ItemIsUserCheckable))
        return false;
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = visualRect(index);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, this);
    return box.contains(pos);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (e->button() != Qt::LeftButton || !index.isValid()) {
        // Counts as one more press, as the second click of a double-click elsewhere does.
        QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->scenePosition(),
                          e->globalPosition(), e->button(), e->buttons(), e->modifiers());
        mousePressEvent(&press);
        return;
    }
    if (onCheckIndicator(index, pos)) {
        // Quick clicks on a check box tick it twice; they do not run the list's double-click.
        QListView::mouseDoubleClickEvent(e);
        return;
    }
    if (onDoubleClick)
        onDoubleClick(index.row());
}

void ListView::keyPressEvent(QKeyEvent* e) {
    if (onKey && onKey(e))
        return;
    QListView::keyPressEvent(e);
}

}  // namespace pv::qt
