#include "qt/qt_services.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

#include "qt/share_list_dialog.h"
#include "qt/text_codec.h"

namespace pv::qt {

namespace {

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

std::vector<QMessageBox::StandardButton> buttonsOf(Buttons b) {
    switch (b) {
        case Buttons::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case Buttons::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case Buttons::OK:
            break;
    }
    return {QMessageBox::Ok};
}

// What a box closed by its close box or Escape answers: the last button of the set.
Answer dismissAnswer(Buttons b) {
    switch (b) {
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        case Buttons::OK:
            break;
    }
    return Answer::OK;
}

}  // namespace

QWidget* QtDialogs::parent() const {
    // While the main window is still hidden (the splash is up) a box stands on its own.
    return parent_ && parent_->isVisible() ? parent_.data() : nullptr;
}

Answer QtDialogs::msgBox(const MessageBoxRequest& request) {
    QMessageBox box(parent());
    box.setWindowTitle(toQString(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQStringLines(request.text));
    box.setIcon(iconOf(request.icon));
    const auto set = buttonsOf(request.buttons);
    std::vector<QPushButton*> buttons;
    buttons.reserve(set.size());
    for (auto b : set) buttons.push_back(box.addButton(b));
    const int def =
        request.defaultButton >= 1 && request.defaultButton <= static_cast<int>(buttons.size())
            ? request.defaultButton - 1
            : 0;
    box.setDefaultButton(buttons[static_cast<std::size_t>(def)]);
    box.setEscapeButton(buttons.back());
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return Answer::OK;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return dismissAnswer(request.buttons);
    }
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    return inputBox(prompt, title, defaultText, 0);
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText, std::size_t maxLength) {
    QInputDialog dlg(parent());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(toQString(title));
    dlg.setLabelText(toQStringLines(prompt));
    const QString proposed = toQString(defaultText);
    dlg.setTextValue(proposed);
    // Names typed by the user may look like markup; show them as they are.
    if (auto* label = dlg.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (auto* edit = dlg.findChild<QLineEdit*>()) {
        // Every character of the text is one byte of the stored name, so the limit in
        // characters is the stored one.
        if (maxLength > 0)
            edit->setMaxLength(static_cast<int>(maxLength));
        // Wide enough to show the longest text the box is for whole: a name of its limit, else
        // an entry of today's list, or the proposed text when that is wider.
        const int columns = maxLength > 0 ? static_cast<int>(maxLength) : kLongestEntry;
        const QFontMetrics fm(edit->font());
        const int text = std::max(fm.horizontalAdvance(proposed),
                                  fm.horizontalAdvance(QString(columns, QLatin1Char('n'))));
        int width = text + fm.averageCharWidth() * 2 +
                    2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        if (const QScreen* screen = dlg.screen())
            width = std::min(width, screen->availableGeometry().width() * 9 / 10);
        edit->setMinimumWidth(width);
    }
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return fromQString(dlg.textValue());
}

std::string QtDialogs::passwordBox(const std::string& prompt, const std::string& title) {
    QInputDialog dlg(parent());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setTextEchoMode(QLineEdit::Password);
    dlg.setWindowTitle(toQString(title));
    dlg.setLabelText(toQStringLines(prompt));
    if (auto* label = dlg.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.textValue().toStdString();
}

std::optional<ShareSetup> QtDialogs::shareListBox(const ShareSetup& proposed) {
    ShareListDialog box(proposed, taskServer_, parent());
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.setup();
}

// The number first, with the focus and its text chosen so that typing replaces it; Tab goes to
// the unit, which is picked from the table or typed ("cloves"); Enter is OK, Escape Cancel.
std::optional<AmountAnswer> QtDialogs::amountBox(const AmountRequest& request) {
    QDialog dlg(parent());
    dlg.setWindowTitle(QStringLiteral("Set Amount"));
    auto* form = new QFormLayout(&dlg);
    auto* about = new QLabel(QStringLiteral("Amount of %1:").arg(toQString(request.entry)), &dlg);
    about->setTextFormat(Qt::PlainText);
    form->addRow(about);
    auto* number = new QLineEdit(toQString(request.number), &dlg);
    number->setAccessibleName(QStringLiteral("Amount"));
    number->setMaxLength(30);
    auto* numberLabel = new QLabel(QStringLiteral("&Amount:"), &dlg);
    numberLabel->setBuddy(number);
    form->addRow(numberLabel, number);
    auto* unit = new QComboBox(&dlg);
    unit->setEditable(true);
    unit->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& u : request.units) unit->addItem(toQString(u));
    unit->setCurrentText(toQString(request.unit));
    unit->setAccessibleName(QStringLiteral("Unit"));
    auto* unitLabel = new QLabel(QStringLiteral("&Unit:"), &dlg);
    unitLabel->setBuddy(unit);
    form->addRow(unitLabel, unit);
    auto* hint = new QLabel(QStringLiteral("A number such as 2, 1.5, 1/2 or 2-3, or a few words "
                                           "such as \"a pinch\". Empty takes the amount off."),
                            &dlg);
    hint->setWordWrap(true);
    hint->setTextFormat(Qt::PlainText);
    form->addRow(hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    form->addRow(buttons);
    number->setFocus();
    number->selectAll();
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return AmountAnswer{fromQString(number->text()), fromQString(unit->currentText())};
}

std::string QtDialogs::openFile(const OpenFileRequest& request) {
    const QString folder = request.folder.empty() ? QDir::currentPath() : toQString(request.folder);
    QFileDialog dlg(parent(), toQString(request.title), folder);
    // Qt's own dialog, so that a typed name of a file that does not exist yet is accepted in
    // the open mode on every platform.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(toQString(request.filterDescription) + QStringLiteral(" (") +
                      toQString(request.filterPattern) + QStringLiteral(")"));
    if (!request.fileName.empty())
        dlg.selectFile(toQString(request.fileName));
    if (dlg.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty())
        return {};
    return fromQString(QDir::toNativeSeparators(files.first()));
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQStringLines(text));
}

Date QtClock::today() {
    const QDate d = QDate::currentDate();
    return Date{d.year(), d.month(), d.day()};
}

QtEventLoop::QtEventLoop() {
    alarm_.setSingleShot(true);
    QObject::connect(&alarm_, &QTimer::timeout, [this] { ring(); });
}

void QtEventLoop::doEvents() {
    // A short nested loop rather than processEvents alone: it sleeps until an event or the timer
    // comes, so a caller polling a clock does not keep a core busy.
    ++pumping_;
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
    --pumping_;
}

void QtEventLoop::setAlarm(std::int64_t ms, std::function<void()> due) {
    due_ = std::move(due);
    if (!due_) {
        alarm_.stop();
        return;
    }
    constexpr std::int64_t kDayMs = std::int64_t{24} * 60 * 60 * 1000;
    alarm_.start(static_cast<int>(std::clamp<std::int64_t>(ms, 0, kDayMs)));
}

bool QtEventLoop::busy() const {
    return pumping_ > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void QtEventLoop::ring() {
    if (!due_)
        return;
    // The alarm waits for the user to be back at the window.
    if (busy()) {
        alarm_.start(250);
        return;
    }
    const std::function<void()> due = std::move(due_);
    due_ = nullptr;
    due();
}

void QtEventLoop::post(std::function<void()> due) {
    // Queued to the timer, which lives on the window's thread; posting an event is safe from any.
    QMetaObject::invokeMethod(
        &alarm_, [this, due = std::move(due)] { runWhenIdle(due); }, Qt::QueuedConnection);
}

void QtEventLoop::runWhenIdle(const std::function<void()>& due) {
    if (!due)
        return;
    if (busy()) {
        QTimer::singleShot(250, &alarm_, [this, due] { runWhenIdle(due); });
        return;
    }
    due();
}

void QtEventLoop::endProgram() {
    if (end_) {
        end_();
    } else {
        QCoreApplication::exit(0);
    }
}

QtCursor::~QtCursor() {
    while (depth_ > 0) setWait(false);
}

void QtCursor::setWait(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++depth_;
    } else if (depth_ > 0) {
        QApplication::restoreOverrideCursor();
        --depth_;
    }
}

}  // namespace pv::qt
