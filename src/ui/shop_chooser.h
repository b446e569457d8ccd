#pragma once
// The shop chooser beside today's list: the shops by name, and the one whose order the list
// follows. Shown only once the user has more than one shop. Not one of the window's designed
// controls, so not in controls().

#include <cstddef>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/events.h"

namespace pv {

class ShopChooser : public Control {
  public:
    explicit ShopChooser(std::string name) : Control(std::move(name)) {}

    const std::vector<std::string>& shops() const { return shops_; }
    std::size_t current() const { return current_; }
    // The shops as they now are, and the one chosen.
    void setShops(std::vector<std::string> names, std::size_t current) {
        if (names == shops_ && current == current_)
            return;
        shops_ = std::move(names);
        current_ = current;
        notify(Change::Property);
    }
    void setCurrent(std::size_t i) { set(current_, i); }
    // The user chose another shop.
    Event<> onChange;

  private:
    std::vector<std::string> shops_;
    std::size_t current_ = 0;
};

}  // namespace pv

namespace pv::gesture {

// The user picked shop `i` from the chooser: it shows it, then Change.
inline void choose(ShopChooser& box, std::size_t i) {
    box.setCurrent(i);
    box.onChange();
}

}  // namespace pv::gesture
