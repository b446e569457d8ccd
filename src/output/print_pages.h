#pragma once
// What a printing command would send to the printer, kept instead of printed: the print preview
// shows these documents and, when the user says so, sends them on to the printer unchanged.

#include <string>
#include <vector>

#include "platform/printer.h"

namespace pv {

struct PrintedLine {
    std::string text;
    PrintFont font;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

// One print document: one print job on paper.
using PrintedDocument = std::vector<PrintedLine>;

class PageRecorder : public Printer {
  public:
    void setFont(const PrintFont& font) override { font_ = font; }
    void printLine(const std::string& text) override { current_.push_back({text, font_}); }
    bool endDoc() override;

    // Every document ended so far; a document with no line, which a printer would not print
    // either, is left out.
    const std::vector<PrintedDocument>& documents() const { return documents_; }

  private:
    PrintFont font_;
    PrintedDocument current_;
    std::vector<PrintedDocument> documents_;
};

// Sends recorded documents to a printer as the command would have: one job each, the fonts as
// they were. False when the printer refused a document; the ones after it are not sent.
bool printDocuments(Printer& printer, const std::vector<PrintedDocument>& documents);

// Shows recorded documents page by page; from there the user prints them or saves them.
class PrintPreview {
  public:
    virtual ~PrintPreview() = default;
    virtual void show(const std::vector<PrintedDocument>& documents) = 0;
};

}  // namespace pv
