#pragma once
// The splash window shown during start-up. Closing it, by start-up or by the user, shows the main
// window.

#include <functional>
#include <string>

#include "platform/form.h"
#include "platform/translate.h"

namespace pv {

class Splash {
  public:
    explicit Splash(const std::string& maker)
        //: %1 is the copyright sign, %2 the maker's name.
        : notice(fillIn(translate("Splash", "Provendle! 2.0 %1 %2. All rights reserved."),
                        {"\xA9", maker})) {
        form.setCaption("Provendle!");
    }
    Form form{"Splash"};
    // The maker's notice on the label below the picture.
    std::string notice;

    void show() { form.setVisible(true); }
    // Closes the window if it is open and runs its unload event.
    void close() {
        if (!form.visible())
            return;
        form.setVisible(false);
        if (onUnload)
            onUnload();
    }
    bool isOpen() const { return form.visible(); }
    // Runs when the splash closes: set by MainScreen to show itself.
    std::function<void()> onUnload;
};

}  // namespace pv
