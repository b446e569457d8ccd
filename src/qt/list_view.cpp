#include "qt/list_view.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <climits>

#include "qt/colors.h"
#include "qt/list_model.h"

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
    // The scroll bars count pixels, which the row arithmetic below maps to rows.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

int ListView::rowCount() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int ListView::rowHeight() const {
    // A font change or a new model asks for a layout, which measures again.
    const_cast<ListView*>(this)->executeDelayedItemsLayout();
    // Callers divide by this, so it stays at least 1 even before a layout has measured anything.
    return std::max(1, rowHeight_);
}

void ListView::doItemsLayout() {
    // One row stands for all: the last, as QListView's uniform sizes take it.
    rowHeight_ = 0;
    const int n = rowCount();
    if (n > 0) {
        const QModelIndex sample = model()->index(n - 1, modelColumn(), rootIndex());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        if (const QAbstractItemDelegate* d = itemDelegateForIndex(sample))
            rowHeight_ = d->sizeHint(option, sample).height();
    }
    // An empty list, or a delegate that gives no height, falls back to the font's. The height must
    // be settled before the base call below, because that runs updateGeometries, which reads it.
    if (rowHeight_ <= 0)
        rowHeight_ = fontMetrics().height();
    // Not QListView's layout of every row: the scroll bars and a repaint are all it takes.
    QAbstractItemView::doItemsLayout();  // NOLINT(bugprone-parent-virtual-call)
}

QRect ListView::rowRect(int row) const {
    const int h = rowHeight();
    // Position in the list less the scrolled distance: at height 20 and offset 50, row 3 starts at
    // 60 - 50 = 10.
    return QRect(-horizontalOffset(), row * h - verticalOffset(), viewport()->width(), h);
}

// At height 20 and offset 50, the strip 0 to 99 covers rows 50 / 20 = 2 to 149 / 20 = 7. An empty
// list, or a strip wholly below the last row, gives first > last, which callers must take as no
// rows.
std::pair<int, int> ListView::rowsIn(int top, int bottom) const {
    const int h = rowHeight();
    const int offset = verticalOffset();
    const int first = std::max(0, (top + offset) / h);
    const int last = std::min(rowCount() - 1, (bottom + offset) / h);
    return {first, last};
}

QRect ListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() ||
        index.model() != model())
        return {};
    return rowRect(index.row());
}

QModelIndex ListView::indexAt(const QPoint& p) const {
    // A negative y is refused before the division, which rounds toward zero: at offset 0 and
    // height 20, y = -5 would otherwise hit row 0.
    if (p.x() < 0 || p.x() >= viewport()->width() || p.y() < 0)
        return {};
    const int row = (p.y() + verticalOffset()) / rowHeight();
    if (row >= rowCount())
        return {};
    return model()->index(row, modelColumn(), rootIndex());
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model())
        return;
    const int h = rowHeight();
    const int top = index.row() * h;
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    int value = bar->value();
    switch (hint) {
        case EnsureVisible:
            // Scrolls by the least that shows the row. With height 20, a viewport of 100 and the
            // bar at 50, row 1 moves the bar to 20, row 8 moves it to 180 - 100 = 80, and row 4
            // leaves it alone.
            if (top < value) {
                value = top;
            } else if (top + h > value + height) {
                value = top + h - height;
            }
            break;
        case PositionAtTop:
            value = top;
            break;
        case PositionAtBottom:
            value = top + h - height;
            break;
        case PositionAtCenter:
            value = top + h / 2 - height / 2;
            break;
    }
    // The bar clamps to its range, so a negative value, such as row 0 at the bottom, ends at 0.
    bar->setValue(value);
}

int ListView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int ListView::verticalOffset() const {
    return verticalScrollBar()->value();
}

void ListView::updateGeometries() {
    const int h = rowHeight();
    const int height = viewport()->height();
    // Multiplied in 64 bits, then clamped to what the scroll bar can hold. Ten rows of 20 in a
    // viewport of 150 give a range of 0 to 50; a list that fits gives 0 to 0, so there is nothing
    // to scroll.
    const qint64 total = static_cast<qint64>(rowCount()) * h;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(h);
    bar->setPageStep(std::max(h, height));
    bar->setRange(0, static_cast<int>(std::clamp<qint64>(total - height, 0, INT_MAX)));
    horizontalScrollBar()->setRange(0, 0);
    // QListView's own pass would measure every row again, which is what this view exists to avoid.
    QAbstractItemView::updateGeometries();  // NOLINT(bugprone-parent-virtual-call)
}

