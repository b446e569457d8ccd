// Measures Print Preview in the real main window on the xcb platform: from the command (today's
// list of 10,000 entries in random order, on the grown catalogue of grown_catalogue.h, printed
// into the recorder with category names) until the preview's first page is on the X server, and
// from there the jump to the last page until it is on the X server; in one column and in two.
// Beside them the floor: the command's pages recorded alone, which the preview cannot do without.
// Not a test: it prints the median and the 90th percentile of each, with the load average.
//
// Run it under Xvfb: xvfb-run -a build-release/bench/provendle_qt_preview_bench [runs]
//
// The clock stops once the frame is on the X server (frame_clock.h).

#include <QApplication>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "frame_clock.h"
#include "grown_catalogue.h"
#include "output/print_pages.h"
#include "qt/main_window.h"
#include "qt/print_preview.h"
#include "quiet_services.h"
#include "window_start.h"

namespace {

using namespace pv;
using namespace pv::bench;

// Keeps the documents the command shows; the bench opens the dialog itself, without exec().
struct KeptPreview : PrintPreview {
    std::vector<PrintedDocument> documents;
    void show(const std::vector<PrintedDocument>& d) override { documents = d; }
};

void measure(int runs) {
    const bench::GrownCatalogue grown = bench::grownCatalogue(200'000, 2'000);
    std::random_device rd;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("provendle-qt-preview-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    writeBytes(folder / kCategoryFile, grown.categories);
    writeBytes(folder / kItemFile, grown.items);
    writeBytes(folder / "My Shopping List.pvl", bench::listFileBytes(grown));

    bench::YesDialogs dialogs;  // "Include Category Names?": Yes
    bench::QuietServices quiet;
    FastClock clock;
    Program program(Services{dialogs, quiet.printer, quiet.clipboard, quiet.help, quiet.shell,
                             clock, clock, clock});
    MainScreen& screen = program.screen;
    program.place.programFolder = folder.string();
    KeptPreview kept;
    {
        qt::MainWindow window(program);
        program.printCommands.preview = &kept;
        startWindow(window, program);
        settle();
        std::printf("\ntoday's list %d entries\n", screen.todaysList.count());

        for (const bool two : {false, true}) {
            program.options.setTwoColumns(two);
            const std::string how = two ? "two columns" : "one column";
            std::vector<double> first, last, recorded;
            int pages = 0;
            for (int r = 0; r < runs; ++r) {
                auto t0 = Steady::now();
                window.handle([&] { program.printCommands.printPreview(); });
                recorded.push_back(ms(Steady::now() - t0));
                qt::PrintPreviewDialog dialog(kept.documents, &window);
                auto* view = dialog.previewWidget()->findChild<QGraphicsView*>();
                PaintWatch paints(view->viewport());
                dialog.show();
                if (!presented(paints, 0, std::chrono::seconds(10)))
                    std::fprintf(stderr, "no paint of the preview\n");
                first.push_back(ms(Steady::now() - t0));
                pages = dialog.pageCount();
                settle();

                const int before = paints.paints;
                t0 = Steady::now();
                dialog.previewWidget()->setCurrentPage(pages);
                if (!presented(paints, before, std::chrono::seconds(10)))
                    std::fprintf(stderr, "no paint after the jump to the last page\n");
                last.push_back(ms(Steady::now() - t0));
                if (dialog.previewWidget()->currentPage() != pages)
                    std::fprintf(stderr, "the last page is not the current one\n");
                dialog.reject();
                settle();
            }
            std::printf("%s: %d pages\n", how.c_str(), pages);
            report("Print Preview (" + how + ") until page 1 presented", first);
            report("  floor: the pages recorded alone", recorded);
            report("jump to the last page until presented", last);
        }
    }
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

int main(int argc, char* argv[]) {
    pv::bench::askForXcb();
    QApplication app(argc, argv);
    if (!pv::bench::onXcb())
        return 1;
    measure(argc > 1 ? std::max(4, std::atoi(argv[1])) : 20);
    return 0;
}
