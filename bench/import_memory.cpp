// How much memory File > Import takes, whatever the size of IMPORT.TXT: each shape of import file
// is written to a folder of its own, and the command runs in a child process (as the user runs
// it: the question answered Yes, the merge that follows, the report), whose peak resident size
// (VmHWM) is set against its size just before the command. The goal: the growth no more than
// twice the largest record file the import builds (the catalogue's std_item.lst or category.lst
// after it, or the std_item.new it wrote), whatever the import file's size; and no more than four
// times the import file and the catalogue before it, so that a file of repeated lines, whose
// records are many times its size, is not held. "x input" is the growth over that sum.
//
// The warm-up, and the free room given back before the baseline: see importInChild.
//
// Usage: provendle_import_memory [MiB of the long lines, 256 unless given]

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "grown_catalogue.h"
#include "platform/files.h"
#include "quiet_services.h"
#include "ui/program.h"

namespace pv {
namespace {

using namespace pv::bench;

// A field of /proc/self/status, in KiB.
long statusKiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

struct Shape {
    std::string what;
    // Writes import.txt (and any catalogue files) into the folder, piece by piece.
    std::function<void(const std::string& folder)> make;
};

// Writes `total` bytes made by `piece` (called with the bytes written so far) to `path`.
void writeStreamed(const std::string& path, std::size_t total,
                   const std::function<std::string(std::size_t)>& piece) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::size_t written = 0;
    while (written < total) {
        std::string p = piece(written);
        if (p.size() > total - written)
            p.resize(total - written);
        out.write(p.data(), static_cast<std::streamsize>(p.size()));
        written += p.size();
    }
}

std::vector<Shape> shapes(std::size_t longBytes) {
    const std::string mib = std::to_string(longBytes >> 20);
    return {
        {"1,000,000 short item lines in 1,000 categories, empty catalogue",
         [](const std::string& folder) {
             std::ofstream out(folder + kImportFile, std::ios::binary);
             for (int c = 0; c < 1000; ++c) {
                 out << "[!]Category " << c << "\r\n";
                 for (int i = 0; i < 1000; ++i) out << "Item " << c * 1000 + i << "\r\n";
             }
         }},
        {"100,000 item lines, every other one new, into the grown catalogue of 100,000",
         [](const std::string& folder) {
             const GrownCatalogue g = grownCatalogue(100'000, 1'000, 0);
             std::ofstream(folder + kCategoryFile, std::ios::binary) << g.categories;
             std::ofstream(folder + kItemFile, std::ios::binary) << g.items;
             // Each category's items under its line, as the exchange benchmark's import file.
             std::vector<std::string_view> order;
             std::map<std::string_view, std::string> linesOf;
             forEachRecord(g.items, kItemRecordLength, [&](RecordView r, std::size_t k) {
                 auto [it, added] = linesOf.try_emplace(r.category());
                 if (added)
                     order.push_back(r.category());
                 it->second += (k % 2 ? "" : "New ") + std::string(trimmedView(r.item())) + "\r\n";
             });
             std::ofstream out(folder + kImportFile, std::ios::binary);
             for (std::string_view c : order)
                 out << "[!]" << trimmedView(c) << "\r\n" << linesOf[c];
         }},
        {"64 MiB of one repeated item line (8,388,608 lines) into the grown catalogue of 100,000",
         [](const std::string& folder) {
             const GrownCatalogue g = grownCatalogue(100'000, 1'000, 0);
             std::ofstream(folder + kCategoryFile, std::ios::binary) << g.categories;
             std::ofstream(folder + kItemFile, std::ios::binary) << g.items;
             writeStreamed(folder + kImportFile, std::size_t{64} << 20, [](std::size_t at) {
                 if (at == 0)
                     return std::string("[!]Dairy\r\n");
                 std::string piece;
                 for (int i = 0; i < 65536; ++i) piece += "Butter\r\n";
                 return piece;
             });
         }},
        {"one item line of " + mib + " MiB under one category",
         [longBytes](const std::string& folder) {
             writeStreamed(folder + kImportFile, longBytes, [](std::size_t at) {
                 return at == 0 ? std::string("[!]Long\r\n") : std::string(1 << 20, 'x');
             });
         }},
        {"one stray item line of " + mib + " MiB before the first category line",
         [longBytes](const std::string& folder) {
             writeStreamed(folder + kImportFile, longBytes + 20, [longBytes](std::size_t at) {
                 return at < longBytes ? std::string(1 << 20, 's')
                                       : std::string("\r\n[!]Dairy\r\nMilk\r\n");
             });
         }},
        {"one line of " + mib + " MiB of blanks, then one category",
         [longBytes](const std::string& folder) {
             writeStreamed(folder + kImportFile, longBytes + 20, [longBytes](std::size_t at) {
                 return at < longBytes ? std::string(1 << 20, ' ')
                                       : std::string("\r\n[!]Dairy\r\nMilk\r\n");
             });
         }},
    };
}

struct Measured {
    long baselineKiB = 0;
    long peakKiB = 0;
};

// Runs File > Import on `folder` in a child process.
Measured importInChild(const std::string& folder) {
    int fds[2];
    if (::pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        Measured m;
        {
            YesDialogs dialogs;
            QuietServices quiet;
            Program program{quiet.with(dialogs)};
            // One small import first, in a folder of its own, so that what every run touches
            // once (code, the allocator's first arenas, the file layer's buffers) is in the
            // baseline and the growth is what this import file costs.
            const std::string warm = folder + "warm-up/";
            std::filesystem::create_directories(warm);
            std::ofstream(warm + kImportFile, std::ios::binary) << "[!]Dairy\r\nMilk\r\n";
            program.place.dataFolder = warm;
            program.catalogueCommands.importCatalogue();
            program.place.dataFolder = folder;
            m.baselineKiB = statusKiB("VmRSS");
            program.catalogueCommands.importCatalogue();
            m.peakKiB = statusKiB("VmHWM");
        }
        if (::write(fds[1], &m, sizeof m) != static_cast<ssize_t>(sizeof m))
            ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    Measured m;
    const bool read = ::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the import's child process failed\n");
        std::exit(1);
    }
    return m;
}

int run(std::size_t longBytes) {
    std::printf("%-88s %10s %10s %10s %12s %6s %8s\n", "import file", "input MiB", "base MiB",
                "growth MiB", "largest MiB", "ratio", "x input");
    bool met = true;
    for (const Shape& shape : shapes(longBytes)) {
        std::random_device rd;
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("provendle-import-memory-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        const std::string folder = (dir / "").string();
        shape.make(folder);
        // The room making the files took is given back before the child inherits it: else the
        // import's allocations would reuse it, already resident, and not show in the growth.
        ::malloc_trim(0);
        const double input = static_cast<double>(fileLength(folder + kImportFile));
        const double catalogue = static_cast<double>(fileLength(folder + kItemFile) +
                                                     fileLength(folder + kCategoryFile));
        const Measured m = importInChild(folder);
        const double largest = static_cast<double>(
            std::max(fileLength(folder + kItemFile), fileLength(folder + kCategoryFile)));
        const double growth = static_cast<double>(m.peakKiB - m.baselineKiB) * 1024;
        const double ratio = largest > 0 ? growth / largest : 0;
        // A record file of a few bytes is measured against the reader's 64 KiB piece at least.
        const double held = growth / (input + catalogue);
        const bool ok = growth <= 2 * std::max(largest, 65536.0) &&
                        growth <= 4 * std::max(input + catalogue, 65536.0);
        met = met && ok;
        std::printf("%-88s %10.1f %10.1f %10.2f %12.2f %6.2f %8.2f%s\n", shape.what.c_str(),
                    input / (1 << 20), static_cast<double>(m.baselineKiB) / 1024,
                    growth / (1 << 20), largest / (1 << 20), ratio, held,
                    ok ? "" : "  over the goal");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return met ? 0 : 1;
}

}  // namespace
}  // namespace pv

int main(int argc, char** argv) {
    const std::size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
    return pv::run(mib << 20);
}
