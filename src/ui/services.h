#pragma once
// What the program gets from the desktop: its boxes, the printer, the clipboard, help, the shell,
// the clock and event loop, the cursor.

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/services.h"

namespace pv {

struct Services {
    Dialogs& dialogs;
    Printer& printer;
    Clipboard& clipboard;
    HelpEngine& help;
    Shell& shell;
    Clock& clock;
    EventLoop& events;
    Cursor& cursor;
};

}  // namespace pv
