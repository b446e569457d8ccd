#pragma once
// The system's default printer, as the printing commands see it: a font, lines of text from the
// top of the page, and the end of a document, which releases what was printed as one print job.

#include <string>

namespace pv {

struct PrintFont {
    std::string name;
    int points = 10;
    bool bold = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

class Printer {
  public:
    virtual ~Printer() = default;
    // A printing command starts and finishes around everything it prints, so that an
    // implementation can treat the command's documents as one piece of output (one PDF file when
    // the system has no printer, say).
    virtual void beginCommand() {}
    virtual void endCommand() {}
    virtual void setFont(const PrintFont& font) = 0;
    // One line of text; the empty text prints an empty line.
    virtual void printLine(const std::string& text) = 0;
    // Ends the current document. False when the system refused the job; error() says why.
    virtual bool endDoc() = 0;
    virtual std::string error() const { return {}; }
};

}  // namespace pv
