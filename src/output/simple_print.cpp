/*
 * Wraps a text into lines and groups them into print documents, one per page. simplePrintDocuments
 * gathers a pending line character by character and hands it to Pages, which adds the margins and
 * keeps the line counter. A check after each character closes a full page. simplePrint then sends
 * the documents to the printer in order.
 */
#include "output/simple_print.h"

#include <algorithm>

#include "platform/text.h"

namespace pv {

namespace {

constexpr int kRecipeTopPad = 2;
constexpr int kRecipeLeftPad = 5;
constexpr int kNormalLineLen = 70;
constexpr int kLargeLineLen = 60;

// True for an empty string too, so the LF of a CR LF pair prints and counts nothing.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

class Pages {
  public:
    explicit Pages(const SimplePrintLayout& l) : l_(l), indent_(std::max(l.leftPad, 0), ' ') {
        topMargin();
    }

    // The pending line, indented; `after` empty lines follow it; the counter grows by `counts`.
    void flush(std::string& pending, int after, int counts) {
        if (!blank(pending)) {
            current_.push_back(indent_ + pending);
            for (int i = 0; i < after; ++i) current_.emplace_back();
            counter_ += counts;
        }
        pending.clear();
    }

    // With topPad 2 and numLines 63, thirty one-line CR paragraphs bring the counter to 62 and the
    // next to 64, which ends the page. A numLines below topPad would end every fresh page at once.
    void pageCheck() {
        if (counter_ <= l_.numLines)
            return;
        docs_.push_back(std::move(current_));
        current_.clear();
        topMargin();
    }

    Documents finish() {
        // The first document stays even as a bare margin, so an empty text still gives one
        // document.
        const bool marginOnly =
            !docs_.empty() && current_.size() == static_cast<std::size_t>(l_.topPad) + 1 &&
            std::all_of(current_.begin(), current_.end(), [](const auto& s) { return s.empty(); });
        if (!marginOnly)
            docs_.push_back(std::move(current_));
        current_.clear();
        return std::move(docs_);
    }

  private:
    void topMargin() {
        for (int i = 0; i < l_.topPad + 1; ++i) current_.emplace_back();
        counter_ = l_.topPad;
    }

    SimplePrintLayout l_;
    std::string indent_;
    int counter_ = 0;
    std::vector<std::string> current_;
    Documents docs_;
};

}  // namespace

Documents simplePrintDocuments(const std::string& text, const SimplePrintLayout& layout) {
    const std::string t = trim(text);
    Pages pages(layout);
    std::string pending;
    int column = 0;
    for (const char c : t) {
        ++column;
        const bool lineEnd = c == '\r' || c == '\n';
        if (!lineEnd && (column < layout.lineLen || c != ' '))
            pending += c;
        if (c == '\r') {
            pages.flush(pending, 1, 2);
            column = 0;
        } else if (c == '\n') {
            pages.flush(pending, 1, 1);
            // At lineLen 70, a word ending in column 75 stays whole and the space in column 76
            // ends the line, unprinted.
            column = 0;
        } else if (c == ' ' && column >= layout.lineLen) {
            pages.flush(pending, 0, 1);
            column = 0;
        }
        pages.pageCheck();
    }
    // No page check follows, so the count no longer matters.
    pages.flush(pending, 0, 0);
    return pages.finish();
}

SimplePrintResult simplePrint(Printer& printer, std::string& text, int topPad, int leftPad,
                              int lineLength, std::int16_t lines) {
    text = trim(text);
    const Documents docs = simplePrintDocuments(text, {topPad, leftPad, lineLength, lines});
    SimplePrintResult r;
    r.documents = docs.size();
    for (const auto& doc : docs) {
        for (const auto& line : doc) printer.printLine(line);
        if (!printer.endDoc())
            break;
        // A refused document is not counted, which makes complete() false.
        ++r.accepted;
    }
    return r;
}

SimplePrintLayout recipeLayout(int pageOffset, bool largePrint) {
    return {kRecipeTopPad, kRecipeLeftPad, largePrint ? kLargeLineLen : kNormalLineLen,
            pageLimit(pageOffset, largePrint)};
}

}  // namespace pv
