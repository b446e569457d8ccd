/*
 * Changes the text, buttons and panels of the control models and notifies the observer once the
 * new value is in place. The setters compare first, so assigning a value already held notifies
 * nobody. Buttons and panels are looked up by key with a linear search, and an unknown key throws
 * std::out_of_range.
 */
#include "platform/controls.h"

#include <stdexcept>

namespace pv {

// The length limit holds for typing only; the program may assign any text, as on the original
// platform.
void TextBox::setText(std::string t) {
    // set() makes the same test but does not report its outcome; without this one, onChange would
    // fire for an unchanged text.
    if (t == text_)
        return;
    set(text_, std::move(t));
    onChange();
}

void Toolbar::addButton(std::string key, std::string toolTip, std::string picture) {
    buttons_.push_back(ButtonInfo{std::move(key), std::move(toolTip), std::move(picture), true});
    notify(Change::Property);
}

void Toolbar::addSeparator() {
    buttons_.push_back(ButtonInfo{});
    notify(Change::Property);
}

// Separators are skipped, so an empty key throws instead of yielding one. Of two buttons with the
// same key, the first is found.
Toolbar::ButtonInfo& Toolbar::find(const std::string& key) {
    for (auto& b : buttons_) {
        if (!b.separator() && b.key == key)
            return b;
    }
    throw std::out_of_range("no toolbar button " + key);
}

const Toolbar::ButtonInfo& Toolbar::button(const std::string& key) const {
    return const_cast<Toolbar*>(this)->find(key);
}

void Toolbar::setButtonEnabled(const std::string& key, bool enabled) {
    auto& b = find(key);
    if (b.enabled == enabled)
        return;
    b.enabled = enabled;
    notify(Change::Property);
}

void Toolbar::setButtonToolTip(std::size_t position, std::string toolTip) {
    // Separators take up positions too. Position 0 wraps round to the largest index, which at()
    // rejects by throwing.
    auto& b = buttons_.at(position - 1);
    if (b.toolTip == toolTip)
        return;
    b.toolTip = std::move(toolTip);
    notify(Change::Property);
}

void StatusBar::addPanel(std::string key, std::string text) {
    panels_.push_back(Panel{std::move(key), std::move(text)});
    notify(Change::Property);
}

StatusBar::Panel& StatusBar::find(const std::string& key) {
    for (auto& p : panels_) {
        if (p.key == key)
            return p;
    }
    throw std::out_of_range("no status bar panel " + key);
}

const std::string& StatusBar::panelText(const std::string& key) const {
    return const_cast<StatusBar*>(this)->find(key).text;
}

void StatusBar::setPanelText(const std::string& key, std::string text) {
    auto& p = find(key);
    if (p.text == text)
        return;
    p.text = std::move(text);
    notify(Change::Property);
}

}  // namespace pv
