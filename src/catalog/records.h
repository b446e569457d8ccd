#pragma once
// The record layouts of the catalogue files and the names of those files.

#include <string>
#include <string_view>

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
    // From the 60 bytes of a record.
    static ItemRecord parse(std::string_view record);
    std::string bytes() const { return category + item; }
    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

// A category record's bytes: the name padded or cut to 30 characters.
std::string categoryRecord(std::string_view name);

}  // namespace pv
