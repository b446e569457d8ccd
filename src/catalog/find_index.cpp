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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/catalogue.h"
#include "catalog/records.h"
#include "list/list_entries.h"
#include "platform/c_file.h"
#include "platform/files.h"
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
    std::uint32_t slot;   // where the build keeps its name
    std::uint32_t field;  // the number of its category field
};

// A file that changed between the build's two readings of it.
struct ChangedWhileRead {};

std::uint64_t load64(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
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

FindIndex FindIndex::buildFrom(std::string_view categoryBytes, std::size_t records, bool stable,
                               const RecordWalk& walk) {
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

    // Each record's category field by its number, or none: the records counted into their
    // groups, and their names' bytes, in file order.
    constexpr std::uint32_t kOrphan = static_cast<std::uint32_t>(-1);
    FieldTable numberOfField(groupOfField.size());
    std::vector<std::uint32_t> rankOfNumber;
    rankOfNumber.reserve(groupOfField.size());
    for (const auto& [field, group] : groupOfField) {
        const auto number = static_cast<std::uint32_t>(rankOfNumber.size());
        index.fields_.append(field);
        index.fieldNumbers_.emplace(std::string(field), number);
        numberOfField.add(field, number);
        rankOfNumber.push_back(rankOf[group]);
    }
    std::vector<std::size_t> firstOfRank(groups + 1, 0), byteOfRank(groups + 1, 0);
    // The field of a group's records when they all have one, as most groups do; the records of
    // a group of more are told their fields one by one (multiFields, below).
    std::vector<std::uint32_t> soleField(groups, kOrphan);
    std::vector<char> manyFields(groups, 0);
    index.recordCount_ = records;
    index.pieceHashes_.assign(piecesOf(records), 0);
    index.staleFrom_ = index.pieceHashes_.size();
    // A filed record's category field by its number, and the length of its name without its
    // trailing blanks; kOrphan for a record filed under no category of category.lst.
    struct Filed {
        std::uint32_t number;
        std::size_t length;
    };
    const auto filedIn = [&](const char* bytes, std::size_t count, const auto& each) {
        // Neighbouring records often share their category: one comparison then, not a lookup.
        const char* lastField = nullptr;
        std::uint32_t lastNumber = kOrphan;
        for (std::size_t i = 0; i < count; ++i) {
            const char* rec = bytes + i * kItemRecordLength;
            if (lastField == nullptr || std::memcmp(rec, lastField, kName) != 0) {
                lastNumber = numberOfField.find(rec, kOrphan);
                lastField = rec;
            }
            std::size_t length = kName;
            while (length > 0 && rec[kName + length - 1] == ' ') --length;
            each(i, rec, Filed{lastNumber, length});
        }
    };
    // Where the file is read twice, a hash of each piece read tells whether the second reading
    // read the same bytes.
    std::vector<std::size_t> pieceHashes;
    const auto pieceHash = [](const char* bytes, std::size_t count) {
        return std::hash<std::string_view>{}(std::string_view(bytes, count * kItemRecordLength));
    };
    walk([&](const char* bytes, std::size_t first, std::size_t count) {
        if (!stable)
            pieceHashes.push_back(pieceHash(bytes, count));
        for (std::size_t i = 0; i < count; ++i)
            index.pieceHashes_[(first + i) / kHashedRecords] +=
                recordHash(bytes + i * kItemRecordLength, first + i);
        filedIn(bytes, count, [&](std::size_t i, const char* rec, Filed f) {
            if (f.number == kOrphan) {
                index.hide(std::string_view(rec, kItemRecordLength),
                           static_cast<std::uint32_t>(first + i));
                return;
            }
            const std::uint32_t rank = rankOfNumber[f.number];
            if (soleField[rank] == kOrphan)
                soleField[rank] = f.number;
            manyFields[rank] = static_cast<char>(manyFields[rank] || soleField[rank] != f.number);
            ++firstOfRank[rank + 1];
            byteOfRank[rank + 1] += f.length;
        });
    });
    for (std::size_t g = 0; g < groups; ++g) {
        firstOfRank[g + 1] += firstOfRank[g];
        byteOfRank[g + 1] += byteOfRank[g];
    }
    // Room for a few rows more, so that the rows a command adds later move the others in place.
    constexpr std::size_t kRoom = 64;
    const std::size_t rowCount = firstOfRank[groups];
    index.names_.reserve(byteOfRank[groups] + kRoom * kName);
    index.starts_.reserve(rowCount + 1 + kRoom);
    index.positions_.reserve(rowCount + kRoom);
    index.names_.resize(byteOfRank[groups]);
    index.starts_.resize(rowCount + 1);
    index.positions_.resize(rowCount);
    std::vector<std::size_t> multiBase(groups, 0);
    std::size_t multiRows = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        multiBase[g] = multiRows;
        if (manyFields[g] != 0)
            multiRows += firstOfRank[g + 1] - firstOfRank[g];
    }
    std::vector<std::uint32_t> multiFields(multiRows);
    // The field of the row `row` of the group `rank` as the second reading left it.
    const auto fieldAtRow = [&](std::size_t row, std::uint32_t rank) {
        return manyFields[rank] != 0 ? multiFields[multiBase[rank] + row - firstOfRank[rank]]
                                     : soleField[rank];
    };
    // The second reading: each filed record's name into its group's rows, in file order. A
    // record that reads otherwise than the first time tells that the file changed between them.
    {
        std::vector<std::size_t> nextRow(firstOfRank.begin(), firstOfRank.end() - 1);
        std::vector<std::size_t> nextByte(byteOfRank.begin(), byteOfRank.end() - 1);
        std::size_t piece = 0;
        walk([&](const char* bytes, std::size_t first, std::size_t count) {
            if (!stable &&
                (piece >= pieceHashes.size() || pieceHashes[piece++] != pieceHash(bytes, count)))
                throw ChangedWhileRead{};
            filedIn(bytes, count, [&](std::size_t i, const char* rec, Filed f) {
                if (f.number == kOrphan)
                    return;
                const std::uint32_t rank = rankOfNumber[f.number];
                const std::size_t row = nextRow[rank]++;
                const std::size_t at = nextByte[rank];
                std::memcpy(index.names_.data() + at, rec + kName, f.length);
                nextByte[rank] += f.length;
                index.starts_[row] = static_cast<std::uint32_t>(at);
                index.positions_[row] = static_cast<std::uint32_t>(first + i);
                if (manyFields[rank] != 0)
                    multiFields[multiBase[rank] + row - firstOfRank[rank]] = f.number;
            });
        });
    }
    index.starts_[rowCount] = static_cast<std::uint32_t>(index.names_.size());

    // Each group's rows are sorted, then written back in their order where they stood; an entry
    // that shows already is left out (see below), so the rows close up as they are written. A
    // group's rows are copied aside first, which costs the room of one group, not of them all.
    // Where groups interleave, all the rows are one group.
    struct Aside {
        std::string names;
        std::vector<std::uint32_t> starts;
    } aside;
    const auto nameOf = [&](std::uint32_t slot) {
        return std::string_view(aside.names)
            .substr(aside.starts[slot], aside.starts[slot + 1] - aside.starts[slot]);
    };
    // The name's byte `i` of the whole 30-character field.
    const auto fieldByte = [](std::string_view name, std::size_t i) {
        return i < name.size() ? name[i] : ' ';
    };
    const auto upperWordOf = [&](std::string_view name, std::size_t from) {
        std::uint64_t w = 0;
        for (std::size_t i = from; i < from + 8; ++i)
            w = (w << 8) | upper[static_cast<unsigned char>(fieldByte(name, i))];
        return w;
    };
    const auto compareNames = [&](const SortKey& a, const SortKey& b) {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        if (a.next != b.next)
            return a.next < b.next ? -1 : 1;
        const std::string_view na = nameOf(a.slot), nb = nameOf(b.slot);
        for (std::size_t i = 16; i < kName; ++i) {
            const unsigned char ca = upper[static_cast<unsigned char>(fieldByte(na, i))];
            const unsigned char cb = upper[static_cast<unsigned char>(fieldByte(nb, i))];
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
        return 0;
    };
    const auto paddedName = [&](std::uint32_t slot) {
        std::string name(nameOf(slot));
        name.resize(kName, ' ');
        return name;
    };
    // The order of the entries' upper case: within a group the names decide.
    const auto compareKeys = [&](const SortKey& a, const SortKey& b) {
        if (a.rank == b.rank)
            return compareNames(a, b);
        return compareJoined(rankKeys[a.rank], upperCase(paddedName(a.slot)), rankKeys[b.rank],
                             upperCase(paddedName(b.slot)));
    };
    // Keys of two groups are never equal: the group's start is part of the entry.
    const auto sameKey = [&](const SortKey& a, const SortKey& b) {
        return a.rank == b.rank && compareNames(a, b) == 0;
    };
    const auto fieldOfKey = [&](const SortKey& k) {
        return std::string_view(index.fields_).substr(std::size_t{k.field} * kName, kName);
    };
    const auto trimmedEntry = [&](const SortKey& k) {
        return trim(catalogueEntry(fieldOfKey(k), paddedName(k.slot)));
    };
    std::size_t outRow = 0;
    std::size_t outByte = 0;
    std::vector<SortKey> keys;
    const auto writeBack = [&](std::size_t from, std::size_t to) {
        const std::size_t n = to - from;
        if (n == 0)
            return;
        const std::uint32_t base = index.starts_[from];
        aside.names.assign(index.names_, base, index.starts_[to] - base);
        aside.starts.resize(n + 1);
        for (std::size_t i = 0; i <= n; ++i) aside.starts[i] = index.starts_[from + i] - base;
        auto rank = static_cast<std::uint32_t>(
            std::upper_bound(firstOfRank.begin(), firstOfRank.end(), from) - firstOfRank.begin() -
            1);
        keys.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            while (firstOfRank[rank + 1] <= from + i) ++rank;
            const std::uint32_t field = fieldAtRow(from + i, rank);
            const auto slot = static_cast<std::uint32_t>(i);
            const std::string_view name = nameOf(slot);
            keys[i] = {upperWordOf(name, 0),
                       upperWordOf(name, 8),
                       rankOfNumber[field],
                       index.positions_[from + i],
                       slot,
                       field};
        }
        if (interleave) {
            std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
                const int c = compareKeys(a, b);
                return c != 0 ? c < 0 : a.record < b.record;
            });
        } else {
            std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
                const int c = compareNames(a, b);
                return c != 0 ? c < 0 : a.record < b.record;
            });
        }
        const auto add = [&](const SortKey& k) {
            const std::string_view name = nameOf(k.slot);
            std::memcpy(index.names_.data() + outByte, name.data(), name.size());
            index.starts_[outRow] = static_cast<std::uint32_t>(outByte);
            index.positions_[outRow] = k.record;
            index.appendField(static_cast<std::uint32_t>(outRow), k.field);
            outByte += name.size();
            ++outRow;
        };
        // The same entry twice (an item filed twice, or the same name under categories that
        // differ only in blanks at their ends) would add the same entry to today's list: it shows
        // once. Equal entries have equal keys, so they stand in one run, which is rarely longer
        // than one.
        for (std::size_t run = 0; run < n;) {
            std::size_t end = run + 1;
            while (end < n && sameKey(keys[end], keys[run])) ++end;
            if (end == run + 1) {
                add(keys[run]);
            } else {
                std::vector<std::string> kept;
                for (std::size_t i = run; i < end; ++i) {
                    std::string entry = trimmedEntry(keys[i]);
                    if (std::find(kept.begin(), kept.end(), entry) != kept.end()) {
                        index.hide(std::string(fieldOfKey(keys[i])) + paddedName(keys[i].slot),
                                   keys[i].record);
                        continue;
                    }
                    kept.push_back(std::move(entry));
                    add(keys[i]);
                }
            }
            run = end;
        }
    };
    if (interleave) {
        writeBack(0, rowCount);
    } else {
        for (std::size_t g = 0; g < groups; ++g) writeBack(firstOfRank[g], firstOfRank[g + 1]);
    }
    index.names_.resize(outByte);
    index.starts_.resize(outRow + 1);
    index.starts_[outRow] = static_cast<std::uint32_t>(outByte);
    index.positions_.resize(outRow);
    return index;
}

