#include "platform/gestures.h"
#include "platform/list_box.h"

#include "qt/binders.h"
#include "qt/list_binding.h"

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, ListBox& box, QWidget* parent) {
    auto* view = new ListView(parent);
    auto* model = new ListBoxModel(
        box,
        [&host, &box](int row, bool on) {
            host.handle([&box, row, on] { gesture::tick(box, row, on); });
        },
        view);
    // The current entry stays plainly marked when the focus is elsewhere, as it is the one the
    // commands act on.
    QPalette p = view->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(p);
    return placeList(host, box, view, model);
}

}  // namespace pv::qt
