// Every command of the catalogue and of today's list on a large catalogue, each measured next to
// its I/O floor in the same run: the grown catalogue of 200,000 item records in 2,000 categories
// (grown_catalogue.h: a 20,000-item category and typical ones of about 90, each spread evenly
// through the file, 1 % orphans) and 10,000 entries on today's list in random order. The click on
// a category and Delete Item also run at 1,000,000 items in 10,000 categories, Purge at 50,000 to
// 1,000,000 items of the same shape.
//
// Each iteration times the command (from the handler to the updated lists) and then the floor:
// reading once, from the page cache, the files the command must read, and, for a command that
// rewrites a file, writing the same bytes to a new file with fsync, rename and a folder fsync
// (for an in-place change, writing the same span in place). Counters: cmd_ms and floor_ms are
// medians, cmd_p90_ms the 90th percentile, ratio = cmd_ms / floor_ms. Restoring the files
// between iterations is not timed, and the restored files are synced first so that no command
// pays for flushing them.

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
#include <string>
#include <vector>

#include "catalog/catalog_edit.h"
#include "grown_catalogue.h"
#include "list/list_file_format.h"
#include "platform/gestures.h"
#include "platform/text.h"
#include "quiet_services.h"
#include "ui/program.h"

namespace pv {
namespace {

using namespace pv::bench;
using Clock = std::chrono::steady_clock;

using Catalogue = GrownCatalogue;

const Catalogue& target() {
    static const Catalogue c = grownCatalogue(200'000, 2'000);
    return c;
}

// The catalogue of the largest size, for the commands whose cost grows with it.
const Catalogue& largest() {
    static const Catalogue c = grownCatalogue(1'000'000, 10'000);
    return c;
}

// ---- the floor ----

void check(bool ok, const char* what) {
    if (!ok) {
        std::perror(what);
        std::abort();
    }
}

std::size_t readOnce(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    check(fd >= 0, "open");
    struct stat st {};
    check(::fstat(fd, &st) == 0, "fstat");
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        check(n > 0, "read");
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(bytes.data());
    return got;
}

// The same into `room`, whose size and pages a read before it left.
void readOnceInto(const std::string& path, std::string& room) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    check(fd >= 0, "open");
    struct stat st {};
    check(::fstat(fd, &st) == 0, "fstat");
    room.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < room.size()) {
        const ssize_t n = ::read(fd, room.data() + got, room.size() - got);
        check(n > 0, "read");
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(room.data());
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    check(fd >= 0, "open folder");
    check(::fsync(fd) == 0, "fsync folder");
    ::close(fd);
}

void writeAllTo(int fd, const std::string& bytes) {
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        check(n > 0, "write");
        put += static_cast<std::size_t>(n);
    }
}

// A whole-file save of `bytes`: a new file, fsync, rename, folder fsync.
void rewriteOnce(const std::string& folder, const std::string& bytes) {
    const std::string tmp = folder + "floor.part";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd >= 0, "open floor");
    writeAllTo(fd, bytes);
    check(::fsync(fd) == 0, "fsync");
    ::close(fd);
    check(::rename(tmp.c_str(), (folder + "floor.dat").c_str()) == 0, "rename");
    syncFolder(folder);
}

// An in-place change of `bytes` at `offset` of a file of the catalogue's size.
void writeInPlace(const std::string& folder, std::size_t offset, std::string_view bytes) {
    const int fd = ::open((folder + "floor.inplace").c_str(), O_WRONLY | O_CREAT, 0644);
    check(fd >= 0, "open in place");
    check(::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
              static_cast<ssize_t>(bytes.size()),
          "pwrite");
    ::close(fd);
}

void writeSynced(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd >= 0, "open");
    writeAllTo(fd, bytes);
    check(::fsync(fd) == 0, "fsync");
    ::close(fd);
}

// ---- the window ----