FindIndex FindIndex::build(std::string_view categoryBytes, std::string_view itemBytes) {
    const std::size_t records = recordsIn(itemBytes, kItemRecordLength);
    return buildFrom(categoryBytes, records, true,
                     [&](const auto& each) { each(itemBytes.data(), 0, records); });
}

FindIndex FindIndex::buildFromFile(std::string_view categoryBytes, const std::string& itemPath) {
    const auto failed = [&](int err) {
        return FileError(FileOperation::Read, itemPath, cfile::reasonOf(err));
    };
    // A file that another program changes while it is read twice is read again; one that changes
    // every time is read whole.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(itemPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw failed(errno);
        const std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
            ::close(*f);
            delete f;
        });
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            throw failed(errno);
        const std::size_t records = static_cast<std::size_t>(st.st_size) / kItemRecordLength;
        // A piece of whole records, read into the same room each time.
        constexpr std::size_t kPiece = 1024;
        std::string room(std::min(records, kPiece) * kItemRecordLength, '\0');
        const auto walk = [&](const auto& each) {
            for (std::size_t k = 0; k < records;) {
                const std::size_t count = std::min(kPiece, records - k);
                const std::size_t want = count * kItemRecordLength;
                std::size_t got = 0;
                while (got < want) {
                    const ssize_t n = ::pread(fd, room.data() + got, want - got,
                                              static_cast<off_t>(k * kItemRecordLength + got));
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n < 0)
                        throw failed(errno);
                    if (n == 0)
                        throw ChangedWhileRead{};
                    got += static_cast<std::size_t>(n);
                }
                each(room.data(), k, count);
                k += count;
            }
        };
        try {
            return buildFrom(categoryBytes, records, false, walk);
        } catch (const ChangedWhileRead&) {
            continue;
        }
    }
    return build(categoryBytes, readFile(itemPath));
}

