// PLACEHOLDER: replaced by the catalogue-maintenance work.
#include "ui/main_screen.h"
namespace pv {
// These handlers have empty bodies, so they change neither a list nor a file.
void MainScreen::mu_NewCategory_Click() {}
void MainScreen::mu_EditCategory_Click() {}
void MainScreen::mu_DeleteCategory_Click() {}
void MainScreen::mu_NewItem_Click() {}
void MainScreen::mu_EditItem_Click() {}
void MainScreen::mu_DeleteItem_Click() {}
// The parameters are unnamed because the body uses none, but their types must still match the
// declaration in the class.
void MainScreen::StdList_MouseDown(int, int, int, int) {}
void MainScreen::CatList_DblClick() {}
void MainScreen::CatList_KeyPress(int) {}
void MainScreen::DeleteItem_Click() {}
void MainScreen::ChangeName_Click() {}
void MainScreen::MoveCancel_Click() {}
void MainScreen::MU_Purge_Click() {}
void MainScreen::mu_DataInformation_Click() {}
}  // namespace pv
