// The upgrade merge, Import and Export on the grown catalogue (grown_catalogue.h: each category's
// records spread through the file, 1 % orphans), each timed beside its floor in the same run: the
// least I/O a crash-safe change of both catalogue files does (crashSafeFloor): one read of every
// input, a small intent record synced with its folder, the added bytes appended to both files
// and synced, the record removed and the folder synced; no work on the bytes. Restoring the files
// between runs is not timed, and the restored files are synced first so that no command pays for
// flushing them.
//
// Counters: cmd_ms and floor_ms are medians, cmd_p90_ms the 90th percentile, ratio = cmd_ms /
// floor_ms. io_ms is the floor the merge was measured against before, reading the four files and
// appending with one sync.
//
// The new data hold as many item records as the old, spread the same way: every other one is
// there already, the rest are new; the categories likewise. The import file is those new records
// as text, each category's items under its line.
//
// Also the yardstick of a merge done naively: every new record compared with every old one by
// re-reading the old file (k x m record reads), and the comparison alone, in memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "grown_catalogue.h"
#include "platform/files.h"
#include "quiet_services.h"
#include "ui/program.h"

namespace pv {
namespace {

using namespace pv::bench;
using Clock = std::chrono::steady_clock;

// ---- the data ----

struct Data {
    std::string items, itemsNew, categories, categoriesNew;
    std::string importText;
    // What a merge of the .new files appends to each .lst file, and what the import appends.
    std::size_t itemsAppended = 0, categoriesAppended = 0;
    std::size_t importItemsAppended = 0, importCategoriesAppended = 0;
};

std::size_t appendedBytes(const std::string& old, const std::string& fresh, std::size_t len) {
    std::unordered_set<std::string_view> there;
    for (std::size_t at = 0; at + len <= old.size(); at += len)
        there.insert({old.data() + at, len});
    std::size_t n = 0;
    for (std::size_t at = 0; at + len <= fresh.size(); at += len)
        n += there.count({fresh.data() + at, len}) ? 0 : len;
    return n;
}

Data data(int n) {
    const GrownCatalogue g = grownCatalogue(n, std::max(n / 100, 10), 0);
    Data d;
    d.items = g.items;
    d.categories = g.categories;
    forEachRecord(g.categories, kCategoryRecordLength, [&](RecordView c, std::size_t k) {
        d.categoriesNew += k % 2 ? std::string(c.bytes())
                                 : categoryRecord("New " + std::string(trimmedView(c.category())));
    });
    // The import file: the new item records under their category lines, the categories in the
    // order their first item comes.
    std::vector<std::string_view> order;
    std::unordered_map<std::string_view, std::string> linesOf;
    std::vector<std::string> newItems;
    forEachRecord(g.items, kItemRecordLength, [&](RecordView r, std::size_t k) {
        const std::string item = k % 2 ? std::string(trimmedView(r.item()))
                                       : "New " + std::string(trimmedView(r.item()));
        d.itemsNew += ItemRecord::of(r.category(), item).bytes();
        auto [it, added] = linesOf.try_emplace(r.category());
        if (added)
            order.push_back(r.category());
        it->second += item + "\r\n";
    });
    for (std::string_view c : order)
        d.importText += "[!]" + std::string(trimmedView(c)) + "\r\n" + linesOf[c];
    d.itemsAppended = appendedBytes(d.items, d.itemsNew, kItemRecordLength);
    d.categoriesAppended = appendedBytes(d.categories, d.categoriesNew, kCategoryRecordLength);
    const ImportRecords imported = importRecords(d.importText);
    d.importItemsAppended = appendedBytes(d.items, imported.items, kItemRecordLength);
    d.importCategoriesAppended =
        appendedBytes(d.categories, imported.categories, kCategoryRecordLength);
    return d;
}

const Data& cached(int n) {
    static std::map<int, Data> all;
    auto it = all.find(n);
    if (it == all.end())
        it = all.emplace(n, data(n)).first;
    return it->second;
}

// ---- plain I/O ----

void check(bool ok, const char* what) {
    if (!ok) {
        std::perror(what);
        std::abort();
    }
}

// One read of the whole file into fresh memory.
std::size_t readOnce(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    check(fd >= 0, "open");
    struct stat st {};
    check(::fstat(fd, &st) == 0, "fstat");
    const auto size = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> bytes(new char[size + 1]);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.get() + got, size - got);
        check(n > 0, "read");
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(bytes.get());
    return got;
}

void writeAllTo(int fd, std::string_view bytes) {
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        check(n > 0, "write");
        put += static_cast<std::size_t>(n);
    }
}

void syncFolderOf(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    check(fd >= 0, "open folder");
    check(::fsync(fd) == 0, "fsync folder");
    ::close(fd);
}

// Written with fsync, under its own name (the caller renames it).
void writeSynced(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(fd >= 0, "open");
    writeAllTo(fd, bytes);
    check(::fsync(fd) == 0, "fsync");
    ::close(fd);
}

