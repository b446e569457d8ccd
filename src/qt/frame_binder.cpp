#include <QFrame>
#include <QGroupBox>

#include "platform/controls.h"
#include "qt/accessibility.h"
#include "qt/binders.h"
#include "qt/text_codec.h"

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, Frame& frame, QWidget* parent) {
    if (frame.border()) {
        auto* group = new QGroupBox(parent);
        // The box lies over the item list and must hide it.
        group->setAutoFillBackground(true);
        return placeWidget(host, frame, group,
                           [group, &frame] { group->setTitle(toQString(frame.caption())); });
    }
    auto* plain = new QFrame(parent);
    // A panel of controls, some of which come and go within it.
    exposeShownChildrenOnly(*plain, QAccessible::Grouping);
    plain->setFrameShape(QFrame::NoFrame);
    plain->setAutoFillBackground(true);
    return placeWidget(host, frame, plain);
}

}  // namespace pv::qt
