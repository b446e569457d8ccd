#pragma once
// A top-level window: caption, visibility and its sizes in twips, as the desktop layer reports
// them.

#include <string>

#include "platform/control.h"
#include "platform/events.h"

namespace pv {

class Form : public Control {
  public:
    explicit Form(std::string name) : Control(std::move(name)) { setVisible(false); }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c) { set(caption_, std::move(c)); }
    // Outer size, frame and menu bar included.
    int outerWidth() const { return width(); }
    int outerHeight() const { return height(); }
    // The client area below the menu bar: toolbar, lists and status bar share it.
    int scaleWidth() const { return scaleWidth_; }
    int scaleHeight() const { return scaleHeight_; }
    void setClientSize(int w, int h) {
        set(scaleWidth_, w);
        set(scaleHeight_, h);
    }
    bool minimized() const { return minimized_; }
    void setMinimized(bool m) { set(minimized_, m); }
    // The window sees a key going down on any of its controls first (the F1 key, whichever
    // control has the focus): the control, keyCode, Shift.
    Event<Control&, int, int> onKeyDown;

  private:
    std::string caption_;
    int scaleWidth_ = 0;
    int scaleHeight_ = 0;
    bool minimized_ = false;
};

}  // namespace pv
