#pragma once
// Today's list as the page "Send List to Phone" serves: one self-contained HTML document in
// UTF-8, its styles and script inline, that asks for nothing more once loaded. Entries are
// grouped under their category headings in the printout's order; a tap strikes an entry through
// as bought, and the phone's browser keeps the strikes for that list.

#include <string>
#include <string_view>
#include <vector>

#include "output/print_layout.h"

namespace pv {

struct PhonePage {
    std::string listName;  // Windows-1252, as the list's name is kept
    std::string date;      // from printDate()
    // Each entry's name for the computer, in the entries' order: a strike on the phone is sent
    // back naming it. ASCII letters, digits and dots only.
    std::vector<std::string> keys = {};
};

// What a page asks for at its address when the page is gone (the list is no longer the one open).
std::string phoneGonePageHtml();

// Windows-1252 text as UTF-8, with &, <, >, " and ' as character references: safe both as
// element text and inside a quoted attribute.
std::string htmlText(std::string_view cp1252);

std::string phonePageHtml(const std::vector<PrintEntry>& entries, const PhonePage& page);

}  // namespace pv
