#include "qt/notes_editor.h"

#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>

#include "qt/colors.h"
#include "qt/text_codec.h"

namespace pv::qt {

namespace {

// A text longer than kFilledAtOnce characters goes into the document in pieces, each ending at a
// line break: kFirstPiece characters or kFirstLines lines first, whichever is shorter, which is
// several screenfuls in any window and font; then pieces of kPiece characters or kPieceLines
// lines (a millisecond or two each), for kTurnMs in one turn of the event loop.
constexpr qsizetype kFilledAtOnce = 65'536;
constexpr qsizetype kFirstPiece = 16'384;
constexpr int kFirstLines = 400;
constexpr qsizetype kPiece = 32'768;
constexpr int kPieceLines = 1'000;
constexpr qint64 kTurnMs = 6;

// Where the piece of `t` beginning at `from` ends: at the first line break after `from` that is
// `chars` characters on or the `lines`-th; the end of `t` when there is none.
qsizetype pieceEnd(const QString& t, qsizetype from, qsizetype chars, int lines) {
    const QChar* d = t.constData();
    for (qsizetype i = from + 1; i < t.size(); ++i) {
        if (d[i] == QLatin1Char('\n') && (i - from >= chars || --lines == 0))
            return i;
    }
    return t.size();
}

// The model's text as the editor shows it, in one pass: CR LF and a lone CR, from a file another
// program wrote, each become one LF.
QString shownText(const std::string& bytes) {
    QString t = toQString(bytes);
    QChar* d = t.data();
    const qsizetype n = t.size();
    qsizetype out = 0;
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = d[i];
        if (c == QLatin1Char('\r')) {
            c = QLatin1Char('\n');
            if (i + 1 < n && d[i + 1] == QLatin1Char('\n'))
                ++i;
        }
        d[out++] = c;
    }
    t.truncate(out);
    return t;
}

// The editor's text (LF line breaks) as the model keeps it: Windows-1252 with CR LF, every
// character that has no byte a "?", as fromQStringLines gives it, in one pass over the text,
// which typing in long notes does at every key.
std::string storedText(const QString& text) {
    // The characters of the bytes 0x80 .. 0x9F, as the codec has them.
    static const std::array<char16_t, 32> highBlock = [] {
        std::array<char16_t, 32> a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = toQString(std::string(1, static_cast<char>(0x80 + i))).at(0).unicode();
        return a;
    }();
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()) + static_cast<std::size_t>(text.size()) / 16);
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = d[i].unicode();
        if (u == u'\n') {
            out += "\r\n";
        } else if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
        } else {
            // A character outside the basic plane is one "?", not two.
            if (QChar::isHighSurrogate(u) && i + 1 < n && d[i + 1].isLowSurrogate())
                ++i;
            const auto* at = std::find(highBlock.begin(), highBlock.end(), u);
            out.push_back(
                at == highBlock.end() ? '?' : static_cast<char>(0x80 + (at - highBlock.begin())));
        }
    }
    return out;
}

// What the user does to the editor, its viewport or its scroll bars, which finds the whole text
// there.
bool isUserInput(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return true;
        default:
            return false;
    }
}

}  // namespace

NotesEditor::NotesEditor(TextBox& model, QWidget* parent) : QPlainTextEdit(parent), model_(model) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The user's own right-click menu of the editor: Undo, Cut, Copy, Paste, Select All.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setTabChangesFocus(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            userChanged();
    });
    fillTimer_.setSingleShot(true);
    fillTimer_.setInterval(0);
    connect(&fillTimer_, &QTimer::timeout, this, &NotesEditor::fillSome);
    viewport()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    showModel();
}

QString NotesEditor::storable(const QString& typed) {
    QString t = typed;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return toQString(fromQString(t));
}

