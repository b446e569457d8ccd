#include "catalog/find_index.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_set>

#include "catalog/records.h"
#include "list/list_entries.h"
#include "platform/text.h"

namespace pv {

namespace {

using Table = std::array<unsigned char, 256>;

Table makeFoldTable() {
    Table t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 0; c < 0x20; ++c) t[static_cast<std::size_t>(c)] = ' ';
    t[0x7F] = ' ';
    for (int c = 'A'; c <= 'Z'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 0x20);
    // Accented letters of Windows-1252 and the plain letter they are written with.
    const auto map = [&t](std::initializer_list<int> from, char to) {
        for (int c : from) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(to);
    };
    map({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, 'a');
    map({0xC7, 0xE7}, 'c');
    map({0xD0, 0xF0}, 'd');
    map({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, 'e');
    map({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, 'i');
    map({0xD1, 0xF1}, 'n');
    map({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}, 'o');
    map({0x8A, 0x9A}, 's');
    map({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, 'u');
    map({0x9F, 0xDD, 0xFD, 0xFF}, 'y');
    map({0x8E, 0x9E}, 'z');
    // Letters with no plain form keep their own, in lower case.
    t[0xC6] = 0xE6;  // ae
    t[0x8C] = 0x9C;  // oe
    t[0xDE] = 0xFE;  // thorn
    return t;
}

const Table& foldTable() {
    static const Table table = makeFoldTable();
    return table;
}

}  // namespace

char foldFind(char c) {
    return static_cast<char>(foldTable()[static_cast<unsigned char>(c)]);
}

std::string foldFind(std::string_view s) {
    std::string out(s);
    const Table& t = foldTable();
    for (char& c : out) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return out;
}

FindIndex FindIndex::build(std::string_view categoryBytes, std::string_view itemBytes) {
    // An item shows under a category when its category field is that record's name exactly, all
    // 30 characters; one that stands twice shows its items once.
    std::unordered_set<std::string_view> categories;
    forEachRecord(categoryBytes, kCategoryRecordLength,
                  [&](RecordView r) { categories.insert(r.category()); });

    struct Candidate {
        std::string entry;
        std::string key;  // the entry in upper case: byte order is the order of today's list
        std::string_view category;
        std::string_view item;
    };
    std::vector<Candidate> found;
    found.reserve(recordsIn(itemBytes, kItemRecordLength));
    forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r) {
        if (!categories.contains(r.category()))
            return;
        std::string entry = catalogueEntry(r.category(), r.item());
        std::string key = UCase(entry);
        found.push_back({std::move(entry), std::move(key), r.category(), r.item()});
    });
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    // The same entry twice (an item filed twice, or the same name under categories that differ
    // only in blanks at their ends) would add the same entry to today's list: it shows once.
    // Equal entries have equal keys, so they stand in one run.
    std::vector<Candidate> unique;
    unique.reserve(found.size());
    for (std::size_t run = 0; run < found.size();) {
        std::size_t end = run + 1;
        while (end < found.size() && found[end].key == found[run].key) ++end;
        const auto kept = static_cast<long>(unique.size());
        for (std::size_t i = run; i < end; ++i) {
            const bool seen =
                std::any_of(unique.begin() + kept, unique.end(), [&](const Candidate& u) {
                    return trimmedView(u.entry) == trimmedView(found[i].entry);
                });
            if (!seen)
                unique.push_back(std::move(found[i]));
        }
        run = end;
    }
    found = std::move(unique);

    FindIndex index;
    index.rows_.reserve(found.size());
    index.starts_.reserve(found.size() + 1);
    for (const Candidate& c : found) {
        const std::string name = foldFind(trimmedView(c.item));
        Row row{std::string(c.category), std::string(c.item),
                static_cast<std::uint32_t>(index.folded_.size()),
                static_cast<std::uint32_t>(name.size())};
        index.starts_.push_back(row.nameAt);
        index.folded_ += name;
        index.folded_ += '\n';
        index.rows_.push_back(std::move(row));
    }
    index.starts_.push_back(static_cast<std::uint32_t>(index.folded_.size()));
    return index;
}

std::string FindIndex::shown(int row) const {
    const Row& r = at(row);
    std::string out = Trim(r.category);
    out += kSeparator;
    out += ' ';
    out += trimmedView(r.item);
    return out;
}

std::vector<int> FindIndex::find(std::string_view text) const {
    std::vector<int> rows;
    const std::string want = foldFind(trimmedView(text));
    if (want.empty() || rows_.empty())
        return rows;
    // One pass over all names: each hit names its row, and the search goes on from the next
    // row, so a row is listed once however often its name holds the text.
    const std::boyer_moore_horspool_searcher searcher(want.begin(), want.end());
    auto from = folded_.begin();
    while (true) {
        const auto hit = std::search(from, folded_.end(), searcher);
        if (hit == folded_.end())
            break;
        const auto pos = static_cast<std::uint32_t>(hit - folded_.begin());
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), pos);
        rows.push_back(static_cast<int>(next - starts_.begin()) - 1);
        from = folded_.begin() + *next;
    }
    return rows;
}

bool FindIndex::namesItem(const std::vector<int>& rows, std::string_view text) const {
    const std::string want = foldFind(trimmedView(text));
    return std::any_of(rows.begin(), rows.end(), [&](int row) {
        const Row& r = at(row);
        return std::string_view(folded_).substr(r.nameAt, r.nameLength) == want;
    });
}

}  // namespace pv
