// "Print Preview...": the printing command of the view, with its questions, printed into a
// recorder, whose documents the preview shows.

#include "output/print_pages.h"

namespace pv {

bool PageRecorder::endDoc() {
    if (!current_.empty())
        documents_.push_back(std::move(current_));
    current_.clear();
    return true;
}

bool printDocuments(Printer& printer, const std::vector<PrintedDocument>& documents) {
    bool ok = true;
    printer.beginCommand();
    for (const PrintedDocument& doc : documents) {
        for (std::size_t i = 0; i < doc.size(); ++i) {
            if (i == 0 || !(doc[i].font == doc[i - 1].font))
                printer.setFont(doc[i].font);
            printer.printLine(doc[i].text);
        }
        if (!printer.endDoc()) {
            ok = false;
            break;
        }
    }
    printer.endCommand();
    return ok;
}

}  // namespace pv
