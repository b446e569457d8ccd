// Ordering today's list by the shop order, beside its floor. The list holds 10,000 entries in
// 40 categories. Turning the option on must stay within 3 ms; the floor is the list's own
// alphabetical sort of the same entries, which every fill of the list pays anyway.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/shop_order.h"
#include "platform/list_box.h"
#include "platform/text.h"

namespace {

using namespace pv;

constexpr int kEntries = 10000;
constexpr int kCategories = 40;

std::vector<std::string> todaysEntries() {
    std::vector<std::string> texts;
    texts.reserve(kEntries);
    const std::string sep(1, kSeparator);
    for (int i = 0; i < kEntries; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Item %05d", (i * 7919) % kEntries);
        texts.push_back("Category " + std::to_string(i % kCategories) + sep + " " +
                        fixedField(name, 30));
    }
    return texts;
}

// A walk through the shop that is no alphabetical order: every third category, then the rest;
// and the same walk backwards.
std::vector<std::string> walk(bool backwards) {
    std::vector<std::string> order;
    for (int start = 0; start < 3; ++start)
        for (int c = start; c < kCategories; c += 3)
            order.push_back("Category " + std::to_string(c));
    if (backwards)
        std::reverse(order.begin(), order.end());
    return order;
}

// Each iteration puts the list in order `to`, after it was set back to order `from` untimed.
void orderOnce(benchmark::State& state, const ListBox::Rank& from, const ListBox::Rank& to) {
    ListBox list("TmpList", true, true);
    list.addItems(todaysEntries());
    for (auto _ : state) {
        state.PauseTiming();
        list.setRank(from);
        state.ResumeTiming();
        list.setRank(to);
        benchmark::DoNotOptimize(list.textAt(0).data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

// Turning "Sort by Shop Order" on.
void BM_ShopOrderOn10000(benchmark::State& state) {
    orderOnce(state, {}, ShopRanks(walk(false)));
}
BENCHMARK(BM_ShopOrderOn10000)->Unit(benchmark::kMillisecond);

// A new order from the Shop Order box while the option is on.
void BM_ShopOrderChanged10000(benchmark::State& state) {
    orderOnce(state, ShopRanks(walk(false)), ShopRanks(walk(true)));
}
BENCHMARK(BM_ShopOrderChanged10000)->Unit(benchmark::kMillisecond);

// Turning it off again: alphabetical once more.
void BM_ShopOrderOff10000(benchmark::State& state) {
    orderOnce(state, ShopRanks(walk(false)), {});
}
BENCHMARK(BM_ShopOrderOff10000)->Unit(benchmark::kMillisecond);

// The floor: the list's own alphabetical sort of the same entries, as when it is filled.
void BM_ShopOrderFloorAlphabeticalFill10000(benchmark::State& state) {
    const auto texts = todaysEntries();
    ListBox list("TmpList", true, true);
    for (auto _ : state) {
        list.clear();
        list.addItems(texts);
        benchmark::DoNotOptimize(list.textAt(0).data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ShopOrderFloorAlphabeticalFill10000)->Unit(benchmark::kMillisecond);

}  // namespace
