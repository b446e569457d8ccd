// Today's list with few and with many entries: adding from the catalogue, saving, loading.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/list_box.h"
#include "platform/text.h"
#include "quiet_services.h"
#include "ui/program.h"

namespace {

using namespace pv;

using namespace pv::bench;

// A window with `n` entries on today's list, its data folder a fresh temporary folder, and one
// category with one line item that is not on the list yet. Every change of today's list reaches
// an observer, as it does in the desktop program, which counts them.
struct Window {
    QuietDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    MainScreen& screen = program.screen;
    std::filesystem::path folder;
    std::int64_t notices = 0;

    explicit Window(int n) {
        std::random_device rd;
        folder =
            std::filesystem::temp_directory_path() / ("provendle-bench-" + std::to_string(rd()));
        std::filesystem::create_directory(folder);
        program.place.dataFolder = folder.string() + "/";
        program.today.setFile(program.place.dataFolder.string() + "My Shopping List.pvl",
                              "My Shopping List");
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(n));
        const std::string sep(1, kSeparator);
        for (int i = 0; i < n; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Item %05d", i);
            texts.push_back("Category " + std::to_string(i % 40) + sep + " " +
                            fixedField(name, 30));
        }
        screen.todaysList.addItems(std::move(texts));
        for (int i = 0; i < n; i += 7) screen.todaysList.setChecked(i, true);
        program.selection.pickCategory(fixedField("Category 17", 30));
        screen.itemList.addItem(fixedField("Zz new item", 30));
        screen.itemList.setCurrentIndex(0);
        screen.todaysList.setObserver([this](Change, int) { ++notices; });
    }
    ~Window() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void BM_AddFromCatalogue(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    auto& s = w.program;
    const std::string entry =
        "Category 17" + std::string(1, kSeparator) + " " + fixedField("Zz new item", 30);
    for (auto _ : state) {
        s.listCommands.onItemDoubleClick();
        state.PauseTiming();
        s.screen.todaysList.removeItem(s.screen.todaysList.currentIndex());
        s.selection.pickCategory(fixedField("Category 17", 30));
        state.ResumeTiming();
    }
    state.counters["notices/add"] = benchmark::Counter(static_cast<double>(w.notices) /
                                                       static_cast<double>(state.iterations()));
    if (s.screen.todaysList.count() != state.range(0))
        state.SkipWithError("the list did not come back to its size");
}
BENCHMARK(BM_AddFromCatalogue)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// Adding a line item that is already there: the scan, the refresh and centerOn, no insert.
void BM_AddDuplicateFromCatalogue(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    auto& s = w.program;
    s.listCommands.onItemDoubleClick();
    for (auto _ : state) {
        s.selection.pickCategory(fixedField("Category 17", 30));
        s.listCommands.onItemDoubleClick();
    }
    if (s.screen.todaysList.count() != state.range(0) + 1)
        state.SkipWithError("a duplicate was added");
}
BENCHMARK(BM_AddDuplicateFromCatalogue)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// For comparison: the duplicate scan and centerOn done by stepping the current entry through the
// list, one change notice per step, as a list box walk does.
void BM_AddDuplicateByStepping(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    auto& list = w.screen.todaysList;
    const std::string entry(list.textAt(list.count() / 2));
    for (auto _ : state) {
        list.setVisible(false);
        bool found = false;
        list.setCurrentIndex(0);
        for (int k = 0; k <= list.count(); ++k) {
            if (trim(entry) == trim(list.text()))
                found = true;
            if (list.currentIndex() < list.count() - 1)
                list.setCurrentIndex(list.currentIndex() + 1);
        }
        list.setVisible(true);
        for (int i = 0; i < list.count(); ++i) {
            list.setCurrentIndex(i);
            if (trim(list.textAt(i)) == trim(entry))
                break;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["notices/add"] = benchmark::Counter(static_cast<double>(w.notices) /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AddDuplicateByStepping)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_SaveListFile(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!w.program.listCommands.saveListFile())
            state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = static_cast<double>(fileLength(w.program.today.file().string()));
}
BENCHMARK(BM_SaveListFile)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_LoadListFile(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    if (!w.program.listCommands.saveListFile())
        state.SkipWithError("the list file could not be written");
    for (auto _ : state) {
        w.screen.todaysList.clear();
        w.program.listCommands.loadListFile();
    }
    if (w.screen.todaysList.count() != state.range(0))
        state.SkipWithError("the list did not load whole");
}
BENCHMARK(BM_LoadListFile)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// A sorted list filled with `range(0)` names at once, as a click on the big category of a grown
// catalogue fills the item list: the names in the file's order, which is no order. range(1) 1
// sorts the same views with std::stable_sort by listOrder instead, on one thread, for comparison.
void BM_FillSortedList(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<int> numbers(n);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::mt19937 rng(42);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    std::vector<std::string> names;
    names.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "%s %07d", k % 3 ? "Item" : "item", numbers[k]);
        names.push_back(fixedField(name, 30));
    }
    const std::vector<std::string_view> views(names.begin(), names.end());
    const bool plain = state.range(1) != 0;
    ListBox list("StdList", true, false);
    std::vector<std::string_view> sorted;
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        sorted = views;
        state.ResumeTiming();
        if (plain) {
            std::stable_sort(
                sorted.begin(), sorted.end(),
                [](std::string_view a, std::string_view b) { return listOrder(a, b) < 0; });
            benchmark::DoNotOptimize(sorted.data());
        } else {
            list.addItemViews(views);
        }
    }
    state.SetLabel(plain ? "std::stable_sort, one thread" : "ListBox::addItemViews");
    if (!plain && list.count() != static_cast<int>(n))
        state.SkipWithError("the list is not whole");
}
BENCHMARK(BM_FillSortedList)
    ->Args({20'000, 0})
    ->Args({20'000, 1})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
