#pragma once
// The amounts of the entries of today's list, kept beside the list box rather than in it: the
// list box's entries cost the same with amounts or without, and a list without amounts holds
// nothing here. An amount belongs to an entry's trimmed text, so it follows the entry wherever
// the sort puts it; entries of one text (a one-time item put on twice) share it.
//
// On disk the amounts are a file of their own beside the list file, "<list file>.amounts": one
// line per entry with an amount, CR LF, Windows-1252, the entry's text, a tab and the amount.
// A list without amounts has no such file.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pv {

class EntryAmounts {
  public:
    // The amount of the entry of this text, "" for none.
    std::string_view of(std::string_view entry) const;
    // Sets the amount of the entry of this text; "" takes it off. Tabs and line breaks in
    // the amount become spaces and its ends are trimmed, so that it fits its file's line.
    void set(std::string_view entry, std::string_view amount);
    void clear() { amounts_.clear(); }
    bool empty() const { return amounts_.empty(); }
    std::size_t size() const { return amounts_.size(); }
    // Each entry's text and amount, in no order.
    auto begin() const { return amounts_.begin(); }
    auto end() const { return amounts_.end(); }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> amounts_;
};

// A change of one entry's amount, as one step of the undo history keeps it.
struct AmountChange {
    std::string entry;
    std::string before;
    std::string after;
};

// The file's bytes for the amounts of `entries` (texts of the list, in its order; each text
// once), "" when none of them has one.
std::string formatAmountsFile(const std::vector<std::string_view>& entries,
                              const EntryAmounts& amounts);
// The amounts the file's bytes give; a line without a tab or with an empty side is passed over.
EntryAmounts parseAmountsFile(std::string_view bytes);

// The side file of a list file: "Shopping.pvl" -> "Shopping.pvl.amounts".
std::string amountsFileOf(const std::string& listFile);

}  // namespace pv
