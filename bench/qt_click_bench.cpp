// Measures, in the real main window on the xcb platform, each gesture until its frame is on the
// X server: a click on a category until the item list is presented, a double-click that adds a
// line item until today's list is presented, Delete Item (the item clicked first, the question
// answered Yes) until the item list is presented, and in Find Item one key on a text matching
// every filed item (the key alternating between "m" and Backspace on "item"), the first key after
// the catalogue's files were read again as they were, after New Item or Delete Item, and after
// another program changed std_item.lst (the index built again). It runs on the grown catalogue
// (grown_catalogue.h) of 200,000 items in 2,000 categories and then of 1,000,000 in 10,000, with
// 10,000 entries on today's list in random order. Beside each click the floor: reading
// std_item.lst once into room a read before it left; beside Delete Item: the file it leaves
// written to a new file, synced, renamed and the folder synced. Not a test: it prints the median
// and the 90th percentile of each, with the load average.
//
// Run it under Xvfb: xvfb-run -a build-release/bench/provendle_qt_click_bench [runs]
//
// The clock stops when the frame has been presented: the gesture runs, then events are processed
// until the view's viewport has received its paint event (the window's repaint manager paints and
// flushes the backing store to the X server in that same pass), and then one round trip to the X
// server, which answers only after it has carried out every request before it, the image put
// included. No repaint() is forced, so a view that lays out more than it shows pays for it here.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "frame_clock.h"
#include "grown_catalogue.h"
#include "platform/gestures.h"
#include "platform/text.h"
#include "qt/list_view.h"
#include "qt/main_window.h"
#include "qt/text_codec.h"
#include "quiet_services.h"
#include "window_start.h"

namespace {

using namespace pv;
using namespace pv::bench;

// Answers Yes while `yes` is set, for Delete Item's question; OK otherwise.
struct Answers : QuietDialogs {
    bool yes = false;
    Answer msgBox(const MessageBoxRequest& r) override {
        return yes ? Answer::Yes : QuietDialogs::msgBox(r);
    }
    // Each input box gets the next queued text, none when the queue is empty.
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        if (inputs.empty())
            return {};
        std::string a = inputs.front();
        inputs.pop_front();
        return a;
    }
    std::deque<std::string> inputs;
};

