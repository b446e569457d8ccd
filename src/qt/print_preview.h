#pragma once
// "Print Preview...": the recorded pages of a printing command on screen, drawn by the printer's
// own drawing code, with the choice to print them through the system's print dialog (printer,
// copies, pages) or to save them as a PDF file.

#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <memory>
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

    std::vector<PrintedDocument> documents_;
    std::unique_ptr<QPrinter> sheet_;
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
