// The window's layout pass and the two views.

#include <filesystem>
#include <system_error>

#include "ui/layout.h"
#include "ui/main_screen.h"

namespace pv {

void MainScreen::Form_Resize() {
    const Layout current{StdList.geometry(),   TmpList.geometry(),    CatList.geometry(),
                         EditorBox.geometry(), MacroFrame.geometry(), File1.geometry(),
                         MoveBox.geometry()};
    LayoutInput in;
    in.outerHeight = form.minimized() ? 0 : form.outerHeight();
    in.clientWidth = form.ScaleWidth();
    in.clientHeight = form.ScaleHeight();
    in.toolbarHeight = Toolbar1.visible() ? Toolbar1.height() : 0;
    in.statusHeight = StatusBar1.height();
    in.recipeView = recipeView();
    const Layout l = computeLayout(in, current);
    TmpList.setGeometry(l.TmpList);
    EditorBox.setGeometry(l.EditorBox);
    StdList.setGeometry(l.StdList);
    CatList.setGeometry(l.CatList);
    MacroFrame.setGeometry(l.MacroFrame);
    File1.setGeometry(l.File1);
    MoveBox.setGeometry(l.MoveBox);
    // The find box stands over the item list.
    FindBox1.setGeometry(l.StdList);
}

namespace {

void setItemViewMenus(MainScreen& s, bool itemView) {
    for (MenuItem* m : {&s.mu_NewRecipe, &s.mu_DeleteRecipe, &s.mu_SaveIngredientList,
                        &s.mu_GetIngredientList, &s.mu_ReNameRecipe})
        m->setEnabled(!itemView);
    for (MenuItem* m : {&s.mu_NewItem, &s.mu_EditItem, &s.mu_DeleteItem, &s.mu_NewCategory,
                        &s.mu_EditCategory, &s.mu_DeleteCategory, &s.mu_FindItem})
        m->setEnabled(itemView);
    for (const char* key : {"NewCat", "NewItem", "Recipes"})
        s.Toolbar1.setButtonEnabled(key, itemView);
    s.Toolbar1.setButtonEnabled("Items", !itemView);
}

}  // namespace

void MainScreen::mu_ShowItemLists_Click() {
    // A failed save has told the user; the hidden editor keeps the text and its change flag.
    if (NotesChanged)
        SaveNotes();
    EditorBox.setVisible(false);
    MacroFrame.setVisible(false);
    setItemViewMenus(*this, true);
    Form_Resize();
}

void MainScreen::mu_ShowRecipeCollection_Click() {
    setItemViewMenus(*this, false);
    FindBox1.setVisible(false);
    std::error_code ec;
    std::filesystem::current_path(DataFolder, ec);
    MacroFrame.setVisible(true);
    EditorBox.setVisible(true);
    Form_Resize();
    // The recipe list takes the input focus, so the keys work in it at once.
    File1.SetFocus();
}

void MainScreen::Toolbar1_ButtonClick(const std::string& key) {
    if (key == "NewCat") {
        mu_NewCategory_Click();
    } else if (key == "NewItem") {
        mu_NewItem_Click();
    } else if (key == "Special") {
        mu_OneTime_Click();
    } else if (key == "Open") {
        mu_SelectList_Click();
    } else if (key == "Clear") {
        mu_ClearList_Click();
    } else if (key == "Print") {
        // The view is told by the recipe list being on screen; neither command changes it.
        if (!recipeListShown())
            Menu_Print_Click();
        if (recipeListShown())
            mu_PrintRecipe_Click();
    } else if (key == "ClipBoard") {
        if (!recipeListShown())
            mu_Clipboard_Click();
        if (recipeListShown())
            mu_ClipNotes_Click();
    } else if (key == "Recipes") {
        mu_ShowRecipeCollection_Click();
    } else if (key == "Items") {
        mu_ShowItemLists_Click();
    } else if (key == "Help") {
        MU_Inst_Click();
    } else if (key == "Web") {
        MU_BrowseDefault_Click();
    }
}

}  // namespace pv
