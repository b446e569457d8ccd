/*
 * Ties a TextBox to a Qt editor in both directions: typing goes through host.handle into
 * gesture::type, and the function handed to placeWidget copies the box's state back to the widget.
 * The lambdas hold the host and the box by reference, so both must outlive the editor.
 */
#include <QLineEdit>

#include "platform/controls.h"
#include "platform/gestures.h"
#include "qt/binders.h"
#include "qt/notes_editor.h"
#include "qt/text_codec.h"
#include "ui/main_screen.h"

namespace pv::qt {

namespace {

QWidget* bindEditor(BindingHost& host, TextBox& box, QWidget* parent) {
    auto* edit = new NotesEditor(box, parent);
    // Edits reported while the host is syncing are dropped, so they are not typed into the box.
    edit->onEdit = [&host, &box](const std::string& text) {
        if (host.syncing())
            return;
        host.handle([&] { gesture::type(box, text); });
    };
    return placeWidget(host, box, edit, [edit] { edit->showModel(); });
}

QWidget* bindLine(BindingHost& host, TextBox& box, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    if (&box == &host.screen().editItemName) {
        // The item being edited stands out in the colours of an active title bar.
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Text, p.color(QPalette::Active, QPalette::HighlightedText));
        edit->setPalette(p);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    // Qt emits textEdited for the user's edits but not for setText, so this path needs no syncing
    // test.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&host, edit, &box] {
        host.handle([&] { gesture::type(box, fromQString(edit->text())); });
    });
    return placeWidget(host, box, edit, [edit, &box] {
        edit->setReadOnly(box.readOnly());
        edit->setFrame(box.border());
        edit->setAlignment(box.centered() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // A limit of 0 or less means none of the box's own, and QLineEdit's default of 32767
        // applies.
        edit->setMaxLength(box.maxLength() > 0 ? box.maxLength() : 32767);
        const QString t = toQString(box.text());
        // setText moves the cursor to the end, so equal text is left alone and the caret stays
        // where the user is typing.
        if (edit->text() != t)
            edit->setText(t);
    });
}

}  // namespace

QWidget* bindWidget(BindingHost& host, TextBox& box, QWidget* parent) {
    return box.multiLine() ? bindEditor(host, box, parent) : bindLine(host, box, parent);
}

}  // namespace pv::qt