class Bench {
  public:
    explicit Bench(const Catalogue& c) : catalogue_(c) {
        std::random_device rd;
        folder_ = (std::filesystem::temp_directory_path() /
                   ("provendle-bench-" + std::to_string(rd())) / "")
                      .string();
        std::filesystem::create_directories(folder_);
        program.place.dataFolder = folder_;
        program.today.setFile(folder_ + kDefaultListFile, kDefaultListName);
        // The desktop layer follows every change of the lists.
        for (ListBox* l : {&screen.categoryList, &screen.itemList, &screen.todaysList})
            l->setObserver([this](Change, int) { ++notices; });
        std::vector<ListBox::Entry> today;
        for (std::size_t i = 0; i < c.today.size(); ++i)
            today.push_back({c.today[i], c.checked[i]});
        screen.todaysList.addItems(today);
        restore();
        // Leave a hole for the floor's in-place write.
        writeSynced(folder_ + "floor.inplace", c.items);
    }
    ~Bench() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Back to the whole catalogue, nothing selected, the box hidden.
    void restore() {
        writeSynced(folder_ + kCategoryFile, catalogue_.categories);
        writeSynced(folder_ + kItemFile, catalogue_.items);
        syncFolder(folder_);
        screen.editItemBox.setVisible(false);
        program.selection.pickNoCategory();
        program.selection.dropPickedItem();
        screen.itemList.clear();
        program.catalogueCommands.loadCategories();
    }
    int rowOf(const ListBox& l, const std::string& name) const {
        const std::string entry = fixedField(name, kNameLength);
        for (int i = 0; i < l.count(); ++i)
            if (l.textAt(i) == entry)
                return i;
        std::fprintf(stderr, "no %s in %s\n", name.c_str(), l.name().c_str());
        std::abort();
    }
    void clickCategory(const std::string& name) {
        gesture::click(screen.categoryList, rowOf(screen.categoryList, name));
    }
    void clickItem(int row) { gesture::click(screen.itemList, row); }
    std::string file(const char* name) const { return folder_ + name; }
    const std::string& folder() const { return folder_; }
    const Catalogue& catalogue() const { return catalogue_; }

    YesDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    MainScreen& screen = program.screen;
    std::int64_t notices = 0;

  private:
    const Catalogue& catalogue_;
    std::string folder_;
};

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[k];
}

// Times `command` and then `floor` in each iteration, after an untimed `prepare`; `after` runs
// untimed after the command, before the floor. A command with a second floor (`rewrite`, the same
// change saved as a whole file) times it after the first and reports it as rewrite_ms beside
// rewrite_ratio = cmd_ms / rewrite_ms.
template <typename Prepare, typename Command, typename Floor, typename After, typename Rewrite>
void pairedWith(benchmark::State& state, Bench& b, Prepare prepare, Command command, Floor floor,
                After after, Rewrite* rewrite) {
    std::vector<double> cmd, flo, whole;
    for (auto _ : state) {
        prepare(b);
        const auto t0 = Clock::now();
        command(b);
        const auto t1 = Clock::now();
        after(b);
        const auto t2 = Clock::now();
        floor(b);
        const auto t3 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        cmd.push_back(ms(t1 - t0));
        flo.push_back(ms(t3 - t2));
        if (rewrite != nullptr) {
            const auto t4 = Clock::now();
            (*rewrite)(b);
            whole.push_back(ms(Clock::now() - t4));
        }
    }
    const double c = percentile(cmd, 0.5);
    const double f = percentile(flo, 0.5);
    state.counters["cmd_ms"] = c;
    state.counters["cmd_p90_ms"] = percentile(cmd, 0.9);
    state.counters["floor_ms"] = f;
    state.counters["ratio"] = f > 0 ? c / f : 0;
    state.counters["StdList"] = b.screen.itemList.count();
    if (!whole.empty()) {
        const double w = percentile(whole, 0.5);
        state.counters["rewrite_ms"] = w;
        state.counters["rewrite_p90_ms"] = percentile(whole, 0.9);
        state.counters["rewrite_ratio"] = w > 0 ? c / w : 0;
        state.counters["rewrite_p90_ratio"] =
            w > 0 ? percentile(cmd, 0.9) / percentile(whole, 0.9) : 0;
    }
}

using NoRewrite = void (*)(Bench&);

template <typename Prepare, typename Command, typename Floor, typename After>
void paired(benchmark::State& state, Bench& b, Prepare prepare, Command command, Floor floor,
            After after) {
    pairedWith(state, b, prepare, command, floor, after, static_cast<NoRewrite*>(nullptr));
}

template <typename Prepare, typename Command, typename Floor>
void paired(benchmark::State& state, Bench& b, Prepare prepare, Command command, Floor floor) {
    paired(state, b, prepare, command, floor, [](Bench&) {});
}

void noFloor(Bench&) {}

Bench& targetBench() {
    static Bench b(target());
    return b;
}

const std::string& categoryOf(int typical) {
    return typical ? kTypical : kBig;
}

// ---- catalogue commands; range(0): 0 the big category, 1 a typical one ----

