#include "output/print_layout.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

constexpr std::size_t kCategoryWindow = 31;
constexpr std::size_t kCellItemWidth = 30;
constexpr const char* kIndent = "   ";

// For "Dairy" at width 35, 9 characters are used and 26 hyphens follow. A name too long for the
// width gets no hyphens and is not cut; the comparison keeps the unsigned subtraction from
// wrapping.
std::string headingOf(const std::string& category, std::size_t width) {
    // Three spaces, the name, one space, hyphens up to the width.
    const std::size_t used = 3 + category.size() + 1;
    return kIndent + category + " " + std::string(width > used ? width - used : 0, '-');
}

// Fills print documents line by line and breaks the page where the counter passes the limit.
class Pager {
  public:
    explicit Pager(int limit) : limit_(limit) {}

    void line(std::string text) {
        current_.push_back(std::move(text));
        ++counter_;
    }
    // Counts a line whether or not anything was printed for it (a heading left out).
    void count() { ++counter_; }

    // Breaks only once the counter is past the limit, so with a limit of 63 the 64th counted line
    // still goes on the page. The new page starts at 3, its margin lines being counted.
    void pageCheck() {
        if (counter_ <= limit_)
            return;
        docs_.push_back(std::move(current_));
        current_.clear();
        counter_ = 0;
        for (int i = 0; i < kTopMarginLines; ++i) line("");
    }

    // Moves the documents out, so a Pager is used for one printout and finished once.
    Documents finish() {
        // A page break right after the last entry would leave a document of nothing but the top
        // margin; sending it would only feed a blank sheet through the printer.
        const bool marginOnly =
            !docs_.empty() && current_.size() == static_cast<std::size_t>(kTopMarginLines) &&
            std::all_of(current_.begin(), current_.end(), [](const auto& l) { return l.empty(); });
        if (!marginOnly)
            docs_.push_back(std::move(current_));
        current_.clear();
        return std::move(docs_);
    }

  private:
    int limit_;
    int counter_ = 0;
    std::vector<std::string> current_;
    Documents docs_;
};

void header(Pager& pager, const ListPrintout& p) {
    pager.line("");
    pager.line("");
    pager.line(p.title);
    pager.line(fillIn(translate("Printout", "Printed: %1"), {p.date}));
    pager.line("");
}

// With headings off the heading's line is still counted, so pages break at the same entries either
// way.
void openGroup(Pager& pager, const std::string& heading, bool headings) {
    pager.line("");
    if (headings) {
        pager.line(heading);
    } else {
        pager.count();
    }
}

// The rows of the two-column layout: within a group the entries run across, then down.
struct Row {
    const PrintEntry* left;
    const PrintEntry* right;  // null when the row holds one entry
};

// The rows point into `entries`, which must outlive them unchanged. A group of three followed by a
// group of one gives three rows: a pair, a single, a single.
std::vector<Row> rowsOf(const std::vector<PrintEntry>& entries) {
    std::vector<Row> rows;
    for (std::size_t k = 0; k < entries.size();) {
        // The next entry shares the row only when it is of the same group, that is when it
        // does not open one.
        const bool pair = k + 1 < entries.size() && !entries[k + 1].opensGroup;
        rows.push_back({&entries[k], pair ? &entries[k + 1] : nullptr});
        k += pair ? 2 : 1;
    }
    return rows;
}

std::string rowText(const Row& r) {
    std::string s = kIndent + cell(*r.left);
    if (r.right)
        s += cell(*r.right);
    return s;
}

}  // namespace

PrintFont printFont(bool largePrint, bool bold) {
    return {kPrintFontName, largePrint ? kLargePoints : kNormalPoints, bold};
}

// An offset of -60 is raised to -49, which gives 4 lines in large print and 14 in normal print.
int pageLimit(int pageOffset, bool largePrint) {
    const int offset = std::clamp(pageOffset, kMinPageOffset, kMaxPageOffset);
    return offset + (largePrint ? kLargePageLines : kNormalPageLines);
}

std::string printDate(const Date& d) {
    char month[16], day[16], year[16];
    std::snprintf(month, sizeof month, "%02d", d.month);
    std::snprintf(day, sizeof day, "%02d", d.day);
    std::snprintf(year, sizeof year, "%04d", d.year);
    //: The date of a printout, in the order and with the marks of the language: %1 is the
    //: month, %2 the day and %3 the year, each with its leading zeros.
    return fillIn(translate("Printout", "%1-%2-%3"), {month, day, year});
}

std::string listTitle(const std::string& distributorName, const std::string& currentListName) {
    const std::string name = trim(currentListName);
    return distributorName != "Brimcote" ? distributorName + name : name;
}

