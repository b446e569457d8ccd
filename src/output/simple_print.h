#pragma once
// Word-wrapped text on the printer, with a top margin, a left margin and page breaks: the
// recipe printout.

#include <cstdint>
#include <string>

#include "output/print_layout.h"
#include "platform/printer.h"

namespace pv {

struct SimplePrintLayout {
    int topPad = 2;    // the top margin is topPad + 1 empty lines; the counter starts at topPad
    int leftPad = 5;   // spaces in front of every printed line
    int lineLen = 70;  // the first space at or after this column ends a line
    int numLines = kNormalPageLines;  // a page ends once the counter is greater
};

// The print documents of `text`, each one print job. The text is trimmed of spaces first; a CR
// ends a paragraph (its line and one empty line, counted 2), a lone LF likewise but counted 1;
// empty lines of the text print nothing; a word is never split. A page break that would leave a
// last document of nothing but the top margin sends no such blank sheet.
Documents simplePrintDocuments(const std::string& text, const SimplePrintLayout& layout);

struct SimplePrintResult {
    std::size_t documents = 0;
    // Printing stops at the first document the printer refuses.
    std::size_t accepted = 0;
    bool complete() const { return accepted == documents; }
};

// Prints `text`, trimmed in place, on `printer`, ending a document at every page.
SimplePrintResult simplePrint(Printer& printer, std::string& text, int topPad, int leftPad,
                              int lineLength, std::int16_t lines);

// The sizes of the recipe printout in normal and in large print.
SimplePrintLayout recipeLayout(int pageOffset, bool largePrint);

}  // namespace pv