// Reads the file once into `room`, which the read before it left, as the click reads into the
// room its held bytes had (a string made anew would measure the zeroing of fresh pages).
void readOnce(const std::string& path, std::string& room) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    struct stat st {};
    ::fstat(fd, &st);
    room.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < room.size()) {
        const ssize_t n = ::read(fd, room.data() + got, room.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// The floor of Delete Item: the bytes it left written to a new file, synced, renamed, and the
// folder synced.
void saveOnce(const std::filesystem::path& folder, const std::string& bytes) {
    const std::string tmp = (folder / "floor.part").string();
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (n <= 0)
            break;
        put += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), (folder / "floor.dat").string().c_str());
    const int dir = ::open(folder.string().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Brings the row into view and clicks it as the mouse does; `twice` adds the double-click.
void clickRow(qt::ListView* v, int row, bool twice) {
    const QPoint at = v->visualRect(v->model()->index(row, 0)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
    if (twice) {
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at);
    }
}

void bringIntoView(qt::ListView* v, int row) {
    v->scrollTo(v->model()->index(row, 0));
    settle();
}

int rowOf(const ListBox& l, const std::string& name) {
    const std::string field = fixedField(name, kNameLength);
    for (int i = 0; i < l.count(); ++i)
        if (l.textAt(i) == field)
            return i;
    return -1;
}

void measure(int items, int runs) {
    const bench::GrownCatalogue grown = bench::grownCatalogue(items, items / 100);
    std::random_device rd;
    const auto folder =
        std::filesystem::temp_directory_path() / ("provendle-qt-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    writeBytes(folder / kCategoryFile, grown.categories);
    writeBytes(folder / kItemFile, grown.items);
    writeBytes(folder / "My Shopping List.pvl", bench::listFileBytes(grown));

    Answers dialogs;
    bench::QuietServices quiet;
    FastClock clock;
    Program program(Services{dialogs, quiet.printer, quiet.clipboard, quiet.help, quiet.shell,
                             clock, clock, clock});
    MainScreen& screen = program.screen;
    program.place.programFolder = folder.string();
    {
        qt::MainWindow window(program);
        startWindow(window, program);
        settle();
        auto* cats = qobject_cast<qt::ListView*>(window.widgetOf(screen.categoryList));
        auto* itemView = qobject_cast<qt::ListView*>(window.widgetOf(screen.itemList));
        auto* tmp = qobject_cast<qt::ListView*>(window.widgetOf(screen.todaysList));
        PaintWatch itemPaints(itemView->viewport()), todayPaints(tmp->viewport());
        std::printf("\n%d items: today's list %d entries; %d categories\n", items,
                    screen.todaysList.count(), screen.categoryList.count());
        const std::string itemFile = (folder / kItemFile).string();

        std::string room, left;
        for (const std::string& name : {bench::kBig, bench::kTypical}) {
            std::vector<double> click, floor, add, remove, saveFloor;
            for (int r = 0; r < runs; ++r) {
                // Another category first, so that each click loads its list anew.
                bringIntoView(cats, rowOf(screen.categoryList, bench::kOther));
                clickRow(cats, rowOf(screen.categoryList, bench::kOther), false);
                settle();
                bringIntoView(cats, rowOf(screen.categoryList, name));
                int before = itemPaints.paints;
                auto t0 = Steady::now();
                clickRow(cats, rowOf(screen.categoryList, name), false);
                if (!presented(itemPaints, before))
                    std::fprintf(stderr, "no paint after the click\n");
                click.push_back(ms(Steady::now() - t0));
                t0 = Steady::now();
                readOnce(itemFile, room);
                floor.push_back(ms(Steady::now() - t0));

                const int row = (r * 37) % screen.itemList.count();
                bringIntoView(itemView, row);
                before = todayPaints.paints;
                t0 = Steady::now();
                clickRow(itemView, row, true);
                if (!presented(todayPaints, before))
                    std::fprintf(stderr, "no paint after the double-click\n");
                add.push_back(ms(Steady::now() - t0));
                // Back to 10,000 entries.
                window.handle(
                    [&] { screen.todaysList.removeItem(screen.todaysList.currentIndex()); });
                settle();

                const int gone = (r * 53) % screen.itemList.count();
                bringIntoView(itemView, gone);
                clickRow(itemView, gone, false);
                settle();
                dialogs.yes = true;
                before = itemPaints.paints;
                t0 = Steady::now();
                window.handle([&] { program.catalogueCommands.deleteSelectedItem(); });
                if (!presented(itemPaints, before))
                    std::fprintf(stderr, "no paint after Delete Item\n");
                remove.push_back(ms(Steady::now() - t0));
                dialogs.yes = false;
                readOnce(itemFile, left);
                t0 = Steady::now();
                saveOnce(folder, left);
                saveFloor.push_back(ms(Steady::now() - t0));
            }
            std::printf("%s: %d items\n", name.c_str(), screen.itemList.count());
            report("click on " + name + " until presented", click);
            report("  floor: read std_item.lst", floor);
            report("double-click add from " + name + " until presented", add);
            report("Delete Item in " + name + " until presented", remove);
            report("  floor: std_item.lst saved anew", saveFloor);
        }

        // Find Item: the box opened, the text "item" typed; then each key changes the rows.
        std::vector<double> key, firstKey, afterCommand, afterOther;
        QWidget* box = window.widgetOf(screen.findBox);
        window.handle([&] { program.catalogueCommands.findItem(); });
        settle();
        auto* edit = box->findChild<QLineEdit*>("FindText");
        auto* rows = box->findChild<qt::ListView*>("FindRows");
        PaintWatch findPaints(rows->viewport());
        QTest::keyClicks(edit, "ite");
        settle();
        window.handle([&] { program.selection.pickCategory(bench::kTypical); });
        int added = 0;
        for (int r = 0; r < 2 * runs; ++r) {
            // The files read again as they were, or after another program changed one.
            const bool change = r % 8 == 3;
            const bool other = r % 8 == 7;
            if (other) {
                std::string bytes = grown.items;
                if (r % 16 == 7)
                    bytes += ItemRecord::of(bench::kTypical, "Item from elsewhere").bytes();
                writeBytes(folder / kItemFile, bytes);
            }
            // New Item and Delete Item of that item in turn, as the commands make them.
            const bool command = r % 4 == 1;
            if (command) {
                const std::string name = "Item new " + std::to_string(added / 2);
                window.handle([&] {
                    CatalogueCommands& c = program.catalogueCommands;
                    if (added % 2 == 0) {
                        dialogs.inputs.push_back(name);
                        c.newItem();
                    } else {
                        program.selection.pickItem(name);
                        dialogs.yes = true;
                        c.deleteSelectedItem();
                        dialogs.yes = false;
                    }
                });
                ++added;
                settle();
            }
            if (change || other) {
                // Bytes read afresh: the index is checked against them, and built again when
                // they are not those it knows.
                window.handle([&] {
                    program.catalogue.forget();
                    (void)program.catalogue.itemBytes();
                });
                settle();
            }
            const int before = findPaints.paints;
            const auto t0 = Steady::now();
            if (edit->text().endsWith('m')) {
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
                QTest::keyClick(edit, Qt::Key_M);
            }
            if (!presented(findPaints, before))
                std::fprintf(stderr, "no paint after the key\n");
            (change    ? firstKey
             : other   ? afterOther
             : command ? afterCommand
                       : key)
                .push_back(ms(Steady::now() - t0));
        }
        std::printf("Find Item: %d rows\n", screen.findBox.count());
        report("one key in Find Item until presented", key);
        report("first key after the files were read again until presented", firstKey);
        report("first key after New Item / Delete Item until presented", afterCommand);
        report("first key after std_item.lst changed elsewhere until presented", afterOther);
        window.handle([&] { gesture::pressKey(screen.form, screen.findBox, 27, 27, 0); });
        settle();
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
    const int runs = argc > 1 ? std::max(4, std::atoi(argv[1])) : 40;
    measure(200'000, runs);
    measure(1'000'000, std::max(4, runs / 2));
    return 0;
}
