// The upgrade merge, import and export on large catalogues, beside two yardsticks run in the same
// process: the record-by-record merge that compares every new record with every old one by
// re-reading the old file (k x m record reads), and the least any merge must do (read both files
// once, write the appended bytes and sync them). Restoring the files between runs is not timed.
//
// The new data hold as many records as the old: every other one is there already, the rest are
// new; the categories likewise.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "platform/files.h"
#include "quiet_services.h"
#include "ui/program.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace pv {
namespace {

using namespace pv::bench;

constexpr int kCategories = 500;

struct Data {
    std::string items, itemsNew, categories, categoriesNew;
};

std::string category(int c) {
    return "Category " + std::to_string(c);
}

Data data(int n) {
    Data d;
    for (int c = 0; c < kCategories; ++c) {
        d.categories += categoryRecord(category(c));
        d.categoriesNew += categoryRecord(c % 2 ? category(c) : "New " + category(c));
    }
    for (int k = 0; k < n; ++k) {
        d.items += ItemRecord::of(category(k % kCategories), "Item " + std::to_string(k)).bytes();
        d.itemsNew +=
            (k % 2 ? ItemRecord::of(category(k % kCategories), "Item " + std::to_string(k))
                   : ItemRecord::of(category(k % kCategories), "New " + std::to_string(k)))
                .bytes();
    }
    return d;
}

const Data& cached(int n) {
    static std::map<int, Data> all;
    auto it = all.find(n);
    if (it == all.end())
        it = all.emplace(n, data(n)).first;
    return it->second;
}

void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class Folder {
  public:
    Folder() {
        std::random_device rd;
        path_ =
            std::filesystem::temp_directory_path() / ("provendle-bench-" + std::to_string(rd()));
        std::filesystem::create_directory(path_);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string name() const { return (path_ / "").string(); }
    void restore(const Data& d) const {
        writeBytes(path_ / kItemFile, d.items);
        writeBytes(path_ / kItemNewFile, d.itemsNew);
        writeBytes(path_ / kCategoryFile, d.categories);
        writeBytes(path_ / kCategoryNewFile, d.categoriesNew);
    }

  private:
    std::filesystem::path path_;
};

void BM_UpgradeMerge(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    Folder f;
    std::uintmax_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.restore(d);
        state.ResumeTiming();
        added = mergeUpgradeData(f.name(), 1, {}).itemsAdded;
    }
    state.counters["itemsAdded"] = static_cast<double>(added);
}
BENCHMARK(BM_UpgradeMerge)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The comparison alone, in memory: what the merge does besides reading, writing and syncing.
void BM_RecordsToAppend(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(recordsToAppend(d.items, d.itemsNew, 60));
}
BENCHMARK(BM_RecordsToAppend)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- the yardsticks ----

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
        f.restore(d);
        state.ResumeTiming();
        added = mergeKxM(f.name() + kItemFile, f.name() + kItemNewFile, kItemRecordLength);
        deleteFile(f.name() + kItemNewFile);
        mergeKxM(f.name() + kCategoryFile, f.name() + kCategoryNewFile, kCategoryRecordLength);
        deleteFile(f.name() + kCategoryNewFile);
    }
    state.counters["itemsAdded"] = static_cast<double>(added);
}
BENCHMARK(BM_ReferenceKxM)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Read the four files once, write the bytes the merge appends and sync them to disk.
void BM_IoFloor(benchmark::State& state) {
    const Data& d = cached(static_cast<int>(state.range(0)));
    Folder f;
    // What the merge appends: every other new record.
    const std::size_t appendBytes = d.itemsNew.size() / 2 + d.categoriesNew.size() / 2;
    const std::string appended(appendBytes, 'x');
    for (auto _ : state) {
        state.PauseTiming();
        f.restore(d);
        state.ResumeTiming();
        std::size_t read = 0;
        for (const char* n : {kItemFile, kItemNewFile, kCategoryFile, kCategoryNewFile})
            read += readFile(f.name() + n).size();
        benchmark::DoNotOptimize(read);
        File out(std::fopen((f.name() + kItemFile).c_str(), "ab"));
        std::fwrite(appended.data(), 1, appended.size(), out.get());
        std::fflush(out.get());
#if defined(__unix__) || defined(__APPLE__)
        ::fsync(fileno(out.get()));
#endif
    }
}
BENCHMARK(BM_IoFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- the commands ----

// 100,000 lines: 500 category lines, each followed by 199 items of it, every other one new.
std::string importText() {
    std::string out;
    for (int c = 0; c < kCategories; ++c) {
        out += "[!]" + category(c) + "\r\n";
        for (int t = 0; t < 199; ++t) {
            const int k = c + kCategories * t;
            out += (t % 2 ? "Item " : "New ") + std::to_string(k) + "\r\n";
        }
    }
    return out;
}

struct Window {
    YesDialogs dialogs;
    QuietServices quiet;
    Program program{quiet.with(dialogs)};
    MainScreen& screen = program.screen;
    Folder folder;
    Window() { program.place.dataFolder = folder.name(); }
    void restore(const Data& d, const std::string& import) {
        writeBytes(folder.name() + kItemFile, d.items);
        writeBytes(folder.name() + kCategoryFile, d.categories);
        writeBytes(folder.name() + kImportFile, import);
        deleteFile(folder.name() + kItemNewFile);
        deleteFile(folder.name() + kCategoryNewFile);
    }
};

void BM_ImportCommand(benchmark::State& state) {
    const Data& d = cached(100000);
    const std::string text = importText();
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        w.restore(d, text);
        state.ResumeTiming();
        w.program.catalogueCommands.importCatalogue();
    }
    state.counters["lines"] = 100000;
    state.counters["items"] = static_cast<double>(fileLength(w.folder.name() + kItemFile) / 60);
}
BENCHMARK(BM_ImportCommand)->Unit(benchmark::kMillisecond);

void BM_ExportCommand(benchmark::State& state) {
    const Data& d = cached(100000);
    Window w;
    w.restore(d, "");
    for (auto _ : state) w.program.catalogueCommands.exportCatalogue();
    state.counters["bytes"] = static_cast<double>(fileLength(w.folder.name() + kExportFile));
}
BENCHMARK(BM_ExportCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pv
