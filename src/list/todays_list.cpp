// PLACEHOLDER: replaced by the today's-list work.
#include "ui/main_screen.h"
namespace pv {
bool MainScreen::CheckForDuplicate(const std::string&) { return false; }
void MainScreen::CenterOn(const std::string&) {}
void MainScreen::ClearEditBoxes() {}
void MainScreen::RefreshStatusText() {}
void MainScreen::StdList_Click() {}
void MainScreen::StdList_DblClick() {}
void MainScreen::StdList_KeyPress(int) {}
void MainScreen::TmpList_DblClick() {}
void MainScreen::TmpList_KeyDown(int, int) {}
void MainScreen::TmpList_MouseDown(int, int, int, int) {}
void MainScreen::mu_OneTime_Click() {}
void MainScreen::mu_ClearList_Click() {}
}  // namespace pv
