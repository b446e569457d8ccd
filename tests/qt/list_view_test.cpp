// The list view's row geometry on a list far longer than the screen.

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QScrollBar>
#include <QTest>

#include "qt/list_view.h"

namespace pv::qt {
namespace {

// A list of `rows` rows that counts the rows the view asks about.
class CountingModel : public QAbstractListModel {
  public:
    explicit CountingModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        ++asked;
        return QAbstractListModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("Row %1").arg(index.row());
    }
    void resize(int rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    mutable int asked = 0;

  private:
    int rows_;
};

class LongListView : public testing::Test {
  protected:
    void SetUp() override {
        view.resize(200, 150);
        view.setModel(&model);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    CountingModel model{200'000};
    ListView view;
};

TEST_F(LongListView, ANewListAndItsFirstRowCostWhatTheScreenShows) {
    // Each key of Find Item gives new rows and makes the first current: the view may look at the
    // rows it shows, never at all 200,000.
    for (int rows : {200'000, 199'999}) {
        model.asked = 0;
        model.resize(rows);
        view.showCurrent(0);
        view.viewport()->repaint();
        EXPECT_LT(model.asked, 500) << rows << " rows";
    }
    EXPECT_EQ(view.currentIndex().row(), 0);
}

TEST_F(LongListView, RowsAreFoundWhereTheyAreShownAtEitherEnd) {
    const QModelIndex last = model.index(199'999, 0);
    for (const QModelIndex& row : {model.index(0, 0), model.index(1'234, 0), last}) {
        view.scrollTo(row);
        const QRect r = view.visualRect(row);
        EXPECT_TRUE(view.viewport()->rect().contains(r.center())) << row.row();
        EXPECT_EQ(view.indexAt(r.center()), row);
        EXPECT_EQ(view.indexAt(r.topLeft()), row);
        EXPECT_EQ(view.indexAt(r.bottomLeft() + QPoint(0, 1)).row(),
                  row == last ? -1 : row.row() + 1);
    }
    // The scroll bar reaches the last row.
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

TEST_F(LongListView, KeysMoveByRowsAndPagesWithinTheList) {
    view.setFocus();
    view.showCurrent(0);
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&view, key);
        EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(view.currentIndex())))
            << "after key " << key;
        return view.currentIndex().row();
    };
    EXPECT_EQ(press(Qt::Key_Up), 0);
    EXPECT_EQ(press(Qt::Key_Down), 1);
    // A page is about as many rows as the screen holds.
    const int page = view.viewport()->height() / view.visualRect(model.index(0, 0)).height();
    const int down = press(Qt::Key_PageDown);
    EXPECT_GE(down, page);
    EXPECT_LE(down, page + 1);
    EXPECT_EQ(press(Qt::Key_PageUp), 1);
    EXPECT_EQ(press(Qt::Key_End), 199'999);
    EXPECT_EQ(press(Qt::Key_Down), 199'999);
    EXPECT_EQ(press(Qt::Key_Right), 199'999);
    EXPECT_EQ(press(Qt::Key_Home), 0);
}

}  // namespace
}  // namespace pv::qt