// The bench of range(1): 0 the catalogue of 200,000 items, 1 that of 1,000,000.
Bench& sizedBench(std::int64_t biggest) {
    static std::unique_ptr<Bench> largestBench;
    if (biggest && !largestBench)
        largestBench = std::make_unique<Bench>(largest());
    return biggest ? *largestBench : targetBench();
}

// The click reads std_item.lst afresh into the room its held bytes had: the floor reads it once
// into room a read before it left, as the command does (a string made anew each time would
// measure the zeroing of fresh pages, not the read). range(2) 1 changes one of the category's
// records in the file before each click: the click after a change, when nothing built from the
// bytes before could be used.
void BM_ClickCategory(benchmark::State& state) {
    Bench& b = sizedBench(state.range(1));
    b.restore();
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    const bool changed = state.range(2) != 0;
    const std::size_t first = b.catalogue().items.find(fixedField(name, kNameLength));
    std::string room;
    int turn = 0;
    paired(
        state, b,
        [&](Bench& x) {
            if (changed) {
                const std::string rec =
                    ItemRecord::of(name, ++turn % 2 ? "Changed item" : "Changed again").bytes();
                const int fd = ::open(x.file(kItemFile).c_str(), O_WRONLY);
                check(fd >= 0 && ::pwrite(fd, rec.data(), rec.size(), static_cast<off_t>(first)) ==
                                     static_cast<ssize_t>(rec.size()),
                      "pwrite");
                ::close(fd);
            }
            x.clickCategory(kOther);
        },
        [&](Bench& x) { x.clickCategory(name); },
        [&](Bench& x) { readOnceInto(x.file(kItemFile), room); });
    state.SetLabel(changed ? "changed before each click; floor: read into kept room"
                           : "floor: read into kept room");
}

void BM_NewItem(benchmark::State& state) {
    Bench& b = targetBench();
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    paired(
        state, b,
        [&](Bench& x) {
            x.restore();
            x.clickCategory(name);
            x.dialogs.inputs = {"A new item"};
        },
        [](Bench& x) { x.program.catalogueCommands.newItem(); },
        [](Bench& x) {
            readOnce(x.file(kItemFile));
            writeInPlace(x.folder(), x.catalogue().items.size(),
                         ItemRecord::of(kBig, "A new item").bytes());
        });
}

// The rename writes the pages that hold the category's records: its floor is the same runs
// written in place, a pwrite() each, and one fsync; beside it (rewrite_ms) the renamed
// std_item.lst saved as a whole file, which the 20,000-item category, touching nearly every page,
// is measured against. range(0): 0 the 20,000-item category, 1 a typical one of about 90 records
// spread through the file. range(1): 0 the command, 1 the catalogue's rename alone (its intent
// record and its writes, without the lists' updates).
void BM_EditCategory(benchmark::State& state) {
    Bench& b = targetBench();
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    const bool alone = state.range(1) != 0;
    const std::string& items = b.catalogue().items;
    const std::string field = fixedField(name, kNameLength);
    std::vector<std::size_t> records;
    forEachRecord(items, kItemRecordLength, [&](RecordView r, std::size_t k) {
        if (r.category() == field)
            records.push_back(k);
    });
    const std::vector<RecordRun> runs = recordRuns(records, kItemRecordLength);
    std::string renamed = items;
    const std::string newField = fixedField("Renamed category", kNameLength);
    for (const std::size_t k : records)
        renamed.replace(k * kItemRecordLength, kNameLength, newField);
    std::size_t runBytes = 0;
    for (const RecordRun& r : runs) runBytes += r.count * kItemRecordLength;
    const auto rewrite = [&](Bench& x) { rewriteOnce(x.folder(), renamed); };
    pairedWith(
        state, b,
        [&](Bench& x) {
            x.restore();
            x.clickCategory(name);
            x.dialogs.inputs = {"Renamed category"};
        },
        [&](Bench& x) {
            if (alone) {
                benchmark::DoNotOptimize(
                    x.program.catalogue.renameCategory(name, "Renamed category"));
            } else {
                x.program.catalogueCommands.editSelectedCategory();
            }
        },
        [&](Bench& x) {
            const int fd = ::open((x.folder() + "floor.inplace").c_str(), O_WRONLY);
            check(fd >= 0, "open in place");
            for (const RecordRun& r : runs) {
                const std::size_t at = r.first * kItemRecordLength;
                const std::size_t n = r.count * kItemRecordLength;
                check(::pwrite(fd, renamed.data() + at, n, static_cast<off_t>(at)) ==
                          static_cast<ssize_t>(n),
                      "pwrite");
            }
            check(::fsync(fd) == 0, "fsync");
            ::close(fd);
        },
        [](Bench&) {}, &rewrite);
    if (readFile(b.file(kItemFile)) != renamed)
        state.SkipWithError("the rename did not leave the file the floor writes");
    state.counters["records"] = static_cast<double>(records.size());
    state.counters["runs"] = static_cast<double>(runs.size());
    state.counters["run_kb"] = static_cast<double>(runBytes) / 1024.0;
    state.SetLabel(alone ? "the catalogue's rename alone; floor: the runs, one fsync"
                         : "floor: the runs pwritten in place, one fsync");
}

