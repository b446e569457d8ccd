// PLACEHOLDER: replaced by the printing work.
#include "ui/main_screen.h"
namespace pv {
// The body is empty: a call returns at once and leaves the settings, today's list and the printer
// as they were.
void MainScreen::Menu_Print_Click() {}
void MainScreen::PrintTempList() {}
void MainScreen::PrintTempList2Col() {}
void MainScreen::MU_LP_Click() {}
void MainScreen::mu_Print2Columns_Click() {}
void MainScreen::mu_PrintLonger_Click() {}
void MainScreen::mu_PrintShorter_Click() {}
void MainScreen::mu_Clipboard_Click() {}
void MainScreen::ClipBoard2Col() {}
}  // namespace pv
