#pragma once
// The main window of the window benchmarks, started as the program starts it.

#include <QTest>
#include <cstdio>

#include "qt/main_window.h"
#include "ui/program.h"

namespace pv::bench {

// Placed at the program's first-start size, started up, shown and exposed.
inline void startWindow(qt::MainWindow& window, Program& program) {
    MainScreen& screen = program.screen;
    window.handle([&] {
        screen.form.move(450, 825, 9015, 5910);
        screen.form.setClientSize(8895, 5220);
        program.startupCommands.startUp();
    });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not shown\n");
}

}  // namespace pv::bench
