/*
 * Drives a real MainWindow with simulated mouse events and reads the results back from its list
 * views. A test writes its catalogue first, then calls start(), which builds the window, loads the
 * data through it and waits until it is shown. From there item text is turned into a row, the row
 * into a point, and a click is followed by a run of the queued events.
 */
#pragma once
// A main window over a MainScreen on fake services, started in a fresh data folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "platform/text.h"
#include "qt/list_view.h"
#include "qt/main_window.h"
#include "qt/text_codec.h"
#include "support/fake_services.h"

namespace pv::qt::test {

class WindowTest : public ::testing::Test {
  protected:
    pv::test::Harness h;
    // Declared after the harness, so it is destroyed before the program it was built on.
    std::unique_ptr<MainWindow> window;
    Program& s = h.program;

    // The catalogue of most tests.
    void writeCatalogue() {
        h.folder.write("category.lst", pv::test::categories({"Dairy", "Bakery", "Produce"}));
        h.folder.write("std_item.lst", pv::test::items({{"Dairy", "Milk"},
                                                        {"Bakery", "Bread"},
                                                        {"Dairy", "Cheese"},
                                                        {"Produce", "Apples"}}));
    }

    // A failed assertion in here returns from start() alone; the test body carries on.
    void start() {
        window = std::make_unique<MainWindow>(h.program);
        window->handle([this] { h.load(); });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    // Lets queued work (syncs, posted layout) run.
    static void settle() { QCoreApplication::processEvents(); }

    // Null when the control's widget is not a ListView.
    ListView* view(const Control& c) const { return qobject_cast<ListView*>(window->widgetOf(c)); }
    QWidget* widget(const Control& c) const { return window->widgetOf(c); }

    // visualRect() answers in viewport coordinates, which is why the clicks go to the viewport and
    // not to the list itself.
    static QPoint rowCenter(ListView* v, int row) {
        return v->visualRect(v->model()->index(row, 0)).center();
    }
    // The text must match in full, padding included. Without a match the result is -1, which
    // click() and doubleClick() turn into a failure.
    static int rowOf(ListView* v, const std::string& text) {
        for (int r = 0; r < v->model()->rowCount(); ++r) {
            if (fromQString(v->model()->index(r, 0).data().toString()) == text)
                return r;
        }
        return -1;
    }
    static std::string padded(const std::string& name) { return fixedField(name, 30); }

    void click(ListView* v, int row, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_GE(row, 0);
        QTest::mouseClick(v->viewport(), button, {}, rowCenter(v, row));
        settle();
    }
    // What the window system delivers for a double-click: a click, then a double-click press and
    // its release.
    void doubleClick(ListView* v, int row) {
        ASSERT_GE(row, 0);
        const QPoint at = rowCenter(v, row);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    void clickCategory(const std::string& name) {
        click(view(s.screen.categoryList), rowOf(view(s.screen.categoryList), padded(name)));
    }
};

}  // namespace pv::qt::test
