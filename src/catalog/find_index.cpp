#include "catalog/find_index.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/catalogue.h"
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

// Windows-1252 upper case, byte for byte, as upperCase makes it.
Table makeUpperTable() {
    Table t{};
    for (int c = 0; c < 256; ++c) {
        const char one = static_cast<char>(c);
        t[static_cast<std::size_t>(c)] =
            static_cast<unsigned char>(upperCase(std::string_view(&one, 1))[0]);
    }
    return t;
}

const Table& upperTable() {
    static const Table table = makeUpperTable();
    return table;
}

constexpr std::size_t kName = kNameLength;

// A record to sort: the first 16 bytes of its item name in upper case as two numbers, the first
// byte highest, so that comparing the numbers compares the bytes; its category's rank; and its
// record number, which keeps records of equal keys in file order. The rest of the name is read
// from the record where the first 16 bytes are equal.
struct SortKey {
    std::uint64_t head;
    std::uint64_t next;
    std::uint32_t rank;
    std::uint32_t record;
};

std::uint64_t upperWord(const char* p, const Table& upper) {
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w = (w << 8) | upper[static_cast<unsigned char>(p[i])];
    return w;
}

std::uint64_t load64(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The 128-bit product of two words folded to one.
std::uint64_t foldedProduct(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
}

// A hash of a whole item record, its 60 bytes read as words and multiplied in pairs, each pair
// apart from the others.
std::uint64_t recordHash(const char* p) {
    std::uint32_t tail;
    std::memcpy(&tail, p + 56, sizeof tail);
    const std::uint64_t h =
        foldedProduct(load64(p) ^ 0xA0761D6478BD642FULL, load64(p + 8) ^ 0xE7037ED1A0B428DBULL) ^
        foldedProduct(load64(p + 16) ^ 0x8EBC6AF09C88C6E3ULL,
                      load64(p + 24) ^ 0x589965CC75374CC3ULL) ^
        foldedProduct(load64(p + 32) ^ 0x1D8E4E27C47D124FULL,
                      load64(p + 40) ^ 0xA0761D6478BD642FULL) ^
        foldedProduct(load64(p + 48) ^ 0xE7037ED1A0B428DBULL, tail ^ 0x8EBC6AF09C88C6E3ULL);
    return foldedProduct(h ^ 0x589965CC75374CC3ULL, 0x1D8E4E27C47D124FULL);
}

// The categories' 30-byte fields and a value for each, looked up by a hash of the whole field
// read as four words: a record's category is found with no string hashed byte by byte.
class FieldTable {
  public:
    explicit FieldTable(std::size_t fields) {
        std::size_t size = 16;
        while (size < fields * 2) size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
    }
    void add(std::string_view field, std::uint32_t value) {
        std::size_t at = hash(field.data()) & mask_;
        while (slots_[at] != 0) at = (at + 1) & mask_;
        fields_.push_back(field.data());
        values_.push_back(value);
        slots_[at] = static_cast<std::uint32_t>(fields_.size());
    }
    // The value of `field` (30 bytes), or `none`.
    std::uint32_t find(const char* field, std::uint32_t none) const {
        for (std::size_t at = hash(field) & mask_;; at = (at + 1) & mask_) {
            const std::uint32_t slot = slots_[at];
            if (slot == 0)
                return none;
            if (std::memcmp(fields_[slot - 1], field, kNameLength) == 0)
                return values_[slot - 1];
        }
    }

  private:
    static std::size_t hash(const char* p) {
        std::uint64_t h = load64(p) * 0x9E3779B97F4A7C15ULL;
        h = (h ^ load64(p + 8)) * 0xC2B2AE3D27D4EB4FULL;
        h = (h ^ load64(p + 16)) * 0x165667B19E3779F9ULL;
        h = (h ^ load64(p + 22)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    std::vector<std::uint32_t> slots_;
    std::vector<const char*> fields_;
    std::vector<std::uint32_t> values_;
    std::size_t mask_ = 0;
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
    FindIndex index;
    {
        std::unordered_map<std::string, std::uint32_t> groupOfKey;
        forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView r) {
            ++index.listed_[std::string(r.category())];
            if (groupOfField.contains(r.category()))
                return;
            std::string key = upperCase(trim(r.category()));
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
    FieldTable rankOfField(groupOfField.size());
    for (const auto& [field, group] : groupOfField) rankOfField.add(field, rankOf[group]);
    const char* lastField = nullptr;
    std::uint32_t lastRank = kOrphan;
    index.recordHashes_.resize(records);
    for (std::size_t k = 0; k < records; ++k) {
        const char* field = itemBytes.data() + k * kItemRecordLength;
        index.recordHashes_[k] = recordHash(field);
        // Neighbouring records often share their category: one comparison then, not a lookup.
        if (lastField == nullptr || std::memcmp(field, lastField, kName) != 0) {
            lastRank = rankOfField.find(field, kOrphan);
            lastField = field;
        }
        rankOfRecord[k] = lastRank;
        if (lastRank != kOrphan)
            ++firstOfRank[lastRank + 1];
    }
    for (std::size_t k = 0; k < groups; ++k) firstOfRank[k + 1] += firstOfRank[k];
    const std::size_t keyCount = firstOfRank[groups];
    // Every key is written below: no need to clear them first.
    const std::unique_ptr<SortKey[]> keyStore(new SortKey[keyCount]);
    SortKey* const keys = keyStore.get();
    {
        std::vector<std::uint32_t> next(firstOfRank.begin(), firstOfRank.end() - 1);
        for (std::size_t k = 0; k < records; ++k) {
            const std::uint32_t rank = rankOfRecord[k];
            if (rank == kOrphan)
                continue;
            SortKey& key = keys[next[rank]++];
            const char* name = itemBytes.data() + k * kItemRecordLength + kName;
            key.head = upperWord(name, upper);
            key.next = upperWord(name + 8, upper);
            key.rank = rank;
            key.record = static_cast<std::uint32_t>(k);
        }
    }
    const auto recordAtSlot = [&](const SortKey& k) {
        return itemBytes.data() + static_cast<std::size_t>(k.record) * kItemRecordLength;
    };
    const auto nameAt = [&](const SortKey& k) { return recordAtSlot(k) + kName; };
    // Two names in upper case, as bytes.
    const auto compareNames = [&](const SortKey& a, const SortKey& b) {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        if (a.next != b.next)
            return a.next < b.next ? -1 : 1;
        const char* na = nameAt(a);
        const char* nb = nameAt(b);
        for (std::size_t i = 16; i < kName; ++i) {
            const unsigned char ca = upper[static_cast<unsigned char>(na[i])];
            const unsigned char cb = upper[static_cast<unsigned char>(nb[i])];
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
        return 0;
    };
    // The order of the entries' upper case: within a group the names decide.
    const auto compareKeys = [&](const SortKey& a, const SortKey& b) {
        if (a.rank == b.rank)
            return compareNames(a, b);
        const std::string na = upperCase(std::string_view(nameAt(a), kName));
        const std::string nb = upperCase(std::string_view(nameAt(b), kName));
        return compareJoined(rankKeys[a.rank], na, rankKeys[b.rank], nb);
    };
    if (interleave) {
        std::sort(keys, keys + keyCount, [&](const SortKey& a, const SortKey& b) {
            const int c = compareKeys(a, b);
            return c != 0 ? c < 0 : a.record < b.record;
        });
    } else {
        const auto before = [&](const SortKey& a, const SortKey& b) {
            const int c = compareNames(a, b);
            return c != 0 ? c < 0 : a.record < b.record;
        };
        for (std::size_t g = 0; g < groups; ++g)
            std::sort(keys + firstOfRank[g], keys + firstOfRank[g + 1], before);
    }
    // Keys of two groups are never equal: the group's start is part of the entry.
    const auto sameKey = [&](const SortKey& a, const SortKey& b) {
        return a.rank == b.rank && compareNames(a, b) == 0;
    };

    const auto recordOf = [&](const SortKey& k) {
        return RecordView(std::string_view(recordAtSlot(k), kItemRecordLength));
    };
    const auto trimmedEntry = [&](const SortKey& k) {
        const RecordView r = recordOf(k);
        return trim(catalogueEntry(r.category(), r.item()));
    };
    // Room for a few rows more, so that the rows a command adds later move the others in place.
    constexpr std::size_t kRoom = 64;
    index.positions_.reserve(keyCount + kRoom);
    index.records_.reserve((keyCount + kRoom) * kItemRecordLength);
    index.folded_.reserve((keyCount + kRoom) * (kName + 1));
    index.starts_.reserve(keyCount + 1 + kRoom);
    const Table& fold = foldTable();
    // The buffers are sized for every row at once and written through pointers: no growth and no
    // check per byte.
    index.records_.resize(keyCount * kItemRecordLength);
    index.positions_.resize(keyCount);
    index.starts_.resize(keyCount + 1);
    char* recordOut = index.records_.data();
    std::uint32_t* positionOut = index.positions_.data();
    std::uint32_t* startOut = index.starts_.data();
    const auto add = [&](const SortKey& k) {
        const char* from = recordAtSlot(k);
        std::memcpy(recordOut, from, kItemRecordLength);
        recordOut += kItemRecordLength;
        *positionOut++ = k.record;
        *startOut++ = static_cast<std::uint32_t>(index.folded_.size());
        const char* name = from + kName;
        std::size_t first = 0, last = kName;
        while (first < last && name[first] == ' ') ++first;
        while (last > first && name[last - 1] == ' ') --last;
        char folded[kName + 1];
        for (std::size_t i = first; i < last; ++i)
            folded[i - first] = static_cast<char>(fold[static_cast<unsigned char>(name[i])]);
        folded[last - first] = '\n';
        index.folded_.append(folded, last - first + 1);
    };
    // The same entry twice (an item filed twice, or the same name under categories that differ
    // only in blanks at their ends) would add the same entry to today's list: it shows once.
    // Equal entries have equal keys, so they stand in one run, which is rarely longer than one.
    // The records are read in the keys' order, all over the file: each is asked for a few keys
    // ahead.
    constexpr std::size_t kAhead = 16;
    for (std::size_t run = 0; run < keyCount;) {
        if (run + kAhead < keyCount) {
            const char* ahead = recordAtSlot(keys[run + kAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + kItemRecordLength - 1);
        }
        std::size_t end = run + 1;
        while (end < keyCount && sameKey(keys[end], keys[run])) ++end;
        if (end == run + 1) {
            add(keys[run]);
        } else {
            std::vector<std::string> kept;
            for (std::size_t i = run; i < end; ++i) {
                std::string entry = trimmedEntry(keys[i]);
                if (std::find(kept.begin(), kept.end(), entry) != kept.end()) {
                    index.hide(recordOf(keys[i]).bytes(), keys[i].record);
                    continue;
                }
                kept.push_back(std::move(entry));
                add(keys[i]);
            }
        }
        run = end;
    }
    for (std::size_t k = 0; k < records; ++k)
        if (rankOfRecord[k] == kOrphan)
            index.hide(recordAt(itemBytes, kItemRecordLength, k).bytes(),
                       static_cast<std::uint32_t>(k));
    const auto rows = static_cast<std::size_t>(positionOut - index.positions_.data());
    index.records_.resize(rows * kItemRecordLength);
    index.positions_.resize(rows);
    index.starts_.resize(rows + 1);
    index.starts_[rows] = static_cast<std::uint32_t>(index.folded_.size());
    return index;
}

std::string_view FindIndex::record(int row) const {
    if (row < 0 || row >= size())
        throw std::out_of_range("FindIndex: no row " + std::to_string(row));
    return std::string_view(records_).substr(static_cast<std::size_t>(row) * kItemRecordLength,
                                             kItemRecordLength);
}

std::string FindIndex::shown(int row) const {
    std::string out = trim(category(row));
    out += kSeparator;
    out += ' ';
    out += trimmedView(item(row));
    return out;
}

bool FindIndex::listsFields(std::string_view categoryBytes) const {
    std::unordered_map<std::string_view, int> fields;
    forEachRecord(categoryBytes, kCategoryRecordLength,
                  [&](RecordView r) { ++fields[r.category()]; });
    if (fields.size() != listed_.size())
        return false;
    return std::all_of(fields.begin(), fields.end(), [&](const auto& field) {
        const auto it = listed_.find(field.first);
        return it != listed_.end() && it->second == field.second;
    });
}

bool FindIndex::madeFrom(std::string_view categoryBytes, std::string_view itemBytes) const {
    const std::size_t records = recordsIn(itemBytes, kItemRecordLength);
    if (records != recordHashes_.size())
        return false;
    for (std::size_t k = 0; k < records; ++k)
        if (recordHash(itemBytes.data() + k * kItemRecordLength) != recordHashes_[k])
            return false;
    return listsFields(categoryBytes);
}

namespace {

// Up to four pieces of `records` side by side, each of 50,000 records or more: walking megabytes
// of records is bound by the memory's speed. `walk(from, to)` gives the result of one piece; the
// results come in the pieces' order.
template <typename Walk>
auto inPieces(std::size_t records, Walk walk) {
    using Result = decltype(walk(std::size_t{}, std::size_t{}));
    constexpr std::size_t kRecordsAPiece = 50'000;
    const std::size_t pieces =
        std::clamp<std::size_t>(records / kRecordsAPiece, 1,
                                std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
    const std::size_t each = (records + pieces - 1) / pieces;
    std::vector<std::future<Result>> others;
    for (std::size_t i = 1; i < pieces; ++i)
        others.push_back(
            std::async(std::launch::async, walk, i * each, std::min(records, (i + 1) * each)));
    std::vector<Result> results;
    results.push_back(walk(0, std::min(records, each)));
    for (auto& piece : others) results.push_back(piece.get());
    return results;
}

// The first of the records before `to` of `itemBytes` whose hash is not the one `hashes` holds
// for it, `to` if none.
std::size_t firstChanged(std::string_view itemBytes, const std::vector<std::uint64_t>& hashes,
                         std::size_t to) {
    const auto walk = [&](std::size_t from, std::size_t end) {
        for (std::size_t k = from; k < end; ++k)
            if (recordHash(itemBytes.data() + k * kItemRecordLength) != hashes[k])
                return k;
        return end;
    };
    // A piece that holds none gives its end, which is where the next starts.
    for (const std::size_t first : inPieces(to, walk))
        if (first < to && recordHash(itemBytes.data() + first * kItemRecordLength) != hashes[first])
            return first;
    return to;
}

}  // namespace

namespace {

// Whether the trimmed item name of the record at `record`, folded, holds `want`.
bool nameHolds(const char* record, const std::string& want, const Table& fold) {
    const char* name = record + kName;
    std::size_t first = 0, last = kName;
    while (first < last && name[first] == ' ') ++first;
    while (last > first && name[last - 1] == ' ') --last;
    if (last - first < want.size())
        return false;
    char folded[kName];
    for (std::size_t i = first; i < last; ++i)
        folded[i - first] = static_cast<char>(fold[static_cast<unsigned char>(name[i])]);
    return std::string_view(folded, last - first).find(want) != std::string_view::npos;
}

}  // namespace

bool FindIndex::heldByMany(std::string_view itemBytes, std::string_view text, std::size_t most) {
    const std::string want = foldFind(trimmedView(text));
    const std::size_t records = recordsIn(itemBytes, kItemRecordLength);
    constexpr std::size_t kSample = 4096;
    if (want.empty() || records <= 4 * kSample)
        return false;
    const Table& fold = foldTable();
    std::size_t sampled = 0;
    for (std::size_t i = 0; i < kSample; ++i)
        sampled +=
            nameHolds(itemBytes.data() + i * (records / kSample) * kItemRecordLength, want, fold);
    return sampled * records / kSample > 2 * most;
}

std::optional<FindIndex> FindIndex::matching(std::string_view categoryBytes,
                                             std::string_view itemBytes, std::string_view text,
                                             std::size_t most) {
    const std::string want = foldFind(trimmedView(text));
    if (want.empty())
        return FindIndex();
    if (heldByMany(itemBytes, text, most))
        return std::nullopt;
    // The records that match, in file order: the index built from them alone gives them the
    // rows, and the same entry twice the one row, that the whole index gives them.
    const Table& fold = foldTable();
    const std::size_t records = recordsIn(itemBytes, kItemRecordLength);
    // The pieces count their matches together, so that all stop once there are too many.
    std::atomic<std::size_t> matches{0};
    const auto walk = [&](std::size_t from, std::size_t to) {
        std::vector<std::uint32_t> found;
        for (std::size_t k = from; k < to; ++k) {
            if (!nameHolds(itemBytes.data() + k * kItemRecordLength, want, fold))
                continue;
            if (matches.fetch_add(1, std::memory_order_relaxed) >= most)
                break;
            found.push_back(static_cast<std::uint32_t>(k));
        }
        return found;
    };
    const std::vector<std::vector<std::uint32_t>> pieces = inPieces(records, walk);
    if (matches.load() > most)
        return std::nullopt;
    std::string found;
    found.reserve(matches.load() * kItemRecordLength);
    for (const auto& piece : pieces)
        for (const std::uint32_t k : piece)
            found.append(itemBytes.substr(k * kItemRecordLength, kItemRecordLength));
    return build(categoryBytes, found);
}

bool FindIndex::catchUp(std::string_view categoryBytes, std::string_view itemBytes,
                        std::size_t most) {
    if (!listsFields(categoryBytes))
        return false;
    const std::size_t was = recordHashes_.size();
    const std::size_t now = recordsIn(itemBytes, kItemRecordLength);
    const auto hashAt = [&](std::size_t k) {
        return recordHash(itemBytes.data() + k * kItemRecordLength);
    };
    // The records alike at the start and at the end; what lies between differs.
    const std::size_t head = firstChanged(itemBytes, recordHashes_, std::min(was, now));
    std::size_t tail = 0;
    while (tail < was - head && tail < now - head &&
           recordHashes_[was - 1 - tail] == hashAt(now - 1 - tail))
        ++tail;
    const std::size_t oldEnd = was - tail, newEnd = now - tail;
    if (head == oldEnd && head == newEnd)
        return true;
    // The numbers of the records that differ: those between the two ends, but where as many
    // stand between them in both, only those of them whose hashes differ.
    std::vector<std::size_t> differ;
    if (oldEnd == newEnd) {
        for (std::size_t k = head; k < oldEnd && differ.size() <= most; ++k)
            if (recordHashes_[k] != hashAt(k))
                differ.push_back(k);
    } else {
        for (std::size_t k = head; k < std::max(oldEnd, newEnd) && differ.size() <= most; ++k)
            differ.push_back(k);
    }
    if (differ.size() > most)
        return false;
    const auto recordNow = [&](std::size_t k) {
        return std::string(itemBytes.substr(k * kItemRecordLength, kItemRecordLength));
    };
    // The records the index knows at those numbers, from its rows and the records that show in
    // none.
    std::map<std::size_t, std::string> before;
    for (const std::size_t k : differ)
        if (k < oldEnd)
            before[k];
    const auto take = [&](const std::vector<std::uint32_t>& positions, const std::string& bytes) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto it = before.find(positions[i]);
            if (it != before.end())
                it->second = bytes.substr(i * kItemRecordLength, kItemRecordLength);
        }
    };
    take(positions_, records_);
    take(hiddenPositions_, hidden_);
    CatalogueChange change;
    RecordsChange& items = change.items;
    if (oldEnd == newEnd) {
        for (auto& [k, bytes] : before)
            items.changed.push_back({k, std::move(bytes), recordNow(k)});
    } else if (head == oldEnd && tail == 0) {
        for (std::size_t k = head; k < newEnd; ++k) items.added.push_back(recordNow(k));
    } else if (head == newEnd) {
        for (auto& [k, bytes] : before) items.removed.push_back(std::move(bytes));
    } else {
        return false;
    }
    return update(change);
}

std::vector<int> FindIndex::find(std::string_view text) const {
    return findIn(foldFind(trimmedView(text)), nullptr);
}

std::vector<int> FindIndex::find(std::string_view text, std::string_view before,
                                 const std::vector<int>& rows) const {
    std::string want = foldFind(trimmedView(text));
    const std::string had = foldFind(trimmedView(before));
    // A name that holds the new text holds every part of it.
    if (!had.empty() && want.find(had) != std::string::npos)
        return findIn(want, &rows);
    return findIn(want, nullptr);
}

namespace {

// The first place at or after `from` where `want` (two bytes or more) starts, `end` if none. Its
// first and last bytes are looked for sixteen places at once; only where both stand are the bytes
// between compared.
const char* searchFrom(const char* from, const char* end, const std::string& want) {
    const std::size_t m = want.size();
    if (static_cast<std::size_t>(end - from) < m)
        return end;
    const char* last = end - m;  // the last place a match can start
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(want.front());
    const __m128i final = _mm_set1_epi8(want.back());
    for (; from + 16 <= last + 1; from += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + m - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, final))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(from + bit + 1, want.data() + 1, m - 2) == 0)
                return from + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; from <= last; ++from) {
        from = static_cast<const char*>(
            std::memchr(from, want.front(), static_cast<std::size_t>(last - from) + 1));
        if (from == nullptr)
            return end;
        if (std::memcmp(from + 1, want.data() + 1, m - 1) == 0)
            return from;
    }
    return end;
}

}  // namespace

std::vector<int> FindIndex::findIn(const std::string& want, const std::vector<int>* within) const {
    std::vector<int> rows;
    if (want.empty() || size() == 0)
        return rows;
    const char* text = folded_.data();
    const std::size_t m = want.size();
    if (within != nullptr) {
        rows.reserve(within->size());
        for (const int r : *within) {
            record(r);
            const char* name = text + starts_[static_cast<std::size_t>(r)];
            const char* end = text + starts_[static_cast<std::size_t>(r) + 1] - 1;
            if (m == 1 ? std::memchr(name, want[0], static_cast<std::size_t>(end - name)) != nullptr
                       : searchFrom(name, end, want) != end)
                rows.push_back(r);
        }
        return rows;
    }
    // One pass over all names: each hit names its row, and the search goes on from the next
    // row, so a row is listed once however often its name holds the text. The hits come in row
    // order, so each row is found onward from the last, in steps that double.
    rows.reserve(static_cast<std::size_t>(size()));
    const char* const end = text + folded_.size();
    const std::uint32_t* const starts = starts_.data();
    const std::size_t rowCount = starts_.size() - 1;
    std::size_t row = 0;
    const char* from = text;
    while (from < end) {
        const char* hit = m == 1 ? static_cast<const char*>(std::memchr(
                                       from, want[0], static_cast<std::size_t>(end - from)))
                                 : searchFrom(from, end, want);
        if (hit == nullptr || hit == end)
            break;
        const auto at = static_cast<std::uint32_t>(hit - text);
        // The row is the last whose start is not after the hit.
        std::size_t step = 1;
        std::size_t low = row;
        while (low + step < rowCount && starts[low + step] <= at) {
            low += step;
            step *= 2;
        }
        const std::size_t high = std::min(low + step, rowCount);
        row = static_cast<std::size_t>(std::upper_bound(starts + low, starts + high, at) - starts) -
              1;
        rows.push_back(static_cast<int>(row));
        ++row;
        from = text + starts[row];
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

namespace {

// The order of the rows, as the build sorts them: an entry's start in upper case (the trimmed
// category, the separator and a blank) and then the whole item field in upper case; records of
// equal keys in file order.
std::string orderKey(std::string_view record) {
    std::string key = upperCase(trim(record.substr(0, kName)));
    key += kSeparator;
    key += ' ';
    const Table& upper = upperTable();
    for (const char c : record.substr(kName, kName))
        key += static_cast<char>(upper[static_cast<unsigned char>(c)]);
    return key;
}

// Records of equal keys and of this equal show as one row: the first in the file.
std::string entryOf(std::string_view record) {
    return trim(catalogueEntry(record.substr(0, kName), record.substr(kName, kName)));
}

struct Candidate {
    std::string key;
    std::string entry;
    std::string_view record;
    std::uint32_t position = 0;
};

}  // namespace

bool FindIndex::update(const CatalogueChange& change) {
    const RecordsChange& cats = change.categories;
    const RecordsChange& items = change.items;
    if (cats.whole || items.whole)
        return false;
    const auto kinds = [](const RecordsChange& c) {
        return int(!c.added.empty()) + int(!c.changed.empty()) + int(!c.removed.empty());
    };
    const int kindCount = kinds(cats) + kinds(items);
    if (kindCount == 0)
        return true;
    // Each command changes the records of one file in one way; anything else is built again.
    if (kindCount > 1)
        return false;

    // Everything is looked up first: nothing changes until the change is known to fit.
    using Record = std::pair<std::string_view, std::uint32_t>;  // bytes and record number
    const std::size_t rowCount = static_cast<std::size_t>(size());
    const std::size_t hiddenCount = hiddenPositions_.size();
    const auto rowRecord = [&](std::size_t r) {
        return std::string_view(records_).substr(r * kItemRecordLength, kItemRecordLength);
    };
    const auto hiddenRecord = [&](std::size_t h) {
        return std::string_view(hidden_).substr(h * kItemRecordLength, kItemRecordLength);
    };
    const auto field = [](std::string_view record) { return record.substr(0, kName); };
    // The rows of one key: [first, last).
    const auto rowsOf = [&](const std::string& key) {
        std::size_t lo = 0, hi = rowCount;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (orderKey(rowRecord(mid)) < key) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        std::size_t end = lo;
        while (end < rowCount && orderKey(rowRecord(end)) == key) ++end;
        return std::pair(lo, end);
    };

    // ---- category.lst: the fields that come to stand in it, and those that stand no more.
    std::unordered_map<std::string, int, FieldHash, std::equal_to<>> counted;
    const auto count = [&](const std::string& rec, int by) {
        if (rec.size() != kCategoryRecordLength)
            return false;
        counted[rec] += by;
        return true;
    };
    for (const std::string& rec : cats.added)
        if (!count(rec, 1))
            return false;
    for (const std::string& rec : cats.removed)
        if (!count(rec, -1))
            return false;
    for (const RecordChange& rc : cats.changed)
        if (!count(rc.before, -1) || !count(rc.after, 1))
            return false;
    std::vector<std::string_view> comes, goes;
    for (const auto& [name, by] : counted) {
        const auto it = listed_.find(name);
        const int before = it == listed_.end() ? 0 : it->second;
        if (before + by < 0)
            return false;
        if (before == 0 && before + by > 0)
            comes.push_back(name);
        if (before > 0 && before + by == 0)
            goes.push_back(name);
    }
    const auto isIn = [](const std::vector<std::string_view>& fields, std::string_view f) {
        return std::find(fields.begin(), fields.end(), f) != fields.end();
    };
    const auto listedAfter = [&](std::string_view f) {
        if (isIn(comes, f))
            return true;
        return !isIn(goes, f) && listed_.contains(f);
    };

    std::vector<char> dropRow(rowCount, 0), dropHidden(hiddenCount, 0);
    std::vector<std::size_t> vacated;  // rows taken out whose entry another record may show
    std::vector<Record> incoming;      // records that may show in a row now
    std::vector<Record> nowHidden;     // records of the file that show in no row now
    std::vector<std::uint32_t> gone;   // record numbers taken out of the file
    const auto dropRowAt = [&](std::size_t r) {
        dropRow[r] = 1;
        vacated.push_back(r);
    };

    // ---- std_item.lst: records taken out. Each is every record of its bytes, in rows or not.
    for (const std::string& rec : items.removed)
        if (rec.size() != kItemRecordLength)
            return false;
    {
        std::map<std::string_view, int> removed;
        for (const std::string& rec : items.removed) ++removed[rec];
        for (const auto& [rec, times] : removed) {
            int found = 0;
            const auto [first, last] = rowsOf(orderKey(rec));
            for (std::size_t r = first; r < last; ++r) {
                if (!dropRow[r] && rowRecord(r) == rec) {
                    dropRowAt(r);
                    gone.push_back(positions_[r]);
                    ++found;
                }
            }
            for (std::size_t h = 0; h < hiddenCount; ++h) {
                if (!dropHidden[h] && hiddenRecord(h) == rec) {
                    dropHidden[h] = 1;
                    gone.push_back(hiddenPositions_[h]);
                    ++found;
                }
            }
            if (found != times)
                return false;
        }
        std::sort(gone.begin(), gone.end());
    }
    // ---- records overwritten where they stand.
    for (const RecordChange& rc : items.changed) {
        if (rc.before.size() != kItemRecordLength || rc.after.size() != kItemRecordLength ||
            rc.record >= recordHashes_.size())
            return false;
        if (rc.before == rc.after)
            continue;
        const auto at = static_cast<std::uint32_t>(rc.record);
        const auto row = std::find(positions_.begin(), positions_.end(), at);
        if (row != positions_.end()) {
            const auto r = static_cast<std::size_t>(row - positions_.begin());
            if (dropRow[r] || rowRecord(r) != rc.before)
                return false;
            dropRowAt(r);
        } else {
            const auto h = std::find(hiddenPositions_.begin(), hiddenPositions_.end(), at);
            if (h == hiddenPositions_.end())
                return false;
            const auto k = static_cast<std::size_t>(h - hiddenPositions_.begin());
            if (dropHidden[k] || hiddenRecord(k) != rc.before)
                return false;
            dropHidden[k] = 1;
        }
        incoming.emplace_back(rc.after, at);
    }
    // ---- records appended.
    for (std::size_t i = 0; i < items.added.size(); ++i) {
        if (items.added[i].size() != kItemRecordLength)
            return false;
        incoming.emplace_back(items.added[i], static_cast<std::uint32_t>(recordHashes_.size() + i));
    }
    // ---- the items of a category that stands no more, and of one that stands now.
    if (!goes.empty()) {
        for (std::size_t r = 0; r < rowCount; ++r) {
            if (!dropRow[r] && isIn(goes, field(rowRecord(r)))) {
                dropRowAt(r);
                nowHidden.emplace_back(rowRecord(r), positions_[r]);
            }
        }
    }
    if (!comes.empty()) {
        for (std::size_t h = 0; h < hiddenCount; ++h) {
            if (!dropHidden[h] && isIn(comes, field(hiddenRecord(h)))) {
                dropHidden[h] = 1;
                incoming.emplace_back(hiddenRecord(h), hiddenPositions_[h]);
            }
        }
    }

    // The records that may take a row: those coming under a category, and those that showed in
    // no row only because a row now gone showed their entry.
    std::vector<Record> pool;
    for (const Record& rec : incoming)
        (listedAfter(field(rec.first)) ? pool : nowHidden).push_back(rec);
    if (!vacated.empty()) {
        std::set<std::pair<std::string, std::string>> entries;
        for (const std::size_t r : vacated)
            entries.emplace(orderKey(rowRecord(r)), entryOf(rowRecord(r)));
        for (std::size_t h = 0; h < hiddenCount; ++h) {
            if (dropHidden[h] || !listedAfter(field(hiddenRecord(h))))
                continue;
            if (entries.contains({orderKey(hiddenRecord(h)), entryOf(hiddenRecord(h))})) {
                dropHidden[h] = 1;
                pool.emplace_back(hiddenRecord(h), hiddenPositions_[h]);
            }
        }
    }

    // Of the records of one entry, the first in the file shows.
    std::vector<Candidate> candidates;
    candidates.reserve(pool.size());
    for (const auto& [rec, at] : pool) candidates.push_back({orderKey(rec), entryOf(rec), rec, at});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.position < b.position;
    });
    struct Insert {
        std::size_t slot;  // the row it goes before
        const Candidate* candidate;
    };
    std::vector<Insert> inserts;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        bool shownBefore = false;
        for (std::size_t j = i; j-- > 0 && candidates[j].key == c.key;)
            shownBefore = shownBefore || candidates[j].entry == c.entry;
        if (shownBefore) {
            nowHidden.emplace_back(c.record, c.position);
            continue;
        }
        const auto [first, last] = rowsOf(c.key);
        std::size_t slot = first;
        bool hide = false;
        for (std::size_t r = first; r < last; ++r) {
            if (positions_[r] < c.position)
                slot = r + 1;
            if (dropRow[r] || entryOf(rowRecord(r)) != c.entry)
                continue;
            if (positions_[r] < c.position) {
                hide = true;
            } else {
                dropRow[r] = 1;
                nowHidden.emplace_back(rowRecord(r), positions_[r]);
            }
        }
        if (hide) {
            nowHidden.emplace_back(c.record, c.position);
        } else {
            inserts.push_back({slot, &c});
        }
    }
    std::stable_sort(inserts.begin(), inserts.end(),
                     [](const Insert& a, const Insert& b) { return a.slot < b.slot; });

    // Record numbers close up over those gone.
    const auto renumber = [&](std::uint32_t at) {
        return at - static_cast<std::uint32_t>(std::lower_bound(gone.begin(), gone.end(), at) -
                                               gone.begin());
    };
    // The records that show in no row, first: some are seen in the rows as they stand.
    std::string hidden;
    std::vector<std::uint32_t> hiddenPositions;
    hidden.reserve((hiddenCount + nowHidden.size()) * kItemRecordLength);
    for (std::size_t h = 0; h < hiddenCount; ++h) {
        if (dropHidden[h])
            continue;
        hidden.append(hiddenRecord(h));
        hiddenPositions.push_back(renumber(hiddenPositions_[h]));
    }
    for (const auto& [rec, at] : nowHidden) {
        hidden.append(rec);
        hiddenPositions.push_back(renumber(at));
    }

    const Table& fold = foldTable();
    const auto foldedName = [&](std::string_view record) {
        std::string out;
        for (const char ch : trimmedView(record.substr(kName, kName)))
            out += static_cast<char>(fold[static_cast<unsigned char>(ch)]);
        out += '\n';
        return out;
    };
    std::vector<std::size_t> dropped;
    for (std::size_t r = 0; r < rowCount; ++r)
        if (dropRow[r])
            dropped.push_back(r);
    if (dropped.size() + inserts.size() <= 8) {
        // A few rows in or out: each moves the rows after it in place, from the last one back so
        // that the old row numbers hold; at one number a row goes before one comes.
        std::size_t d = dropped.size(), i = inserts.size();
        while (d > 0 || i > 0) {
            const bool drop = d > 0 && (i == 0 || dropped[d - 1] >= inserts[i - 1].slot);
            if (drop) {
                const std::size_t r = dropped[--d];
                const std::uint32_t length = starts_[r + 1] - starts_[r];
                records_.erase(r * kItemRecordLength, kItemRecordLength);
                folded_.erase(starts_[r], length);
                starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(r));
                for (std::size_t j = r; j < starts_.size(); ++j) starts_[j] -= length;
                positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(r));
            } else {
                const Candidate& c = *inserts[--i].candidate;
                const std::size_t r = inserts[i].slot;
                const std::string name = foldedName(c.record);
                const auto length = static_cast<std::uint32_t>(name.size());
                records_.insert(r * kItemRecordLength, c.record);
                folded_.insert(starts_[r], name);
                starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(r), starts_[r]);
                for (std::size_t j = r + 1; j < starts_.size(); ++j) starts_[j] += length;
                positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(r), c.position);
            }
        }
        if (!gone.empty())
            for (std::uint32_t& at : positions_) at = renumber(at);
    } else {
        // Many: one pass over the old rows, copying the runs between them whole.
        const std::size_t newCount = rowCount - dropped.size() + inserts.size();
        std::string records, folded;
        std::vector<std::uint32_t> starts, positions;
        records.reserve(newCount * kItemRecordLength);
        folded.reserve(folded_.size() + inserts.size() * (kName + 1));
        starts.reserve(newCount + 1);
        positions.reserve(newCount);
        const auto copyRows = [&](std::size_t from, std::size_t to) {
            if (from >= to)
                return;
            records.append(records_, from * kItemRecordLength, (to - from) * kItemRecordLength);
            const auto shift = static_cast<std::uint32_t>(folded.size()) - starts_[from];
            folded.append(folded_, starts_[from], starts_[to] - starts_[from]);
            for (std::size_t r = from; r < to; ++r) starts.push_back(starts_[r] + shift);
            for (std::size_t r = from; r < to; ++r)
                positions.push_back(gone.empty() ? positions_[r] : renumber(positions_[r]));
        };
        std::size_t from = 0, d = 0;
        for (std::size_t i = 0; i <= inserts.size(); ++i) {
            const std::size_t until = i < inserts.size() ? inserts[i].slot : rowCount;
            for (; d < dropped.size() && dropped[d] < until; ++d) {
                copyRows(from, dropped[d]);
                from = dropped[d] + 1;
            }
            copyRows(from, until);
            from = std::max(from, until);
            if (i == inserts.size())
                break;
            const Candidate& c = *inserts[i].candidate;
            records.append(c.record);
            starts.push_back(static_cast<std::uint32_t>(folded.size()));
            folded += foldedName(c.record);
            positions.push_back(renumber(c.position));
        }
        starts.push_back(static_cast<std::uint32_t>(folded.size()));
        records_ = std::move(records);
        folded_ = std::move(folded);
        starts_ = std::move(starts);
        positions_ = std::move(positions);
    }

    for (const auto& [name, by] : counted) {
        if (by == 0)
            continue;
        const auto it = listed_.find(name);
        if (it == listed_.end()) {
            listed_.emplace(name, by);
        } else if ((it->second += by) == 0) {
            listed_.erase(it);
        }
    }
    for (const RecordChange& rc : items.changed)
        recordHashes_[rc.record] = recordHash(rc.after.data());
    if (!gone.empty()) {
        std::size_t to = 0, g = 0;
        for (std::size_t k = 0; k < recordHashes_.size(); ++k) {
            if (g < gone.size() && gone[g] == k) {
                ++g;
                continue;
            }
            recordHashes_[to++] = recordHashes_[k];
        }
        recordHashes_.resize(to);
    }
    for (const std::string& rec : items.added) recordHashes_.push_back(recordHash(rec.data()));
    hidden_ = std::move(hidden);
    hiddenPositions_ = std::move(hiddenPositions);
    return true;
}

void BackgroundFindIndex::start(std::string categoryBytes, std::string itemBytes,
                                std::uint64_t stamp, std::function<void()> landed) {
    drop();
    stamp_ = stamp;
    result_ =
        std::async(std::launch::async, [c = std::move(categoryBytes), i = std::move(itemBytes),
                                        landed = std::move(landed)]() mutable {
            FindIndex index = FindIndex::build(c, i);
            // The bytes go before the index is told of: what stays of the build is the index.
            std::string().swap(c);
            std::string().swap(i);
            if (landed)
                landed();
            return index;
        });
}

void BackgroundFindIndex::forgetEnded() {
    std::erase_if(dropped_, [](const std::future<FindIndex>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

bool BackgroundFindIndex::ready() const {
    return result_.valid() &&
           result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void BackgroundFindIndex::wait() const {
    if (result_.valid())
        result_.wait();
}

FindIndex BackgroundFindIndex::take() {
    forgetEnded();
    return result_.get();
}

void BackgroundFindIndex::drop() {
    if (result_.valid())
        dropped_.push_back(std::move(result_));
    result_ = {};
    forgetEnded();
}

}  // namespace pv
