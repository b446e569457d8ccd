// PLACEHOLDER: replaced by the list-file work.
#include "ui/main_screen.h"
namespace pv {
void MainScreen::LoadListFile() {}
bool MainScreen::SaveListFile() { return true; }
void MainScreen::mu_SelectList_Click() {}
}  // namespace pv