// A whole-file save: a new file, fsync, rename, folder fsync.
void saveWhole(const std::string& folder, const std::string& name, std::string_view bytes) {
    const std::string tmp = folder + name + ".part";
    writeSynced(tmp, bytes);
    check(::rename(tmp.c_str(), (folder + name).c_str()) == 0, "rename");
    syncFolderOf(folder);
}

void appendSynced(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    check(fd >= 0, "open append");
    writeAllTo(fd, bytes);
    check(::fsync(fd) == 0, "fsync append");
    ::close(fd);
}

// ---- the folder ----

class Folder {
  public:
    Folder() {
        std::random_device rd;
        path_ = (std::filesystem::temp_directory_path() /
                 ("provendle-bench-" + std::to_string(rd())) / "")
                    .string();
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& name() const { return path_; }
    std::string file(const std::string& n) const { return path_ + n; }
    // The files named, with these bytes, synced; the others named removed.
    void put(std::initializer_list<std::pair<std::string, const std::string*>> files) const {
        for (const auto& [n, bytes] : files) {
            if (bytes) {
                writeSynced(file(n), *bytes);
            } else {
                std::error_code ec;
                std::filesystem::remove(file(n), ec);
            }
        }
        syncFolderOf(path_);
    }

  private:
    std::string path_;
};

// The least a crash-safe change of both catalogue files does, done plainly on the floor's copies
// of the files: read every input once; write a small intent record and sync it and the folder;
// append the added bytes to both files and sync both; remove the record (and the files consumed
// with it) and sync the folder.
void crashSafeFloor(const Folder& f, std::initializer_list<const char*> inputs,
                    std::size_t itemsAppended, std::size_t categoriesAppended,
                    std::initializer_list<const char*> consumed = {}) {
    for (const char* n : inputs) benchmark::DoNotOptimize(readOnce(f.file(n)));
    writeSynced(f.file("floor.jnl"), std::string(200, 'j'));
    syncFolderOf(f.name());
    appendSynced(f.file("floor-items"), std::string(itemsAppended, 'x'));
    appendSynced(f.file("floor-cats"), std::string(categoriesAppended, 'x'));
    for (const char* n : consumed) check(::unlink(f.file(n).c_str()) == 0, "unlink");
    check(::unlink(f.file("floor.jnl").c_str()) == 0, "unlink");
    syncFolderOf(f.name());
}

// The merge's floor: its four files read, the .new files consumed.
void mergeFloor(const Folder& f, std::size_t itemsAppended, std::size_t categoriesAppended) {
    crashSafeFloor(f, {"floor-items", "floor-items.new", "floor-cats", "floor-cats.new"},
                   itemsAppended, categoriesAppended, {"floor-items.new", "floor-cats.new"});
}

// The first floor the merge was measured against: the four files read once, the appended bytes
// written with one sync.
void ioFloor(const Folder& f, std::size_t appended) {
    for (const char* n : {"floor-items", "floor-items.new", "floor-cats", "floor-cats.new"})
        benchmark::DoNotOptimize(readOnce(f.file(n)));
    appendSynced(f.file("floor-items"), std::string(appended, 'x'));
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[k];
}

// Times `command` and then `floor` in each iteration, after an untimed `prepare`.
// `after` runs untimed after the floor.
template <typename Prepare, typename Command, typename Floor, typename After>
void paired(benchmark::State& state, Prepare prepare, Command command, Floor floor, After after) {
    std::vector<double> cmd, flo;
    for (auto _ : state) {
        prepare();
        const auto t0 = Clock::now();
        command();
        const auto t1 = Clock::now();
        floor();
        const auto t2 = Clock::now();
        after();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        cmd.push_back(ms(t1 - t0));
        flo.push_back(ms(t2 - t1));
    }
    const double c = percentile(cmd, 0.5);
    const double fl = percentile(flo, 0.5);
    state.counters["cmd_ms"] = c;
    state.counters["cmd_p90_ms"] = percentile(cmd, 0.9);
    state.counters["floor_ms"] = fl;
    state.counters["ratio"] = fl > 0 ? c / fl : 0;
}

template <typename Prepare, typename Command, typename Floor>
void paired(benchmark::State& state, Prepare prepare, Command command, Floor floor) {
    paired(state, prepare, command, floor, [] {});
}

void putMergeFiles(const Folder& f, const Data& d) {
    f.put({{kItemFile, &d.items},
           {kItemNewFile, &d.itemsNew},
           {kCategoryFile, &d.categories},
           {kCategoryNewFile, &d.categoriesNew},
           {"floor-items", &d.items},
           {"floor-items.new", &d.itemsNew},
           {"floor-cats", &d.categories},
           {"floor-cats.new", &d.categoriesNew}});
}

// range(0): the items of the catalogue, and as many new ones.
void BM_UpgradeMerge(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    Folder f;
    std::uintmax_t added = 0;
    std::vector<double> io;
    paired(
        state, [&] { putMergeFiles(f, d); },
        [&] { added = mergeUpgradeData(f.name(), 1, {}).itemsAdded; },
        [&] { mergeFloor(f, d.itemsAppended, d.categoriesAppended); },
        [&] {
            putMergeFiles(f, d);
            const auto t0 = Clock::now();
            ioFloor(f, d.itemsAppended + d.categoriesAppended);
            io.push_back(ms(Clock::now() - t0));
        });
    state.counters["io_ms"] = percentile(io, 0.5);
    state.counters["itemsAdded"] = static_cast<double>(added);
    if (added * kItemRecordLength != d.itemsAppended)
        state.SkipWithError("the merge added other records than expected");
}

// The comparison alone, in memory: what the merge does besides reading, writing and syncing.
void BM_RecordsToAppend(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(recordsToAppend(d.items, d.itemsNew, kItemRecordLength));
}

// ---- the yardstick ----

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The merge of one file pair record by record: for each new record, every old record is read
// again and compared, without stopping at the first match.
std::size_t mergeKxM(const std::string& lst, const std::string& fresh, std::size_t len) {
    File old(std::fopen(lst.c_str(), "r+b"));
    File add(std::fopen(fresh.c_str(), "rb"));
    const std::size_t k = fileLength(lst) / len;
    const std::size_t m = fileLength(fresh) / len;
    std::string rec(len, '\0'), other(len, '\0');
    std::size_t added = 0;
    for (std::size_t j = 0; j < m; ++j) {
        std::fseek(add.get(), static_cast<long>(j * len), SEEK_SET);
        if (std::fread(rec.data(), 1, len, add.get()) != len)
            break;
        bool same = false;
        std::fseek(old.get(), 0, SEEK_SET);
        for (std::size_t i = 0; i < k; ++i) {
            if (std::fread(other.data(), 1, len, old.get()) != len)
                break;
            if (other == rec)
                same = true;
        }
        if (!same) {
            ++added;
            std::fseek(old.get(), static_cast<long>((k + added - 1) * len), SEEK_SET);
            std::fwrite(rec.data(), 1, len, old.get());
        }
    }
    return added;
}

void BM_ReferenceKxM(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    Folder f;
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        putMergeFiles(f, d);
        state.ResumeTiming();
        added = mergeKxM(f.file(kItemFile), f.file(kItemNewFile), kItemRecordLength);
        deleteFile(f.file(kItemNewFile));
        mergeKxM(f.file(kCategoryFile), f.file(kCategoryNewFile), kCategoryRecordLength);
        deleteFile(f.file(kCategoryNewFile));
    }
    state.counters["itemsAdded"] = static_cast<double>(added);
}

