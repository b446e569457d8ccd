#pragma once
// The common part of every control model: name, geometry in twips, the usual flags, and the one
// observer that the desktop layer hangs on it to follow changes without polling.

#include <cstdint>
#include <functional>
#include <string>

namespace pv {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Change {
    Property,  // any plain property: text, caption, flags, geometry, tool tip, font
    Reset,     // a list's entries were replaced wholesale
    Inserted,  // entry `index` was inserted
    Removed,   // entry `index` was removed
    Entry,     // entry `index` changed its text or check mark
    Index,     // the current entry moved
    Focus,     // the control asks for the input focus
};

class Control {
  public:
    using Observer = std::function<void(Change, int index)>;

    explicit Control(std::string name) : name_(std::move(name)) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return name_; }

    bool visible() const { return visible_; }
    void setVisible(bool v) { set(visible_, v); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { set(enabled_, v); }
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string t) { set(toolTip_, std::move(t)); }
    // Whether the control's font is bold; the face and size stay as designed.
    bool bold() const { return bold_; }
    void setBold(bool b) { set(bold_, b); }
    const Rect& geometry() const { return geometry_; }
    void setGeometry(const Rect& r) { set(geometry_, r); }
    int left() const { return geometry_.left; }
    int top() const { return geometry_.top; }
    int width() const { return geometry_.width; }
    int height() const { return geometry_.height; }
    void move(int left, int top, int width, int height) { setGeometry({left, top, width, height}); }
    // Colours as 0xRRGGBB; kSystemColor leaves the desktop's own colour.
    static constexpr std::uint32_t kSystemColor = 0xFFFFFFFFu;
    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t c) { set(backColor_, c); }
    std::uint32_t foreColor() const { return foreColor_; }
    void setForeColor(std::uint32_t c) { set(foreColor_, c); }
    int helpContext() const { return helpContext_; }
    void setHelpContext(int id) { set(helpContext_, id); }

    void setFocus() { notify(Change::Focus); }
    // Repaint requests are the desktop layer's business; the logic may still ask for one.
    void refresh() { notify(Change::Property); }

    void setObserver(Observer o) { observer_ = std::move(o); }

  protected:
    void notify(Change c, int index = -1) const {
        if (observer_)
            observer_(c, index);
    }
    // Moves a list's current entry; any value outside 0 .. count-1 means none.
    void setIndex(int& current, int i, int count) {
        if (i < 0 || i >= count)
            i = -1;
        if (i == current)
            return;
        current = i;
        notify(Change::Index, i);
    }
    template <typename T, typename U>
    void set(T& field, U&& value) {
        if (field == value)
            return;
        field = std::forward<U>(value);
        notify(Change::Property);
    }

  private:
    std::string name_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string toolTip_;
    bool bold_ = false;
    Rect geometry_;
    std::uint32_t backColor_ = kSystemColor;
    std::uint32_t foreColor_ = kSystemColor;
    int helpContext_ = 0;
    Observer observer_;
};

}  // namespace pv