void FindIndex::checkRow(int row) const {
    if (row < 0 || row >= size())
        throw std::out_of_range("FindIndex: no row " + std::to_string(row));
}

std::string_view FindIndex::category(int row) const {
    checkRow(row);
    return std::string_view(fields_).substr(
        static_cast<std::size_t>(fieldOf(static_cast<std::size_t>(row))) * kFieldLength,
        kFieldLength);
}

std::string FindIndex::item(int row) const {
    checkRow(row);
    const auto r = static_cast<std::size_t>(row);
    std::string out = names_.substr(starts_[r], starts_[r + 1] - starts_[r]);
    out.resize(kFieldLength, ' ');
    return out;
}

std::string FindIndex::record(int row) const {
    std::string out(category(row));
    out += item(row);
    return out;
}

std::pair<std::size_t, std::size_t> FindIndex::trimmedName(std::size_t row) const {
    std::size_t at = starts_[row];
    const std::size_t end = starts_[row + 1];
    while (at < end && names_[at] == ' ') ++at;
    return {at, end - at};
}

std::uint32_t FindIndex::fieldNumber(std::string_view field) {
    const auto [it, added] =
        fieldNumbers_.emplace(std::string(field), static_cast<std::uint32_t>(fieldNumbers_.size()));
    if (added)
        fields_.append(field);
    return it->second;
}