void BM_ChangeName(benchmark::State& state) {
    Bench& b = targetBench();
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    paired(
        state, b,
        [&](Bench& x) {
            x.restore();
            x.clickCategory(name);
            x.clickItem(x.screen.itemList.count() / 2);
            x.program.catalogueCommands.editSelectedItem();
            x.dialogs.inputs = {"Renamed item"};
        },
        [](Bench& x) { x.program.catalogueCommands.onChangeNameButtonClick(); },
        [](Bench& x) {
            readOnce(x.file(kItemFile));
            writeInPlace(x.folder(), 6'000'000, ItemRecord::of(kBig, "Renamed item").bytes());
        });
}

// The item moved comes from another category; the gesture is the double-click on the target,
// its click included.
void BM_MoveItem(benchmark::State& state) {
    Bench& b = targetBench();
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    paired(
        state, b,
        [&](Bench& x) {
            x.restore();
            x.clickCategory(kOther);
            x.clickItem(x.screen.itemList.count() / 2);
            x.program.catalogueCommands.editSelectedItem();
        },
        [&](Bench& x) {
            gesture::doubleClick(x.screen.categoryList, x.rowOf(x.screen.categoryList, name));
        },
        [](Bench& x) {
            readOnce(x.file(kItemFile));
            writeInPlace(x.folder(), 6'000'000, ItemRecord::of(kBig, "Moved item").bytes());
        });
}

// The command writes from the bytes it holds, read by the click before it: the floor is the
// whole-file save of the bytes it leaves, with nothing read.
void BM_DeleteItem(benchmark::State& state) {
    Bench& b = sizedBench(state.range(1));
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    std::string written;
    paired(
        state, b,
        [&](Bench& x) {
            x.restore();
            x.clickCategory(name);
            x.clickItem(x.screen.itemList.count() / 2);
        },
        [](Bench& x) { x.program.catalogueCommands.deleteSelectedItem(); },
        [&](Bench& x) { rewriteOnce(x.folder(), written); },
        [&](Bench& x) { written = readFile(x.file(kItemFile)); });
    state.SetLabel("floor: new file, synced");
}

void BM_NewCategory(benchmark::State& state) {
    Bench& b = targetBench();
    paired(
        state, b,
        [](Bench& x) {
            x.restore();
            x.dialogs.inputs = {"A new category"};
        },
        [](Bench& x) { x.program.catalogueCommands.newCategory(); },
        [](Bench& x) {
            readOnce(x.file(kCategoryFile));
            writeInPlace(x.folder(), 0, categoryRecord("A new category"));
        });
}

void BM_DeleteCategory(benchmark::State& state) {
    Bench& b = targetBench();
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    std::string written;
    paired(
        state, b,
        [&](Bench& x) {
            x.restore();
            x.clickCategory(name);
        },
        [](Bench& x) { x.program.catalogueCommands.deleteSelectedCategory(); },
        [&](Bench& x) {
            readOnce(x.file(kCategoryFile));
            rewriteOnce(x.folder(), written);
        },
        [&](Bench& x) { written = readFile(x.file(kCategoryFile)); });
}

// ---- today's list: no file is read or written, so there is no floor ----

void prepareToday(Bench& x, const std::string& category) {
    if (fixedField(category, kNameLength) != x.program.selection.pickedCategory() ||
        x.screen.itemList.count() == 0)
        x.clickCategory(category);
}

void BM_AddToToday(benchmark::State& state) {
    Bench& b = targetBench();
    b.restore();
    const std::string name = categoryOf(static_cast<int>(state.range(0)));
    paired(
        state, b, [&](Bench& x) { prepareToday(x, name); },
        [](Bench& x) { gesture::doubleClick(x.screen.itemList, x.screen.itemList.count() / 3); },
        noFloor,
        [](Bench& x) { x.screen.todaysList.removeItem(x.screen.todaysList.currentIndex()); });
}

