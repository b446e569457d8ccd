#pragma once
// The widget of the shop chooser beside today's list: a combo box of the shops.

class QWidget;

namespace pv {
class ShopChooser;
}

namespace pv::qt {

class BindingHost;

QWidget* bindWidget(BindingHost& host, ShopChooser& box, QWidget* parent);

}  // namespace pv::qt