void NotesEditor::showModel() {
    if (isReadOnly() != model_.readOnly()) {
        setReadOnly(model_.readOnly());
        // Read-only, the notes can still be gone through and selected by keyboard, with the
        // cursor to show where.
        if (isReadOnly())
            setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    setPlaceholderText(model_.readOnly() ? tr("Select a recipe to read or write its notes.")
                                         : QString());
    if (model_.text() == shown_)
        return;
    QScopedValueRollback<bool> guard(showing_, true);
    shown_ = model_.text();
    fillTimer_.stop();
    rest_.clear();
    restAt_ = 0;
    QString t = shownText(shown_);
    // Long notes: the first screenfuls now, cut at a line break; the rest once they are on screen.
    const qsizetype cut = t.size() > kFilledAtOnce ? pieceEnd(t, 0, kFirstPiece, kFirstLines) : 0;
    if (cut <= 0 || cut == t.size()) {
        setPlainText(t);
        return;
    }
    rest_ = t.sliced(cut);
    t.truncate(cut);
    setPlainText(t);
}

void NotesEditor::fillPiece(qsizetype chars, int lines) {
    if (!filling())
        return;
    const qsizetype end = pieceEnd(rest_, restAt_, chars, lines);
    QScopedValueRollback<bool> guard(showing_, true);
    QTextDocument* doc = document();
    // The user has done nothing to the editor since the text was set (whatever they do fills it
    // first), so there is no undo history that turning it off could drop.
    doc->setUndoRedoEnabled(false);
    QTextCursor atEnd(doc);
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(rest_.sliced(restAt_, end - restAt_));
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    restAt_ = end;
    if (restAt_ == rest_.size()) {
        rest_.clear();
        restAt_ = 0;
    }
}

void NotesEditor::fillSome() {
    QElapsedTimer turn;
    turn.start();
    while (filling() && turn.elapsed() < kTurnMs) fillPiece(kPiece, kPieceLines);
    if (filling())
        fillTimer_.start();
}

void NotesEditor::finishFilling() {
    fillTimer_.stop();
    fillPiece(rest_.size(), -1);
}

QString NotesEditor::text() const {
    // toPlainText() would make every no-break space a plain one; the raw text keeps it, with the
    // document's own paragraph and line separators for the line breaks.
    QString t = document()->toRawText();
    for (QChar& c : t) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    if (filling())
        t += QStringView(rest_).sliced(restAt_);
    return t;
}

void NotesEditor::userChanged() {
    shown_ = storedText(text());
    if (onEdit)
        onEdit(shown_);
    else
        model_.setText(shown_);
}

bool NotesEditor::event(QEvent* e) {
    if (filling() && isUserInput(e->type()))
        finishFilling();
    return QPlainTextEdit::event(e);
}

bool NotesEditor::eventFilter(QObject* watched, QEvent* e) {
    if (filling() && isUserInput(e->type()))
        finishFilling();
    return QPlainTextEdit::eventFilter(watched, e);
}

void NotesEditor::paintEvent(QPaintEvent* e) {
    QPlainTextEdit::paintEvent(e);
    // The first screenfuls are on screen: the rest follows as soon as the event loop is idle.
    if (filling() && !fillTimer_.isActive())
        fillTimer_.start();
    // An editor that takes no typing shows no text cursor everywhere; a frame shows the focus.
    if (isReadOnly() && hasFocus()) {
        drawFocusFrame(*viewport());
    }
}

void NotesEditor::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    viewport()->update();
}

void NotesEditor::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    viewport()->update();
}

void NotesEditor::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    // Control characters (Enter, Backspace, Tab) are the editor's own keys.
    if (text.isEmpty() || text.front().category() == QChar::Other_Control ||
        storable(text) == text) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    QKeyEvent filtered(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                       e->nativeVirtualKey(), e->nativeModifiers(), storable(text),
                       e->isAutoRepeat(), static_cast<quint16>(e->count()));
    QPlainTextEdit::keyPressEvent(&filtered);
    e->setAccepted(filtered.isAccepted());
}

void NotesEditor::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = e->commitString();
    if (commit.isEmpty() || storable(commit) == commit) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(storable(commit), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

void NotesEditor::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    QMimeData plain;
    plain.setText(storable(source->text()));
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace pv::qt