void ListView::scrollContentsBy(int dx, int dy) {
    // QListView moves the viewport's pixels by its own row layout, which this view never builds,
    // so left to it a scroll would move the bar and nothing else. The whole viewport is painted
    // anew rather than shifted: the row under the pointer changes with the scroll, and a shift
    // would carry its hover mark along to another row. Only the rows on screen are painted.
    if (dx != 0 || dy != 0)
        viewport()->update();
}

QSize ListView::viewportSizeHint() const {
    return {viewport()->width(), rowCount() * rowHeight()};
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int n = rowCount();
    if (n == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current row, whichever key is pressed starts at the first row.
    if (!current.isValid())
        return model()->index(0, modelColumn(), rootIndex());
    // Counts the whole rows that fit: a viewport of 110 with rows of 20 pages by 5, and one lower
    // than a row still pages by 1.
    const int page = std::max(1, viewport()->height() / rowHeight());
    int row = current.row();
    switch (action) {
        case MoveUp:
        case MovePrevious:
            --row;
            break;
        case MoveDown:
        case MoveNext:
            ++row;
            break;
        case MovePageUp:
            row -= page;
            break;
        case MovePageDown:
            row += page;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = n - 1;
            break;
        case MoveLeft:
        case MoveRight:
            // One column: nowhere to go sideways.
            break;
    }
    // Clamping makes a move past either end stop at the first or last row instead of wrapping or
    // losing the current row.
    return model()->index(std::clamp(row, 0, n - 1), modelColumn(), rootIndex());
}

void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel())
        return;
    const QRect r = rect.normalized();
    QItemSelection selection;
    // Rows span the viewport's width, so a rectangle entirely to one side of it touches none.
    if (r.right() >= 0 && r.left() < viewport()->width()) {
        const auto [first, last] = rowsIn(r.top(), r.bottom());
        if (first <= last)
            selection.select(model()->index(first, modelColumn(), rootIndex()),
                             model()->index(last, modelColumn(), rootIndex()));
    }
    // Runs even with an empty selection, so that a command with the Clear flag still clears what
    // was selected.
    selectionModel()->select(selection, command);
}

QRegion ListView::visualRegionForSelection(const QItemSelection& selection) const {
    // Only what is on screen: a selection of many rows costs no more than the rows shown.
    const auto [shownFirst, shownLast] = rowsIn(0, viewport()->height());
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn() ||
            range.right() < modelColumn())
            continue;
        const int first = std::max(range.top(), shownFirst);
        const int last = std::min(range.bottom(), shownLast);
        // The rows between are contiguous and equally wide, so uniting the first and last
        // rectangles covers them too.
        if (first <= last)
            region += rowRect(first).united(rowRect(last));
    }
    return region;
}

void ListView::paintRows(QPaintEvent* e) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = viewport()->underMouse()
                                  ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                  : QModelIndex();
    const QItemSelectionModel* selections = selectionModel();
    // Limits the work to rows that meet the area being repainted.
    const auto [first, last] = rowsIn(e->rect().top(), e->rect().bottom());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = rowRect(row);
        // One option serves the whole loop, so its state starts afresh here; otherwise one row's
        // selection or focus would show on the next.
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                option.palette.setCurrentColorGroup(QPalette::Disabled);
            } else {
                // The palette group is not reset with the state, so it has to be set back after a
                // disabled row. When the view itself is disabled, the group from
                // initViewItemOption stands.
                option.palette.setCurrentColorGroup(QPalette::Normal);
            }
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        if (QAbstractItemDelegate* d = itemDelegateForIndex(index))
            d->paint(&painter, option, index);
    }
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
    // The guard puts back the former value on each return, so a call made while the view is
    // already quiet leaves it quiet.
    QScopedValueRollback<bool> guard(quiet_, true);
    if (!selectionModel())
        return;
    if (row < 0 || row >= model()->rowCount()) {
        // Drops the current index as well as the selection, for -1 and for a row past the end
        // alike.
        selectionModel()->clear();
        return;
    }
    const QModelIndex i = model()->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    // Brings the row back into sight even when it was already current and setCurrentIndex
    // therefore changes nothing.
    scrollTo(i, QAbstractItemView::EnsureVisible);
}

