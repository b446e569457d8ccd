#pragma once
// "Print Preview...": the recorded pages of a printing command on screen, drawn by the printer's
// own drawing code, with the choice to print them or to save them as a PDF file.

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
    // `printer` is where "Print" sends the documents, as the printing command would have.
    PrintPreviewDialog(std::vector<PrintedDocument> documents, Printer& printer,
                       QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    QPrintPreviewWidget* previewWidget() const { return preview_; }
    int pageCount() const;
    // The sheet the preview draws on: the default printer's, when there is one.
    QPrinter& sheet() { return *sheet_; }

    // Sends the documents to the printer, one job each; the dialog closes once they are printed.
    void print();
    // Writes the pages as a PDF file at `path`. False, and the user told, when it fails.
    bool savePdf(const QString& path);

  protected:
    // Where the PDF goes; empty when the user cancels.
    virtual QString askPdfPath();

  private:
    void showPageNumber();

    std::vector<PrintedDocument> documents_;
    Printer& printer_;
    std::unique_ptr<QPrinter> sheet_;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// The preview as the window's service: one modal dialog for each command.
class QtPrintPreview : public PrintPreview {
  public:
    QtPrintPreview(Printer& printer, QWidget* parent = nullptr)
        : printer_(printer), parent_(parent) {}
    void setParent(QWidget* w) { parent_ = w; }
    void show(const std::vector<PrintedDocument>& documents) override;

  private:
    Printer& printer_;
    QPointer<QWidget> parent_;
};

}  // namespace pv::qt
