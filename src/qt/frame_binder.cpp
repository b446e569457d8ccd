#include <QFrame>
#include <QGroupBox>

#include "platform/controls.h"
#include "qt/binders.h"
#include "qt/text_codec.h"

namespace pv::qt {

QWidget* bindFrame(BindingHost& host, Frame& frame, QWidget* parent) {
    if (frame.border()) {
        auto* group = new QGroupBox(parent);
        // The box lies over the item list and must hide it.
        group->setAutoFillBackground(true);
        Binding& b = host.bind(frame, group, [&host, group, &frame](Binding& b) {
            syncCommon(host, b);
            group->setTitle(toQString(frame.Caption()));
        });
        b.placed = true;
        return group;
    }
    auto* plain = new QFrame(parent);
    plain->setFrameShape(QFrame::NoFrame);
    plain->setAutoFillBackground(true);
    Binding& b = host.bind(frame, plain, [&host](Binding& b) { syncCommon(host, b); });
    b.placed = true;
    return plain;
}

}  // namespace pv::qt
