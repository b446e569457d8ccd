#pragma once
// The notes editor: a plain-text editor over a multi-line TextBox model. Typing, cutting,
// pasting and undoing work as in any editor; after every change by the user the model holds the
// new text and onChange runs. The model keeps CR LF line breaks, as the notes files do; the editor
// works with LF. A character that Windows-1252 cannot hold becomes "?" as it is typed or pasted,
// so that what the user sees is what is saved.
//
// Long notes are shown at once: the first screenfuls go into the document with the text, and the
// rest follows in pieces while the program is idle after that first frame. Anything the user does
// to the editor (a key, a click, the wheel, the scroll bars, the right-click menu, a drop) puts
// the rest in first, and text() always gives the whole text, so no one sees the difference but
// for the scroll bar's thumb settling in the frames after. Filling is no change by the user: it
// adds no undo step and leaves the document unmodified.

#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/controls.h"

namespace pv::qt {

class NotesEditor : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit NotesEditor(TextBox& model, QWidget* parent = nullptr);

    // The user changed the text to `text` (CR LF line breaks); the model is to take it. Without
    // this the editor sets the model's text itself.
    std::function<void(const std::string& text)> onEdit;

    // Shows the model's text when the program has changed it; the user's undo history goes with
    // the old text. Reports nothing.
    void showModel();

    // The text as typed, every character kept (no-break spaces too), lines broken by LF.
    QString text() const;

    // Every character Windows-1252 cannot hold replaced by "?"; line ends made LF.
    static QString storable(const QString& typed);

    // Whether part of the text shown last is still to go into the document.
    bool filling() const { return rest_.size() > restAt_; }
    // Puts the rest of the text into the document now.
    void finishFilling();

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void userChanged();
    // Puts the next piece of the rest into the document, up to a line break: at least `chars`
    // characters or `lines` lines (-1: no limit).
    void fillPiece(qsizetype chars, int lines);
    // Fills for a few milliseconds, then lets the event loop run before going on.
    void fillSome();

    TextBox& model_;
    // The model text last shown, so that a text the editor would write differently (a lone LF
    // from a file of another program) is not shown again and again.
    std::string shown_;
    bool showing_ = false;
    // The text still to go into the document is rest_ from restAt_ on: lines, each starting with
    // its line break, to be added after the document's last line.
    QString rest_;
    qsizetype restAt_ = 0;
    QTimer fillTimer_;
};

}  // namespace pv::qt