std::string FindIndex::shown(int row) const {
    std::string out = trim(category(row));
    out += kSeparator;
    out += ' ';
    out += trimmedView(item(row));
    return out;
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

// The first record in [from, to) for which `differs` holds, `to` if none; in pieces side by side.
template <typename Differs>
std::size_t firstWhere(std::size_t from, std::size_t to, const Differs& differs) {
    const auto walk = [&](std::size_t a, std::size_t b) {
        for (std::size_t k = from + a; k < from + b; ++k)
            if (differs(k))
                return k;
        return to;
    };
    for (const std::size_t first : inPieces(to - from, walk))
        if (first < to)
            return first;
    return to;
}

// The records in [from, to) for which `differs` holds, in order; more than `most` of them (not
// all) when more than `most` hold it. The pieces count together, so that all stop once there are
// too many.
template <typename Differs>
std::vector<std::size_t> allWhere(std::size_t from, std::size_t to, std::size_t most,
                                  const Differs& differs) {
    std::atomic<std::size_t> count{0};
    const auto walk = [&](std::size_t a, std::size_t b) {
        std::vector<std::size_t> found;
        for (std::size_t k = from + a; k < from + b; ++k) {
            if (!differs(k))
                continue;
            found.push_back(k);
            if (count.fetch_add(1, std::memory_order_relaxed) >= most)
                break;
        }
        return found;
    };
    std::vector<std::size_t> all;
    for (const auto& piece : inPieces(to - from, walk))
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

}  // namespace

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

std::vector<std::uint32_t> FindIndex::placesOfRecords() const {
    // Each record number stands once among the rows and the hidden records; none stays at a
    // place no record has.
    std::vector<std::uint32_t> places(recordCount_, static_cast<std::uint32_t>(-1));
    for (std::size_t r = 0; r < positions_.size(); ++r)
        if (positions_[r] < recordCount_)
            places[positions_[r]] = static_cast<std::uint32_t>(r);
    for (std::size_t h = 0; h < hiddenPositions_.size(); ++h)
        if (hiddenPositions_[h] < recordCount_)
            places[hiddenPositions_[h]] = static_cast<std::uint32_t>(h) | kHiddenBit;
    return places;
}

std::uint32_t FindIndex::fieldOf(std::size_t row) const {
    const auto run = std::upper_bound(runFirst_.begin(), runFirst_.end(), row) - runFirst_.begin();
    return runField_[static_cast<std::size_t>(run) - 1];
}

std::vector<std::uint32_t> FindIndex::fieldsOfRows() const {
    std::vector<std::uint32_t> fields;
    fields.reserve(positions_.size());
    for (std::size_t run = 0; run < runFirst_.size(); ++run) {
        const std::size_t end = run + 1 < runFirst_.size() ? runFirst_[run + 1] : positions_.size();
        fields.resize(end, runField_[run]);
    }
    return fields;
}

void FindIndex::setFieldsOfRows(const std::vector<std::uint32_t>& fields) {
    runFirst_.clear();
    runField_.clear();
    for (std::size_t r = 0; r < fields.size(); ++r)
        appendField(static_cast<std::uint32_t>(r), fields[r]);
}

bool FindIndex::knownAs(std::uint32_t place, const char* bytes,
                        const std::vector<std::uint32_t>& fields) const {
    if (place == static_cast<std::uint32_t>(-1))
        return false;
    if ((place & kHiddenBit) != 0)
        return std::memcmp(hidden_.data() +
                               static_cast<std::size_t>(place & ~kHiddenBit) * kItemRecordLength,
                           bytes, kItemRecordLength) == 0;
    return rowIs(place, fields[place], bytes);
}

bool FindIndex::rowIs(std::size_t r, std::uint32_t field, const char* bytes) const {
    const std::size_t at = starts_[r];
    const std::size_t length = starts_[r + 1] - at;
    if (std::memcmp(bytes, fields_.data() + static_cast<std::size_t>(field) * kName, kName) != 0 ||
        std::memcmp(bytes + kName, names_.data() + at, length) != 0)
        return false;
    for (std::size_t i = kName + length; i < kItemRecordLength; ++i)
        if (bytes[i] != ' ')
            return false;
    return true;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> FindIndex::unlike(
    const std::function<const char*(std::uint32_t)>& bytesOf, std::size_t most) const {
    using Found = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    std::atomic<std::size_t> count{0};
    const auto walk = [&](std::size_t from, std::size_t to) {
        Found found;
        std::size_t run = static_cast<std::size_t>(
            std::upper_bound(runFirst_.begin(), runFirst_.end(), from) - runFirst_.begin());
        for (std::size_t r = from; r < to; ++r) {
            while (run < runFirst_.size() && runFirst_[run] <= r) ++run;
            const char* bytes = bytesOf(positions_[r]);
            if (bytes == nullptr || rowIs(r, runField_[run - 1], bytes))
                continue;
            found.emplace_back(positions_[r], static_cast<std::uint32_t>(r));
            if (count.fetch_add(1, std::memory_order_relaxed) >= most)
                break;
        }
        return found;
    };
    Found all;
    for (const Found& piece : inPieces(positions_.size(), walk))
        all.insert(all.end(), piece.begin(), piece.end());
    for (std::size_t h = 0; h < hiddenPositions_.size() && all.size() <= most; ++h) {
        const char* bytes = bytesOf(hiddenPositions_[h]);
        if (bytes != nullptr &&
            std::memcmp(bytes, hidden_.data() + h * kItemRecordLength, kItemRecordLength) != 0)
            all.emplace_back(hiddenPositions_[h], static_cast<std::uint32_t>(h) | kHiddenBit);
    }
    return all;
}

bool FindIndex::madeFrom(std::string_view categoryBytes, std::string_view itemBytes) const {
    // Each record of the file is compared with the row or hidden record of its number.
    const std::size_t records = recordsIn(itemBytes, kItemRecordLength);
    if (records != recordCount_)
        return false;
    const std::vector<char> differs = piecesUnlike(itemBytes.data(), records);
    return std::find(differs.begin(), differs.end(), 1) == differs.end() &&
           listsFields(categoryBytes);
}

std::uint64_t FindIndex::recordHash(const char* bytes, std::size_t number) {
    // Seven words and the last four bytes, each mixed in by a multiplication; the number seeds
    // it, so that two records that change places change the piece's sum.
    constexpr std::uint64_t kMix = 0xff51afd7ed558ccdULL;
    std::uint64_t h = (number + 1) * 0x9e3779b97f4a7c15ULL;
    for (std::size_t i = 0; i + 8 <= kItemRecordLength; i += 8) {
        h = (h ^ load64(bytes + i)) * kMix;
        h ^= h >> 29;
    }
    std::uint32_t tail;
    std::memcpy(&tail, bytes + kItemRecordLength - 4, sizeof tail);
    h = (h ^ tail) * kMix;
    return h ^ (h >> 32);
}

std::vector<std::uint64_t> FindIndex::hashPieces(const char* bytes, std::size_t records) {
    const std::size_t pieces = piecesOf(records);
    std::vector<std::uint64_t> hashes(pieces, 0);
    const auto walk = [&](std::size_t from, std::size_t to) {
        for (std::size_t j = from; j < to; ++j) {
            const std::size_t end = std::min(records, (j + 1) * kHashedRecords);
            std::uint64_t sum = 0;
            for (std::size_t k = j * kHashedRecords; k < end; ++k)
                sum += recordHash(bytes + k * kItemRecordLength, k);
            hashes[j] = sum;
        }
        return 0;
    };
    // inPieces counts in records; here each unit is a piece of records.
    (void)inPieces(pieces * kHashedRecords, [&](std::size_t from, std::size_t to) {
        return walk(from / kHashedRecords, std::min(pieces, to / kHashedRecords));
    });
    return hashes;
}

void FindIndex::freshenPieceHashes() const {
    const std::size_t pieces = piecesOf(recordCount_);
    pieceHashes_.resize(pieces, 0);
    if (staleFrom_ >= pieces) {
        staleFrom_ = pieces;
        return;
    }
    std::fill(pieceHashes_.begin() + static_cast<std::ptrdiff_t>(staleFrom_), pieceHashes_.end(),
              0);
    const std::size_t first = staleFrom_ * kHashedRecords;
    // The rows' records made again from their fields and names, in row order.
    char rec[kItemRecordLength];
    for (std::size_t run = 0; run < runFirst_.size(); ++run) {
        const std::size_t end = run + 1 < runFirst_.size() ? runFirst_[run + 1] : positions_.size();
        std::memcpy(rec, fields_.data() + static_cast<std::size_t>(runField_[run]) * kName, kName);
        for (std::size_t r = runFirst_[run]; r < end; ++r) {
            const std::size_t k = positions_[r];
            if (k < first || k >= recordCount_)
                continue;
            const std::size_t at = starts_[r];
            const std::size_t length = starts_[r + 1] - at;
            std::memcpy(rec + kName, names_.data() + at, length);
            std::memset(rec + kName + length, ' ', kItemRecordLength - kName - length);
            pieceHashes_[k / kHashedRecords] += recordHash(rec, k);
        }
    }
    for (std::size_t h = 0; h < hiddenPositions_.size(); ++h) {
        const std::size_t k = hiddenPositions_[h];
        if (k >= first && k < recordCount_)
            pieceHashes_[k / kHashedRecords] +=
                recordHash(hidden_.data() + h * kItemRecordLength, k);
    }
    staleFrom_ = pieces;
}

std::vector<char> FindIndex::piecesUnlike(const char* bytes, std::size_t records) const {
    freshenPieceHashes();
    const std::vector<std::uint64_t> file = hashPieces(bytes, records);
    std::vector<char> differs(file.size(), 0);
    for (std::size_t j = 0; j < file.size(); ++j)
        differs[j] = static_cast<char>(j >= pieceHashes_.size() || file[j] != pieceHashes_[j]);
    return differs;
}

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
    const std::size_t was = recordCount_;
    const std::size_t now = recordsIn(itemBytes, kItemRecordLength);
    const auto recordNow = [&](std::size_t k) {
        return std::string(itemBytes.substr(k * kItemRecordLength, kItemRecordLength));
    };
    // The record the index knows at a place of placesOfRecords.
    const auto knownAt = [&](std::uint32_t place) {
        if ((place & kHiddenBit) != 0)
            return hidden_.substr(static_cast<std::size_t>(place & ~kHiddenBit) * kItemRecordLength,
                                  kItemRecordLength);
        return record(static_cast<int>(place));
    };
    CatalogueChange change;
    RecordsChange& items = change.items;
    if (now >= was) {
        // Records overwritten where they stand, or records appended after all those there were:
        // each record the index knows is compared with the file's of its number, row by row.
        if (now - was > most)
            return false;
        // Only the records of a piece whose hash differs are compared.
        const std::vector<char> differs = piecesUnlike(itemBytes.data(), was);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> changed;
        if (std::find(differs.begin(), differs.end(), 1) != differs.end()) {
            const auto bytesOf = [&](std::uint32_t k) -> const char* {
                return differs[k / kHashedRecords] != 0
                           ? itemBytes.data() + std::size_t{k} * kItemRecordLength
                           : nullptr;
            };
            changed = unlike(bytesOf, now == was ? most : 0);
        }
        if (changed.size() > (now == was ? most : 0))
            return false;
        std::sort(changed.begin(), changed.end());
        for (const auto& [k, place] : changed)
            items.changed.push_back({k, knownAt(place), recordNow(k)});
        for (std::size_t k = was; k < now; ++k) items.added.push_back(recordNow(k));
    } else {
        // Records taken out, one run of them: those before it stand where they stood, those
        // after it moved up by as many. The records are compared in file order with those the
        // index knows at their numbers, or at the numbers they had before the run.
        const std::size_t gone = was - now;
        if (gone > most)
            return false;
        const std::vector<std::uint32_t> places = placesOfRecords();
        const std::vector<std::uint32_t> fields = fieldsOfRows();
        const auto differs = [&](std::size_t shift) {
            return [&, shift](std::size_t k) {
                return !knownAs(places[k + shift], itemBytes.data() + k * kItemRecordLength,
                                fields);
            };
        };
        const std::size_t head = firstWhere(0, now, differs(0));
        if (!allWhere(head, now, 0, differs(gone)).empty())
            return false;
        for (std::size_t k = head; k < head + gone; ++k)
            items.removed.push_back(knownAt(places[k]));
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

// A byte of a folded text, as the names are searched for it before they are folded: the bytes
// whose fold it is are told sixteen at a time, some more where that is quicker (every byte from
// 0x80 on, where an accented letter folds to it), and each place found is then folded and
// compared.
struct FoldedByte {
    unsigned char want;
    bool letter;  // a to z: the byte or its upper case
    bool blank;   // a control character, the space or DEL
    bool high;    // some byte from 0x80 on folds to it
};

FoldedByte foldedByte(char c) {
    const auto want = static_cast<unsigned char>(c);
    const Table& t = foldTable();
    bool high = false;
    for (std::size_t b = 0x80; b < 0x100; ++b) high = high || t[b] == want;
    return {want, want >= 'a' && want <= 'z', want == ' ', high};
}

#if defined(__SSE2__)
__m128i candidates(__m128i v, const FoldedByte& b) {
    __m128i m;
    if (b.letter) {
        m = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)),
                           _mm_set1_epi8(static_cast<char>(b.want)));
    } else if (b.blank) {
        m = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x20)), v),
                         _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)));
    } else {
        m = _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(b.want)));
    }
    if (b.high)
        m = _mm_or_si128(m, _mm_cmplt_epi8(v, _mm_setzero_si128()));
    return m;
}
#endif

