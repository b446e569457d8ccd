#pragma once
// "Print Preview...": the recorded pages of a printing command on screen, drawn by the printer's
// own drawing code, with the choice to print them through the system's print dialog (printer,
// copies, pages) or to save them as a PDF file.
//
// A long list makes hundreds of sheets, of which the user sees one or two: the preview counts the
// sheets at once but draws each only when it first comes into view, and keeps the drawn ones
// within a memory budget.

#include <QDialog>
#include <QPicture>
#include <QPointer>
#include <QPrinter>
#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "output/print_pages.h"
#include "platform/printer.h"

class QLabel;
class QPrintPreviewWidget;

namespace pv::qt {

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrintPreviewDialog(std::vector<PrintedDocument> documents, QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    QPrintPreviewWidget* previewWidget() const { return preview_; }
    int pageCount() const;
    // The sheet `page` (counted from 1) as the printer draws it, in the sheet's device pixels
    // from the top left of its printable area; drawn on first use, then kept while it fits the
    // budget.
    const QPicture& pagePicture(int page);
    // How many times a sheet was drawn for the screen so far.
    int pagesDrawn() const { return drawn_; }
    // The bytes the drawn sheets may take (the sheet in hand is kept whatever its size); the
    // sheets used longest ago go first.
    void setPictureBudget(std::size_t bytes);
    // The sheet the preview draws on: the default printer's, when there is one.
    QPrinter& sheet() { return *sheet_; }

    // Asks for the printer, the copies and the pages in the print dialog and prints the pages
    // shown there as one job; the preview closes once they are printed, and stays when the user
    // cancels.
    void print();
    // Writes the pages as a PDF file at `path`. False, and the user told, when it fails.
    bool savePdf(const QString& path);

  protected:
    // Where the PDF goes; empty when the user cancels.
    virtual QString askPdfPath();
    // The system's print dialog over `printer`, which starts on the default printer with the
    // preview's pages; false when the user cancels.
    virtual bool askPrinter(QPrinter& printer);

  private:
    void showPageNumber();
    // Finds where each sheet starts, without drawing any.
    void countSheets();
    // Lets every sheet of the preview draw its lines when it is painted.
    void attachSheets();

    std::vector<PrintedDocument> documents_;
    std::unique_ptr<QPrinter> sheet_;
    // The first line of each sheet, as (document, line).
    struct SheetStart {
        std::size_t document;
        std::size_t line;
    };
    std::vector<SheetStart> sheetStarts_;
    void keepWithin(std::size_t bytes);
    // The sheets drawn so far, the latest used first, within the budget.
    std::unordered_map<int, QPicture> pictures_;
    std::list<int> recentPages_;
    std::size_t pictureBytes_ = 0;
    std::size_t pictureBudget_;
    int drawn_ = 0;
    // The preview records every sheet at once, when its sheets could not be drawn one by one.
    bool drawAll_ = false;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// The preview as the window's service: one modal dialog for each command.
class QtPrintPreview : public PrintPreview {
  public:
    explicit QtPrintPreview(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* w) { parent_ = w; }
    void show(const std::vector<PrintedDocument>& documents) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace pv::qt
