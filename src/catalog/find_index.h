#pragma once
// Finding line items by a part of their name across the whole catalogue, ignoring case and
// accents. The index is built once from the catalogue files' bytes and answers every keystroke
// from memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

// A Windows-1252 character without case or accent: "É", "é" and "E" all give "e". Control
// characters give a space, so that no folded text holds a line break.
char foldFind(char c);
std::string foldFind(std::string_view s);

class FindIndex {
  public:
    FindIndex() = default;
    // Every line item filed under a category that category.lst holds, once each, in the order of
    // today's list. `categoryBytes` and `itemBytes` are the bytes of category.lst and
    // std_item.lst.
    static FindIndex build(std::string_view categoryBytes, std::string_view itemBytes);

    int size() const { return static_cast<int>(rows_.size()); }
    // The category as the category list shows it: the whole 30-character field.
    const std::string& category(int row) const { return at(row).category; }
    // The item as the item list shows it: the whole 30-character field.
    const std::string& item(int row) const { return at(row).item; }
    // What the find box shows: "Category° Item", both names trimmed.
    std::string shown(int row) const;

    // The rows whose trimmed item name contains the trimmed `text`, folded; in index order. Empty
    // for a blank text.
    std::vector<int> find(std::string_view text) const;
    // Whether one of `rows` has an item named `text`, folded, as a whole.
    bool namesItem(const std::vector<int>& rows, std::string_view text) const;

  private:
    struct Row {
        std::string category;
        std::string item;
        std::uint32_t nameAt = 0;  // the folded trimmed name in folded_
        std::uint32_t nameLength = 0;
    };
    const Row& at(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    std::vector<Row> rows_;
    // The folded names one after another, each followed by a line break, so that a search of the
    // whole text finds no match across two names.
    std::string folded_;
    // Where each row's name starts in folded_, and one past the end.
    std::vector<std::uint32_t> starts_;
};

}  // namespace pv
