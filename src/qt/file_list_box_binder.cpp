/*
 * Shows a file list box in a new list view, with placeList doing the binding.
 */
#include "platform/file_list_box.h"

#include "qt/binders.h"
#include "qt/list_binding.h"

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, FileListBox& box, QWidget* parent) {
    auto* view = new ListView(parent);
    return placeList(host, box, view, new FileListModel(box, view));
}

}  // namespace pv::qt
