// The checksum the journals keep, beside zlib's crc32 on the same bytes, on what is summed: a
// merge journal's body (a few lines), category.lst and std_item.lst of the grown catalogue of
// 200,000 item records in 2,000 categories (grown_catalogue.h). The floor reads every byte once,
// eight at a time, as any sum must.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "grown_catalogue.h"
#include "platform/crc32.h"

namespace pv {
namespace {

using namespace pv::bench;

// range(0): 0 a journal's body, 1 category.lst, 2 std_item.lst.
std::string_view bytesOf(std::int64_t which) {
    static const GrownCatalogue cat = grownCatalogue(200'000, 2'000);
    static const std::string journal =
        "provendle merge journal 1\r\nmerge\r\nstd_item.lst 200000 3f1c0a77\r\n"
        "category.lst 2000 9b2e61d0\r\nstd_item.new 600000 0c5d7e21\r\n"
        "category.new 30000 e8a1b440\r\n";
    return which == 0   ? std::string_view(journal)
           : which == 1 ? std::string_view(cat.categories)
                        : std::string_view(cat.items);
}

// range(1): 0 ours, 1 zlib's crc32, 2 the floor.
void BM_Checksum(benchmark::State& state) {
    const std::string_view bytes = bytesOf(state.range(0));
    const auto way = state.range(1);
    std::uint32_t sum = 0;
    for (auto _ : state) {
        if (way == 0) {
            sum = checksum(bytes);
        } else if (way == 1) {
            sum = static_cast<std::uint32_t>(
                crc32_z(0, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        } else {
            std::uint64_t x = 0;
            std::size_t k = 0;
            for (; k + 8 <= bytes.size(); k += 8) {
                std::uint64_t w = 0;
                std::memcpy(&w, bytes.data() + k, 8);
                x ^= w;
            }
            for (; k < bytes.size(); ++k) x ^= static_cast<unsigned char>(bytes[k]);
            sum = static_cast<std::uint32_t>(x ^ (x >> 32));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
    static const char* const files[] = {"journal body", "category.lst", "std_item.lst"};
    static const char* const ways[] = {"ours", "zlib crc32", "floor: read every byte"};
    state.SetLabel(std::string(files[state.range(0)]) + " (" + std::to_string(bytes.size()) +
                   " bytes), " + ways[way]);
}
BENCHMARK(BM_Checksum)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pv
