#include "qt/binding.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QWidget>

#include "platform/controls.h"
#include "platform/file_list_box.h"
#include "platform/list_box.h"
#include "qt/binders.h"
#include "qt/text_codec.h"

namespace pv::qt {

QColor colorOf(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void syncCommon(BindingHost& host, Binding& b) {
    const Control& c = *b.model;
    QWidget* w = b.widget;
    if (b.placed) {
        const QRect g = host.resolution().pixels(c.geometry());
        if (w->geometry() != g)
            w->setGeometry(g);
    }
    w->setEnabled(c.enabled());
    const QString tip = toQString(c.toolTip());
    if (w->toolTip() != tip)
        w->setToolTip(tip);
    const QFont f = host.controlFont(c.bold());
    if (w->font() != f)
        w->setFont(f);

    const std::pair<std::uint32_t, std::uint32_t> colors{c.backColor(), c.foreColor()};
    if (b.colors != colors) {
        b.colors = colors;
        QPalette p = b.basePalette;
        if (c.backColor() != Control::kSystemColor) {
            // Lists and text boxes colour their text area only, not their scroll bars.
            const bool textArea =
                qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w);
            p.setColor(textArea ? QPalette::Base : QPalette::Window, colorOf(c.backColor()));
            if (!textArea)
                w->setAutoFillBackground(true);
        }
        if (c.foreColor() != Control::kSystemColor) {
            p.setColor(QPalette::Text, colorOf(c.foreColor()));
            p.setColor(QPalette::WindowText, colorOf(c.foreColor()));
            if (qobject_cast<QAbstractButton*>(w))
                p.setColor(QPalette::ButtonText, colorOf(c.foreColor()));
        }
        w->setPalette(p);
    }
    if (w->isVisibleTo(w->parentWidget()) != c.visible())
        w->setVisible(c.visible());
}

namespace {

template <typename Kind, typename... More>
QWidget* bindAs(BindingHost& host, Control& c, QWidget* parent) {
    if (auto* x = dynamic_cast<Kind*>(&c))
        return bindWidget(host, *x, parent);
    if constexpr (sizeof...(More) > 0)
        return bindAs<More...>(host, c, parent);
    else
        return nullptr;
}

}  // namespace

QWidget* bindControl(BindingHost& host, Control& c, QWidget* parent) {
    return bindAs<ListBox, FileListBox, TextBox, Button, Label, Frame>(host, c, parent);
}

}  // namespace pv::qt
