// A recipe of 200 ingredients with amounts added to today's list of 10,000 entries with amounts:
// the half the list holds already has its amounts added up, the other half goes on. Beside it,
// its floor: the same recipe without amounts, which adds the same entries and skips the same
// duplicates. The list is shaped as a household's, its entries in no order of the sort.
//
// Then the whole command on the same list: Get Ingredient List of a recipe for 4, cooked for 6,
// its ingredient file and its servings file read, each amount scaled and added; beside it, its
// floor, the same recipe without a servings file, read and added as before amounts.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "grown_catalogue.h"
#include "list/todays_list.h"
#include "platform/list_box.h"
#include "quiet_services.h"
#include "ui/program.h"

namespace {

using namespace pv;

constexpr int kEntries = 10'000;
constexpr int kIngredients = 200;
const char* const kAmounts[] = {"500 g", "2", "1 cup", "250 ml", "1\xBD tbsp", "a pinch"};

struct Fixture {
    ListBox box{"TodaysList", true, true};
    TodaysList today{box};
    std::vector<std::string> lines;
    std::vector<std::string> amounts;

    Fixture() {
        const bench::GrownCatalogue c = bench::grownCatalogue(2'000, 400, kEntries);
        std::vector<ListBox::Entry> entries;
        for (std::size_t i = 0; i < c.today.size(); ++i)
            entries.push_back({c.today[i], c.checked[i]});
        box.addItems(entries);
        // Every entry has an amount, set as the user would, each its own step.
        for (int i = 0; i < box.count(); ++i) today.setAmount(i, kAmounts[i % 6]);
        today.history().clear();
        // Every other ingredient is on the list already, spread through it.
        for (int k = 0; k < kIngredients; ++k) {
            if (k % 2 == 0) {
                lines.push_back(c.today[static_cast<std::size_t>(k * (kEntries / kIngredients))]);
            } else {
                char name[40];
                std::snprintf(name, sizeof name, "Recipe ingredient %03d", k);
                lines.push_back(bench::categoryName(k % 50) + std::string(1, kSeparator) + " " +
                                name);
            }
            amounts.push_back(kAmounts[(k + 1) % 6]);
        }
        // Every change reaches an observer, as it does in the desktop program.
        box.setObserver([](Change, int) {});
    }
};

void run(benchmark::State& state, bool withAmounts) {
    Fixture f;
    const std::vector<std::string> none;
    for (auto _ : state) {
        f.today.addIngredients(f.lines, withAmounts ? f.amounts : none);
        state.PauseTiming();
        if (f.box.count() != kEntries + kIngredients / 2)
            state.SkipWithError("the recipe's new lines did not all go on");
        (void)f.today.undo();
        if (f.box.count() != kEntries || f.today.amounts().size() != kEntries)
            state.SkipWithError("undo did not put the list back");
        state.ResumeTiming();
    }
}

void BM_AddRecipeWithAmountsToListWithAmounts(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_AddRecipeWithAmountsToListWithAmounts)->Unit(benchmark::kMillisecond);

// The floor: the same recipe and list, no amount added up.
void BM_AddRecipeWithoutAmountsToListWithAmounts(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_AddRecipeWithoutAmountsToListWithAmounts)->Unit(benchmark::kMillisecond);

// A window whose data folder holds the two recipes, and whose list is the fixture's.
struct RecipeWindow {
    bench::YesDialogs dialogs;
    bench::QuietServices quiet;
    Program program{quiet.with(dialogs)};
    std::filesystem::path folder;
    std::vector<ListBox::Entry> list;

    RecipeWindow() {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("provendle-amount-bench-" + std::to_string(rd()));
        std::filesystem::create_directory(folder);
        program.place.dataFolder = folder.string() + "/";
        program.recipes.setFolder(program.place.dataFolder);
        program.today.setFile(folder / "My Shopping List.pvl", "My Shopping List");
        const Fixture f;
        list = f.box.entries();
        std::string ingredients, serves = "Serves=4\r\n";
        for (std::size_t k = 0; k < f.lines.size(); ++k) {
            ingredients += f.lines[k] + "\r\n";
            serves += f.lines[k] + "\t" + f.amounts[k] + "\r\n";
        }
        write("Stew.rcp", ingredients);
        write("Stew.rcp.serves", serves);
        write("Plain.rcp", ingredients);
        ListBox& box = program.screen.todaysList;
        box.addItems(list);
        for (int i = 0; i < box.count(); ++i) program.today.setAmount(i, kAmounts[i % 6]);
        program.today.history().clear();
        box.setObserver([](Change, int) {});
    }
    ~RecipeWindow() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
};

void getIngredientList(benchmark::State& state, const char* recipe) {
    RecipeWindow w;
    w.program.recipes.setCurrent(recipe);
    const ListBox& box = w.program.screen.todaysList;
    for (auto _ : state) {
        w.dialogs.inputs = {"6"};
        w.program.recipeCommands.getIngredientList();
        state.PauseTiming();
        if (box.count() != kEntries + kIngredients / 2)
            state.SkipWithError("the recipe's new lines did not all go on");
        (void)w.program.today.undo();
        if (box.count() != kEntries || w.program.today.amounts().size() != kEntries)
            state.SkipWithError("undo did not put the list back");
        state.ResumeTiming();
    }
}

void BM_GetIngredientListScaledForSixOntoListWithAmounts(benchmark::State& state) {
    getIngredientList(state, "Stew");
}
BENCHMARK(BM_GetIngredientListScaledForSixOntoListWithAmounts)->Unit(benchmark::kMillisecond);

// The floor: the same ingredients without a servings file, nothing asked or scaled.
void BM_GetIngredientListWithoutServingsOntoListWithAmounts(benchmark::State& state) {
    getIngredientList(state, "Plain");
}
BENCHMARK(BM_GetIngredientListWithoutServingsOntoListWithAmounts)->Unit(benchmark::kMillisecond);

}  // namespace
