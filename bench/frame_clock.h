#pragma once
// What the window benchmarks share: a clock that stops once a gesture's frame is on the X server,
// and the report of what it measured.
//
// The clock stops when the viewport watched has received its paint event (the window's repaint
// manager paints and flushes the backing store to the X server in that same pass), and then one
// round trip to the X server, which answers only after it has carried out every request before
// it. No repaint() is forced. The benchmarks run on the xcb platform under Xvfb.

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "quiet_services.h"

namespace pv::bench {

using Steady = std::chrono::steady_clock;

// The splash's two seconds pass at once.
struct FastClock : StillClock {
    std::int64_t now = 0;
    std::int64_t monotonicMs() override { return now += 1000; }
};

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline double ms(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// One line: the median and the 90th percentile of `t`, with the load average.
inline void report(const std::string& what, std::vector<double> t) {
    if (t.empty())
        return;
    std::sort(t.begin(), t.end());
    const auto at = [&](double p) {
        return t[static_cast<std::size_t>(std::lround(p * static_cast<double>(t.size() - 1)))];
    };
    std::printf("%-52s median %7.2f ms   p90 %7.2f ms   (%zu runs, load %s)\n", what.c_str(),
                at(0.5), at(0.9), t.size(), loadAverage().c_str());
}

// Counts the paint events a viewport receives.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One round trip to the X server: when it answers, it has drawn every image put before.
inline void xSync() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Until the viewport watched has painted and its frame is on the X server; false when no paint
// came within `wait`.
inline bool presented(const PaintWatch& watch, int paintsBefore,
                      std::chrono::seconds wait = std::chrono::seconds(5)) {
    const auto deadline = Steady::now() + wait;
    while (watch.paints == paintsBefore) {
        if (Steady::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    xSync();
    return true;
}

// The window benchmarks stop their clock on the X server: each asks for the xcb platform before
// it makes its application, and `onXcb` tells, once the application is made, whether it got it.
inline void askForXcb() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
inline bool onXcb() {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return true;
    std::fprintf(stderr, "run this on the xcb platform, under xvfb-run -a\n");
    return false;
}

// Everything pending done and on screen, before a timed gesture starts.
inline void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    xSync();
}

}  // namespace pv::bench
