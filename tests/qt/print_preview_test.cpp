// Print Preview draws each sheet when it comes into view: what it shows must be what the preview
// showed when it recorded every sheet at once, sheet for sheet, with as many sheets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <string>
#include <vector>

#include "output/print_layout.h"
#include "output/print_pages.h"
#include "platform/text.h"
#include "qt/print_preview.h"
#include "qt/qt_printer.h"

namespace pv::qt::test {
namespace {

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

PrintedDocument withFont(const std::vector<std::string>& lines, const PrintFont& font) {
    PrintedDocument doc;
    for (const std::string& l : lines) doc.push_back({l, font});
    return doc;
}

// Today's list of `n` entries as "Print Shopping List" prints it: a new group every seventh
// entry, every fifth entry checked.
std::vector<PrintedDocument> listPrintout(int n, bool twoColumns, bool headings, bool large) {
    std::vector<ListBox::Entry> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        entries.push_back(
            {"Group " + std::to_string(i / 7) + kSeparator + " Item " + std::to_string(1000 + i),
             i % 5 == 0});
    const ListPrintout p{"My Shopping List", "12-21-2026", headings, pageLimit(0, large)};
    const auto printed = printEntries(entries);
    const Documents docs =
        twoColumns ? twoColumnDocuments(printed, p) : oneColumnDocuments(printed, p);
    std::vector<PrintedDocument> out;
    for (const auto& d : docs) out.push_back(withFont(d, printFont(large, false)));
    return out;
}

// A recipe-like printout: a bold large title, then normal lines, in one document longer than a
// sheet, so that the sheet breaks inside it; then a short second document.
std::vector<PrintedDocument> mixedPrintout() {
    PrintedDocument recipe = withFont({"", "Apple Pie"}, printFont(true, true));
    for (int i = 0; i < 150; ++i) {
        const PrintFont font = printFont(i % 40 == 0, i % 9 == 0);
        recipe.push_back({i % 11 == 0 ? "" : "   step " + std::to_string(i), font});
    }
    return {recipe, withFont({"", "", "Shopping", "   flour"}, printFont(false, false))};
}

// The preview as it was: every sheet recorded at once by the printer's drawing code.
class EagerPreview {
  public:
    EagerPreview(const std::vector<PrintedDocument>& docs, QPrinter& like, QSize size)
        : printer_(QPrinter::HighResolution), widget_(&printer_) {
        printer_.setPageLayout(like.pageLayout());
        QObject::connect(&widget_, &QPrintPreviewWidget::paintRequested, [&docs](QPrinter* p) {
            QPainter painter(p);
            QtPrinter::drawDocuments(painter, *p, docs);
        });
        widget_.resize(size);
        widget_.setSinglePageViewMode();
        widget_.updatePreview();
        widget_.fitToWidth();
        widget_.show();
    }
    QPrintPreviewWidget& widget() { return widget_; }

  private:
    QPrinter printer_;
    QPrintPreviewWidget widget_;
};

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

void expectSameView(PrintPreviewDialog& lazy, EagerPreview& eager) {
    settle();
    const QImage shown = lazy.previewWidget()->grab().toImage();
    const QImage was = eager.widget().grab().toImage();
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(differingPixels(shown, was), 0);
}

// Both previews on `page`, what each shows of it at the width of the view (its top part), and
// the whole sheet; then back to the width of the view.
void expectSamePage(PrintPreviewDialog& lazy, EagerPreview& eager, int page) {
    SCOPED_TRACE(page);
    lazy.previewWidget()->setCurrentPage(page);
    eager.widget().setCurrentPage(page);
    settle();
    EXPECT_EQ(lazy.previewWidget()->currentPage(), page);
    expectSameView(lazy, eager);
    lazy.previewWidget()->fitInView();
    eager.widget().fitInView();
    expectSameView(lazy, eager);
    lazy.previewWidget()->fitToWidth();
    eager.widget().fitToWidth();
    settle();
}

struct Case {
    const char* name;
    std::vector<PrintedDocument> docs;
};

TEST(PrintPreviewTest, EachSheetDrawnWhenShownIsTheSheetRecordedAtOnce) {
    const Case cases[] = {
        {"one column with headings", listPrintout(700, false, true, false)},
        {"two columns with headings", listPrintout(900, true, true, false)},
        {"two columns without headings, large print", listPrintout(500, true, false, true)},
        {"a document longer than a sheet, fonts changing", mixedPrintout()},
        {"one line", {withFont({"   milk"}, printFont(false, false))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintPreviewDialog lazy(c.docs);
        lazy.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lazy));
        settle();
        EagerPreview eager(c.docs, lazy.sheet(), lazy.previewWidget()->size());
        settle();

        const int pages = eager.widget().pageCount();
        EXPECT_EQ(lazy.pageCount(), pages);
        EXPECT_EQ(lazy.findChild<QLabel*>("PageNumber")->text(),
                  QStringLiteral("Page 1 of %1").arg(pages));
        for (const int page : {1, (pages + 1) / 2, pages}) expectSamePage(lazy, eager, page);

        // Zoomed in, and all the sheets at once.
        lazy.previewWidget()->zoomIn();
        eager.widget().zoomIn();
        expectSamePage(lazy, eager, pages);
        lazy.previewWidget()->setAllPagesViewMode();
        eager.widget().setAllPagesViewMode();
        expectSameView(lazy, eager);
    }
}

TEST(PrintPreviewTest, DrawsOnlyTheSheetsInViewAndKeepsThemWithinTheBudget) {
    const std::vector<PrintedDocument> docs = listPrintout(2000, false, true, false);
    PrintPreviewDialog lazy(docs);
    EXPECT_EQ(lazy.pagesDrawn(), 0);
    lazy.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lazy));
    settle();
    const int pages = lazy.pageCount();
    ASSERT_GT(pages, 20);
    // The first sheet, and at most the top of the next one.
    EXPECT_GE(lazy.pagesDrawn(), 1);
    EXPECT_LE(lazy.pagesDrawn(), 2);

    EagerPreview eager(docs, lazy.sheet(), lazy.previewWidget()->size());
    settle();
    expectSamePage(lazy, eager, pages);
    expectSamePage(lazy, eager, 1);
    // The sheets at both ends and their neighbours, no more.
    const int seen = lazy.pagesDrawn();
    EXPECT_LE(seen, 6);
    // Once more to the last and back: kept, not drawn again.
    expectSamePage(lazy, eager, pages);
    expectSamePage(lazy, eager, 1);
    EXPECT_EQ(lazy.pagesDrawn(), seen);

    // With room for no more than the sheet in hand, the first is drawn anew when it comes back,
    // and the same.
    lazy.setPictureBudget(1);
    expectSamePage(lazy, eager, pages);
    const int before = lazy.pagesDrawn();
    expectSamePage(lazy, eager, 1);
    EXPECT_GT(lazy.pagesDrawn(), before);
}

}  // namespace
}  // namespace pv::qt::test