// The first place at or after `from` where the names, folded, hold `want` whole before `end`;
// `end` if none. Its first and last bytes are looked for sixteen places at once; only where both
// may stand is the place folded and compared.
const char* searchFrom(const char* from, const char* end, const std::string& want,
                       const FoldedByte& first, const FoldedByte& last) {
    const std::size_t m = want.size();
    if (static_cast<std::size_t>(end - from) < m)
        return end;
    const Table& t = foldTable();
    const auto holdsAt = [&](const char* p) {
        for (std::size_t i = 0; i < m; ++i)
            if (t[static_cast<unsigned char>(p[i])] != static_cast<unsigned char>(want[i]))
                return false;
        return true;
    };
    const char* lastStart = end - m;  // the last place a match can start
#if defined(__SSE2__)
    for (; from + 16 <= lastStart + 1; from += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + m - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(candidates(a, first), candidates(b, last))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (holdsAt(from + bit))
                return from + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; from <= lastStart; ++from)
        if (holdsAt(from))
            return from;
    return end;
}

}  // namespace

std::vector<int> FindIndex::findIn(const std::string& want, const std::vector<int>* within) const {
    std::vector<int> rows;
    if (want.empty() || size() == 0)
        return rows;
    const FoldedByte first = foldedByte(want.front());
    const FoldedByte last = foldedByte(want.back());
    const char* text = names_.data();
    const std::size_t m = want.size();
    if (within != nullptr) {
        rows.reserve(within->size());
        for (const int r : *within) {
            checkRow(r);
            const auto [at, length] = trimmedName(static_cast<std::size_t>(r));
            const char* name = text + at;
            if (searchFrom(name, name + length, want, first, last) != name + length)
                rows.push_back(r);
        }
        return rows;
    }
    // One pass over all names: each hit names its row, and the search goes on from the next
    // row, so a row is listed once however often its name holds the text. The hits come in row
    // order, so each row is found onward from the last, in steps that double. A hit counts where
    // it stands in one row's name, trimmed: not across the end of a name into the next, nor in
    // a name's leading blanks (a text that folds to one starting with a blank).
    rows.reserve(static_cast<std::size_t>(size()));
    const char* const end = text + names_.size();
    const std::uint32_t* const starts = starts_.data();
    const std::size_t rowCount = starts_.size() - 1;
    std::size_t row = 0;
    const char* from = text;
    while (from < end) {
        const char* hit = searchFrom(from, end, want, first, last);
        if (hit == end)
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
        const bool inName =
            at + m <= starts[row + 1] && (first.want != ' ' || at >= trimmedName(row).first);
        if (!inName) {
            from = hit + 1;
            continue;
        }
        rows.push_back(static_cast<int>(row));
        ++row;
        from = text + starts[row];
    }
    return rows;
}

