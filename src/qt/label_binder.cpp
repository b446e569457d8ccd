/*
 * Gives a Label a word-wrapped, plain-text QLabel and hands placeWidget a callback that copies the
 * caption, alignment and fitted font across.
 */
#include <QLabel>

#include "platform/controls.h"
#include "qt/binders.h"
#include "qt/text_codec.h"

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, Label& label, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return placeWidget(host, label, l, [&host, l, &label] {
        l->setText(toQString(label.caption()));
        l->setAlignment(label.centered() ? Qt::AlignHCenter | Qt::AlignTop
                                         : Qt::AlignLeft | Qt::AlignTop);
        const QFont f = fittedFont(*l, host.controlFont(label.bold()));
        // Comparing first spares the label a needless font change and the layout it brings.
        if (l->font() != f)
            l->setFont(f);
    });
}

}  // namespace pv::qt
