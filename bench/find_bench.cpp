// Find Item on the grown catalogue (grown_catalogue.h): each keystroke is one run of the find
// box's Change handler (the search and the new rows) with the index built; the index build at
// 200,000 and 1,000,000 items beside its floor, reading the two files once, in the same run; and
// opening the box on a program that has not built the index yet; the first key after New Item
// or Delete Item; and the first key after another program changed std_item.lst.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "catalog/find_index.h"
#include "grown_catalogue.h"
#include "platform/files.h"
#include "platform/text.h"
#include "quiet_services.h"
#include "ui/find_box.h"
#include "ui/program.h"

namespace {

using namespace pv;
using namespace pv::bench;
using Steady = std::chrono::steady_clock;

const GrownCatalogue& grown(int items) {
    static std::map<int, GrownCatalogue> all;
    auto it = all.find(items);
    if (it == all.end())
        it = all.emplace(items, grownCatalogue(items, items / 100)).first;
    return it->second;
}

// A program over the catalogue of `items` items in a folder of its own.
struct Window {
    YesDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    MainScreen& screen = program.screen;
    std::filesystem::path folder;

    explicit Window(int items) {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("provendle-find-bench-" + std::to_string(rd()));
        std::filesystem::create_directory(folder);
        const GrownCatalogue& c = grown(items);
        program.place.dataFolder = folder.string() + "/";
        replaceFile(program.place.dataFile("category.lst"), c.categories);
        replaceFile(program.place.dataFile("std_item.lst"), c.items);
        // The desktop layer follows every change of the rows.
        screen.findBox.setObserver([](Change, int) {});
    }
    ~Window() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
};

double ms(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

void report(benchmark::State& state, const std::vector<double>& cmd,
            const std::vector<double>& floor) {
    state.counters["cmd_ms"] = percentile(cmd, 0.5);
    state.counters["cmd_p90_ms"] = percentile(cmd, 0.9);
    if (!floor.empty()) {
        state.counters["floor_ms"] = percentile(floor, 0.5);
        state.counters["ratio"] = percentile(cmd, 0.5) / percentile(floor, 0.5);
    }
}

void readOnce(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        std::abort();
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            std::abort();
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(bytes.data());
}

// The user types `text` one character after another; each iteration is one keystroke.
void BM_FindKeystroke(benchmark::State& state, std::string text) {
    static Window w(200'000);
    if (!w.screen.findBox.visible())
        w.program.catalogueCommands.findItem();
    std::vector<double> cmd;
    std::size_t typed = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        typed = typed % text.size() + 1;
        const auto t0 = Steady::now();
        gesture::type(w.screen.findBox, text.substr(0, typed));
        const auto t1 = Steady::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        cmd.push_back(ms(t1 - t0));
        rows += w.screen.findBox.count();
    }
    report(state, cmd, {});
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_FindKeystroke, every_item, std::string("item"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindKeystroke, one_name, std::string("item 0123456"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindKeystroke, no_match, std::string("zzzzz"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The one-time cost after a change of the catalogue, beside reading the two files once;
// range(0) is the number of items.
void BM_FindIndexBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Window w(n);
    const GrownCatalogue& c = grown(n);
    std::vector<double> cmd, floor;
    for (auto _ : state) {
        const auto t0 = Steady::now();
        FindIndex index = FindIndex::build(c.categories, c.items);
        const auto t1 = Steady::now();
        benchmark::DoNotOptimize(index.size());
        const auto t2 = Steady::now();
        readOnce(w.program.place.dataFile("category.lst"));
        readOnce(w.program.place.dataFile("std_item.lst"));
        const auto t3 = Steady::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        cmd.push_back(ms(t1 - t0));
        floor.push_back(ms(t3 - t2));
    }
    report(state, cmd, floor);
    state.counters["ns_per_item"] = percentile(cmd, 0.5) * 1e6 / n;
}
BENCHMARK(BM_FindIndexBuild)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Arg(1'000'000);

// The first Find Item: the box opening (cmd_ms), and the first key typed at once after it
// (key_ms), on the window's thread. range(0) is the number of items; range(1) 0 asks on a program
// that has not started building its index, 1 as the program does after its start, which begins
// the build off the window's thread (prepareFind) while the user looks at the window for half a
// second.
void BM_FirstFindItem(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool started = state.range(1) != 0;
    std::vector<double> open, key;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(n);
        if (started) {
            w->program.catalogueCommands.prepareFind();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        state.ResumeTiming();
        const auto t0 = Steady::now();
        w->program.catalogueCommands.findItem();
        const auto t1 = Steady::now();
        gesture::type(w->screen.findBox, "i");
        const auto t2 = Steady::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        open.push_back(ms(t1 - t0));
        key.push_back(ms(t2 - t1));
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    report(state, open, {});
    state.counters["key_ms"] = percentile(key, 0.5);
    state.counters["key_p90_ms"] = percentile(key, 0.9);
}
BENCHMARK(BM_FirstFindItem)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Args({200'000, 0})
    ->Args({200'000, 1})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1});

// The first key after a command changed the catalogue while the box stood open: New Item and
// Delete Item of that item in turn (change_ms, the command), then one key (key_ms), which finds
// in the index brought up to date with the command's records. range(0) is the number of items;
// range(1) 1 has the category's items loaded again before each command, as a click on it does,
// so that the index is checked against the files as well.
void BM_FirstKeyAfterChange(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool click = state.range(1) != 0;
    Window w(n);
    CatalogueCommands& commands = w.program.catalogueCommands;
    commands.findItem();
    gesture::type(w.screen.findBox, "item");
    w.program.selection.pickCategory(categoryName(7));
    std::vector<double> change, key;
    int k = 0;
    for (auto _ : state) {
        const std::string name = "Item new " + std::to_string(k / 2);
        if (click)
            commands.loadItems();
        const auto t0 = Steady::now();
        if (k % 2 == 0) {
            w.dialogs.inputs.push_back(name);
            commands.newItem();
        } else {
            w.program.selection.pickItem(name);
            commands.deleteSelectedItem();
        }
        const auto t1 = Steady::now();
        gesture::type(w.screen.findBox, k % 4 < 2 ? "ite" : "item");
        const auto t2 = Steady::now();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        change.push_back(ms(t1 - t0));
        key.push_back(ms(t2 - t1));
        ++k;
    }
    report(state, key, {});
    state.counters["key_ms"] = percentile(key, 0.5);
    state.counters["key_p90_ms"] = percentile(key, 0.9);
    state.counters["change_ms"] = percentile(change, 0.5);
    state.counters["rows"] = w.screen.findBox.count();
}
BENCHMARK(BM_FirstKeyAfterChange)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Args({200'000, 0})
    ->Args({200'000, 1})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1});

// The first key after another program changed std_item.lst and the program read it again (as a
// click on a category does), beside its floor: the same key once more, in the index built from
// the file as it now is. range(0) is the number of items; range(1) 0 changes a few records (one
// appended, then taken away again), which the index takes in where they stand, 1 overwrites a
// record in the middle and appends one, then puts the file back: the index is built again off the
// window's thread. range(2) 0 types on "ite" to "item", which every filed item holds (the key
// then waits for the build), 1 a text few hold (the key then finds them in the held bytes while
// the index is built).
void BM_FirstKeyAfterOutsideChange(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool rebuilt = state.range(1) != 0;
    const std::string text = state.range(2) != 0 ? "item 00001" : "item";
    Window w(n);
    const GrownCatalogue& c = grown(n);
    CatalogueCommands& commands = w.program.catalogueCommands;
    commands.findItem();
    gesture::type(w.screen.findBox, text.substr(0, text.size() - 1));
    std::string changed = c.items;
    if (rebuilt)
        changed.replace(c.items.size() / 2 / kItemRecordLength * kItemRecordLength,
                        kItemRecordLength, ItemRecord::of(kTypical, "Item from elsewhere").bytes());
    changed += ItemRecord::of(kTypical, "Item from elsewhere").bytes();
    const std::string file = w.program.place.dataFile("std_item.lst");
    std::vector<double> key, floor;
    std::int64_t rows = 0;
    int k = 0;
    for (auto _ : state) {
        replaceFile(file, k++ % 2 == 0 ? changed : c.items);
        w.program.catalogue.forget();
        (void)w.program.catalogue.itemBytes();
        const auto t0 = Steady::now();
        gesture::type(w.screen.findBox, text);
        const auto t1 = Steady::now();
        rows += w.screen.findBox.count();
        // The build landed, and the text typed back and again in the index it gave.
        (void)commands.findIndex();
        gesture::type(w.screen.findBox, text.substr(0, text.size() - 1));
        const auto t2 = Steady::now();
        gesture::type(w.screen.findBox, text);
        const auto t3 = Steady::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        key.push_back(ms(t1 - t0));
        floor.push_back(ms(t3 - t2));
        gesture::type(w.screen.findBox, text.substr(0, text.size() - 1));
    }
    report(state, key, floor);
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
    state.SetLabel("floor: the same key in the index built");
}
BENCHMARK(BM_FirstKeyAfterOutsideChange)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12)
    ->Args({200'000, 0, 0})
    ->Args({200'000, 1, 0})
    ->Args({200'000, 1, 1})
    ->Args({1'000'000, 0, 0})
    ->Args({1'000'000, 1, 0})
    ->Args({1'000'000, 1, 1});

}  // namespace
