#include "platform/gestures.h"

namespace pv::gesture {

void pressKey(Form& form, Control& focused, int keyCode, int shift) {
    if (keyCode != 0)
        form.KeyDown(focused, keyCode, shift);
}

void click(Button& button) {
    if (button.enabled())
        button.Click();
}

void choose(MenuItem& item) {
    if (item.enabled())
        item.Click();
}

void click(Toolbar& toolbar, const std::string& key) {
    if (toolbar.enabled() && toolbar.button(key).enabled)
        toolbar.ButtonClick(key);
}

void type(TextBox& box, std::string text) {
    box.setText(std::move(text));
}

}  // namespace pv::gesture
