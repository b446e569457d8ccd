#pragma once
// The system's default printer through Qt Print Support.
//
// Every document is one print job on the default printer. When the system has no printer, the
// documents of one printing command go into one PDF file where the user chooses, after one
// message; the user is never asked once per page.

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinterInfo>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "output/print_pages.h"
#include "platform/printer.h"

class QPainter;
class QPrinter;

namespace pv::qt {

class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QWidget* dialogParent = nullptr);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    void setDialogParent(QWidget* w) { parent_ = w; }

    // Commands may nest (a recipe printout that also prints the list): the outermost one counts.
    void beginCommand() override;
    void endCommand() override;
    void setFont(const PrintFont& font) override;
    void printLine(const std::string& text) override;
    bool endDoc() override;
    std::string error() const override { return error_; }

    // The named family when the system has it, else its stand-in (Qt's substitutes, then the
    // font configuration's match when that is of fixed pitch), else the system's fixed-pitch
    // font; the size in points and the weight as asked.
    static QFont qtFont(const PrintFont& font);
    static QString familyFor(const QString& family);

    // The default orientation the print service keeps for the printer (Portrait when it keeps
    // none, or where there is no such service).
    static QPageLayout::Orientation defaultOrientation(const QString& printerName);
    // Sets the printer's own default paper (when valid) and orientation.
    static void usePrinterDefaults(QPrinter& printer, const QPageSize& paper,
                                   QPageLayout::Orientation orientation);

    // The document name the print service shows for every job.
    static QString jobName();
    // The save dialog for a printout as PDF, over `parent`; empty when cancelled.
    static QString askPdfPathFor(QWidget* parent);

    // Gives `printer` the border every printout keeps from the edge of the sheet; before painting.
    static void preparePage(QPrinter& printer);
    // Draws recorded documents on `printer` exactly as print jobs draw them, each from a sheet of
    // its own: the print preview's pages, its PDF and its printout. With `wanted`, only the
    // sheets (counted from 1 over all the documents) it says yes to. False when a sheet could not
    // be started.
    static bool drawDocuments(QPainter& painter, QPrinter& printer,
                              const std::vector<PrintedDocument>& documents,
                              const std::function<bool(int)>& wanted = {});

  protected:
    // The system's default printer; a null one when there is none.
    virtual QPrinterInfo systemPrinter() const;
    // Tells the user, once a command, that the printout goes to a PDF file instead.
    virtual void tellNoPrinter();
    // Where the PDF goes; empty when the user cancels, which prints nothing.
    virtual QString askPdfPath();

  private:
    struct Line {
        QString text;
        PrintFont font;
    };
    enum class Output { Undecided, Printer, Pdf, Declined, Failed };

    void decideOutput();
    bool printJob(const std::vector<Line>& lines);
    bool addToPdf(const std::vector<Line>& lines);
    void closePdf(bool tellFailure);

    QPointer<QWidget> parent_;
    PrintFont font_;
    std::vector<Line> lines_;
    int depth_ = 0;
    Output output_ = Output::Undecided;
    QPrinterInfo printerInfo_;
    QString pdfPath_;
    std::unique_ptr<QPrinter> pdf_;
    std::unique_ptr<QPainter> pdfPainter_;
    bool pdfHasPage_ = false;
    std::string error_;
};

}  // namespace pv::qt
