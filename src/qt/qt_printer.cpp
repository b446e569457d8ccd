#include "qt/qt_printer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>
#include <functional>

#include "qt/text_codec.h"

#ifdef PROVENDLE_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace pv::qt {

namespace {

// Dialogs of the printer come up in the middle of a command that shows the wait cursor; the user
// needs the ordinary pointer to answer them.
class NormalCursor {
  public:
    NormalCursor() : active_(QApplication::overrideCursor() != nullptr) {
        if (active_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor() {
        if (active_)
            QApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

  private:
    bool active_;
};

// A file, or a printer that claims to print to the very edge, gets the border a real printer
// keeps, so that the header does not touch the edge of the sheet.
void keepOffTheEdge(QPrinter& printer) {
    constexpr qreal kMinMargin = 18;  // points, a quarter of an inch
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Point);
    printer.setPageMargins(
        QMarginsF(std::max(m.left(), kMinMargin), std::max(m.top(), kMinMargin),
                  std::max(m.right(), kMinMargin), std::max(m.bottom(), kMinMargin)),
        QPageLayout::Point);
}

// Lines are spaced as Courier New spaces them (its ascent and line spacing per point of size),
// whichever fixed-pitch font stands in for it, so that a page holds the same number of lines on
// every system: a taller stand-in would otherwise push the last lines of a page onto a sheet of
// their own.
constexpr qreal kCourierAscent = 1705.0 / 2048.0;
constexpr qreal kCourierLineSpacing = (1705.0 + 615.0) / 2048.0;

// The sheets of one printout, counted from 1, of which only the wanted ones reach the printer: a
// sheet is started on the printer when its first line comes, so one that is left out costs
// nothing, and the sheets that are printed keep their places on the page.
class Sheets {
  public:
    Sheets(QPrinter& printer, const std::function<bool(int)>& wanted)
        : printer_(printer), wanted_(wanted) {}

    // The next line begins a new sheet.
    void turn() { ++number_; }
    // False when the printer could not start the sheet; `drawn` tells whether to draw on it.
    bool begin(bool& drawn) {
        drawn = !wanted_ || wanted_(number_);
        if (!drawn || started_ == number_)
            return true;
        if (started_ > 0 && !printer_.newPage())
            return false;
        started_ = number_;
        return true;
    }

  private:
    QPrinter& printer_;
    const std::function<bool(int)>& wanted_;
    int number_ = 1;
    int started_ = 0;
};

// Draws the lines one below the other from the top of the printable area, each at a point so
// that it never wraps; a line that no longer fits on the sheet starts the next one.
template <typename Lines>
bool drawLines(QPainter& painter, QPrinter& printer, const Lines& lines, Sheets& sheets) {
    const qreal height = printer.pageRect(QPrinter::DevicePixel).height();
    const qreal pixelsPerPoint = printer.logicalDpiY() / 72.0;
    qreal y = 0;
    for (const auto& line : lines) {
        const qreal em = line.font.points * pixelsPerPoint;
        const qreal pitch = em * kCourierLineSpacing;
        if (y > 0 && y + pitch > height) {
            sheets.turn();
            y = 0;
        }
        bool drawn = false;
        if (!sheets.begin(drawn))
            return false;
        if (drawn && !line.text.isEmpty()) {
            painter.setFont(QtPrinter::qtFont(line.font));
            painter.drawText(QPointF(0, y + em * kCourierAscent), line.text);
        }
        y += pitch;
    }
    return true;
}

template <typename Lines>
bool drawLines(QPainter& painter, QPrinter& printer, const Lines& lines) {
    const std::function<bool(int)> every;
    Sheets sheets(printer, every);
    return drawLines(painter, printer, lines, sheets);
}

QString lookUpFamily(const QString& family) {
    // The family itself, or one Qt knows to stand in for it.
    QStringList candidates{family};
    candidates += QFont::substitutes(family);
    for (const QString& c : candidates) {
        if (QFontDatabase::families().contains(c, Qt::CaseInsensitive))
            return c;
    }
    // The font configuration's own stand-in (Liberation Mono for Courier New, of the same
    // metrics), as long as it keeps the fixed pitch the printout's columns need.
    QFont asked(family);
    asked.setStyleHint(QFont::TypeWriter);
    const QFontInfo found(asked);
    if (found.fixedPitch() && !found.family().isEmpty())
        return found.family();
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace

QtPrinter::QtPrinter(QWidget* dialogParent) : parent_(dialogParent) {}

QtPrinter::~QtPrinter() {
    closePdf(false);
}

QString QtPrinter::familyFor(const QString& family) {
    // Each look-up lists every family the system has, and a printout asks again at every change
    // of font: the answers are kept until the system's fonts change.
    static QHash<QString, QString> known;
    static QPointer<QGuiApplication> watched;
    if (watched != qGuiApp) {
        known.clear();
        watched = qGuiApp;
        if (qGuiApp)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                             [] { known.clear(); });
    }
    if (const auto it = known.constFind(family); it != known.constEnd())
        return *it;
    QString found = lookUpFamily(family);
    known.insert(family, found);
    return found;
}

QFont QtPrinter::qtFont(const PrintFont& f) {
    QFont font(familyFor(toQString(f.name)));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(f.points);
    font.setBold(f.bold);
    font.setKerning(false);
    return font;
}

QPageLayout::Orientation QtPrinter::defaultOrientation(const QString& printerName) {
#ifdef PROVENDLE_HAVE_CUPS
    // Qt tells the printer's default paper but not its default orientation; the print service
    // has both among the destination's options (the queue's own defaults and the user's).
    const QByteArray name = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return QPageLayout::Portrait;
    const char* requested =
        cupsGetOption("orientation-requested", dest->num_options, dest->options);
    const bool landscape =
        (requested && (qstrcmp(requested, "4") == 0 || qstrcmp(requested, "5") == 0)) ||
        cupsGetOption("landscape", dest->num_options, dest->options) != nullptr;
    cupsFreeDests(1, dest);
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
#else
    Q_UNUSED(printerName);
    return QPageLayout::Portrait;
#endif
}

void QtPrinter::usePrinterDefaults(QPrinter& printer, const QPageSize& paper,
                                   QPageLayout::Orientation orientation) {
    // Qt starts every printer on the paper of the locale (A4 in most), whatever the printer has
    // loaded; the printer's own default is what the user set it up with.
    if (paper.isValid())
        printer.setPageSize(paper);
    printer.setPageOrientation(orientation);
}

QString QtPrinter::jobName() {
    return QCoreApplication::translate("QtPrinter", "Provendle! printout");
}

QPrinterInfo QtPrinter::systemPrinter() const {
    return QPrinterInfo::defaultPrinter();
}

void QtPrinter::tellNoPrinter() {
    QMessageBox::information(
        parent_, QCoreApplication::translate("QtPrinter", "No Printer"),
        QCoreApplication::translate("QtPrinter",
                                    "There is no printer set up on this computer.\n\n"
                                    "The printout will be saved as a PDF file instead; "
                                    "please choose where."));
}

QString QtPrinter::askPdfPath() {
    return askPdfPathFor(parent_);
}

QString QtPrinter::askPdfPathFor(QWidget* parent) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, QCoreApplication::translate("QtPrinter", "Save Printout as PDF"),
                       folder, QCoreApplication::translate("QtPrinter", "PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QCoreApplication::translate("QtPrinter", "Provendle printout.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtPrinter::beginCommand() {
    ++depth_;
}

void QtPrinter::endCommand() {
    if (depth_ > 0)
        --depth_;
    if (depth_ > 0)
        return;
    closePdf(true);
    output_ = Output::Undecided;
}

void QtPrinter::setFont(const PrintFont& font) {
    font_ = font;
}

void QtPrinter::printLine(const std::string& text) {
    lines_.push_back({toQString(text), font_});
}

bool QtPrinter::endDoc() {
    const std::vector<Line> lines = std::move(lines_);
    lines_.clear();
    error_.clear();
    if (lines.empty())
        return true;  // nothing was printed: no job, no sheet

    // A document outside a command is a command of its own.
    const bool own = depth_ == 0;
    if (own)
        beginCommand();
    if (output_ == Output::Undecided)
        decideOutput();
    bool ok = true;
    switch (output_) {
        case Output::Printer:
            ok = printJob(lines);
            break;
        case Output::Pdf:
            ok = addToPdf(lines);
            break;
        case Output::Failed:
            ok = false;
            error_ = fromQString(
                QCoreApplication::translate("QtPrinter", "The file %1 could not be written.")
                    .arg(QDir::toNativeSeparators(pdfPath_)));
            break;
        case Output::Declined:
        case Output::Undecided:
            break;
    }
    if (own)
        endCommand();
    return ok;
}

void QtPrinter::decideOutput() {
    printerInfo_ = systemPrinter();
    if (!printerInfo_.isNull()) {
        output_ = Output::Printer;
        return;
    }
    NormalCursor pointer;
    tellNoPrinter();
    pdfPath_ = askPdfPath();
    if (pdfPath_.isEmpty()) {
        output_ = Output::Declined;
        return;
    }
    pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf_->setOutputFormat(QPrinter::PdfFormat);
    pdf_->setOutputFileName(pdfPath_);
    pdf_->setDocName(jobName());
    keepOffTheEdge(*pdf_);
    pdfPainter_ = std::make_unique<QPainter>();
    pdfHasPage_ = false;
    if (pdfPainter_->begin(pdf_.get())) {
        output_ = Output::Pdf;
    } else {
        pdfPainter_.reset();
        pdf_.reset();
        output_ = Output::Failed;
    }
}

bool QtPrinter::printJob(const std::vector<Line>& lines) {
    QPrinter printer(printerInfo_, QPrinter::HighResolution);
    printer.setDocName(jobName());
    usePrinterDefaults(printer, printerInfo_.defaultPageSize(),
                       defaultOrientation(printerInfo_.printerName()));
    keepOffTheEdge(printer);
    const QString name = printerInfo_.printerName();
    QPainter painter;
    if (!painter.begin(&printer)) {
        error_ = fromQString(
            QCoreApplication::translate("QtPrinter", "The printer %1 could not be opened.")
                .arg(name));
        return false;
    }
    const bool drawn = drawLines(painter, printer, lines);
    const bool ended = painter.end();
    if (!drawn || !ended || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        error_ = fromQString(
            QCoreApplication::translate("QtPrinter", "The printer %1 did not take the job.")
                .arg(name));
        return false;
    }
    return true;
}

bool QtPrinter::addToPdf(const std::vector<Line>& lines) {
    // Each document is a job of its own on paper, so each starts on a sheet of its own here.
    if (pdfHasPage_ && !pdf_->newPage()) {
        error_ = fromQString(
            QCoreApplication::translate("QtPrinter", "The file %1 could not be written.")
                .arg(QDir::toNativeSeparators(pdfPath_)));
        return false;
    }
    pdfHasPage_ = true;
    if (!drawLines(*pdfPainter_, *pdf_, lines)) {
        error_ = fromQString(
            QCoreApplication::translate("QtPrinter", "The file %1 could not be written.")
                .arg(QDir::toNativeSeparators(pdfPath_)));
        return false;
    }
    return true;
}

void QtPrinter::closePdf(bool tellFailure) {
    // The file is finished only here, after the command's last document.
    const bool failed = pdfPainter_ && pdfPainter_->isActive() && !pdfPainter_->end();
    if (failed && tellFailure) {
        NormalCursor pointer;
        QMessageBox::warning(
            parent_, QStringLiteral("Provendle!"),
            QCoreApplication::translate("QtPrinter", "The file %1 could not be written completely.")
                .arg(QDir::toNativeSeparators(pdfPath_)));
    }
    pdfPainter_.reset();
    pdf_.reset();
    pdfHasPage_ = false;
}

void QtPrinter::preparePage(QPrinter& printer) {
    keepOffTheEdge(printer);
}

bool QtPrinter::drawDocuments(QPainter& painter, QPrinter& printer,
                              const std::vector<PrintedDocument>& documents,
                              const std::function<bool(int)>& wanted) {
    Sheets sheets(printer, wanted);
    for (std::size_t d = 0; d < documents.size(); ++d) {
        if (d > 0)
            sheets.turn();
        std::vector<Line> lines;
        lines.reserve(documents[d].size());
        for (const PrintedLine& l : documents[d]) lines.push_back({toQString(l.text), l.font});
        if (!drawLines(painter, printer, lines, sheets))
            return false;
    }
    return true;
}

}  // namespace pv::qt
