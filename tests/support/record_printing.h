#pragma once
// Byte-exact comparison of catalogue file bytes that, when the bytes differ, shows the records
// one a line, numbered from 0, instead of two long lines of padded text:
//
//     EXPECT_ITEM_RECORDS(file("std_item.lst"), items({{"Dairy", "Milk"}}));
//     EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), categories({"Dairy"}));
//
// A field is shown quoted with the padding blanks cut from its end; leading blanks stay, as an
// item " Milk" is not the item "Milk", and bytes that do not print are shown as \xNN. For whole
// records this loses nothing: two records that show alike hold the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "catalog/records.h"

namespace pv::test {

namespace records_detail {

inline std::string quoted(std::string_view bytes) {
    std::string out = "\"";
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += ch;
        } else if (b < 0x20 || b >= 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

inline std::string shownField(std::string_view field) {
    const std::size_t end = field.find_last_not_of(' ');
    return quoted(end == std::string_view::npos ? std::string_view() : field.substr(0, end + 1));
}

// An item record as ("category", "item"), a category record as "name".
inline std::string shownRecord(std::string_view record, std::size_t recordLength) {
    const RecordView r(record);
    if (recordLength == kItemRecordLength)
        return "(" + shownField(r.category()) + ", " + shownField(r.item()) + ")";
    return shownField(r.category());
}

inline std::string_view tailOf(std::string_view bytes, std::size_t recordLength) {
    return bytes.substr(recordsIn(bytes, recordLength) * recordLength);
}

// Records of `bytes` from `from` (at most `most` of them), a "*" before each that is not the
// record of the same number in `other`, then any partial record left at the end.
inline std::string listing(std::string_view bytes, std::string_view other, std::size_t recordLength,
                           std::size_t from, std::size_t most) {
    const std::size_t n = recordsIn(bytes, recordLength);
    const std::size_t m = recordsIn(other, recordLength);
    std::string out;
    if (from > 0)
        out += "        ... " + std::to_string(from) + " alike before\n";
    const std::size_t to = std::min(n, from + most);
    for (std::size_t k = from; k < to; ++k) {
        const std::string_view rec = recordAt(bytes, recordLength, k).bytes();
        const bool differs = k >= m || rec != recordAt(other, recordLength, k).bytes();
        char number[24];
        std::snprintf(number, sizeof number, "%6zu", k);
        out += std::string(differs ? "    * " : "      ") + number + "  " +
               shownRecord(rec, recordLength) + "\n";
    }
    if (to < n)
        out += "        ... " + std::to_string(n - to) + " more\n";
    const std::string_view tail = tailOf(bytes, recordLength);
    if (!tail.empty())
        out += "        and a partial record of " + std::to_string(tail.size()) +
               " bytes: " + quoted(tail) + "\n";
    return out;
}

inline std::string counted(std::size_t n, const char* kind) {
    return std::to_string(n) + " " + kind + (n == 1 ? " record" : " records");
}

}  // namespace records_detail

// Whether `actual` holds exactly the bytes of `expected`; if not, the message lists the records
// of both, marking those that differ, from a little before the first difference.
inline ::testing::AssertionResult sameRecords(const char* actualExpr, const char* expectedExpr,
                                              std::string_view actual, std::string_view expected,
                                              std::size_t recordLength) {
    using namespace records_detail;
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const char* kind = recordLength == kItemRecordLength ? "item" : "category";
    const std::size_t n = recordsIn(actual, recordLength);
    const std::size_t m = recordsIn(expected, recordLength);
    std::size_t first = 0;
    while (first < std::min(n, m) && recordAt(actual, recordLength, first).bytes() ==
                                         recordAt(expected, recordLength, first).bytes())
        ++first;
    std::string where;
    if (first < std::min(n, m))
        where = "first at record " + std::to_string(first);
    else if (n != m)
        where = "from record " + std::to_string(first) + " on";
    else
        where = "only in the partial record at the end";

    constexpr std::size_t kContext = 3;
    constexpr std::size_t kMost = 40;
    const std::size_t from = first > kContext ? first - kContext : 0;
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "the " << kind << " records differ, " << where << " (" << recordLength
      << "-byte records, * marks a record that differs)\n"
      << "  " << actualExpr << ": " << counted(n, kind) << "\n"
      << listing(actual, expected, recordLength, from, kMost) << "  " << expectedExpr << ": "
      << counted(m, kind) << "\n"
      << listing(expected, actual, recordLength, from, kMost);
    return r;
}

// For EXPECT_PRED_FORMAT2: the bytes of std_item.lst-like files, 60-byte records.
inline ::testing::AssertionResult sameItemRecords(const char* actualExpr, const char* expectedExpr,
                                                  std::string_view actual,
                                                  std::string_view expected) {
    return sameRecords(actualExpr, expectedExpr, actual, expected, kItemRecordLength);
}

// For EXPECT_PRED_FORMAT2: the bytes of category.lst-like files, 30-byte records.
inline ::testing::AssertionResult sameCategoryRecords(const char* actualExpr,
                                                      const char* expectedExpr,
                                                      std::string_view actual,
                                                      std::string_view expected) {
    return sameRecords(actualExpr, expectedExpr, actual, expected, kCategoryRecordLength);
}

}  // namespace pv::test

#define EXPECT_ITEM_RECORDS(actual, expected) \
    EXPECT_PRED_FORMAT2(::pv::test::sameItemRecords, actual, expected)
#define ASSERT_ITEM_RECORDS(actual, expected) \
    ASSERT_PRED_FORMAT2(::pv::test::sameItemRecords, actual, expected)
#define EXPECT_CATEGORY_RECORDS(actual, expected) \
    EXPECT_PRED_FORMAT2(::pv::test::sameCategoryRecords, actual, expected)
#define ASSERT_CATEGORY_RECORDS(actual, expected) \
    ASSERT_PRED_FORMAT2(::pv::test::sameCategoryRecords, actual, expected)
