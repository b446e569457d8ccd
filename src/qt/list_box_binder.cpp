#include "platform/list_box.h"

#include "qt/binders.h"
#include "qt/list_gestures.h"
#include "qt/list_model.h"
#include "qt/list_view.h"

namespace pv::qt {

QWidget* bindListBox(BindingHost& host, ListBox& box, QWidget* parent) {
    auto* view = new ListView(parent);
    auto* model = new ListBoxModel(
        box,
        [&host, &box](int row, bool on) {
            host.handle([&box, row, on] { box.setChecked(row, on); });
        },
        view);
    view->setModel(model);
    // The current entry stays plainly marked when the focus is elsewhere, as it is the one the
    // commands act on.
    QPalette p = view->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(p);
    Binding& b = host.bind(box, view, [&host](Binding& b) { syncCommon(host, b); });
    b.listModel = model;
    b.view = view;
    b.current = [&box] { return box.ListIndex(); };
    b.placed = true;
    connectListGestures(host, box, *view);
    return view;
}

}  // namespace pv::qt
