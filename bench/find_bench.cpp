// Finding an item as the user types, on a catalogue of 200,000 line items: each keystroke is one
// run of the find box's Change handler (the search and the new rows), the index built once.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "catalog/find_index.h"
#include "platform/files.h"
#include "platform/text.h"
#include "quiet_services.h"
#include "ui/find_box.h"
#include "ui/program.h"

namespace {

using namespace pv;
using namespace pv::bench;

constexpr int kCategories = 400;
constexpr int kItemsPerCategory = 500;

// Names made of words, some of them accented, so that short texts find many items and longer
// ones few.
std::string itemName(std::mt19937& rng) {
    static const char* const words[] = {
        "Milk",   "Cr\xE8me", "Butter", "Cheese", "Bread", "Apples", "Pears", "Jalape\xF1o",
        "Tea",    "Caf\xE9",  "Rice",   "Beans",  "Oats",  "Leeks",  "Honey", "Sauce",
        "Flour",  "Sugar",    "Salt",   "Pepper", "Soap",  "Paper",  "Nuts",  "Olives",
        "Yogurt", "Jam",      "Juice",  "Water",  "Wine",  "Lemons", "Limes", "Garlic"};
    std::uniform_int_distribution<int> pick(0, 31);
    std::uniform_int_distribution<int> number(1, 999);
    return std::string(words[pick(rng)]) + " " + words[pick(rng)] + " " +
           std::to_string(number(rng));
}

struct Catalogue {
    QuietDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    MainScreen& screen = program.screen;
    std::filesystem::path folder;
    std::string categoryBytes;
    std::string itemBytes;

    Catalogue() {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("provendle-find-bench-" + std::to_string(rd()));
        std::filesystem::create_directory(folder);
        std::mt19937 rng(15);
        for (int c = 0; c < kCategories; ++c) {
            const std::string category = fixedField("Category " + std::to_string(c), 30);
            categoryBytes += category;
            for (int i = 0; i < kItemsPerCategory; ++i)
                itemBytes += category + fixedField(itemName(rng), 30);
        }
        program.place.dataFolder = folder.string() + "/";
        replaceFile(program.place.dataFile("category.lst"), categoryBytes);
        replaceFile(program.place.dataFile("std_item.lst"), itemBytes);
        // The desktop layer follows every change of the rows.
        screen.findBox.setObserver([](Change, int) {});
        program.catalogueCommands.findItem();
    }
    ~Catalogue() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

// The user types `text` one character after another; each iteration is one keystroke.
void BM_FindKeystroke(benchmark::State& state, std::string text) {
    Catalogue& c = catalogue();
    std::size_t typed = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        typed = typed % text.size() + 1;
        gesture::type(c.screen.findBox, text.substr(0, typed));
        rows += c.screen.findBox.count();
    }
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_FindKeystroke, common_words, std::string("milk"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindKeystroke, accented, std::string("creme cafe"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindKeystroke, one_name, std::string("jalapeno pears 417"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindKeystroke, no_match, std::string("zzzzz"))->Unit(benchmark::kMillisecond);

// The one-time cost after a change of the catalogue.
void BM_FindIndexBuild(benchmark::State& state) {
    Catalogue& c = catalogue();
    for (auto _ : state) {
        FindIndex index = FindIndex::build(c.categoryBytes, c.itemBytes);
        benchmark::DoNotOptimize(index.size());
    }
    state.counters["items"] = static_cast<double>(kCategories * kItemsPerCategory);
}
BENCHMARK(BM_FindIndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace
