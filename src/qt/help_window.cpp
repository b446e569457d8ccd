/*
 * Shows the help pages held in the program's resources in a window with a navigation bar and a
 * find bar. showPage turns a page name into an address, preferring the installed language, loads
 * it and brings the window to the front. Each change of page comes back through the browser's
 * sourceChanged signal, which renews the title and clears the find message. The find bar keeps no
 * position of its own: every search starts at the browser's text cursor and moves it to the match.
 */
#include "qt/help_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/icons.h"
#include "qt/translations.h"

// Outside any namespace, as the resource initialiser is declared globally.
static void initHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace pv::qt {

// The choice is made page by page, so a partly translated help still works. With the language
// "de", "contents.html" is looked for at ":/help/de/contents.html" and, if it exists, returned as
// "qrc:/help/de/contents.html"; QFile and QUrl write the same resource path differently. Otherwise
// the page directly under /help is returned, without a check that it exists.
QUrl HelpWindow::pageUrl(const QString& page) {
    const QString language = installedLanguage();
    if (!language.isEmpty()) {
        const QString translated = QStringLiteral("/help/") + language + QLatin1Char('/') + page;
        if (QFile::exists(QLatin1Char(':') + translated))
            return QUrl(QStringLiteral("qrc:") + translated);
    }
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

HelpWindow::HelpWindow() {
    // The static makes this run once per process, however many help windows are created, and
    // before a page is looked up or loaded.
    static const bool loaded = (initHelpResources(), true);
    (void)loaded;

    setWindowTitle(tr("Provendle! Help"));
    // Closing the help never ends the program; the main window does that.
    setAttribute(Qt::WA_QuitOnClose, false);

    browser_ = new QTextBrowser;
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    browser_->setFrameShape(QFrame::NoFrame);
    // Room between the page and the window's edge; kept for every page the browser loads.
    browser_->document()->setDocumentMargin(12);

    auto* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* st = style();
    QAction* home = bar->addAction(pictureIcon("help"), tr("Contents"));
    QAction* back = bar->addAction(st->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    QAction* forward = bar->addAction(st->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    bar->addSeparator();
    QAction* find = bar->addAction(st->standardIcon(QStyle::SP_FileDialogContentsView), tr("Find"));
    home->setObjectName(QStringLiteral("contents"));
    back->setObjectName(QStringLiteral("back"));
    forward->setObjectName(QStringLiteral("forward"));
    find->setObjectName(QStringLiteral("find"));
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    find->setShortcut(QKeySequence::Find);
    home->setToolTip(tr("Show the contents of the help"));
    // There is no history yet; from here on the browser's backwardAvailable and forwardAvailable
    // signals switch the two actions.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(home, &QAction::triggered, this, [this] { showPage(QStringLiteral("contents.html")); });
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(find, &QAction::triggered, this, &HelpWindow::openFindBar);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { followTitle(); });

    // Created without a parent, like most widgets here; the layouts and setCentralWidget() below
    // hand them to the window, which then deletes them.
    findBar_ = new QWidget;
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(6, 4, 6, 4);
    auto* findLabel = new QLabel(tr("Find:"));
    findField_ = new QLineEdit;
    findField_->setClearButtonEnabled(true);
    findField_->setPlaceholderText(tr("Text on this page"));
    findLabel->setBuddy(findField_);
    auto* previous = new QToolButton;
    previous->setText(tr("Previous"));
    auto* next = new QToolButton;
    next->setText(tr("Next"));
    findStatus_ = new QLabel;
    auto* closeFind = new QToolButton;
    closeFind->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
    closeFind->setAutoRaise(true);
    closeFind->setToolTip(tr("Close the find bar"));
    findLayout->addWidget(findLabel);
    findLayout->addWidget(findField_, 1);
    findLayout->addWidget(previous);
    findLayout->addWidget(next);
    findLayout->addWidget(findStatus_);
    findLayout->addWidget(closeFind);
    // An explicit hide keeps the bar hidden when the window is shown; otherwise it would appear
    // with the other children.
    findBar_->hide();
    // Enter searches forwards and Shift+Enter backwards.
    connect(findField_, &QLineEdit::returnPressed, this,
            [this] { findNext(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(findField_, &QLineEdit::textEdited, this, [this] {
        // Search as the user types, from the start of what is already found.
        QTextCursor c = browser_->textCursor();
        // A search starts after the current selection, so the cursor goes back to its start. With
        // "he" found at 10 to 12, typing "l" searches for "hel" from 10 and can match the same
        // word again; from 12 it would jump to a later one.
        c.setPosition(c.selectionStart());
        browser_->setTextCursor(c);
        findNext();
    });
    connect(next, &QToolButton::clicked, this, [this] { findNext(); });
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(closeFind, &QToolButton::clicked, this, &HelpWindow::closeFindBar);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), findBar_);
    // Escape closes the bar only while the focus is inside it, so the key keeps its usual meaning
    // elsewhere in the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &HelpWindow::closeFindBar);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser_, 1);
    layout->addWidget(findBar_);
    setCentralWidget(central);

    resize(760, 600);
}

void HelpWindow::showPage(const QString& page) {
    const QUrl url = pageUrl(page);
    // Asking for the page already shown does not load it again, so the reader's place in it is
    // kept.
    if (browser_->source() != url)
        browser_->setSource(url);
    if (isHidden()) {
        // The first time, and after a close, the window opens beside the program's window.
        if (owner_ && owner_->isVisible()) {
            QRect r = geometry();
            // Centred over the owner first, then pushed back onto the screen the owner is on.
            r.moveCenter(owner_->geometry().center());
            if (const QScreen* s = owner_->screen()) {
                const QRect area = s->availableGeometry();
                // On an area from 0 to 1919, a window 760 wide gets a left edge of at most 1919 -
                // 760 = 1159, so 1500 becomes 1159. The outer max() is applied last: a window
                // larger than the area keeps its left and top edges on the screen and runs over at
                // the right and bottom.
                r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width())));
                r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height())));
            }
            setGeometry(r);
        }
    }
    // show() alone would leave a minimised window minimised.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// The bare file name, without the language folder: "contents.html" for the translated page as well
