// Measures, in the real main window, a click on a category until the item list has painted, a
// double-click that adds a line item to today's list until that list has painted, and Delete Item
// (the item clicked first, the question answered Yes) until the item list has painted, on a
// catalogue of 200,000 items in 2,000 categories (one of 20,000 items spread through the file, the
// others about 90) with 10,000 entries on today's list. Not a test: it prints the median and the
// 90th percentile of each. Run it with QT_QPA_PLATFORM=offscreen, or on a display.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "platform/text.h"
#include "qt/list_view.h"
#include "qt/main_window.h"
#include "qt/text_codec.h"
#include "quiet_services.h"

namespace {

using namespace pv;
using Steady = std::chrono::steady_clock;

const std::string kBig = "Big category";

// Answers Yes while `yes` is set, for Delete Item's question; OK otherwise.
struct Answers : bench::QuietDialogs {
    bool yes = false;
    Answer msgBox(const MessageBoxRequest& r) override {
        return yes ? Answer::Yes : QuietDialogs::msgBox(r);
    }
};

// The splash's two seconds pass at once.
struct FastClock : bench::StillClock {
    std::int64_t now = 0;
    std::int64_t monotonicMs() override { return now += 1000; }
};

std::string categoryName(int c) {
    return c == 0 ? kBig : "Category " + std::to_string(c);
}

void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeData(const std::filesystem::path& folder) {
    constexpr int kItems = 200'000, kCats = 2'000;
    std::string cats, items, list;
    for (int c = 0; c < kCats; ++c) cats += categoryRecord(categoryName(c));
    std::vector<int> numbers(kItems);
    for (int i = 0; i < kItems; ++i) numbers[static_cast<std::size_t>(i)] = i;
    std::mt19937 rng(42);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    const int perCategory = (kItems - kItems / 10) / (kCats - 1) + 1;
    int small = 0;
    for (int k = 0; k < kItems; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Item %06d", numbers[static_cast<std::size_t>(k)]);
        const std::string category =
            k % 10 == 0 ? kBig : categoryName(1 + std::min(kCats - 2, small++ / perCategory));
        items += ItemRecord::of(category, name).bytes();
    }
    for (int i = 0; i < 10'000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Entry %05d", i);
        if (i % 7 == 0)
            list += '*';
        list.append(categoryName(i % 400)).append(1, kSeparator).append(" ").append(name);
        list += "\r\n";
    }
    writeBytes(folder / kCategoryFile, cats);
    writeBytes(folder / kItemFile, items);
    writeBytes(folder / "My Shopping List.pvl", list);
}

double ms(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void report(const char* what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    const auto at = [&](double p) {
        return t[static_cast<std::size_t>(p * static_cast<double>(t.size() - 1) + 0.5)];
    };
    std::printf("%-44s median %7.2f ms   p90 %7.2f ms   (%zu runs)\n", what, at(0.5), at(0.9),
                t.size());
}

// Brings the row into view and clicks it as the mouse does; `twice` adds the double-click.
void clickRow(qt::ListView* v, int row, bool twice) {
    v->scrollTo(v->model()->index(row, 0));
    const QPoint at = v->visualRect(v->model()->index(row, 0)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
    if (twice) {
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at);
    }
}

// Until the view has painted what the models now hold.
void painted(qt::ListView* v) {
    QCoreApplication::processEvents();
    v->repaint();
    v->viewport()->repaint();
}

int rowOf(const ListBox& l, const std::string& name) {
    const std::string field = fixedField(name, kNameLength);
    for (int i = 0; i < l.count(); ++i)
        if (l.textAt(i) == field)
            return i;
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 40;

    std::random_device rd;
    const auto folder =
        std::filesystem::temp_directory_path() / ("provendle-qt-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    writeData(folder);

    Answers dialogs;
    bench::QuietServices quiet;
    FastClock clock;
    Program program(Services{dialogs, quiet.printer, quiet.clipboard, quiet.help, quiet.shell,
                             clock, clock, clock});
    MainScreen& screen = program.screen;
    program.place.programFolder = folder.string();
    {
        qt::MainWindow window(program);
        window.handle([&] {
            screen.form.move(450, 825, 9015, 5910);
            screen.form.setClientSize(8895, 5220);
            program.startupCommands.startUp();
        });
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "the window was not shown\n");
        QCoreApplication::processEvents();
        auto* cats = qobject_cast<qt::ListView*>(window.widgetOf(screen.categoryList));
        auto* items = qobject_cast<qt::ListView*>(window.widgetOf(screen.itemList));
        auto* tmp = qobject_cast<qt::ListView*>(window.widgetOf(screen.todaysList));
        std::printf("today's list: %d entries; catalogue: %d categories\n",
                    screen.todaysList.count(), screen.categoryList.count());

        for (const std::string& name : {kBig, std::string("Category 1000")}) {
            std::vector<double> click, add, remove;
            for (int r = 0; r < runs; ++r) {
                // Another category first, so that each click loads its list anew.
                clickRow(cats, rowOf(screen.categoryList, "Category 500"), false);
                painted(items);
                auto t0 = Steady::now();
                clickRow(cats, rowOf(screen.categoryList, name), false);
                painted(items);
                click.push_back(ms(Steady::now() - t0));

                const int row = (r * 37) % screen.itemList.count();
                items->scrollTo(items->model()->index(row, 0));
                painted(items);
                t0 = Steady::now();
                clickRow(items, row, true);
                painted(tmp);
                add.push_back(ms(Steady::now() - t0));
                // Back to 10,000 entries.
                window.handle(
                    [&] { screen.todaysList.removeItem(screen.todaysList.currentIndex()); });
                painted(tmp);

                const int gone = (r * 53) % screen.itemList.count();
                items->scrollTo(items->model()->index(gone, 0));
                clickRow(items, gone, false);
                painted(items);
                dialogs.yes = true;
                t0 = Steady::now();
                window.handle([&] { program.catalogueCommands.deleteSelectedItem(); });
                painted(items);
                remove.push_back(ms(Steady::now() - t0));
                dialogs.yes = false;
            }
            std::printf("%s: %d items\n", name.c_str(), screen.itemList.count());
            report(("click on " + name + " until painted").c_str(), click);
            report(("double-click add from " + name + " until painted").c_str(), add);
            report(("Delete Item in " + name + " until painted").c_str(), remove);
        }
    }
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(folder, ec);
    return 0;
}
