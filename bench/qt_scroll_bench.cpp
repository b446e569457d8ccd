// Measures, in the real main window on the xcb platform, each step of scrolling every list until
// its frame is on the X server: a notch of the wheel down and up, a touchpad's pixel step, the
// scroll bar's arrow, a click in its trough and a step of dragging its thumb, in the category
// list, the item list of the big category, today's list, the find results and the recipe list. It
// runs on the grown catalogue (grown_catalogue.h) of 200,000 items in 2,000 categories with
// 10,000 entries on today's list, and 2,000 recipes. Not a test: it prints the median and the
// 90th percentile of each list's steps with the load average, and counts apart the steps that
// painted nothing within 250 ms and those whose frame on the X server shows other rows than the
// list's position (read back from the server, against the viewport painted afresh). A step of
// either kind is a failure, and the program then ends with 1.
//
// Run it under Xvfb: xvfb-run -a build/bench/provendle_qt_scroll_bench [runs]

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "frame_clock.h"
#include "grown_catalogue.h"
#include "platform/text.h"
#include "qt/list_view.h"
#include "qt/main_window.h"
#include "quiet_services.h"
#include "support/scroll_gestures.h"
#include "window_start.h"

namespace {

using namespace pv;
using namespace pv::bench;

using pv::test::barPart;
using pv::test::wheel;

// What the X server shows of `w` against `w` painted afresh.
bool showsItsRows(QWidget* w) {
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    return shown == w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Tally {
    std::vector<double> steps;
    int unpainted = 0;
    int wrong = 0;
};

// One step: timed until presented, then checked against the list's position.
void step(qt::ListView* v, PaintWatch& watch, Tally& t, const std::function<void()>& gesture) {
    QScrollBar* bar = v->verticalScrollBar();
    const int value = bar->value();
    const int before = watch.paints;
    const auto t0 = Steady::now();
    gesture();
    if (bar->value() == value)
        return;  // at an end: nothing to show
    // A step that paints nothing within 250 ms has left the old rows on screen.
    const auto deadline = t0 + std::chrono::milliseconds(250);
    while (watch.paints == before && Steady::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (watch.paints == before) {
        ++t.unpainted;
        return;
    }
    xSync();
    t.steps.push_back(ms(Steady::now() - t0));
    settle();
    if (!showsItsRows(v->viewport()))
        ++t.wrong;
}

// Every kind of step, `runs` times each, through the list from its top.
Tally scroll(qt::ListView* v, int runs) {
    Tally t;
    PaintWatch watch(v->viewport());
    QScrollBar* bar = v->verticalScrollBar();
    bar->setValue(0);
    settle();
    for (int r = 0; r < runs; ++r) {
        step(v, watch, t, [&] { wheel(v->viewport(), {0, -120}); });
        step(v, watch, t, [&] { wheel(v->viewport(), {0, -40}, {0, -37}); });
        step(v, watch, t, [&] {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              barPart(bar, QStyle::SC_ScrollBarAddLine).center());
        });
        step(v, watch, t, [&] {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              barPart(bar, QStyle::SC_ScrollBarAddPage).center());
        });
        step(v, watch, t, [&] { wheel(v->viewport(), {0, 120}); });
        const QPoint from = barPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        settle();
        step(v, watch, t, [&] { QTest::mouseMove(bar, from + QPoint(0, 3)); });
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(0, 3));
        settle();
    }
    return t;
}

int measure(int items, int runs) {
    const GrownCatalogue grown = grownCatalogue(items, items / 100);
    std::random_device rd;
    const auto folder =
        std::filesystem::temp_directory_path() / ("provendle-scroll-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    writeBytes(folder / kCategoryFile, grown.categories);
    writeBytes(folder / kItemFile, grown.items);
    writeBytes(folder / "My Shopping List.pvl", listFileBytes(grown));
    for (int i = 0; i < 2'000; ++i)
        writeBytes(folder / ("Recipe " + std::to_string(10'000 + i) + ".rcp"), "");

    QuietDialogs dialogs;
    QuietServices quiet;
    FastClock clock;
    Program program(Services{dialogs, quiet.printer, quiet.clipboard, quiet.help, quiet.shell,
                             clock, clock, clock});
    MainScreen& screen = program.screen;
    program.place.programFolder = folder.string();
    int failures = 0;
    {
        qt::MainWindow window(program);
        startWindow(window, program);
        settle();
        const auto list = [&](const Control& c) {
            return qobject_cast<qt::ListView*>(window.widgetOf(c));
        };
        // The big category clicked, as the user picks it.
        qt::ListView* cats = list(screen.categoryList);
        for (int row = 0; row < screen.categoryList.count(); ++row) {
            if (screen.categoryList.textAt(row) != fixedField(kBig, kNameLength))
                continue;
            const QModelIndex at = cats->model()->index(row, 0);
            cats->scrollTo(at);
            settle();
            QTest::mouseClick(cats->viewport(), Qt::LeftButton, {}, cats->visualRect(at).center());
            settle();
        }
        std::printf("\n%d items: %d categories, %d items in %s, %d entries on today's list\n",
                    items, screen.categoryList.count(), screen.itemList.count(), kBig.c_str(),
                    screen.todaysList.count());
        const auto run = [&](const std::string& name, qt::ListView* v) {
            const Tally t = scroll(v, runs);
            report("scroll step in " + name + " until presented", t.steps);
            std::printf(
                "  %zu steps painted, %d painted nothing within 250 ms, %d showed other "
                "rows than the list's position\n",
                t.steps.size(), t.unpainted, t.wrong);
            failures += t.unpainted + t.wrong;
        };
        run("the categories", list(screen.categoryList));
        run("the line items", list(screen.itemList));
        run("today's list", list(screen.todaysList));

        window.handle([&] { program.catalogueCommands.findItem(); });
        settle();
        QWidget* box = window.widgetOf(screen.findBox);
        QTest::keyClicks(box->findChild<QLineEdit*>("FindText"), "item");
        settle();
        run("the find results (" + std::to_string(screen.findBox.count()) + " rows)",
            box->findChild<qt::ListView*>("FindRows"));
        QTest::keyClick(box->findChild<QLineEdit*>("FindText"), Qt::Key_Escape);
        settle();

        window.handle([&] { program.viewCommands.showRecipeCollection(); });
        settle();
        run("the recipe list", list(screen.recipeList));
    }
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(folder, ec);
    return failures;
}

}  // namespace

int main(int argc, char* argv[]) {
    pv::bench::askForXcb();
    QApplication app(argc, argv);
    if (!pv::bench::onXcb())
        return 1;
    const int runs = argc > 1 ? std::max(4, std::atoi(argv[1])) : 20;
    const int failures = measure(200'000, runs);
    if (failures > 0)
        std::printf("%d scroll steps failed\n", failures);
    return failures > 0 ? 1 : 0;
}
