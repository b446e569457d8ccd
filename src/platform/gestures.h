#pragma once
// A user's gestures, raised on the control models as the window system raises them: the desktop
// layer and the tests both come through here, so the order of the events is written once.
//
// On a list, the current entry moves before Click is raised, because the handlers read
// currentIndex; a double-click is its first click followed by DblClick; a right press is a
// MouseDown only and leaves the current entry where it is; a key raises KeyDown with the key
// code, then KeyPress with the character it types.

#include <concepts>
#include <string>

#include "platform/controls.h"
#include "platform/file_list_box.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace pv::gesture {

template <typename List>
concept EntryList = requires(List& l, int i) {
    l.setCurrentIndex(i);
    { l.currentIndex() } -> std::convertible_to<int>;
    { l.count() } -> std::convertible_to<int>;
    l.onClick();
};

// The current entry moves to `row` (a click on it, an arrow key, a drag): then Click. Click is
// raised even when the row was current already, as a click on it is still a click.
template <EntryList List>
void choose(List& list, int row) {
    list.setCurrentIndex(row);
    list.onClick();
}

// A press of a mouse button at (x, y) twips, over entry `row` (-1 for below the entries). The
// left button makes the entry current first; any other press leaves the current entry alone.
template <EntryList List>
void press(List& list, int button, int row, int shift, int x, int y) {
    if (button == kLeftButton && row >= 0)
        choose(list, row);
    list.onMouseDown(button, shift, x, y);
}

template <EntryList List>
void click(List& list, int row) {
    press(list, kLeftButton, row, 0, 0, 0);
}

template <EntryList List>
void rightClick(List& list, int x = 0, int y = 0) {
    press(list, kRightButton, -1, 0, x, y);
}

// The second press of a double-click on `row`; its first press has come through press()
// already, unless it landed on another entry.
template <EntryList List>
void secondClick(List& list, int row) {
    if (row != list.currentIndex())
        choose(list, row);
    list.onDoubleClick();
}

template <EntryList List>
void doubleClick(List& list, int row) {
    click(list, row);
    secondClick(list, row);
}

// A key on a list that has the focus: the window's KeyDown, the list's KeyDown (when the key has
// a code) and KeyPress (when it types a character).
template <EntryList List>
void pressKey(Form& form, List& list, int keyCode, int keyAscii, int shift) {
    if (keyCode != 0) {
        form.onKeyDown(list, keyCode, shift);
        list.onKeyDown(keyCode, shift);
    }
    if (keyAscii > 0)
        list.onKeyPress(keyAscii);
}

template <EntryList List>
void pressEnter(Form& form, List& list) {
    pressKey(form, list, kKeyEnter, kKeyEnter, 0);
}

template <EntryList List>
void pressDelete(Form& form, List& list) {
    pressKey(form, list, kKeyDelete, 0, 0);
}

// Up or Down: the key goes down, then the current entry moves one step, staying in the list (from
// no current entry either key goes to the first one) and Click follows.
template <EntryList List>
void pressArrow(Form& form, List& list, int keyCode) {
    pressKey(form, list, keyCode, 0, 0);
    const int n = list.count();
    if (n == 0)
        return;
    const int from = list.currentIndex();
    int to = from < 0 ? 0 : from + (keyCode == kKeyUp ? -1 : 1);
    to = to < 0 ? 0 : (to >= n ? n - 1 : to);
    if (to != from)
        choose(list, to);
}

// The user ticks or clears the check box of entry `row`: the mark changes, then ItemCheck. A box
// that already shows the mark raises nothing.
inline void tick(ListBox& list, int row, bool on) {
    if (row < 0 || row >= list.count() || list.checked(row) == on)
        return;
    list.setChecked(row, on);
    list.onItemCheck(row);
}

// A key on any other control: only the window sees it.
void pressKey(Form& form, Control& focused, int keyCode, int shift);

// A push button or a picture button; a disabled one takes no clicks.
void click(Button& button);
// A menu command; a disabled item takes no clicks.
void choose(MenuItem& item);
// A toolbar button, by key; neither a disabled toolbar nor a disabled button takes clicks.
void click(Toolbar& toolbar, const std::string& key);
// The user changed the text of a text box.
void type(TextBox& box, std::string text);

}  // namespace pv::gesture
