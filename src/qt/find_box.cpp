/*
 * Builds the find box's widget, a text line above a list of matches, and ties it to the FindBox
 * object that holds the text, the rows and the current index. Typing and the special keys go
 * through the host's handle() to gesture functions acting on the box, and the binding's sync
 * function copies the box's text back into the line. The list draws its rows straight from the box
 * through FindModel. The keyboard focus belongs in the line, and a key filter passes the movement
 * keys on to the list.
 */
#include "qt/find_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "qt/accessibility.h"
#include "qt/list_binding.h"
#include "qt/text_codec.h"
#include "ui/find_box.h"

namespace pv::qt {

namespace {

// Holds no rows of its own: each text is fetched from the box when the view asks for it, so the
// box must outlive the model.
class FindModel : public ListModel {
  public:
    FindModel(FindBox& box, QObject* parent) : ListModel(box.count(), parent), box_(box) {}

  protected:
    int sourceCount() const override { return box_.count(); }
    QString text(int row) const override { return toQString(box_.textAt(row)); }

  private:
    FindBox& box_;
};

// While the user types, the keys that move in a list move in the list of what was found; Enter
// and Escape are the box's own.
class TypingKeys : public QObject {
  public:
    // The line edit is the parent, so the filter is destroyed together with the widget it watches.
    TypingKeys(BindingHost& host, FindBox& box, QLineEdit* edit, ListView* view)
        : QObject(edit), host_(host), box_(box), edit_(edit), view_(view) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            // Text left from an earlier search is selected, so typing replaces it. Returning false
            // lets the line still handle the focus change itself.
            edit_->selectAll();
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The view gets the key while the focus stays in the line, so typing can go on at
                // once. Returning true keeps the line from acting on the same key.
                QCoreApplication::sendEvent(view_, k);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                host_.handle([this] { gesture::pressEnter(host_.screen().form, box_); });
                // The next name typed replaces this one.
                edit_->selectAll();
                return true;
            case Qt::Key_Escape:
                host_.handle([this] { gesture::pressKey(host_.screen().form, box_, 27, 27, 0); });
                return true;
            default:
                return false;
        }
    }

  private:
    BindingHost& host_;
    FindBox& box_;
    QLineEdit* edit_;
    ListView* view_;
};

}  // namespace

QWidget* bindWidget(BindingHost& host, FindBox& box, QWidget* parent) {
    auto* frame = new QFrame(parent);
    exposeShownChildrenOnly(*frame, QAccessible::Grouping);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAutoFillBackground(true);
    auto* title =
        new QLabel(QCoreApplication::translate("FindBox", "&Find an item by its name:"), frame);
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(QStringLiteral("FindText"));
    edit->setPlaceholderText(
        QCoreApplication::translate("FindBox", "Part of the name; Enter adds, Esc closes"));
    // Must come before the loop that names the line's child widgets, since this call creates the
    // button.
    edit->setClearButtonEnabled(true);
    title->setBuddy(edit);
    auto* view = new ListView(frame);
    view->setObjectName(QStringLiteral("FindRows"));
    view->setUniformItemSizes(true);
    // Tab passes over the list and only a click gives it the focus; from the line it is already
    // reachable with the arrow keys.
    view->setFocusPolicy(Qt::ClickFocus);
    auto* model = new FindModel(box, view);
    view->setModel(model);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(title);
    layout->addWidget(edit);
    layout->addWidget(view, 1);
    // Whoever gives the focus to the frame reaches the text line.
    frame->setFocusProxy(edit);
    frame->setAccessibleName(QCoreApplication::translate("FindBox", "Find an item by its name"));
    view->setAccessibleName(QCoreApplication::translate("FindBox", "Items found"));
    // The line's clear button is a child widget of its own, with no text to be known by.
    for (QWidget* button : edit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        button->setAccessibleName(QCoreApplication::translate("FindBox", "Clear"));
    // The box's own colours, not the window's blue text on the menu colour.
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
    frame->setPalette(pal);

    Binding& b = host.bind(box, frame, [&host, &box, edit](Binding& bound) {
        syncCommon(host, bound);
        const QString text = toQString(box.text());
        // Set only when it differs, because setText() moves the cursor to the end and drops the
        // selection, which would disturb someone typing in the middle of the text.
        if (edit->text() != text)
            edit->setText(text);
    });
    b.placed = true;
    b.listModel = model;
    b.view = view;
    b.current = [&box] { return box.currentIndex(); };
    connectListGestures(host, box, *view);

    // textEdited is emitted for the user's edits only, not for setText(), so the sync function
    // above does not feed its own change back into the box.
    QObject::connect(edit, &QLineEdit::textEdited, frame, [&host, &box](const QString& text) {
        host.handle([&] { gesture::type(box, fromQString(text)); });
    });
    edit->installEventFilter(new TypingKeys(host, box, edit, view));
    return frame;
}

}  // namespace pv::qt
