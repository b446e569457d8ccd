#pragma once
// The splash window shown during start-up. Closing it, by start-up or by the user, shows the main
// window.

#include <functional>

#include "platform/form.h"

namespace pv {

class Splash {
  public:
    Splash() { form.setCaption("Provendle!"); }
    Form form{"Splash"};
    // The maker's notice on the label below the picture.
    std::string notice = "Provendle! 2.0 \xA9 Brimcote. All rights reserved.";

    void Show() { form.setVisible(true); }
    // Closes the window if it is open and runs its unload event.
    void Unload() {
        if (!form.visible())
            return;
        form.setVisible(false);
        if (onUnload)
            onUnload();
    }
    bool isOpen() const { return form.visible(); }
    // shutDown of the splash window: set by MainScreen to show itself.
    std::function<void()> onUnload;
};

}  // namespace pv
