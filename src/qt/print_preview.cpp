#include "qt/print_preview.h"

#include <QAction>
#include <QDir>
#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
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
#include <algorithm>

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

// The sheets drawn for the screen, kept while they take no more than this.
constexpr std::size_t kPictureBudget = 8u << 20;

// A recording at the sheet's resolution, so that the fonts take the sizes they take on the
// printer, as they do in the preview's own recording.
class SheetPicture : public QPicture {
  public:
    explicit SheetPicture(const QPaintDevice& sheet)
        : dpiX_(sheet.logicalDpiX()), dpiY_(sheet.logicalDpiY()) {}

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return dpiX_;
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return dpiY_;
            default:
                return QPicture::metric(m);
        }
    }

  private:
    int dpiX_;
    int dpiY_;
};

// Draws the lines of one sheet over the empty sheet the preview painted, as the preview draws a
// recorded sheet: from the top left of the printable area, clipped to the paper, with whatever
// lies in the margins washed out.
class SheetEffect : public QGraphicsEffect {
  public:
    SheetEffect(PrintPreviewDialog& dialog, int page, QSize paper, QRect printable)
        : dialog_(dialog),
          page_(page),
          paper_(QPointF(0, 0), QSizeF(paper)),
          printable_(printable) {}

  protected:
    void draw(QPainter* painter) override {
        drawSource(painter);
        const QPicture& picture = dialog_.pagePicture(page_);
        painter->save();
        painter->setClipRect(paper_, Qt::IntersectClip);
        painter->drawPicture(printable_.topLeft(), picture);
        QPainterPath margins;
        margins.addRect(paper_);
        margins.addRect(QRectF(printable_));
        painter->setPen(QPen(Qt::NoPen));
        painter->setBrush(QColor(255, 255, 255, 180));
        painter->drawPath(margins);
        painter->restore();
    }

  private:
    PrintPreviewDialog& dialog_;
    int page_;
    QRectF paper_;
    QRect printable_;
};

}  // namespace