// as for the untranslated one.
QString HelpWindow::currentPage() const {
    return browser_->source().fileName();
}

void HelpWindow::followTitle() {
    // Empty when the page has no title element; the window then carries its plain title.
    const QString page = browser_->documentTitle();
    const QString title = tr("Provendle! Help");
    setWindowTitle(page.isEmpty() ? title : page + QStringLiteral(" - ") + title);
    // A "Not found" left from the previous page says nothing about this one.
    findStatus_->clear();
}

void HelpWindow::openFindBar() {
    findBar_->show();
    findField_->setFocus();
    // Also serves when the bar is already open: the shortcut returns to the field with the old
    // text selected, ready to be typed over.
    findField_->selectAll();
}

void HelpWindow::closeFindBar() {
    findBar_->hide();
    findStatus_->clear();
    // Gives the keyboard back to the page, so that the arrow keys scroll it. The searched text
    // stays in the field for the next time.
    browser_->setFocus();
}

// Selects the next match from the text cursor, wrapping round the end of the page once, and
// returns whether there was one. An empty field counts as no match but shows no message.
bool HelpWindow::findNext(bool backwards) {
    const QString text = findField_->text();
    if (text.isEmpty()) {
        findStatus_->clear();
        return false;
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser_->find(text, flags);
    if (!found) {
        // Once more from the other end of the page.
        const QTextCursor saved = browser_->textCursor();
        QTextCursor c(browser_->document());
        c.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(c);
        // With the only match at 10 and the cursor at 500, the first search forwards fails and
        // this one, started from 0, finds it.
        found = browser_->find(text, flags);
        if (!found)
            browser_->setTextCursor(saved);
    }
    findStatus_->setText(found ? QString() : tr("Not found"));
    return found;
}

}  // namespace pv::qt
