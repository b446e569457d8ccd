#pragma once
// What the list binders share: a list view over a list model, placed, following the list's current
// entry, with the user's mouse and key actions raised as the list's gestures.

#include <QKeyEvent>

#include "platform/gestures.h"
#include "qt/binding.h"
#include "qt/key_codes.h"
#include "qt/list_model.h"
#include "qt/list_view.h"
#include "ui/main_screen.h"

namespace pv::qt {

template <gesture::EntryList List>
void connectListGestures(BindingHost& host, List& list, ListView& view);

template <gesture::EntryList List>
QWidget* placeList(BindingHost& host, List& list, ListView* view, ListModel* model) {
    view->setModel(model);
    Binding& b = host.bind(list, view, [&host](Binding& bound) { syncCommon(host, bound); });
    b.listModel = model;
    b.view = view;
    b.current = [&list] { return list.currentIndex(); };
    b.placed = true;
    connectListGestures(host, list, *view);
    return view;
}

template <gesture::EntryList List>
void connectListGestures(BindingHost& host, List& list, ListView& view) {
    view.modelRow = [&list] { return list.currentIndex(); };
    view.onChoose = [&host, &list](int row) { host.handle([&] { gesture::choose(list, row); }); };
    view.onPress = [&host, &list, &view](int button, int row, int shift, QPoint pos) {
        const Resolution r = host.resolution();
        host.handle([&] {
            // What the user pointed at is what the right button's command then works on.
            if (button == kRightButton && row >= 0 && view.rightPressChooses)
                gesture::choose(list, row);
            gesture::press(list, button, row, shift, r.xTwips(pos.x()), r.yTwips(pos.y()));
        });
    };
    view.onDoubleClick = [&host, &list](int row) {
        host.handle([&] { gesture::secondClick(list, row); });
    };
    view.onKey = [&host, &list](QKeyEvent* e) {
        const int code = vbKeyCode(*e);
        const int ascii = keyAscii(*e);
        host.handle([&] {
            gesture::pressKey(host.screen().form, list, code, ascii,
                              ListView::shiftMask(e->modifiers()));
        });
        // Enter is the list's own key where the list takes characters; the others keep their
        // usual work in the view too (arrows move, Space ticks).
        return ascii == kKeyEnter && list.onKeyPress.bound();
    };
}

}  // namespace pv::qt