PrintPreviewDialog::PrintPreviewDialog(std::vector<PrintedDocument> documents, QWidget* parent)
    : QDialog(parent),
      documents_(std::move(documents)),
      sheet_(previewSheet()),
      pictureBudget_(kPictureBudget) {
    setWindowTitle(tr("Print Preview"));
    setObjectName(QStringLiteral("PrintPreview"));
    setSizeGripEnabled(true);

    countSheets();
    preview_ = new QPrintPreviewWidget(sheet_.get(), this);
    preview_->setObjectName(QStringLiteral("PreviewPages"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        QPainter painter(p);
        if (drawAll_) {
            QtPrinter::drawDocuments(painter, *p, documents_);
            return;
        }
        // As many empty sheets as the printout has; each gets its lines when it is painted.
        for (std::size_t i = 1; i < sheetStarts_.size(); ++i) p->newPage();
    });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewDialog::showPageNumber);

    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(20, 20));
    QAction* previous = bar->addAction(tr("Previous Page"));
    previous->setShortcut(QKeySequence::MoveToPreviousPage);
    connect(previous, &QAction::triggered, this, [this] {
        preview_->setCurrentPage(preview_->currentPage() - 1);
        showPageNumber();
    });
    QAction* next = bar->addAction(tr("Next Page"));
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
    QAction* zoomIn = bar->addAction(tr("Zoom In"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    connect(zoomIn, &QAction::triggered, preview_, [this] { preview_->zoomIn(); });
    QAction* zoomOut = bar->addAction(tr("Zoom Out"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOut, &QAction::triggered, preview_, [this] { preview_->zoomOut(); });
    QAction* whole = bar->addAction(tr("Whole Page"));
    connect(whole, &QAction::triggered, preview_, &QPrintPreviewWidget::fitInView);
    QAction* facing = bar->addAction(tr("All Pages"));
    connect(facing, &QAction::triggered, preview_, &QPrintPreviewWidget::setAllPagesViewMode);
    QAction* single = bar->addAction(tr("One Page"));
    connect(single, &QAction::triggered, preview_, &QPrintPreviewWidget::setSinglePageViewMode);

    auto* printButton = new QPushButton(pictureIcon("print"), tr("&Print"), this);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setDefault(true);
    connect(printButton, &QPushButton::clicked, this, &PrintPreviewDialog::print);
    auto* pdfButton = new QPushButton(tr("Save as P&DF..."), this);
    pdfButton->setObjectName(QStringLiteral("PdfButton"));
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        const QString path = askPdfPath();
        if (!path.isEmpty())
            savePdf(path);
    });
    auto* closeButton = new QPushButton(tr("&Close"), this);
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
    attachSheets();
    preview_->fitToWidth();
    showPageNumber();
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

void PrintPreviewDialog::countSheets() {
    // The printer's drawing code decides where a sheet ends; asked for no sheet at all, it draws
    // nothing but still asks for each line in turn which sheet it falls on.
    sheetStarts_.clear();
    std::size_t document = 0;
    std::size_t line = 0;
    const auto next = [&](int sheet) {
        while (document < documents_.size() && line >= documents_[document].size()) {
            ++document;
            line = 0;
        }
        if (static_cast<std::size_t>(sheet) > sheetStarts_.size())
            sheetStarts_.push_back({document, line});
        ++line;
        return false;
    };
    QPainter idle;
    QtPrinter::drawDocuments(idle, *sheet_, documents_, next);
    if (sheetStarts_.empty())
        sheetStarts_.push_back({0, 0});  // nothing to print: one blank sheet, as the printer shows
}

void PrintPreviewDialog::attachSheets() {
    auto* view = preview_->findChild<QGraphicsView*>();
    const QList<QGraphicsItem*> sheets =
        view && view->scene() ? view->scene()->items(Qt::AscendingOrder) : QList<QGraphicsItem*>{};
    if (static_cast<std::size_t>(sheets.size()) != sheetStarts_.size()) {
        // Not the preview this was made for: it records every sheet itself, as it always could.
        drawAll_ = true;
        preview_->updatePreview();
        return;
    }
    const QSize paper = sheet_->pageLayout().fullRectPixels(sheet_->resolution()).size();
    const QRect printable = sheet_->pageLayout().paintRectPixels(sheet_->resolution());
    // The sheets stand in the scene in the order they were added, which is their order.
    for (qsizetype i = 0; i < sheets.size(); ++i)
        sheets[i]->setGraphicsEffect(
            new SheetEffect(*this, static_cast<int>(i) + 1, paper, printable));
}

void PrintPreviewDialog::setPictureBudget(std::size_t bytes) {
    pictureBudget_ = bytes;
    keepWithin(bytes);
}

void PrintPreviewDialog::keepWithin(std::size_t bytes) {
    while (!recentPages_.empty() && pictureBytes_ > bytes) {
        const auto old = pictures_.find(recentPages_.back());
        pictureBytes_ -= static_cast<std::size_t>(old->second.size());
        pictures_.erase(old);
        recentPages_.pop_back();
    }
}

const QPicture& PrintPreviewDialog::pagePicture(int page) {
    if (const auto kept = pictures_.find(page); kept != pictures_.end()) {
        recentPages_.remove(page);
        recentPages_.push_front(page);
        return kept->second;
    }
    // The sheet's lines alone make one sheet that the printer lays out as it lays out this one:
    // from the top, and without a break, since they filled no more than it.
    PrintedDocument lines;
    const std::size_t index = static_cast<std::size_t>(std::max(page, 1) - 1);
    if (index < sheetStarts_.size() && sheetStarts_[index].document < documents_.size()) {
        const SheetStart from = sheetStarts_[index];
        const PrintedDocument& doc = documents_[from.document];
        std::size_t to = doc.size();
        if (index + 1 < sheetStarts_.size() && sheetStarts_[index + 1].document == from.document)
            to = sheetStarts_[index + 1].line;
        lines.assign(doc.begin() + static_cast<std::ptrdiff_t>(from.line),
                     doc.begin() + static_cast<std::ptrdiff_t>(to));
    }
    SheetPicture picture(*sheet_);
    {
        QPainter painter(&picture);
        QtPrinter::drawDocuments(painter, *sheet_, {lines});
    }
    ++drawn_;
    // Keeps the sheet just drawn, and as many of the latest as the budget allows.
    const auto size = static_cast<std::size_t>(picture.size());
    keepWithin(pictureBudget_ > size ? pictureBudget_ - size : 0);
    pictureBytes_ += size;
    recentPages_.push_front(page);
    return pictures_.emplace(page, QPicture(picture)).first->second;
}

int PrintPreviewDialog::pageCount() const {
    return preview_->pageCount();
}

void PrintPreviewDialog::showPageNumber() {
    pageLabel_->setText(
        tr("Page %1 of %2").arg(std::max(preview_->currentPage(), 1)).arg(preview_->pageCount()));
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
    QMessageBox::warning(this, tr("Print Preview"),
                         tr("The printout could not be printed on %1.").arg(name));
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
        QMessageBox::warning(
            this, tr("Print Preview"),
            tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
    return ok;
}

void QtPrintPreview::show(const std::vector<PrintedDocument>& documents) {
    PrintPreviewDialog dialog(documents, parent_);
    dialog.exec();
}

}  // namespace pv::qt
