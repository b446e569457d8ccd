#pragma once
// The record layouts of the catalogue files, the names of those files, and the one way the
// program walks their records.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text.h"

namespace pv {

inline constexpr std::size_t kNameLength = 30;
inline constexpr std::size_t kCategoryRecordLength = 30;
inline constexpr std::size_t kItemRecordLength = 60;

inline constexpr const char* kCategoryFile = "category.lst";
inline constexpr const char* kItemFile = "std_item.lst";
inline constexpr const char* kCategoryTmpFile = "category.tmp";
inline constexpr const char* kItemTmpFile = "std_item.tmp";
inline constexpr const char* kCategoryNewFile = "category.new";
inline constexpr const char* kItemNewFile = "std_item.new";

// One line item: its category and its name, each a 30-character field.
struct ItemRecord {
    std::string category = std::string(kNameLength, ' ');
    std::string item = std::string(kNameLength, ' ');

    // Each field padded or cut to 30 characters.
    static ItemRecord of(std::string_view category, std::string_view item);
    std::string bytes() const { return category + item; }
    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

// A category record's bytes: the name padded or cut to 30 characters.
std::string categoryRecord(std::string_view name);

// One whole record of a category or item file, seen where it stands in the file's bytes. The
// views live as long as those bytes do.
class RecordView {
  public:
    explicit RecordView(std::string_view bytes) : bytes_(bytes) {}
    // All of the record's bytes, 30 or 60.
    std::string_view bytes() const { return bytes_; }
    // The first field: a category record's name, an item record's category.
    std::string_view category() const { return bytes_.substr(0, kNameLength); }
    // An item record's second field, its item name.
    std::string_view item() const { return bytes_.substr(kNameLength, kNameLength); }

  private:
    std::string_view bytes_;
};

// The number of whole records in a file's bytes; a partial tail does not count.
inline std::size_t recordsIn(std::string_view fileBytes, std::size_t recordLength) {
    return fileBytes.size() / recordLength;
}

// Record k (from 0) of a file's bytes, which must hold it whole.
inline RecordView recordAt(std::string_view fileBytes, std::size_t recordLength, std::size_t k) {
    return RecordView(fileBytes.substr(k * recordLength, recordLength));
}

// Calls `visit(record)` or `visit(record, k)` for each whole record of `fileBytes` in file order,
// k counting from 0.
template <class Visit>
void forEachRecord(std::string_view fileBytes, std::size_t recordLength, Visit&& visit) {
    const std::size_t n = recordsIn(fileBytes, recordLength);
    for (std::size_t k = 0; k < n; ++k) {
        if constexpr (std::is_invocable_v<Visit&, RecordView, std::size_t>) {
            visit(recordAt(fileBytes, recordLength, k), k);
        } else {
            visit(recordAt(fileBytes, recordLength, k));
        }
    }
}

// Whether a 30-byte name field holds `name` once both are trimmed of blanks. A field that starts
// with no blank holds it only as the name left-aligned and padded, so one comparison of the whole
// field decides most records (four overlapping words, for a field of 30 bytes); only fields that
// start with a blank are trimmed.
class TrimmedName {
  public:
    explicit TrimmedName(std::string_view name)
        : key_(trimmedView(name)),
          padded_(key_.size() <= kNameLength ? fixedField(key_, kNameLength) : std::string()) {
        if (!padded_.empty())
            for (std::size_t i = 0; i < 4; ++i) words_[i] = wordAt(padded_.data(), kWordAt[i]);
    }
    bool operator()(std::string_view field) const {
        if (!field.empty() && field[0] != ' ') {
            if (field.size() != kNameLength || padded_.empty())
                return field == padded_;
            const char* f = field.data();
            return ((wordAt(f, 0) ^ words_[0]) | (wordAt(f, 8) ^ words_[1]) |
                    (wordAt(f, 16) ^ words_[2]) | (wordAt(f, 22) ^ words_[3])) == 0;
        }
        return trimmedView(field) == key_;
    }

  private:
    static_assert(kNameLength == 30, "the four words cover 30 bytes");
    static constexpr std::size_t kWordAt[4] = {0, 8, 16, 22};
    static std::uint64_t wordAt(const char* p, std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, p + at, sizeof w);
        return w;
    }
    std::string key_;
    std::string padded_;
    std::uint64_t words_[4] = {};
};

inline constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

// The number (from 0) of the first whole record for which `matches(record)` holds, or kNoRecord.
template <class Predicate>
std::size_t findRecord(std::string_view fileBytes, std::size_t recordLength, Predicate&& matches) {
    const std::size_t n = recordsIn(fileBytes, recordLength);
    for (std::size_t k = 0; k < n; ++k)
        if (matches(recordAt(fileBytes, recordLength, k)))
            return k;
    return kNoRecord;
}

}  // namespace pv
