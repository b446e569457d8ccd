#pragma once
// The simple control models of the main window.

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/events.h"

namespace pv {

class TextBox : public Control {
  public:
    explicit TextBox(std::string name, bool multiLine = false)
        : Control(std::move(name)), multiLine_(multiLine) {}
    const std::string& text() const { return text_; }
    // A user edit or a program assignment; both count as a change of the text and raise Change.
    void setText(std::string t);
    Event<> onChange;
    bool multiLine() const { return multiLine_; }
    // 0 means no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { set(maxLength_, n); }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r) { set(readOnly_, r); }
    bool centered() const { return centered_; }
    void setCentered(bool c) { set(centered_, c); }
    bool border() const { return border_; }
    void setBorder(bool b) { set(border_, b); }

  private:
    std::string text_;
    bool multiLine_;
    int maxLength_ = 0;
    bool readOnly_ = false;
    bool centered_ = false;
    bool border_ = true;
};

class Label : public Control {
  public:
    explicit Label(std::string name) : Control(std::move(name)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { set(caption_, std::move(c)); }
    bool centered() const { return centered_; }
    void setCentered(bool c) { set(centered_, c); }

  private:
    std::string caption_;
    bool centered_ = false;
};

class Button : public Control {
  public:
    // A picture button shows `picture` (a resource name) instead of a caption.
    explicit Button(std::string name) : Control(std::move(name)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { set(caption_, std::move(c)); }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string p) { set(picture_, std::move(p)); }
    Event<> onClick;

  private:
    std::string caption_;
    std::string picture_;
};

class Frame : public Control {
  public:
    explicit Frame(std::string name) : Control(std::move(name)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { set(caption_, std::move(c)); }
    bool border() const { return border_; }
    void setBorder(bool b) { set(border_, b); }
    // Controls placed inside the frame; their geometry is relative to it.
    const std::vector<Control*>& children() const { return children_; }
    void addChild(Control& c) { children_.push_back(&c); }

  private:
    std::string caption_;
    bool border_ = true;
    std::vector<Control*> children_;
};

class MenuItem : public Control {
  public:
    explicit MenuItem(std::string name, std::string caption = {}, std::string shortcut = {})
        : Control(std::move(name)), caption_(std::move(caption)), shortcut_(std::move(shortcut)) {}
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { set(caption_, std::move(c)); }
    bool isSeparator() const { return caption_ == "-"; }
    bool checked() const { return checked_; }
    void setChecked(bool c) { set(checked_, c); }
    // In the portable form "Ctrl+C"; empty for none.
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string s) { set(shortcut_, std::move(s)); }
    const std::vector<MenuItem*>& children() const { return children_; }
    void addChild(MenuItem& m) { children_.push_back(&m); }
    // The command the item runs; a title or a separator has none bound.
    Event<> onClick;

  private:
    std::string caption_;
    std::string shortcut_;
    bool checked_ = false;
    std::vector<MenuItem*> children_;
};

class Toolbar : public Control {
  public:
    struct ButtonInfo {
        std::string key;  // empty for a separator
        std::string toolTip;
        std::string picture;
        bool enabled = true;
        bool separator() const { return key.empty(); }
    };

    explicit Toolbar(std::string name) : Control(std::move(name)) {}
    const std::vector<ButtonInfo>& buttons() const { return buttons_; }
    void addButton(std::string key, std::string toolTip, std::string picture);
    void addSeparator();
    // Buttons are found by key; positions count from 1 as in the design.
    const ButtonInfo& button(const std::string& key) const;
    void setButtonEnabled(const std::string& key, bool enabled);
    void setButtonToolTip(std::size_t position, std::string toolTip);
    Event<const std::string&> onButtonClick;  // the button's key

  private:
    ButtonInfo& find(const std::string& key);
    std::vector<ButtonInfo> buttons_;
};

class StatusBar : public Control {
  public:
    struct Panel {
        std::string key;
        std::string text;
    };
    explicit StatusBar(std::string name) : Control(std::move(name)) {}
    void addPanel(std::string key, std::string text);
    const std::vector<Panel>& panels() const { return panels_; }
    const std::string& panelText(const std::string& key) const;
    void setPanelText(const std::string& key, std::string text);

  private:
    Panel& find(const std::string& key);
    std::vector<Panel> panels_;
};

}  // namespace pv
