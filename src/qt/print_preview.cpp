#include "qt/print_preview.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "qt/icons.h"
#include "qt/qt_printer.h"

namespace pv::qt {

namespace {

std::unique_ptr<QPrinter> previewSheet() {
    // The sheet of the printer the pages would go to, so that they break where they would.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    auto sheet = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                               : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    sheet->setDocName(QtPrinter::jobName());
    if (!info.isNull())
        QtPrinter::usePrinterDefaults(*sheet, info.defaultPageSize(),
                                      QtPrinter::defaultOrientation(info.printerName()));
    QtPrinter::preparePage(*sheet);
    return sheet;
}

}  // namespace

PrintPreviewDialog::PrintPreviewDialog(std::vector<PrintedDocument> documents, QWidget* parent)
    : QDialog(parent), documents_(std::move(documents)), sheet_(previewSheet()) {
    setWindowTitle(QStringLiteral("Print Preview"));
    setObjectName(QStringLiteral("PrintPreview"));
    setSizeGripEnabled(true);

    preview_ = new QPrintPreviewWidget(sheet_.get(), this);
    preview_->setObjectName(QStringLiteral("PreviewPages"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        QPainter painter(p);
        QtPrinter::drawDocuments(painter, *p, documents_);
    });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewDialog::showPageNumber);

    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(20, 20));
    QAction* previous = bar->addAction(QStringLiteral("Previous Page"));
    previous->setShortcut(QKeySequence::MoveToPreviousPage);
    connect(previous, &QAction::triggered, this, [this] {
        preview_->setCurrentPage(preview_->currentPage() - 1);
        showPageNumber();
    });
    QAction* next = bar->addAction(QStringLiteral("Next Page"));
    next->setShortcut(QKeySequence::MoveToNextPage);
    connect(next, &QAction::triggered, this, [this] {
        preview_->setCurrentPage(preview_->currentPage() + 1);
        showPageNumber();
    });
    pageLabel_ = new QLabel(bar);
    pageLabel_->setObjectName(QStringLiteral("PageNumber"));
    pageLabel_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageLabel_);
    bar->addSeparator();
    QAction* zoomIn = bar->addAction(QStringLiteral("Zoom In"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    connect(zoomIn, &QAction::triggered, preview_, [this] { preview_->zoomIn(); });
    QAction* zoomOut = bar->addAction(QStringLiteral("Zoom Out"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOut, &QAction::triggered, preview_, [this] { preview_->zoomOut(); });
    QAction* whole = bar->addAction(QStringLiteral("Whole Page"));
    connect(whole, &QAction::triggered, preview_, &QPrintPreviewWidget::fitInView);
    QAction* facing = bar->addAction(QStringLiteral("All Pages"));
    connect(facing, &QAction::triggered, preview_, &QPrintPreviewWidget::setAllPagesViewMode);
    QAction* single = bar->addAction(QStringLiteral("One Page"));
    connect(single, &QAction::triggered, preview_, &QPrintPreviewWidget::setSinglePageViewMode);

    auto* printButton = new QPushButton(pictureIcon("print"), QStringLiteral("&Print"), this);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setDefault(true);
    connect(printButton, &QPushButton::clicked, this, &PrintPreviewDialog::print);
    auto* pdfButton = new QPushButton(QStringLiteral("Save as P&DF..."), this);
    pdfButton->setObjectName(QStringLiteral("PdfButton"));
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        const QString path = askPdfPath();
        if (!path.isEmpty())
            savePdf(path);
    });
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(bar);
    layout->addWidget(preview_, 1);
    layout->addLayout(buttons);

    // A sheet at a readable size, within the screen.
    QSize size(760, 860);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);
    preview_->setSinglePageViewMode();
    preview_->updatePreview();
    preview_->fitToWidth();
    showPageNumber();
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

int PrintPreviewDialog::pageCount() const {
    return preview_->pageCount();
}

void PrintPreviewDialog::showPageNumber() {
    pageLabel_->setText(QStringLiteral("Page %1 of %2")
                            .arg(std::max(preview_->currentPage(), 1))
                            .arg(preview_->pageCount()));
}

void PrintPreviewDialog::print() {
    // File > Print Shopping List goes straight to the default printer; here the user has seen the
    // pages and may choose where and how many.
    const std::unique_ptr<QPrinter> printer = previewSheet();
    printer->setFromTo(1, std::max(pageCount(), 1));
    if (!askPrinter(*printer))
        return;
    const QPageRanges pages = printer->pageRanges();
    const auto wanted = [&pages](int page) { return pages.isEmpty() || pages.contains(page); };
    const QString name = printer->outputFormat() == QPrinter::PdfFormat
                             ? QDir::toNativeSeparators(printer->outputFileName())
                             : printer->printerName();
    QPainter painter;
    bool ok = painter.begin(printer.get());
    if (ok) {
        ok = QtPrinter::drawDocuments(painter, *printer, documents_, wanted);
        ok = painter.end() && ok;
    }
    if (ok && printer->printerState() != QPrinter::Error &&
        printer->printerState() != QPrinter::Aborted) {
        accept();
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Print Preview"),
                         QStringLiteral("The printout could not be printed on %1.").arg(name));
}

bool PrintPreviewDialog::askPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(pageCount(), 1));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return dialog.exec() == QDialog::Accepted;
}

QString PrintPreviewDialog::askPdfPath() {
    return QtPrinter::askPdfPathFor(this);
}

bool PrintPreviewDialog::savePdf(const QString& path) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setDocName(QtPrinter::jobName());
    // The same sheet as on screen, so the file holds the pages shown.
    pdf.setPageLayout(sheet_->pageLayout());
    QPainter painter;
    bool ok = painter.begin(&pdf);
    if (ok) {
        ok = QtPrinter::drawDocuments(painter, pdf, documents_);
        ok = painter.end() && ok;
    }
    if (!ok) {
        QMessageBox::warning(this, QStringLiteral("Print Preview"),
                             QStringLiteral("The file %1 could not be written.")
                                 .arg(QDir::toNativeSeparators(path)));
    }
    return ok;
}

void QtPrintPreview::show(const std::vector<PrintedDocument>& documents) {
    PrintPreviewDialog dialog(documents, parent_);
    dialog.exec();
}

}  // namespace pv::qt
