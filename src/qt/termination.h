#pragma once
// A request from the system to end the program (logging out, shutting down, kill) closes the main
// window the ordinary way, so that today's list and the settings are saved, instead of ending the
// process on the spot.

#include <QWidget>

namespace pv::qt {

// From here on SIGTERM, SIGHUP and SIGINT close `window`. Call it once start-up has loaded the
// list: before that there is nothing to save, and saving would write an empty list over it.
void closeOnTerminationRequest(QWidget& window);

}  // namespace pv::qt