// QListView tells assistive technology of a row by its place in the row layout, which this view
// never builds: the report would name no row. These tell of the row itself (its child index in
// the list's accessible interface is its row).
void ListView::tellOfRow(QAccessible::Event type, int row) {
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessibleEvent event(this, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
    if (current.isValid() && hasFocus())
        tellOfRow(QAccessible::Focus, current.row());
    if (!quiet_ && current.isValid() && onChoose)
        onChoose(current.row());
}

void ListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected,  // NOLINT(bugprone-parent-virtual-call)
                                        deselected);
    // One row at most is selected at a time.
    if (!selected.isEmpty())
        tellOfRow(QAccessible::SelectionAdd, selected.first().top());
    if (!deselected.isEmpty())
        tellOfRow(QAccessible::SelectionRemove, deselected.first().top());
}

void ListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles) {
    QListView::dataChanged(topLeft, bottomRight, roles);
    // A row of a list with check boxes changes alone when its marks do: the reader is told its
    // check state, which it reads afresh.
    if (!QAccessible::isActive() || topLeft != bottomRight || !topLeft.isValid() ||
        !(model()->flags(topLeft) & Qt::ItemIsUserCheckable) ||
        (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(topLeft.row());
    QAccessible::updateAccessibility(&event);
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
    // A full repaint, because an empty list's focus frame runs round the whole viewport and has to
    // disappear with the focus.
    viewport()->update();
}

QString ListView::emptyHintText() const {
    if (!emptyHint || !model() || model()->rowCount() > 0)
        return {};
    return emptyHint();
}

void ListView::paintEvent(QPaintEvent* e) {
    if (model())
        paintRows(e);
    if (model() && model()->rowCount() == 0 && hasFocus()) {
        // With no row to draw the focus on, the list shows it round its whole area, so the user
        // can see where the keys go.
        drawFocusFrame(*viewport());
    }
    const QString hint = emptyHintText();
    if (hint.isEmpty())
        return;
    // Opened only after paintRows has finished with its own painter, as a widget takes one active
    // painter at a time.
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
    // Taken before the press is handled, so onPress gets the row that was under the pointer; -1
    // means the empty area below the rows.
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
        // QListView moves the current row and selection on a left press. Muted, that does not
        // reach onChoose, and the program hears of the click through onPress alone.
        QScopedValueRollback<bool> guard(quiet_, true);
        QListView::mousePressEvent(e);
    }
    // Outside the guard's block, so moves of the current row that the handler causes are muted
    // only if it asks for that.
    if (onPress)
        onPress(1, row, shift, pos);
}

// The index must be valid. Entries without a user check box answer false before any geometry is
// worked out.
bool ListView::onCheckIndicator(const QModelIndex& index, QPoint pos) const {
    if (!(model()->flags(index) & Qt::ItemIsUserCheckable))
        return false;
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = visualRect(index);
    // The delegate normally adds this feature when it paints; without it the style would leave no
    // room for the box in its layout.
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
    // QListView does not see this event, so its doubleClicked signal is not emitted.
    if (onDoubleClick)
        onDoubleClick(index.row());
}

// A key that onKey does not swallow goes on to QListView; an arrow key then passes through
// moveCursor and currentChanged and comes out as onChoose. So onKey hears of the key before the
// row changes.
void ListView::keyPressEvent(QKeyEvent* e) {
    if (onKey && onKey(e))
        return;
    QListView::keyPressEvent(e);
}

void AmountDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const QString amount = index.data(kAmountRole).toString();
    if (amount.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QFontMetrics metrics(opt.font);
    const int gap = metrics.averageCharWidth() * 2;
    const int amountWidth = metrics.horizontalAdvance(amount);
    const int room = std::max(0, textRect.width() - amountWidth - gap);
    opt.text = metrics.elidedText(opt.text, Qt::ElideRight, room);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // The colour the style gives the row's own text, so the amount reads as well as it does.
    QPalette::ColorGroup group =
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPalette::ColorRole role =
        (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    painter->drawText(textRect.adjusted(0, 0, -metrics.averageCharWidth() / 2, 0),
                      Qt::AlignRight | Qt::AlignVCenter, amount);
    painter->restore();
}

}  // namespace pv::qt
