#include "catalog/find_index.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <unordered_map>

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

namespace {

// Windows-1252 upper case, byte for byte, as UCase makes it.
Table makeUpperTable() {
    Table t{};
    for (int c = 0; c < 256; ++c) {
        const char one = static_cast<char>(c);
        t[static_cast<std::size_t>(c)] =
            static_cast<unsigned char>(UCase(std::string_view(&one, 1))[0]);
    }
    return t;
}

const Table& upperTable() {
    static const Table table = makeUpperTable();
    return table;
}

constexpr std::size_t kName = kNameLength;

// A record to sort: its item name in upper case, which orders the items of one category as
// today's list orders their entries, its category's rank and its record number, which keeps
// records of equal keys in file order.
struct SortKey {
    std::array<unsigned char, kName> name;
    std::uint32_t rank;
    std::uint32_t record;
};

// a1 + a2 against b1 + b2, as bytes, without joining them.
int compareJoined(std::string_view a1, std::string_view a2, std::string_view b1,
                  std::string_view b2) {
    const std::size_t na = a1.size() + a2.size(), nb = b1.size() + b2.size();
    for (std::size_t i = 0; i < na && i < nb; ++i) {
        const auto ca = static_cast<unsigned char>(i < a1.size() ? a1[i] : a2[i - a1.size()]);
        const auto cb = static_cast<unsigned char>(i < b1.size() ? b1[i] : b2[i - b1.size()]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

}  // namespace

FindIndex FindIndex::build(std::string_view categoryBytes, std::string_view itemBytes) {
    const Table& upper = upperTable();
    // An item shows under a category when its category field is that record's name exactly, all
    // 30 characters; one that stands twice shows its items once. An entry of today's list starts
    // with the trimmed category, the separator and a blank, so categories that trim alike sort
    // as one: each such group gets a rank in the order of its entries' common start.
    std::unordered_map<std::string_view, std::uint32_t> groupOfField;
    std::vector<std::string> groupKeys;
    {
        std::unordered_map<std::string, std::uint32_t> groupOfKey;
        forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView r) {
            if (groupOfField.contains(r.category()))
                return;
            std::string key = UCase(Trim(r.category()));
            key += kSeparator;
            key += ' ';
            const auto [at, added] =
                groupOfKey.emplace(std::move(key), static_cast<std::uint32_t>(groupKeys.size()));
            if (added)
                groupKeys.push_back(at->first);
            groupOfField.emplace(r.category(), at->second);
        });
    }
    const std::size_t groups = groupKeys.size();
    std::vector<std::uint32_t> order(groups);
    for (std::uint32_t g = 0; g < groups; ++g) order[g] = g;
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return groupKeys[a] < groupKeys[b]; });
    std::vector<std::uint32_t> rankOf(groups);
    for (std::uint32_t k = 0; k < groups; ++k) rankOf[order[k]] = k;
    std::vector<std::string> rankKeys(groups);
    for (std::uint32_t k = 0; k < groups; ++k) rankKeys[k] = groupKeys[order[k]];
    // When one start is the beginning of another ("A° " and "A° B° "), an item's name decides
    // between the two groups, and the groups' entries interleave: then every record is ordered
    // by its whole entry. A prefix sorts right before the keys that start with it, so neighbours
    // tell.
    bool interleave = false;
    for (std::size_t k = 1; k < groups; ++k)
        interleave = interleave || rankKeys[k].starts_with(rankKeys[k - 1]);

    // Each record's rank, and the records counted into their groups in file order.
    constexpr std::uint32_t kOrphan = static_cast<std::uint32_t>(-1);
    const std::size_t records = recordsIn(itemBytes, kItemRecordLength);
    std::vector<std::uint32_t> rankOfRecord(records, kOrphan);
    std::vector<std::uint32_t> firstOfRank(groups + 1, 0);
    std::string_view lastField;
    std::uint32_t lastRank = kOrphan;
    forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        // Neighbouring records often share their category: one comparison then, not a lookup.
        if (r.category() != lastField) {
            const auto it = groupOfField.find(r.category());
            lastField = r.category();
            lastRank = it == groupOfField.end() ? kOrphan : rankOf[it->second];
        }
        rankOfRecord[k] = lastRank;
        if (lastRank != kOrphan)
            ++firstOfRank[lastRank + 1];
    });
    for (std::size_t k = 0; k < groups; ++k) firstOfRank[k + 1] += firstOfRank[k];
    std::vector<SortKey> keys(firstOfRank[groups]);
    {
        std::vector<std::uint32_t> next(firstOfRank.begin(), firstOfRank.end() - 1);
        for (std::size_t k = 0; k < records; ++k) {
            const std::uint32_t rank = rankOfRecord[k];
            if (rank == kOrphan)
                continue;
            SortKey& key = keys[next[rank]++];
            const char* name = itemBytes.data() + k * kItemRecordLength + kName;
            for (std::size_t i = 0; i < kName; ++i)
                key.name[i] = upper[static_cast<unsigned char>(name[i])];
            key.rank = rank;
            key.record = static_cast<std::uint32_t>(k);
        }
    }
    const auto nameOf = [](const SortKey& k) {
        return std::string_view(reinterpret_cast<const char*>(k.name.data()), kName);
    };
    // The order of the entries' upper case: within a group the names decide.
    const auto compareKeys = [&](const SortKey& a, const SortKey& b) {
        if (a.rank == b.rank)
            return std::memcmp(a.name.data(), b.name.data(), kName);
        return compareJoined(rankKeys[a.rank], nameOf(a), rankKeys[b.rank], nameOf(b));
    };
    const auto before = [&](const SortKey& a, const SortKey& b) {
        const int c = compareKeys(a, b);
        return c != 0 ? c < 0 : a.record < b.record;
    };
    if (interleave) {
        std::sort(keys.begin(), keys.end(), before);
    } else {
        for (std::size_t g = 0; g < groups; ++g)
            std::sort(keys.begin() + firstOfRank[g], keys.begin() + firstOfRank[g + 1], before);
    }

    const auto recordOf = [&](const SortKey& k) {
        return recordAt(itemBytes, kItemRecordLength, k.record);
    };
    const auto trimmedEntry = [&](const SortKey& k) {
        const RecordView r = recordOf(k);
        return Trim(catalogueEntry(r.category(), r.item()));
    };
    // The buffers are sized for every row at once and written through pointers: no growth and no
    // check per byte.
    FindIndex index;
    index.records_.resize(keys.size() * kItemRecordLength);
    index.folded_.resize(keys.size() * (kName + 1));
    index.starts_.reserve(keys.size() + 1);
    char* recordOut = index.records_.data();
    char* foldedOut = index.folded_.data();
    const Table& fold = foldTable();
    const auto add = [&](const SortKey& k) {
        const char* from =
            itemBytes.data() + static_cast<std::size_t>(k.record) * kItemRecordLength;
        std::memcpy(recordOut, from, kItemRecordLength);
        recordOut += kItemRecordLength;
        index.starts_.push_back(static_cast<std::uint32_t>(foldedOut - index.folded_.data()));
        for (char c : trimmedView(std::string_view(from + kName, kName)))
            *foldedOut++ = static_cast<char>(fold[static_cast<unsigned char>(c)]);
        *foldedOut++ = '\n';
    };
    // The same entry twice (an item filed twice, or the same name under categories that differ
    // only in blanks at their ends) would add the same entry to today's list: it shows once.
    // Equal entries have equal keys, so they stand in one run, which is rarely longer than one.
    for (std::size_t run = 0; run < keys.size();) {
        std::size_t end = run + 1;
        while (end < keys.size() && compareKeys(keys[end], keys[run]) == 0) ++end;
        if (end == run + 1) {
            add(keys[run]);
        } else {
            std::vector<std::string> kept;
            for (std::size_t i = run; i < end; ++i) {
                std::string entry = trimmedEntry(keys[i]);
                if (std::find(kept.begin(), kept.end(), entry) != kept.end())
                    continue;
                kept.push_back(std::move(entry));
                add(keys[i]);
            }
        }
        run = end;
    }
    index.records_.resize(static_cast<std::size_t>(recordOut - index.records_.data()));
    index.folded_.resize(static_cast<std::size_t>(foldedOut - index.folded_.data()));
    index.starts_.push_back(static_cast<std::uint32_t>(index.folded_.size()));
    return index;
}

