// Recipes at scale: selecting a recipe with 1 MB of notes, adding 1,000 ingredients to a long
// list, and re-reading a recipe list of 5,000 recipes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/text.h"
#include "quiet_services.h"
#include "recipes/recipe_files.h"
#include "ui/program.h"

namespace {

using namespace pv;
using namespace pv::bench;

// The number alone fixes both category and name, so equal numbers give equal entries. 85, for
// instance, gives Category 5 (85 % 40) and Item 00085, padded by fixedField to a width of 30.
std::string itemEntry(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "Item %05d", i);
    return "Category " + std::to_string(i % 40) + std::string(1, kSeparator) + " " +
           fixedField(name, 30);
}

// A window whose data folder is a fresh temporary folder; every change of the recipe list and of
// today's list reaches an observer, as in the desktop program.
struct RecipeWindow {
    // Declaration order matters: program is built from dialogs and quiet and refers to them, so
    // they must come first and are destroyed after it.
    QuietDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    MainScreen& screen = program.screen;
    std::filesystem::path folder;
    std::int64_t notices = 0;

    RecipeWindow() {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("provendle-recipe-bench-" + std::to_string(rd()));
        std::filesystem::create_directory(folder);
        program.place.dataFolder = folder.string() + "/";
        program.recipes.setFolder(program.place.dataFolder);
        program.today.setFile(program.today.file(), "My Shopping List");
        // The observers capture this, so a RecipeWindow must stay at the address where it was
        // built.
        screen.recipeList.setObserver([this](Change, int) { ++notices; });
        screen.todaysList.setObserver([this](Change, int) { ++notices; });
        screen.notesEditor.setObserver([this](Change, int) { ++notices; });
    }
    ~RecipeWindow() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The temporary stream closes at the end of the statement, so the bytes are handed to the file
    // before the caller goes on. An existing file of that name is replaced.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
};

void BM_SelectRecipeWithLargeNotes(benchmark::State& state) {
    RecipeWindow w;
    std::string notes;
    // Whole lines of 67 bytes are added until the size is reached, so the text ends at 14,926
    // lines, or 1,000,042 bytes.
    while (notes.size() < 1'000'000)
        notes += "Stir the sauce gently and let it simmer until it thickens nicely.\r\n";
    w.write("Big.rcp", "");
    w.write("Big.txt", notes);
    w.write("Small.rcp", "");
    w.screen.recipeList.setPath(w.program.place.dataFolder);
    w.screen.recipeList.setCurrentIndex(0);
    for (auto _ : state) {
        w.program.recipeCommands.onRecipeClick();
        benchmark::DoNotOptimize(w.screen.notesEditor.text().size());
        // The same recipe again: the notes are read and set anew each time.
        w.screen.notesEditor.setText("");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * notes.size()));
}
BENCHMARK(BM_SelectRecipeWithLargeNotes)->Unit(benchmark::kMillisecond);

void BM_ReadMacIntoLongList(benchmark::State& state) {
    RecipeWindow w;
    std::vector<std::string> list;
    for (int i = 0; i < 10'000; ++i) list.push_back(itemEntry(i * 2));
    // Half of the ingredients are on the list already, half are new.
    std::string ingredients;
    // Even i gives an even number already listed (2 gives 20), odd i an odd one that is not (3
    // gives 31).
    for (int i = 0; i < 1'000; ++i) ingredients += trim(itemEntry(i * 10 + (i % 2))) + "\r\n";
    w.write("Stew.rcp", ingredients);
    for (auto _ : state) {
        // The list is refilled untimed before each pass; otherwise later passes would find all the
        // ingredients present and add none.
        state.PauseTiming();
        w.screen.todaysList.clear();
        w.screen.todaysList.addItems(list);
        state.ResumeTiming();
        w.program.recipeCommands.addIngredientsFrom("Stew");
        benchmark::DoNotOptimize(w.screen.todaysList.count());
    }
    // This checks what the last pass left: 10,000 entries plus the 500 odd-numbered ingredients.
    if (w.screen.todaysList.count() != 10'500)
        state.SkipWithError("the new ingredients were not all added once");
}
BENCHMARK(BM_ReadMacIntoLongList)->Unit(benchmark::kMillisecond);

void BM_RecipeListRefresh(benchmark::State& state) {
    RecipeWindow w;
    for (int i = 0; i < 5'000; ++i) {
        char name[48];
        // 7919 shares no factor with 5,000, so each number from 0 to 4,999 comes up once, in
        // scattered order: 0, 7919 % 5,000 = 2919, then 838.
        std::snprintf(name, sizeof name, "Main Dish - Recipe %04d.rcp", (i * 7919) % 5'000);
        w.write(name, "");
        // Every fifth recipe also gets a notes file, its name formed by cutting the four
        // characters of ".rcp".
        if (i % 5 == 0)
            w.write(std::string(name, std::strlen(name) - 4) + ".txt", "");
    }
    w.screen.recipeList.setPath(w.program.place.dataFolder);
    w.program.recipes.setCurrent("Main Dish - Recipe 4999");
    for (auto _ : state) {
        w.program.recipeCommands.refreshRecipeList();
        benchmark::DoNotOptimize(w.screen.recipeList.currentIndex());
    }
    // Zero-padded numbers sort alphabetically as they do by value, so the current recipe, 4999,
    // must be found at the last index.
    if (w.screen.recipeList.count() != 5'000 || w.screen.recipeList.currentIndex() != 4'999)
        state.SkipWithError("the recipe list is not what the folder holds");
}
BENCHMARK(BM_RecipeListRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
