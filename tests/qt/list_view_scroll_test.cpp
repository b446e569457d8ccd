// Every way of scrolling a list view puts on the screen the rows at the new position.
//
// What the window shows is read back from the window's backing store, not rendered afresh: a
// scroll that moves the scroll bar but repaints nothing leaves the old rows there, which a grab of
// the widget (it paints anew) would never show.

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "qt/list_view.h"
#include "support/fake_services.h"
#include "support/scroll_gestures.h"
#include "window_fixture.h"

namespace pv::qt {
namespace {

class RowsModel : public QAbstractListModel {
  public:
    explicit RowsModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("Entry %1").arg(index.row(), 6, 10, QLatin1Char('0'));
    }

  private:
    int rows_;
};

// The pixels of `w` as the window holds them now.
QImage onScreen(QWidget* w) {
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels of `w` painted afresh at its present scroll position.
QImage rendered(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Equal pixels, or where they first differ.
testing::AssertionResult samePixels(const QImage& shown, const QImage& fresh) {
    if (shown.size() != fresh.size())
        return testing::AssertionFailure()
               << "the screen has " << shown.width() << "x" << shown.height()
               << " pixels, the view " << fresh.width() << "x" << fresh.height();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != fresh.pixel(x, y))
                return testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

// Lets the posted repaints reach the backing store.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

using pv::test::barPart;
using pv::test::wheel;

struct Gesture {
    const char* name;
    std::function<void(ListView&)> run;
};

const Gesture kGestures[] = {
    {"three notches of the wheel down",
     [](ListView& v) {
         wheel(v.viewport(), {0, -360});
     }},
    {"a notch up",
     [](ListView& v) {
         wheel(v.viewport(), {0, 120});
     }},
    {"a touchpad's pixel delta",
     [](ListView& v) {
         wheel(v.viewport(), {0, -40}, {0, -37});
     }},
    {"a high-resolution wheel's small step",
     [](ListView& v) {
         wheel(v.viewport(), {0, -15});
     }},
    {"the scroll bar's down arrow",
     [](ListView& v) {
         QScrollBar* bar = v.verticalScrollBar();
         QTest::mouseClick(bar, Qt::LeftButton, {},
                           barPart(bar, QStyle::SC_ScrollBarAddLine).center());
     }},
    {"a click in the trough below the thumb",
     [](ListView& v) {
         QScrollBar* bar = v.verticalScrollBar();
         const QRect thumb = barPart(bar, QStyle::SC_ScrollBarSlider);
         const QRect below = barPart(bar, QStyle::SC_ScrollBarAddPage);
         ASSERT_TRUE(below.isValid()) << "no trough below a thumb at " << thumb.top();
         QTest::mouseClick(bar, Qt::LeftButton, {}, below.center());
     }},
    {"the thumb dragged down",
     [](ListView& v) {
         QScrollBar* bar = v.verticalScrollBar();
         const QPoint from = barPart(bar, QStyle::SC_ScrollBarSlider).center();
         const QPoint to = from + QPoint(0, bar->height() / 4);
         QTest::mousePress(bar, Qt::LeftButton, {}, from);
         for (int step = 1; step <= 4; ++step) {
             QTest::mouseMove(bar, from + (to - from) * step / 4);
             settle();
         }
         QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
     }},
    {"page down", [](ListView& v) { QTest::keyClick(&v, Qt::Key_PageDown); }},
    {"the down arrow key past the last row shown",
     [](ListView& v) {
         const int shown = v.viewport()->height() / v.visualRect(v.model()->index(0, 0)).height();
         for (int i = 0; i <= shown; ++i) QTest::keyClick(&v, Qt::Key_Down);
     }},
    {"End", [](ListView& v) { QTest::keyClick(&v, Qt::Key_End); }},
    {"Home", [](ListView& v) { QTest::keyClick(&v, Qt::Key_Home); }},
    {"a row far down brought into view",
     [](ListView& v) { v.scrollTo(v.model()->index(v.model()->rowCount() * 2 / 3, 0)); }},
};

class ListViewScroll : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        view.resize(220, 160);
        view.setModel(&model);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
    }
    // The list a third of the way down with the row in the middle of the screen current, so
    // that every gesture has somewhere to go.
    void startInTheMiddle() {
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 3);
        view.showCurrent(view.indexAt(view.viewport()->rect().center()).row());
        settle();
    }
    RowsModel model{GetParam()};
    ListView view;
};

