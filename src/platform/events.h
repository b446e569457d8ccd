#pragma once
// Event slots: each control holds one slot per event it can raise, and the window binds its
// handlers to them in one place. A slot with nothing bound does nothing, so a control can carry
// the events of a feature before the feature is there.

#include <functional>
#include <utility>

namespace pv {

// Key codes and mouse buttons as the window system reports them.
enum : int { kKeyEnter = 13, kKeyUp = 38, kKeyDown = 40, kKeyDelete = 46, kKeyF1 = 112 };
enum : int { kLeftButton = 1, kRightButton = 2 };
// The Shift argument of a mouse or key event: which of these keys were held.
enum : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    void bind(Handler h) { handler_ = std::move(h); }
    bool bound() const { return static_cast<bool>(handler_); }
    void operator()(Args... args) const {
        if (handler_)
            handler_(std::forward<Args>(args)...);
    }

  private:
    Handler handler_;
};

// The events of a list of entries with a current one (list boxes and file list boxes).
struct ListEvents {
    Event<> onClick;
    Event<> onDoubleClick;
    Event<int> onKeyPress;                  // keyAscii
    Event<int, int> onKeyDown;              // keyCode, Shift
    Event<int, int, int, int> onMouseDown;  // Button, Shift, x, y (twips)
};

}  // namespace pv
