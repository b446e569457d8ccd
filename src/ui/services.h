#pragma once
// What the program gets from the desktop: its boxes, the printer, the clipboard, help, the shell,
// the clock and event loop, the cursor, and the task server of a shared list.

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/task_server.h"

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
    // The shared list's task server and password store; none where the desktop offers no
    // sharing.
    TaskServer* tasks = nullptr;
    SecretStore* secrets = nullptr;
};

}  // namespace pv