bool FindIndex::namesItem(const std::vector<int>& rows, std::string_view text) const {
    const std::string want = foldFind(trimmedView(text));
    const Table& t = foldTable();
    // A plain loop rather than a lambda: it runs once per row found, and stays in one piece of
    // code however the compiler weighs the rest of this file.
    for (const int row : rows) {
        checkRow(row);
        const auto [at, length] = trimmedName(static_cast<std::size_t>(row));
        if (length != want.size())
            continue;
        std::size_t i = 0;
        while (i < length &&
               t[static_cast<unsigned char>(names_[at + i])] == static_cast<unsigned char>(want[i]))
            ++i;
        if (i == length)
            return true;
    }
    return false;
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
    std::string record;
    std::uint32_t position = 0;
};

// The category field of an item record.
std::string_view fieldOfRecord(std::string_view record) {
    return record.substr(0, kName);
}

// A row's name as names_ holds it: the item field without its trailing blanks.
std::string_view nameOf(std::string_view record) {
    std::string_view name = record.substr(kName, kName);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

bool isIn(const std::vector<std::string_view>& fields, std::string_view f) {
    return std::find(fields.begin(), fields.end(), f) != fields.end();
}

}  // namespace

struct FindIndex::Update {
    using Record = std::pair<std::string, std::uint32_t>;  // bytes and record number
    // How often each field of category.lst comes to stand in it more (or less); the fields that
    // come to stand in it, and those that stand no more.
    std::unordered_map<std::string, int, FieldHash, std::equal_to<>> counted;
    std::vector<std::string_view> comes, goes;
    std::vector<char> dropRow, dropHidden;
    std::vector<std::size_t> vacated;  // rows taken out whose entry another record may show
    std::vector<Record> incoming;      // records that may show in a row now
    std::vector<Record> nowHidden;     // records of the file that show in no row now
    std::vector<std::uint32_t> gone;   // record numbers taken out of the file, in order
    // The records that take a row, each before the row `slot` of the rows as they stand, in
    // slot order.
    std::vector<Candidate> candidates;
    struct Insert {
        std::size_t slot;
        const Candidate* candidate;
    };
    std::vector<Insert> inserts;

    void dropRowAt(std::size_t r) {
        dropRow[r] = 1;
        vacated.push_back(r);
    }
    bool listedAfter(std::string_view f, const FindIndex& index) const {
        if (isIn(comes, f))
            return true;
        return !isIn(goes, f) && index.listed_.contains(f);
    }
    // Record numbers close up over those gone.
    std::uint32_t renumbered(std::uint32_t at) const {
        return at - static_cast<std::uint32_t>(std::lower_bound(gone.begin(), gone.end(), at) -
                                               gone.begin());
    }
};

std::pair<std::size_t, std::size_t> FindIndex::rowsOfKey(const std::string& key) const {
    const auto rowCount = static_cast<std::size_t>(size());
    std::size_t lo = 0, hi = rowCount;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (orderKey(record(static_cast<int>(mid))) < key) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    std::size_t end = lo;
    while (end < rowCount && orderKey(record(static_cast<int>(end))) == key) ++end;
    return {lo, end};
}

std::string_view FindIndex::hiddenRecord(std::size_t h) const {
    return std::string_view(hidden_).substr(h * kItemRecordLength, kItemRecordLength);
}

