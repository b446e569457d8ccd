#include "qt/notes_editor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextDocument>

#include "qt/colors.h"
#include "qt/text_codec.h"

namespace pv::qt {

NotesEditor::NotesEditor(TextBox& model, QWidget* parent) : QPlainTextEdit(parent), model_(model) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The user's own right-click menu of the editor: Undo, Cut, Copy, Paste, Select All.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setTabChangesFocus(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            userChanged();
    });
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
    // A lone CR, from a file another program wrote, shows as a line break too.
    setPlainText(toQStringLines(shown_).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

QString NotesEditor::text() const {
    // toPlainText() would make every no-break space a plain one; the raw text keeps it, with the
    // document's own paragraph and line separators for the line breaks.
    QString t = document()->toRawText();
    for (QChar& c : t) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return t;
}

void NotesEditor::userChanged() {
    shown_ = fromQStringLines(text());
    if (onEdit)
        onEdit(shown_);
    else
        model_.setText(shown_);
}

void NotesEditor::paintEvent(QPaintEvent* e) {
    QPlainTextEdit::paintEvent(e);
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
