// PLACEHOLDER: replaced by the display-options work.
#include "ui/main_screen.h"
namespace pv {
void MainScreen::AdjustFonts() {}
void MainScreen::ClearToolTips() {}
void MainScreen::mu_FontToggle_Click() {}
void MainScreen::mu_ToolbarToggle_Click() {}
void MainScreen::MU_TT_Click() {}
}  // namespace pv