std::string_view FindIndex::record(int row) const {
    if (row < 0 || row >= size())
        throw std::out_of_range("FindIndex: no row " + std::to_string(row));
    return std::string_view(records_).substr(static_cast<std::size_t>(row) * kItemRecordLength,
                                             kItemRecordLength);
}

std::string FindIndex::shown(int row) const {
    std::string out = Trim(category(row));
    out += kSeparator;
    out += ' ';
    out += trimmedView(item(row));
    return out;
}

std::vector<int> FindIndex::find(std::string_view text) const {
    std::vector<int> rows;
    const std::string want = foldFind(trimmedView(text));
    if (want.empty() || size() == 0)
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
        record(row);
        const std::uint32_t at = starts_[static_cast<std::size_t>(row)];
        const std::uint32_t length = starts_[static_cast<std::size_t>(row) + 1] - at - 1;
        return std::string_view(folded_).substr(at, length) == want;
    });
}

void BackgroundFindIndex::start(std::string categoryBytes, std::string itemBytes,
                                std::uint64_t stamp) {
    drop();
    stamp_ = stamp;
    result_ =
        std::async(std::launch::async, [c = std::move(categoryBytes), i = std::move(itemBytes)] {
            return FindIndex::build(c, i);
        });
}

bool BackgroundFindIndex::ready() const {
    return result_.valid() &&
           result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

FindIndex BackgroundFindIndex::take() {
    return result_.get();
}

void BackgroundFindIndex::drop() {
    if (result_.valid())
        result_.wait();
    result_ = {};
}

}  // namespace pv
