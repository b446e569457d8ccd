#include <QLabel>

#include "platform/controls.h"
#include "qt/binders.h"
#include "qt/text_codec.h"

namespace pv::qt {

QWidget* bindLabel(BindingHost& host, Label& label, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    Binding& b = host.bind(label, l, [&host, l, &label](Binding& b) {
        syncCommon(host, b);
        l->setText(toQString(label.Caption()));
        l->setAlignment(label.centered() ? Qt::AlignHCenter | Qt::AlignTop
                                         : Qt::AlignLeft | Qt::AlignTop);
    });
    b.placed = true;
    return l;
}

}  // namespace pv::qt