bool FindIndex::countFields(const RecordsChange& cats, Update& u) const {
    const auto count = [&](const std::string& rec, int by) {
        if (rec.size() != kCategoryRecordLength)
            return false;
        u.counted[rec] += by;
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
    for (const auto& [name, by] : u.counted) {
        const auto it = listed_.find(name);
        const int before = it == listed_.end() ? 0 : it->second;
        if (before + by < 0)
            return false;
        if (before == 0 && before + by > 0)
            u.comes.push_back(name);
        if (before > 0 && before + by == 0)
            u.goes.push_back(name);
    }
    return true;
}

bool FindIndex::takeRemoved(const std::vector<std::string>& removedRecords, Update& u) const {
    // Each is every record of its bytes, in rows or not.
    for (const std::string& rec : removedRecords)
        if (rec.size() != kItemRecordLength)
            return false;
    std::map<std::string_view, int> removed;
    for (const std::string& rec : removedRecords) ++removed[rec];
    for (const auto& [rec, times] : removed) {
        int found = 0;
        const auto [first, last] = rowsOfKey(orderKey(rec));
        for (std::size_t r = first; r < last; ++r) {
            if (!u.dropRow[r] && record(static_cast<int>(r)) == rec) {
                u.dropRowAt(r);
                u.gone.push_back(positions_[r]);
                ++found;
            }
        }
        for (std::size_t h = 0; h < hiddenPositions_.size(); ++h) {
            if (!u.dropHidden[h] && hiddenRecord(h) == rec) {
                u.dropHidden[h] = 1;
                u.gone.push_back(hiddenPositions_[h]);
                ++found;
            }
        }
        if (found != times)
            return false;
    }
    std::sort(u.gone.begin(), u.gone.end());
    return true;
}

bool FindIndex::takeChanged(const std::vector<RecordChange>& changed, Update& u) const {
    for (const RecordChange& rc : changed) {
        if (rc.before.size() != kItemRecordLength || rc.after.size() != kItemRecordLength ||
            rc.record >= recordCount_)
            return false;
        if (rc.before == rc.after)
            continue;
        const auto at = static_cast<std::uint32_t>(rc.record);
        const auto row = std::find(positions_.begin(), positions_.end(), at);
        if (row != positions_.end()) {
            const auto r = static_cast<std::size_t>(row - positions_.begin());
            if (u.dropRow[r] || record(static_cast<int>(r)) != rc.before)
                return false;
            u.dropRowAt(r);
        } else {
            const auto h = std::find(hiddenPositions_.begin(), hiddenPositions_.end(), at);
            if (h == hiddenPositions_.end())
                return false;
            const auto k = static_cast<std::size_t>(h - hiddenPositions_.begin());
            if (u.dropHidden[k] || hiddenRecord(k) != rc.before)
                return false;
            u.dropHidden[k] = 1;
        }
        u.incoming.emplace_back(rc.after, at);
    }
    return true;
}

bool FindIndex::takeAdded(const std::vector<std::string>& added, Update& u) const {
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (added[i].size() != kItemRecordLength)
            return false;
        u.incoming.emplace_back(added[i], static_cast<std::uint32_t>(recordCount_ + i));
    }
    return true;
}

void FindIndex::takeFieldsComingAndGoing(Update& u) const {
    if (!u.goes.empty()) {
        for (std::size_t r = 0; r < u.dropRow.size(); ++r) {
            if (!u.dropRow[r] && isIn(u.goes, category(static_cast<int>(r)))) {
                u.dropRowAt(r);
                u.nowHidden.emplace_back(record(static_cast<int>(r)), positions_[r]);
            }
        }
    }
    if (!u.comes.empty()) {
        for (std::size_t h = 0; h < u.dropHidden.size(); ++h) {
            if (!u.dropHidden[h] && isIn(u.comes, fieldOfRecord(hiddenRecord(h)))) {
                u.dropHidden[h] = 1;
                u.incoming.emplace_back(hiddenRecord(h), hiddenPositions_[h]);
            }
        }
    }
}

void FindIndex::placeIncoming(Update& u) const {
    // The records that may take a row: those coming under a category, and those that showed in
    // no row only because a row now gone showed their entry.
    std::vector<Update::Record> pool;
    for (const Update::Record& rec : u.incoming)
        (u.listedAfter(fieldOfRecord(rec.first), *this) ? pool : u.nowHidden).push_back(rec);
    if (!u.vacated.empty()) {
        std::set<std::pair<std::string, std::string>> entries;
        for (const std::size_t r : u.vacated) {
            const std::string rec = record(static_cast<int>(r));
            entries.emplace(orderKey(rec), entryOf(rec));
        }
        for (std::size_t h = 0; h < u.dropHidden.size(); ++h) {
            if (u.dropHidden[h] || !u.listedAfter(fieldOfRecord(hiddenRecord(h)), *this))
                continue;
            if (entries.contains({orderKey(hiddenRecord(h)), entryOf(hiddenRecord(h))})) {
                u.dropHidden[h] = 1;
                pool.emplace_back(hiddenRecord(h), hiddenPositions_[h]);
            }
        }
    }

    // Of the records of one entry, the first in the file shows.
    std::vector<Candidate>& candidates = u.candidates;
    candidates.reserve(pool.size());
    for (const auto& [rec, at] : pool) candidates.push_back({orderKey(rec), entryOf(rec), rec, at});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.position < b.position;
    });
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        bool shownBefore = false;
        for (std::size_t j = i; j-- > 0 && candidates[j].key == c.key;)
            shownBefore = shownBefore || candidates[j].entry == c.entry;
        if (shownBefore) {
            u.nowHidden.emplace_back(c.record, c.position);
            continue;
        }
        const auto [first, last] = rowsOfKey(c.key);
        std::size_t slot = first;
        bool hide = false;
        for (std::size_t r = first; r < last; ++r) {
            if (positions_[r] < c.position)
                slot = r + 1;
            if (u.dropRow[r] || entryOf(record(static_cast<int>(r))) != c.entry)
                continue;
            if (positions_[r] < c.position) {
                hide = true;
            } else {
                u.dropRow[r] = 1;
                u.nowHidden.emplace_back(record(static_cast<int>(r)), positions_[r]);
            }
        }
        if (hide) {
            u.nowHidden.emplace_back(c.record, c.position);
        } else {
            u.inserts.push_back({slot, &c});
        }
    }
    std::stable_sort(
        u.inserts.begin(), u.inserts.end(),
        [](const Update::Insert& a, const Update::Insert& b) { return a.slot < b.slot; });
}

