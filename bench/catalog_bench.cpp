// Catalogue maintenance on the grown catalogue of 200,000 item records in 2,000 categories
// (grown_catalogue.h: each category spread evenly through the file). Each figure is one command as
// the user runs it, from the handler call to the reloaded lists; restoring the files between runs
// is not timed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/catalog_edit.h"
#include "grown_catalogue.h"
#include "platform/text.h"
#include "quiet_services.h"
#include "ui/program.h"

namespace pv {
namespace {

using namespace pv::bench;

// The catalogue is built on the first call and shared by every benchmark here. That call falls
// outside the timing: in Bench's constructor through reset(), or ahead of the loop in
// BM_WithoutOrphans. Commands change only the copies on disk, so these bytes stay the ones reset()
// can restore from.
const GrownCatalogue& catalogue() {
    static const GrownCatalogue cat = grownCatalogue(200'000, 2'000);
    return cat;
}

// Binary mode keeps the record bytes as they are, and truncation removes what an earlier, longer
// file would leave behind its new end.
void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A main window over a fresh copy of the catalogue in a temporary folder.
class Bench {
  public:
    // The folder has to exist and be known to the program before reset(), which writes both files
    // there and then loads the category list.
    Bench() {
        std::random_device rd;
        folder_ =
            std::filesystem::temp_directory_path() / ("provendle-bench-" + std::to_string(rd()));
        std::filesystem::create_directory(folder_);
        program.place.dataFolder = (folder_ / "").string();
        reset();
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the whole benchmark run.
    ~Bench() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Back to the full catalogue, with nothing selected.
    void reset() {
        // Both files go back before loadCategories(), so the list is filled from the restored
        // catalogue and not from what the last command left.
        writeBytes(folder_ / kCategoryFile, catalogue().categories);
        writeBytes(folder_ / kItemFile, catalogue().items);
        screen.editItemBox.setVisible(false);
        program.selection.pickNoCategory();
        program.selection.dropPickedItem();
        screen.itemList.clear();
        program.catalogueCommands.loadCategories();
    }
    void clickCategory(const std::string& name) {
        // The list's entries are compared in fixed-field form, so the plain name is converted once
        // before the search. A name with no row clicks nothing.
        const std::string entry = fixedField(name, kNameLength);
        for (int i = 0; i < screen.categoryList.count(); ++i) {
            if (screen.categoryList.textAt(i) == entry) {
                // The row becomes current before the handler is called, since the handler is
                // called here directly and is passed no row.
                screen.categoryList.setCurrentIndex(i);
                program.catalogueCommands.onCategoryClick();
                return;
            }
        }
    }
    // A click on the item in the middle of the item list.
    void clickMiddleItem() {
        // Needs a category clicked first, so that the item list has rows. With 90 items this picks
        // row 45.
        screen.itemList.setCurrentIndex(screen.itemList.count() / 2);
        program.listCommands.onItemClick();
    }

    // The order of these members matters: program is built from quiet and dialogs, and screen
    // refers into program. Destruction runs the other way, so the services outlive the program
    // that uses them.
    YesDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    MainScreen& screen = program.screen;

  private:
    std::filesystem::path folder_;
};

// Runs `prepare` untimed and `command` timed in each iteration.
template <typename Prepare, typename Command>
void run(benchmark::State& state, Prepare prepare, Command command) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        // Each command changes the files or the selection, so every iteration starts over. Without
        // this, the second run of BM_RenameBigCategory would look for a category that the first
        // had already renamed.
        b.reset();
        prepare(b);
        state.ResumeTiming();
        command(b);
    }
    // Read once after the loop: the rows in the item list as the last command left it.
    state.counters["StdList"] = b.screen.itemList.count();
}

void BM_NewItemInBigCategory(benchmark::State& state) {
    run(
        state,
        [](Bench& b) {
            b.clickCategory(kBig);
            // The answer to the command's prompt is set during preparation, anew for each
            // iteration.
            b.dialogs.inputs = {"A new item"};
        },
        [](Bench& b) { b.program.catalogueCommands.newItem(); });
}

void BM_RenameBigCategory(benchmark::State& state) {
    run(
        state,
        [](Bench& b) {
            b.clickCategory(kBig);
            b.dialogs.inputs = {"Renamed category"};
        },
        [](Bench& b) { b.program.catalogueCommands.editSelectedCategory(); });
}

void BM_ChangeItemName(benchmark::State& state) {
    run(
        state,
        [](Bench& b) {
            b.clickCategory(kBig);
            b.clickMiddleItem();
            // Opening the item for editing belongs to the preparation, so only the change of name
            // is timed.
            b.program.catalogueCommands.editSelectedItem();
            b.dialogs.inputs = {"Renamed item"};
        },
        [](Bench& b) { b.program.catalogueCommands.onChangeNameButtonClick(); });
}

// The item starts in a category other than the target, so the move is a real one. The timed part
// includes clickCategory()'s search through the rows for the big category.
void BM_MoveItem(benchmark::State& state) {
    run(
        state,
        [](Bench& b) {
            b.clickCategory("Category 499");
            b.clickMiddleItem();
            b.program.catalogueCommands.editSelectedItem();
        },
        [](Bench& b) {
            // The double-click on the big category, its click included.
            b.clickCategory(kBig);
            b.program.catalogueCommands.onCategoryDoubleClick();
        });
}

void BM_DeleteItem(benchmark::State& state) {
    run(
        state,
        [](Bench& b) {
            b.clickCategory(kBig);
            b.clickMiddleItem();
        },
        [](Bench& b) { b.program.catalogueCommands.deleteSelectedItem(); });
}

void BM_DeleteCategory(benchmark::State& state) {
    run(
        state, [](Bench& b) { b.clickCategory("Category 250"); },
        [](Bench& b) { b.program.catalogueCommands.deleteSelectedCategory(); });
}

// Deleting a category first leaves its items without one, which gives the purge those records to
// remove. The click on the big category then fills the item list again before the timed command.
void BM_PurgeAfterDeletingACategory(benchmark::State& state) {
    run(
        state,
        [](Bench& b) {
            b.clickCategory("Category 250");
            b.program.catalogueCommands.deleteSelectedCategory();
            b.clickCategory(kBig);
        },
        [](Bench& b) { b.program.catalogueCommands.purgeOrphanItems(); });
}

void BM_DataInformation(benchmark::State& state) {
    run(
        state, [](Bench&) {}, [](Bench& b) { b.program.catalogueCommands.showDataInformation(); });
}

void BM_LoadItemsBigCategory(benchmark::State& state) {
    // The category is picked directly, without a click, so the item list is still empty from
    // reset() and the timed loadItems() is the first to fill it.
    run(
        state, [](Bench& b) { b.program.selection.pickCategory(fixedField(kBig, kNameLength)); },
        [](Bench& b) { b.program.catalogueCommands.loadItems(); });
}

void BM_LoadItemsSmallCategory(benchmark::State& state) {
    run(
        state,
        [](Bench& b) { b.program.selection.pickCategory(fixedField("Category 7", kNameLength)); },
        [](Bench& b) { b.program.catalogueCommands.loadItems(); });
}

// As reset() ends by loading the categories, the timed call reloads a list that is already full.
void BM_LoadCategories(benchmark::State& state) {
    run(
        state, [](Bench&) {}, [](Bench& b) { b.program.catalogueCommands.loadCategories(); });
}

// The file work alone, without the lists.
void BM_WithoutOrphans(benchmark::State& state) {
    // Fetched before the loop so that building the catalogue is never timed.
    const GrownCatalogue& c = catalogue();
    for (auto _ : state) benchmark::DoNotOptimize(withoutOrphans(c.items, c.categories));
}

// The count is fixed because the library otherwise repeats until the timed part alone has run long
// enough, and each repetition would also cost an untimed reset() that writes both files.
BENCHMARK(BM_NewItemInBigCategory)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RenameBigCategory)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ChangeItemName)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MoveItem)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DeleteItem)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DeleteCategory)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PurgeAfterDeletingACategory)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DataInformation)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadItemsBigCategory)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadItemsSmallCategory)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadCategories)->Unit(benchmark::kMillisecond)->Iterations(20);
// No fixed count is needed here: nothing is restored between iterations, so the library can choose
// how many to run.
BENCHMARK(BM_WithoutOrphans)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pv