TEST_P(ListViewScroll, EachGestureShowsTheRowsAtTheNewPosition) {
    QScrollBar* bar = view.verticalScrollBar();
    for (const Gesture& g : kGestures) {
        startInTheMiddle();
        const int before = bar->value();
        g.run(view);
        settle();
        EXPECT_NE(bar->value(), before) << g.name << ": the list did not move";
        EXPECT_TRUE(samePixels(onScreen(view.viewport()), rendered(view.viewport())))
            << g.name << ": the screen shows other rows than the list's position " << bar->value();
    }
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, ListViewScroll, testing::Values(40, 200'000),
                         [](const testing::TestParamInfo<int>& p) {
                             return std::to_string(p.param) + "Rows";
                         });

// The lists of the main window, each holding far more rows than it shows, scrolled by the wheel
// and by the scroll bar as a user does, and read back from the window.
class WindowListsScroll : public test::WindowTest {
  protected:
    static constexpr int kRows = 200;

    static std::string number(int i) {
        std::string n = std::to_string(i);
        return std::string(3 - n.size(), '0') + n;
    }

    void fill() {
        std::string categories;
        std::string items;
        for (int i = 0; i < kRows; ++i) {
            categories += fixedField("Aisle " + number(i), 30);
            items += fixedField("Dairy", 30) + fixedField("Entry " + number(i), 30);
        }
        categories += fixedField("Dairy", 30);
        h.folder.write("category.lst", categories);
        h.folder.write("std_item.lst", items);
        for (int i = 0; i < kRows; ++i) h.folder.write("Recipe " + number(i) + ".rcp", "");
        start();
        std::vector<std::string> entries;
        for (int i = 0; i < kRows; ++i) entries.push_back("Dairy\xb0 Entry " + number(i));
        window->handle([&] { s.screen.todaysList.addItems(entries); });
        clickCategory("Dairy");
    }

    // Scrolls `v` by the wheel and the bar and checks the screen after each step.
    void scrollAndLook(ListView* v, const std::string& list) {
        ASSERT_NE(v, nullptr) << list;
        ASSERT_GE(v->model()->rowCount(), kRows) << list;
        QScrollBar* bar = v->verticalScrollBar();
        bar->setValue(0);
        settle();
        const auto look = [&](const char* step) {
            settle();
            EXPECT_TRUE(samePixels(onScreen(v->viewport()), rendered(v->viewport())))
                << list << ", " << step << ", at " << bar->value();
        };
        for (int notch = 0; notch < 5; ++notch) {
            wheel(v->viewport(), {0, -120});
            look("a notch of the wheel down");
        }
        EXPECT_GT(bar->value(), 0) << list << ": the wheel did not scroll";
        const int afterWheel = bar->value();
        const QPoint from = barPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(bar, from + QPoint(0, step * 8));
            look("the thumb dragged");
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(0, 48));
        EXPECT_GT(bar->value(), afterWheel) << list << ": the drag did not scroll";
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          barPart(bar, QStyle::SC_ScrollBarSubPage).center());
        look("a click in the trough above the thumb");
        // The top row on screen is the one the model has at that position.
        const QModelIndex top = v->indexAt(QPoint(1, 1));
        EXPECT_EQ(top.row(), bar->value() / v->visualRect(top).height()) << list;
    }
};

TEST_F(WindowListsScroll, EveryListShowsTheRowsItIsScrolledTo) {
    fill();
    scrollAndLook(view(s.screen.categoryList), "categories");
    scrollAndLook(view(s.screen.itemList), "line items");
    scrollAndLook(view(s.screen.todaysList), "today's list");

    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    settle();
    auto* find = widget(s.screen.findBox)->findChild<QLineEdit*>("FindText");
    ASSERT_NE(find, nullptr);
    QTest::keyClicks(find, "Entry");
    settle();
    scrollAndLook(widget(s.screen.findBox)->findChild<ListView*>(), "find results");
    QTest::keyClick(find, Qt::Key_Escape);
    settle();

    window->handle([this] { s.viewCommands.showRecipeCollection(); });
    settle();
    scrollAndLook(view(s.screen.recipeList), "recipes");
}

}  // namespace
}  // namespace pv::qt
