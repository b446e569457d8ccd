#pragma once
// The widget of the find box: a line to type in over the list of what it finds.

#include "qt/binding.h"

class QWidget;

namespace pv {
class FindBox;
}

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, FindBox& box, QWidget* parent);

}  // namespace pv::qt
