#pragma once
// Which help topic F1 opens.

#include "platform/control.h"
#include "platform/controls.h"

namespace pv {

// The context number of the open menu, or, when no menu is open, of the focused control; 0 when
// the one that counts carries no number (or there is none), which means the contents.
int helpContextFor(const MenuItem* openMenu, const Control* focused);

}  // namespace pv
