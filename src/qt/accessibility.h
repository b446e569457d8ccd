#pragma once
// What assistive technology (a screen reader, through the desktop's accessibility bus) is shown of
// the window's containers: only the children the user can see, under a role of the container's
// own.
//
// Qt's own interfaces list every child widget of a container, hidden or not, so a control that is
// never shown (the hidden edit boxes) or not shown now (the recipe panel over the lists) would be
// read out as if it were there.

#include <QAccessible>

class QWidget;

namespace pv::qt {

// Makes `container`'s accessible interface one of role `role` that lists only its shown child
// widgets, and tells assistive technology when a child comes or goes. Call it as soon as the
// container is made: Qt keeps the first interface it makes for a widget, and makes one as soon as
// the widget reports a change.
void exposeShownChildrenOnly(QWidget& container, QAccessible::Role role);

}  // namespace pv::qt