// ---- the commands ----

struct Window {
    YesDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    Folder folder;
    Window() { program.place.dataFolder = folder.name(); }
};

// range(0): the items of the catalogue; the import file holds as many item lines.
void BM_ImportCommand(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    Window w;
    const Folder& f = w.folder;
    paired(
        state,
        [&] {
            f.put({{kItemFile, &d.items},
                   {kCategoryFile, &d.categories},
                   {kImportFile, &d.importText},
                   {kItemNewFile, nullptr},
                   {kCategoryNewFile, nullptr},
                   {"floor-import", &d.importText},
                   {"floor-items", &d.items},
                   {"floor-cats", &d.categories}});
        },
        [&] { w.program.catalogueCommands.importCatalogue(); },
        [&] {
            // The import file and the catalogue read, the new records appended.
            crashSafeFloor(f, {"floor-import", "floor-items", "floor-cats"}, d.importItemsAppended,
                           d.importCategoriesAppended);
        });
    state.counters["lines"] =
        static_cast<double>(std::count(d.importText.begin(), d.importText.end(), '\n'));
    const auto items = fileLength(f.file(kItemFile));
    state.counters["items"] = static_cast<double>(items) / kItemRecordLength;
    if (items != d.items.size() + d.importItemsAppended)
        state.SkipWithError("the import added other records than expected");
}

void BM_ExportCommand(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    Window w;
    const Folder& f = w.folder;
    f.put({{kItemFile, &d.items},
           {kCategoryFile, &d.categories},
           {"floor-items", &d.items},
           {"floor-cats", &d.categories}});
    w.program.catalogueCommands.exportCatalogue();
    const std::string text(fileLength(f.file(kExportFile)), 'e');
    paired(
        state, [] {}, [&] { w.program.catalogueCommands.exportCatalogue(); },
        [&] {
            benchmark::DoNotOptimize(readOnce(f.file("floor-cats")));
            benchmark::DoNotOptimize(readOnce(f.file("floor-items")));
            saveWhole(f.name(), "floor-export", text);
        });
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The export's work in memory alone: the text worked out and written into room of its size.
void BM_ExportText(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ExportText text(d.categories, d.items);
        std::unique_ptr<char[]> bytes(new char[text.size()]);
        text.writeTo(bytes.get());
        benchmark::DoNotOptimize(bytes.get());
    }
}

#define PV_PAIRED(name, iters) \
    BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iters)

PV_PAIRED(BM_UpgradeMerge, 20)->Arg(10'000)->Arg(100'000)->Arg(200'000);
PV_PAIRED(BM_ImportCommand, 20)->Arg(100'000)->Arg(200'000);
PV_PAIRED(BM_ExportCommand, 20)->Arg(200'000)->Arg(1'000'000);
BENCHMARK(BM_ExportText)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsToAppend)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceKxM)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pv