std::vector<PrintEntry> printEntries(const std::vector<ListBox::Entry>& entries,
                                     const std::vector<std::string>& amounts) {
    std::vector<PrintEntry> out = printEntries(entries);
    for (std::size_t i = 0; i < out.size() && i < amounts.size(); ++i) out[i].amount = amounts[i];
    return out;
}

std::vector<PrintEntry> printEntries(const std::vector<ListBox::Entry>& entries) {
    std::vector<PrintEntry> out;
    out.reserve(entries.size());
    std::optional<std::string> group;
    for (const auto& e : entries) {
        PrintEntry p;
        p.special = e.checked;
        p.bought = e.bought;
        const std::size_t sep = firstChars(e.text, kCategoryWindow).find(kSeparator);
        if (sep != std::string::npos) {
            p.category = e.text.substr(0, sep);
            p.opensGroup = !group || *group != p.category;
            group = p.category;
        } else {
            p.category = group.value_or("");
        }
        const std::string trimmed = trim(e.text);
        const std::size_t cut = std::min(trimmed.size(), p.category.size() + 2);
        p.item = trimmed.substr(cut);
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<PrintEntry> stillToBuy(std::vector<ListBox::Entry> entries,
                                   std::vector<std::string> amounts) {
    amounts.resize(entries.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].bought)
            continue;
        if (kept != i) {
            entries[kept] = std::move(entries[i]);
            amounts[kept] = std::move(amounts[i]);
        }
        ++kept;
    }
    entries.resize(kept);
    amounts.resize(kept);
    return printEntries(entries, amounts);
}

std::string oneColumnHeading(const std::string& category) {
    return headingOf(category, 35);
}
std::string twoColumnHeading(const std::string& category) {
    return headingOf(category, 67);
}

std::string entryLine(const PrintEntry& e) {
    std::string line = (e.special ? "   * " : "     ") + e.item;
    if (!e.amount.empty()) {
        if (e.item.size() < kCellItemWidth)
            line.append(kCellItemWidth - e.item.size(), ' ');
        line += ' ';
        line += e.amount;
    }
    return line;
}

std::string cell(const PrintEntry& e) {
    const std::string mark = e.special ? "* " : "  ";
    if (e.amount.empty())
        return mark + fixedField(e.item, kCellItemWidth);
    // The amount keeps at most half the cell; the item what is left after a space.
    const std::string amount = firstChars(e.amount, kCellItemWidth / 2);
    const std::size_t room = kCellItemWidth - amount.size() - 1;
    return mark + fixedField(e.item, room) + ' ' + amount;
}

std::string leadInRow() {
    return kIndent + std::string(kCellItemWidth, ' ');
}

// The page is checked only after an entry's line, never between a heading and its first entry, so
// the two stay together. A group opening right at the limit can therefore take the page three
// counted lines past it.
Documents oneColumnDocuments(const std::vector<PrintEntry>& entries, const ListPrintout& p) {
    Pager pager(p.pageLimit);
    header(pager, p);
    pager.pageCheck();
    for (const auto& e : entries) {
        if (e.opensGroup)
            openGroup(pager, oneColumnHeading(e.category), p.headings);
        pager.line(entryLine(e));
        pager.pageCheck();
    }
    return pager.finish();
}

Documents twoColumnDocuments(const std::vector<PrintEntry>& entries, const ListPrintout& p) {
    Pager pager(p.pageLimit);
    header(pager, p);
    // The lead-in row belongs to the first page only; continuation pages start with just the
    // margin.
    pager.line(leadInRow());
    pager.pageCheck();
    for (const Row& r : rowsOf(entries)) {
        if (r.left->opensGroup)
            openGroup(pager, twoColumnHeading(r.left->category), p.headings);
        pager.line(rowText(r));
        pager.pageCheck();
    }
    return pager.finish();
}

std::string oneColumnText(const std::vector<PrintEntry>& entries, const std::string& title,
                          const std::string& date) {
    std::string text = title + kCrLf + fillIn(translate("Printout", "Printed: %1"), {date});
    for (const auto& e : entries) {
        if (e.opensGroup)
            text += std::string(kCrLf) + kCrLf + oneColumnHeading(e.category);
        text += kCrLf + entryLine(e);
    }
    return text;
}

std::string twoColumnText(const std::vector<PrintEntry>& entries, const std::string& title,
                          const std::string& date) {
    std::string text =
        title + kCrLf + fillIn(translate("Printout", "Printed: %1"), {date}) + kCrLf + leadInRow();
    for (const Row& r : rowsOf(entries)) {
        if (r.left->opensGroup)
            text += std::string(kCrLf) + kCrLf + twoColumnHeading(r.left->category);
        text += kCrLf + rowText(r);
    }
    return text;
}

}  // namespace pv