void FindIndex::moveRows(const Update& u) {
    const std::size_t rowCount = u.dropRow.size();
    const auto& inserts = u.inserts;
    // The rows' fields one by one while rows move, made runs again once they have.
    std::vector<std::uint32_t> rowFields = fieldsOfRows();
    std::vector<std::size_t> dropped;
    for (std::size_t r = 0; r < rowCount; ++r)
        if (u.dropRow[r])
            dropped.push_back(r);
    if (dropped.size() + inserts.size() <= 8) {
        // A few rows in or out: each moves the rows after it in place, from the last one back so
        // that the old row numbers hold; at one number a row goes before one comes.
        std::size_t d = dropped.size(), i = inserts.size();
        while (d > 0 || i > 0) {
            const bool drop = d > 0 && (i == 0 || dropped[d - 1] >= inserts[i - 1].slot);
            const auto at = [](std::size_t r) { return static_cast<std::ptrdiff_t>(r); };
            if (drop) {
                const std::size_t r = dropped[--d];
                const std::uint32_t length = starts_[r + 1] - starts_[r];
                names_.erase(starts_[r], length);
                starts_.erase(starts_.begin() + at(r));
                for (std::size_t j = r; j < starts_.size(); ++j) starts_[j] -= length;
                positions_.erase(positions_.begin() + at(r));
                rowFields.erase(rowFields.begin() + at(r));
            } else {
                const Candidate& c = *inserts[--i].candidate;
                const std::size_t r = inserts[i].slot;
                const std::string_view name = nameOf(c.record);
                const auto length = static_cast<std::uint32_t>(name.size());
                names_.insert(starts_[r], name);
                starts_.insert(starts_.begin() + at(r), starts_[r]);
                for (std::size_t j = r + 1; j < starts_.size(); ++j) starts_[j] += length;
                positions_.insert(positions_.begin() + at(r), c.position);
                rowFields.insert(rowFields.begin() + at(r), fieldNumber(fieldOfRecord(c.record)));
            }
        }
        if (!u.gone.empty())
            for (std::uint32_t& p : positions_) p = u.renumbered(p);
    } else {
        // Many: one pass over the old rows, copying the runs between them whole.
        const std::size_t newCount = rowCount - dropped.size() + inserts.size();
        std::string names;
        std::vector<std::uint32_t> starts, positions, fields;
        names.reserve(names_.size() + inserts.size() * kName);
        starts.reserve(newCount + 1);
        positions.reserve(newCount);
        fields.reserve(newCount);
        const auto copyRows = [&](std::size_t from, std::size_t to) {
            if (from >= to)
                return;
            const auto shift = static_cast<std::uint32_t>(names.size()) - starts_[from];
            names.append(names_, starts_[from], starts_[to] - starts_[from]);
            for (std::size_t r = from; r < to; ++r) starts.push_back(starts_[r] + shift);
            for (std::size_t r = from; r < to; ++r)
                positions.push_back(u.gone.empty() ? positions_[r] : u.renumbered(positions_[r]));
            fields.insert(fields.end(), rowFields.begin() + static_cast<std::ptrdiff_t>(from),
                          rowFields.begin() + static_cast<std::ptrdiff_t>(to));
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
            starts.push_back(static_cast<std::uint32_t>(names.size()));
            names += nameOf(c.record);
            positions.push_back(u.renumbered(c.position));
            fields.push_back(fieldNumber(fieldOfRecord(c.record)));
        }
        starts.push_back(static_cast<std::uint32_t>(names.size()));
        names_ = std::move(names);
        starts_ = std::move(starts);
        positions_ = std::move(positions);
        rowFields = std::move(fields);
    }
    setFieldsOfRows(rowFields);
}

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
    const std::size_t hiddenCount = hiddenPositions_.size();
    Update u;
    u.dropRow.assign(static_cast<std::size_t>(size()), 0);
    u.dropHidden.assign(hiddenCount, 0);
    if (!countFields(cats, u) || !takeRemoved(items.removed, u) || !takeChanged(items.changed, u) ||
        !takeAdded(items.added, u))
        return false;
    // The items of a category that stands no more, and of one that stands now.
    takeFieldsComingAndGoing(u);
    placeIncoming(u);

    // The records that show in no row, first: some are seen in the rows as they stand.
    std::string hidden;
    std::vector<std::uint32_t> hiddenPositions;
    hidden.reserve((hiddenCount + u.nowHidden.size()) * kItemRecordLength);
    for (std::size_t h = 0; h < hiddenCount; ++h) {
        if (u.dropHidden[h])
            continue;
        hidden.append(hiddenRecord(h));
        hiddenPositions.push_back(u.renumbered(hiddenPositions_[h]));
    }
    for (const auto& [rec, at] : u.nowHidden) {
        hidden.append(rec);
        hiddenPositions.push_back(u.renumbered(at));
    }
    moveRows(u);

    for (const auto& [name, by] : u.counted) {
        if (by == 0)
            continue;
        const auto it = listed_.find(name);
        if (it == listed_.end()) {
            listed_.emplace(name, by);
        } else if ((it->second += by) == 0) {
            listed_.erase(it);
        }
    }
    // The pieces' hashes: a record overwritten or appended changes its own piece's; records
    // taken out move all after them, whose pieces are worked out again when next needed.
    const std::size_t newCount = recordCount_ - u.gone.size() + items.added.size();
    pieceHashes_.resize(std::max(pieceHashes_.size(), piecesOf(newCount)), 0);
    for (const RecordChange& rc : items.changed)
        pieceHashes_[rc.record / kHashedRecords] +=
            recordHash(rc.after.data(), rc.record) - recordHash(rc.before.data(), rc.record);
    for (std::size_t i = 0; i < items.added.size(); ++i)
        pieceHashes_[(recordCount_ + i) / kHashedRecords] +=
            recordHash(items.added[i].data(), recordCount_ + i);
    if (!u.gone.empty())
        staleFrom_ = std::min(staleFrom_, std::size_t{u.gone.front()} / kHashedRecords);
    pieceHashes_.resize(piecesOf(newCount));
    staleFrom_ = std::min(staleFrom_, pieceHashes_.size());
    recordCount_ = newCount;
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

void BackgroundFindIndex::startFromFile(std::string categoryBytes, std::string itemPath,
                                        std::uint64_t stamp, std::function<void()> landed) {
    drop();
    stamp_ = stamp;
    result_ = std::async(std::launch::async, [c = std::move(categoryBytes), p = std::move(itemPath),
                                              landed = std::move(landed)] {
        // A read that fails is told too: the landing rows then come from the read the window
        // makes of the file itself.
        struct Tell {
            const std::function<void()>& landed;
            ~Tell() {
                if (landed)
                    landed();
            }
        } tell{landed};
        return FindIndex::buildFromFile(c, p);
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
