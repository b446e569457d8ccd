// PLACEHOLDER: replaced by the settings work.
#include "ui/main_screen.h"
namespace pv {
void MainScreen::LoadSettings() {}
bool MainScreen::SaveConfig() { return true; }
}  // namespace pv
