/*
 * Passes gestures on controls other than lists to their models, dropping clicks on disabled ones
 * and keys without a code.
 */
#include "platform/gestures.h"

namespace pv::gesture {

void pressKey(Form& form, Control& focused, int keyCode, int shift) {
    if (keyCode != 0)
        form.onKeyDown(focused, keyCode, shift);
}

void click(Button& button) {
    if (button.enabled())
        button.onClick();
}

void choose(MenuItem& item) {
    if (item.enabled())
        item.onClick();
}

void click(Toolbar& toolbar, const std::string& key) {
    // A disabled toolbar ends the test before the key is looked up.
    if (toolbar.enabled() && toolbar.button(key).enabled)
        toolbar.onButtonClick(key);
}

void type(TextBox& box, std::string text) {
    box.setText(std::move(text));
}

}  // namespace pv::gesture
