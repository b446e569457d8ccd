#pragma once
// The notes editor: a plain-text editor over a multi-line TextBox model. Typing, cutting,
// pasting and undoing work as in any editor; after every change by the user the model holds the
// new text and onChange runs. The model keeps CR LF line breaks, as the notes files do; the editor
// works with LF. A character that Windows-1252 cannot hold becomes "?" as it is typed or pasted,
// so that what the user sees is what is saved.

#include <QPlainTextEdit>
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

  protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void userChanged();

    TextBox& model_;
    // The model text last shown, so that a text the editor would write differently (a lone LF
    // from a file of another program) is not shown again and again.
    std::string shown_;
    bool showing_ = false;
};

}  // namespace pv::qt
