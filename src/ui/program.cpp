/*
 * Binds the window's events first, then sets help contexts and undo menus.
 */
#include "ui/program.h"

namespace pv {

Program::Program(Services services) : svc(services) {
    bindEvents();
    helpCommands.setHelpContexts();
    listCommands.refreshUndoMenus();
}

}  // namespace pv
