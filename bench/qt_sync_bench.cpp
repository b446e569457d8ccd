// Measures, in the real main window on the xcb platform, the frames of today's list scrolled by
// the wheel while the shared list syncs on its worker thread: the first upload of a list of
// 10,000 entries (the grown catalogue of grown_catalogue.h, 200,000 items) to a Radicale started
// on 127.0.0.1 with a scratch storage, the outcome taken in on the window's thread (the edits,
// the list saved, the synced state written) included. Then the same for a sync of one change.
// Not a test: it prints the median and the 90th percentile of the steps until presented, the
// slowest step, and how the status bar stands at the end. Where Radicale cannot be started, or
// with PROVENDLE_SYNC_IN_MEMORY=1, the syncs run against the task server kept in memory of the
// tests, and it says so.
//
// Run it under Xvfb: xvfb-run -a build/provendle_qt_sync_bench

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "frame_clock.h"
#include "grown_catalogue.h"
#include "platform/text.h"
#include "qt/caldav_server.h"
#include "qt/list_view.h"
#include "qt/main_window.h"
#include "qt/qt_services.h"
#include "quiet_services.h"
#include "sharing/sync_state.h"
#include "sharing_net/radicale.h"
#include "support/fake_task_server.h"
#include "support/scroll_gestures.h"
#include "window_start.h"

namespace {

using namespace pv;
using namespace pv::bench;

// The password of the shared list, asked for at the start as where no keyring runs.
struct AskedDialogs : QuietDialogs {
    std::string password;
    std::string passwordBox(const std::string&, const std::string&) override { return password; }
};

struct Steps {
    std::vector<double> ms;
    int unpainted = 0;
};

// Wheel notches down the list, and back up at its end, one every 30 ms as a user turns the wheel,
// for as long as `going` says. Each is timed from when it was due until its frame is on the X
// server, so that work of the window's thread that holds a notch back (the sync's outcome taken
// in) counts in that notch's time.
Steps scrollWhile(qt::ListView* v, const std::function<bool()>& going) {
    Steps s;
    PaintWatch watch(v->viewport());
    QScrollBar* bar = v->verticalScrollBar();
    int notch = -120;
    auto due = Steady::now();
    while (going()) {
        while (Steady::now() < due) QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (bar->value() == bar->maximum())
            notch = 120;
        if (bar->value() == bar->minimum())
            notch = -120;
        const int before = watch.paints;
        test::wheel(v->viewport(), {0, notch});
        const auto deadline = Steady::now() + std::chrono::milliseconds(250);
        while (watch.paints == before && Steady::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (watch.paints == before) {
            ++s.unpainted;
        } else {
            xSync();
            s.ms.push_back(ms(Steady::now() - due));
        }
        due =
            std::max(due + std::chrono::milliseconds(30), Steady::now() - std::chrono::seconds(1));
    }
    return s;
}

// The status bar's text (Windows-1252) as UTF-8, for the terminal.
std::string shown(const std::string& text) {
    return utf8FromCp1252(text);
}

void tell(const std::string& what, Steps s) {
    const double slowest = s.ms.empty() ? 0 : *std::max_element(s.ms.begin(), s.ms.end());
    report(what, s.ms);
    std::printf("  slowest step %.2f ms, %d steps painted nothing within 250 ms\n", slowest,
                s.unpainted);
}

int measure() {
    const GrownCatalogue grown = grownCatalogue(200'000, 2'000);
    std::random_device rd;
    const auto folder =
        std::filesystem::temp_directory_path() / ("provendle-sync-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    writeBytes(folder / kCategoryFile, grown.categories);
    writeBytes(folder / kItemFile, grown.items);
    const auto listFile = folder / "My Shopping List.pvl";
    writeBytes(listFile, listFileBytes(grown));

    std::unique_ptr<test::Radicale> radicale;
    std::unique_ptr<qt::CalDavServer> client;
    std::unique_ptr<test::FakeTaskServer> fake;
    TaskServer* server = nullptr;
    TaskAccount account;
    const char* where = "Radicale on 127.0.0.1";
    if (qEnvironmentVariableIsEmpty("PROVENDLE_SYNC_IN_MEMORY")) {
        radicale = std::make_unique<test::Radicale>();
        if (radicale->start()) {
            client = std::make_unique<qt::CalDavServer>();
            server = client.get();
            account = radicale->account();
        } else {
            std::fprintf(stderr, "%s\n", radicale->error().toStdString().c_str());
            radicale.reset();
        }
    }
    if (!server) {
        fake = std::make_unique<test::FakeTaskServer>();
        server = fake.get();
        account = {"https://dav.example.org/", "ann", fake->password};
        where = "the task server kept in memory";
    }
    TaskListInfo list;
    if (!server->createList(account, "Bench", list).ok()) {
        std::fprintf(stderr, "no task list could be made\n");
        return 1;
    }
    writeShareLink(listFile, {account.url, account.user, list.url, list.displayName, false});

    AskedDialogs dialogs;
    dialogs.password = account.password;
    QuietServices quiet;
    FastClock clock;
    qt::QtEventLoop events;
    Program program(Services{dialogs, quiet.printer, quiet.clipboard, quiet.help, quiet.shell,
                             clock, events, clock, server, nullptr});
    MainScreen& screen = program.screen;
    program.place.programFolder = folder.string();
    int failures = 0;
    {
        qt::MainWindow window(program);
        // The start begins the first sync.
        startWindow(window, program);
        settle();
        auto* today = qobject_cast<qt::ListView*>(window.widgetOf(screen.todaysList));
        std::printf("\n%d entries on today's list, synced with %s\n", screen.todaysList.count(),
                    where);
        SharingCommands& sharing = program.sharingCommands;
        const auto t0 = Steady::now();
        Steps first = scrollWhile(today, [&] { return sharing.busy(); });
        std::printf("first upload done in %.1f s: %s\n", ms(Steady::now() - t0) / 1000,
                    shown(sharing.status()).c_str());
        tell("wheel step in today's list while the first upload runs", first);

        // One entry ticked, as the user ticks it; its sync runs at once.
        window.handle([&] {
            screen.todaysList.setChecked(1, !screen.todaysList.checked(1));
            sharing.syncNow();
        });
        Steps one = scrollWhile(today, [&] { return sharing.busy(); });
        std::printf("sync of one change: %s\n", shown(sharing.status()).c_str());
        tell("wheel step in today's list while a sync of one change runs", one);
        failures = first.unpainted + one.unpainted;
        if (sharing.status().find("up to date") == std::string::npos)
            ++failures;
        sharing.stop();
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
    const int failures = measure();
    if (failures > 0)
        std::printf("%d steps or syncs failed\n", failures);
    return failures > 0 ? 1 : 0;
}
