/*
 * Pairs a ListBox with a list view and model, sends the user's ticks through the host, and leaves
 * the wiring to placeList.
 */
#include "platform/gestures.h"
#include "platform/list_box.h"

#include "qt/binders.h"
#include "qt/list_binding.h"

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, ListBox& box, QWidget* parent) {
    auto* view = new ListView(parent);
    // Parented to the view, which deletes it.
    auto* model = new ListBoxModel(
        box,
        [&host, &box](int row, bool on) {
            host.handle([&box, row, on] { gesture::tick(box, row, on); });
        },
        view);
    return placeList(host, box, view, model);
}

}  // namespace pv::qt
