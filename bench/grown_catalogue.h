#pragma once
// The catalogue every benchmark runs on, shaped as a household's grows over years: items are
// added to any category at any time, so each category's records lie spread evenly through the
// whole file, never in one run. A file kept in runs would hide what gathering a category from an
// interleaved file costs.
//
// `items` records in `cats` categories: the big category holds a tenth of the records (every
// tenth), one in a hundred belongs to a category that no longer exists, and the rest go round the
// other categories in turn (about 90 each at 200,000 items in 2,000 categories). Names are "Item"
// (or "item") and a number, unique, in no particular order, so "item" finds every filed item and
// a longer text few. Today's list holds `todayEntries` entries in random order, every seventh
// checked.

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "platform/text.h"

namespace pv::bench {

inline const std::string kBig = "Big category";
inline const std::string kTypical = "Category 1000";
inline const std::string kOther = "Category 500";

inline std::string categoryName(int c) {
    return c == 0 ? kBig : "Category " + std::to_string(c);
}

struct GrownCatalogue {
    int itemCount = 0;
    std::string categories;
    std::string items;
    // Today's list as the list file holds it: one entry a line, "*" before a checked one.
    std::vector<std::string> today;
    std::vector<bool> checked;
};

inline GrownCatalogue grownCatalogue(int items, int cats, int todayEntries = 10'000) {
    GrownCatalogue out;
    out.itemCount = items;
    for (int c = 0; c < cats; ++c) out.categories += categoryRecord(categoryName(c));
    std::vector<int> numbers(static_cast<std::size_t>(items));
    std::iota(numbers.begin(), numbers.end(), 0);
    std::mt19937 rng(42);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    out.items.reserve(static_cast<std::size_t>(items) * kItemRecordLength);
    int small = 0;
    for (int k = 0; k < items; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "%s %07d", k % 3 ? "Item" : "item",
                      numbers[static_cast<std::size_t>(k)]);
        std::string category;
        if (k % 10 == 0) {
            category = kBig;
        } else if (k % 100 == 1) {
            category = "Gone " + std::to_string(k % 37);
        } else {
            category = categoryName(1 + small++ % (cats - 1));
        }
        out.items += ItemRecord::of(category, name).bytes();
    }
    std::vector<int> order(static_cast<std::size_t>(todayEntries));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    for (int i : order) {
        char name[32];
        std::snprintf(name, sizeof name, "Entry %05d", i);
        out.today.push_back(categoryName(i % 400) + std::string(1, kSeparator) + " " + name);
        out.checked.push_back(i % 7 == 0);
    }
    return out;
}

// Today's list as a list file's bytes.
inline std::string listFileBytes(const GrownCatalogue& c) {
    std::string out;
    for (std::size_t i = 0; i < c.today.size(); ++i) {
        if (c.checked[i])
            out += '*';
        out += c.today[i];
        out += "\r\n";
    }
    return out;
}

}  // namespace pv::bench
