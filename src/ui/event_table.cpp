// Every event of the main window and the handler it runs, in one table. A control's events are
// raised through the gestures of platform/gestures.h; a slot left out here does nothing.

#include "ui/main_screen.h"

namespace pv {

namespace {

template <typename... Args>
void on(Event<Args...>& slot, MainScreen& s, void (MainScreen::*handler)(Args...)) {
    slot.bind([&s, handler](Args... args) { (s.*handler)(std::forward<Args>(args)...); });
}

}  // namespace

void MainScreen::bindEvents() {
    using S = MainScreen;
    auto& s = *this;

    // ---- lists
    on(CatList.Click, s, &S::CatList_Click);
    on(CatList.DblClick, s, &S::CatList_DblClick);
    on(CatList.KeyPress, s, &S::CatList_KeyPress);
    on(StdList.Click, s, &S::StdList_Click);
    on(StdList.DblClick, s, &S::StdList_DblClick);
    on(StdList.KeyPress, s, &S::StdList_KeyPress);
    on(StdList.MouseDown, s, &S::StdList_MouseDown);
    on(TmpList.DblClick, s, &S::TmpList_DblClick);
    on(TmpList.KeyDown, s, &S::TmpList_KeyDown);
    on(TmpList.MouseDown, s, &S::TmpList_MouseDown);
    on(TmpList.ItemCheck, s, &S::TmpList_ItemCheck);
    on(FindBox1.Change, s, &S::FindBox1_Change);
    on(FindBox1.DblClick, s, &S::FindBox1_DblClick);
    on(FindBox1.KeyPress, s, &S::FindBox1_KeyPress);
    on(File1.Click, s, &S::File1_Click);
    on(File1.MouseDown, s, &S::File1_MouseDown);

    // ---- the recipe panel and the notes editor
    on(NewRecipeButton.Click, s, &S::NewRecipeButton_Click);
    on(SaveMacro.Click, s, &S::SaveMacro_Click);
    on(RunMacro.Click, s, &S::RunMacro_Click);
    on(DeleteRecipe.Click, s, &S::DeleteRecipe_Click);
    on(EditorBox.Change, s, &S::EditorBox_Change);

    // ---- the "Edit Item" box
    on(DeleteItem.Click, s, &S::DeleteItem_Click);
    on(ChangeName.Click, s, &S::ChangeName_Click);
    on(MoveCancel.Click, s, &S::MoveCancel_Click);

    // ---- the window: F1 on any control
    on(form.KeyDown, s, &S::Form_KeyDown);

    // ---- toolbar
    on(Toolbar1.ButtonClick, s, &S::Toolbar1_ButtonClick);

    // ---- menus
    on(mu_ClearList.Click, s, &S::mu_ClearList_Click);
    on(mu_SelectList.Click, s, &S::mu_SelectList_Click);
    on(Menu_Print.Click, s, &S::Menu_Print_Click);
    on(mu_PrintRecipe.Click, s, &S::mu_PrintRecipe_Click);
    on(mu_ClipBoard.Click, s, &S::mu_Clipboard_Click);
    on(mu_ClipNotes.Click, s, &S::mu_ClipNotes_Click);
    on(MU_Import.Click, s, &S::MU_Import_Click);
    on(mu_export.Click, s, &S::mu_export_Click);
    on(mu_DataInformation.Click, s, &S::mu_DataInformation_Click);
    on(MU_Purge.Click, s, &S::MU_Purge_Click);
    on(MU_File_Exit.Click, s, &S::MU_File_Exit_Click);
    on(mu_ShowItemLists.Click, s, &S::mu_ShowItemLists_Click);
    on(mu_OneTime.Click, s, &S::mu_OneTime_Click);
    on(mu_NewItem.Click, s, &S::mu_NewItem_Click);
    on(mu_EditItem.Click, s, &S::mu_EditItem_Click);
    on(mu_DeleteItem.Click, s, &S::mu_DeleteItem_Click);
    on(mu_NewCategory.Click, s, &S::mu_NewCategory_Click);
    on(mu_EditCategory.Click, s, &S::mu_EditCategory_Click);
    on(mu_DeleteCategory.Click, s, &S::mu_DeleteCategory_Click);
    on(mu_ShowRecipeCollection.Click, s, &S::mu_ShowRecipeCollection_Click);
    on(mu_NewRecipe.Click, s, &S::mu_NewRecipe_Click);
    on(mu_DeleteRecipe.Click, s, &S::mu_DeleteRecipe_Click);
    on(mu_SaveIngredientList.Click, s, &S::mu_SaveIngredientList_Click);
    on(mu_GetIngredientList.Click, s, &S::mu_GetIngredientList_Click);
    on(mu_ReNameRecipe.Click, s, &S::mu_ReNameRecipe_Click);
    on(MU_LP.Click, s, &S::MU_LP_Click);
    on(mu_Print2Columns.Click, s, &S::mu_Print2Columns_Click);
    on(MU_TT.Click, s, &S::MU_TT_Click);
    on(mu_FontToggle.Click, s, &S::mu_FontToggle_Click);
    on(mu_ToolbarToggle.Click, s, &S::mu_ToolbarToggle_Click);
    on(mu_PrintLonger.Click, s, &S::mu_PrintLonger_Click);
    on(mu_PrintShorter.Click, s, &S::mu_PrintShorter_Click);
    on(MU_Inst.Click, s, &S::MU_Inst_Click);
    on(MU_About.Click, s, &S::MU_About_Click);
    on(MU_BrowseDefault.Click, s, &S::MU_BrowseDefault_Click);
    on(MU_HostBrowse.Click, s, &S::MU_HostBrowse_Click);
    on(mu_PrintPreview.Click, s, &S::mu_PrintPreview_Click);
    on(mu_FindItem.Click, s, &S::mu_FindItem_Click);
    on(mu_Undo.Click, s, &S::mu_Undo_Click);
    on(mu_Redo.Click, s, &S::mu_Redo_Click);
}

}  // namespace pv
