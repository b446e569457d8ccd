#pragma once
// A list view that reports the user's mouse and key actions in the order the list handlers
// expect them, and that can be moved by the program without reporting anything.
//
// Every row has the same height, and the view places rows by arithmetic: a change of the rows, a
// new current row or a scroll costs the same for 200,000 rows as for ten, and only the rows on
// screen are ever measured or painted. (QListView's own layout walks every row, even with
// uniform item sizes, whenever the rows change or a row is made current.)

#include <QAccessible>
#include <QListView>
#include <QStyledItemDelegate>
#include <functional>

namespace pv::qt {

class ListView : public QListView {
    Q_OBJECT
  public:
    explicit ListView(QWidget* parent = nullptr);

    // The view made `row` current by itself (arrow keys, dragging).
    std::function<void(int row)> onChoose;
    // A press of the left or right button (1 or 2) over `row` (-1 for none); shift as the
    // key-state mask; position in pixels of the view. The view has not moved the current row.
    std::function<void(int button, int row, int shift, QPoint pos)> onPress;
    // The second press of a double-click on `row`.
    std::function<void(int row)> onDoubleClick;
    // Before the view's own handling; true swallows the key.
    std::function<bool(QKeyEvent*)> onKey;

    // A right press on a row makes it current (with its click) before the press is reported,
    // as in every list of the desktop; off, the right button leaves the current row alone.
    bool rightPressChooses = false;

    // The row the program holds current, which the view returns to after taking the focus.
    std::function<int()> modelRow;

    // A short text drawn in grey over the list while it has no entries, saying where to begin;
    // it is no entry of the list. Empty for none.
    std::function<QString()> emptyHint;
    QString emptyHintText() const;

    // Makes `row` (or none, for -1) current without reporting it.
    void showCurrent(int row);
    // Runs `f` (a change of the rows) without reporting the moves of the current row that the
    // view makes by itself meanwhile.
    template <typename F>
    void quietly(F&& f) {
        const bool was = quiet_;
        quiet_ = true;
        f();
        quiet_ = was;
    }

    // The key-state mask of the original platform: Shift 1, Ctrl 2, Alt 4.
    static int shiftMask(Qt::KeyboardModifiers m);

    // The geometry of uniform rows, one column as wide as the viewport.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& p) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QSize viewportSizeHint() const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void tellOfRow(QAccessible::Event type, int row);
    bool onCheckIndicator(const QModelIndex& index, QPoint pos) const;
    int rowCount() const;
    // The height of every row, measured on one row at each layout.
    int rowHeight() const;
    // The rows that [top, bottom] of the viewport shows, clipped to the rows there are.
    std::pair<int, int> rowsIn(int top, int bottom) const;
    QRect rowRect(int row) const;
    void paintRows(QPaintEvent* e);
    bool quiet_ = false;
    int rowHeight_ = 0;
};

// Rows with an amount (kAmountRole) show it at the right end of the row, in the row's own
// text colour, the text cut short where it would run into it.
class AmountDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace pv::qt
