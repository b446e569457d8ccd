#pragma once
// The printed and copied forms of today's list, as pure functions of its entries: the page
// geometry every printout shares, the lines of each print document, and the clipboard text.

#include <string>
#include <vector>

#include "platform/list_box.h"
#include "platform/printer.h"
#include "platform/services.h"

namespace pv {

inline constexpr const char* kPrintFontName = "Courier New";
inline constexpr int kNormalPoints = 10;
inline constexpr int kLargePoints = 12;
inline constexpr int kNormalPageLines = 63;
inline constexpr int kLargePageLines = 53;
// Continuation pages start with this many empty lines, which count towards the page limit.
inline constexpr int kTopMarginLines = 3;

// PageOffset is kept where both page limits stay at least four counted lines (below that every
// line of a list or recipe would end a page) and where the normal limit still fits in 16 bits.
inline constexpr int kMinPageLimit = 4;
inline constexpr int kMinPageOffset = kMinPageLimit - kLargePageLines;
inline constexpr int kMaxPageOffset = 32767 - kNormalPageLines;

PrintFont printFont(bool largePrint, bool bold);
// The page limit in counted lines. An offset outside the bounds (a settings file from elsewhere)
// counts as the nearest bound.
int pageLimit(int pageOffset, bool largePrint);

// mm-dd-yyyy.
std::string printDate(const Date& d);
// The list name line of the printed header and the clipboard text.
std::string listTitle(const std::string& distributorName, const std::string& currentListName);

// One entry of today's list as the printouts see it.
struct PrintEntry {
    std::string category;  // the group the entry belongs to
    std::string item;      // the entry text without category, separator and space
    bool special = false;
    bool opensGroup = false;
    // Marked bought: the preview and the phone page strike it through; the printouts do not
    // tell it.
    bool bought = false;
    std::string amount;  // "2 l", "500 g"; empty for none
};

// Splits the entries and marks where a group opens. An entry with no separator in its first 31
// characters opens no group: it belongs to the group before it, whose prefix length cuts its
// item text.
std::vector<PrintEntry> printEntries(const std::vector<ListBox::Entry>& entries);
// The entries still to buy, as print entries with the amount of each (`amounts` as long as
// `entries`, or empty for none): those marked bought left out, for the clipboard copy and the
// print preview (the printouts keep every entry).
std::vector<PrintEntry> stillToBuy(std::vector<ListBox::Entry> entries,
                                   std::vector<std::string> amounts);
// The same with the amount of each entry (`amounts` as long as `entries`, or empty for none).
std::vector<PrintEntry> printEntries(const std::vector<ListBox::Entry>& entries,
                                     const std::vector<std::string>& amounts);

std::string oneColumnHeading(const std::string& category);  // 35 characters
std::string twoColumnHeading(const std::string& category);  // 67 characters
// An amount stands after the item, in a column of its own: the item padded to 30, a space.
std::string entryLine(const PrintEntry& e);
// Mark and item cut or padded to 30: 32 characters. An amount takes the end of the 30, after a
// space, the item cut to make room.
std::string cell(const PrintEntry& e);
// Three spaces and 30: the two-column lead-in row.
std::string leadInRow();

struct ListPrintout {
    std::string title;  // from listTitle()
    std::string date;   // from printDate()
    bool headings = true;
    int pageLimit = kNormalPageLines;
};

// The print documents of a printout, each one print job, each a list of lines.
using Documents = std::vector<std::vector<std::string>>;
Documents oneColumnDocuments(const std::vector<PrintEntry>& entries, const ListPrintout& p);
Documents twoColumnDocuments(const std::vector<PrintEntry>& entries, const ListPrintout& p);

// Clipboard text: lines joined by CR LF, no line end after the last one; headings always.
std::string oneColumnText(const std::vector<PrintEntry>& entries, const std::string& title,
                          const std::string& date);
std::string twoColumnText(const std::vector<PrintEntry>& entries, const std::string& title,
                          const std::string& date);

}  // namespace pv
