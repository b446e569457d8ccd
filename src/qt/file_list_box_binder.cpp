#include "platform/file_list_box.h"

#include "qt/binders.h"
#include "qt/list_gestures.h"
#include "qt/list_model.h"
#include "qt/list_view.h"

namespace pv::qt {

QWidget* bindFileListBox(BindingHost& host, FileListBox& box, QWidget* parent) {
    auto* view = new ListView(parent);
    auto* model = new FileListModel(box, view);
    view->setModel(model);
    Binding& b = host.bind(box, view, [&host](Binding& b) { syncCommon(host, b); });
    b.listModel = model;
    b.view = view;
    b.current = [&box] { return box.ListIndex(); };
    b.placed = true;
    connectListGestures(host, box, *view);
    return view;
}

}  // namespace pv::qt