void BM_RemoveFromToday(benchmark::State& state) {
    Bench& b = targetBench();
    b.restore();
    std::string removed;
    paired(
        state, b,
        [&](Bench& x) {
            const int row = x.screen.todaysList.count() / 2;
            removed = x.screen.todaysList.textAt(row);
            gesture::click(x.screen.todaysList, row);
        },
        [](Bench& x) { x.program.listCommands.onTodaysListDoubleClick(); }, noFloor,
        [&](Bench& x) { x.screen.todaysList.addItem(removed); });
}

void BM_ModifyOnToday(benchmark::State& state) {
    Bench& b = targetBench();
    b.restore();
    std::string old;
    paired(
        state, b,
        [&](Bench& x) {
            const int row = x.screen.todaysList.count() / 2;
            old = x.screen.todaysList.textAt(row);
            gesture::click(x.screen.todaysList, row);
            x.dialogs.inputs = {"Changed entry"};
        },
        [](Bench& x) { gesture::pressEnter(x.screen.form, x.screen.todaysList); }, noFloor,
        [&](Bench& x) {
            x.screen.todaysList.removeItem(0);
            x.screen.todaysList.addItem(old);
        });
}

void BM_TickOnToday(benchmark::State& state) {
    Bench& b = targetBench();
    b.restore();
    paired(
        state, b, [](Bench&) {},
        [](Bench& x) {
            const int row = x.screen.todaysList.count() / 2;
            gesture::click(x.screen.todaysList, row);
            x.screen.todaysList.setChecked(row, !x.screen.todaysList.checked(row));
        },
        noFloor);
}

// ---- start-up: today's list of 10,000 entries ----

void BM_LoadTodaysList(benchmark::State& state) {
    Bench& b = targetBench();
    b.restore();
    if (!b.program.listCommands.saveListFile())
        state.SkipWithError("the list file could not be written");
    paired(
        state, b, [](Bench& x) { x.screen.todaysList.clear(); },
        [](Bench& x) { x.program.listCommands.loadListFile(); },
        [](Bench& x) { readOnce(x.program.today.file().string()); });
    if (b.screen.todaysList.count() != 10'000)
        state.SkipWithError("the list did not load whole");
}

// ---- purge at several sizes; range(0) is the number of item records ----

void BM_Purge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    static std::map<int, Catalogue> catalogues;
    auto it = catalogues.find(n);
    if (it == catalogues.end())
        it = catalogues.emplace(n, grownCatalogue(n, n / 100)).first;
    Bench b(it->second);
    std::string written;
    paired(
        state, b,
        [](Bench& x) {
            x.restore();
            x.clickCategory(kBig);
        },
        [](Bench& x) { x.program.catalogueCommands.purgeOrphanItems(); },
        [&](Bench& x) {
            readOnce(x.file(kItemFile));
            readOnce(x.file(kCategoryFile));
            rewriteOnce(x.folder(), written);
        },
        [&](Bench& x) { written = readFile(x.file(kItemFile)); });
    state.counters["ns_per_item"] = state.counters["cmd_ms"] * 1e6 / n;
}

#define PV_PAIRED(name, iters) \
    BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iters)

PV_PAIRED(BM_ClickCategory, 40)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1});
PV_PAIRED(BM_AddToToday, 40)->Arg(0)->Arg(1);
PV_PAIRED(BM_RemoveFromToday, 40);
PV_PAIRED(BM_ModifyOnToday, 40);
PV_PAIRED(BM_TickOnToday, 40);
PV_PAIRED(BM_NewItem, 20)->Arg(0)->Arg(1);
PV_PAIRED(BM_EditCategory, 40)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Args({0, 1});
PV_PAIRED(BM_ChangeName, 20)->Arg(0)->Arg(1);
PV_PAIRED(BM_MoveItem, 20)->Arg(0)->Arg(1);
PV_PAIRED(BM_DeleteItem, 20)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});
PV_PAIRED(BM_NewCategory, 20);
PV_PAIRED(BM_DeleteCategory, 20)->Arg(0)->Arg(1);
PV_PAIRED(BM_LoadTodaysList, 40);
PV_PAIRED(BM_Purge, 12)->Arg(50'000)->Arg(100'000)->Arg(200'000)->Arg(400'000)->Arg(1'000'000);

}  // namespace
}  // namespace pv
