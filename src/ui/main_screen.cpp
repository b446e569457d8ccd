#include "ui/main_screen.h"

#include "platform/text.h"

namespace pv {

namespace {

constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kLightCyan = 0xC0FFFF;

}  // namespace

MainScreen::MainScreen(Services services) : svc(services) {
    buildControls();
    buildToolbar();
    buildMenus();
    bindEvents();
    setHelpContexts();
    splash.onUnload = [this] { form.setVisible(true); };
}

void MainScreen::buildControls() {
    form.move(450, 825, 9015, 5910);
    form.setForeColor(kBlue);

    Toolbar1.move(0, 0, 9015, 660);

    EditorBox.move(0, 3480, 3615, 735);
    EditorBox.setBackColor(kLightCyan);
    EditorBox.setVisible(false);
    EditorBox.setToolTip("Type recipe instructions here (right-click to cut & paste)");
    // Notes belong to a recipe: until one is selected there is nowhere to keep typing, so the
    // editor takes none rather than lose it.
    EditorBox.setReadOnly(true);

    MoveBox.move(4920, 3120, 3735, 2055);
    MoveBox.setCaption("Edit Item");
    MoveBox.setForeColor(kBlue);
    MoveBox.setVisible(false);
    for (Control* c :
         std::initializer_list<Control*>{&MoveEd, &Label1, &DeleteItem, &ChangeName, &MoveCancel})
        MoveBox.addChild(*c);
    MoveEd.move(120, 300, 3495, 285);
    MoveEd.setText("Text1");
    MoveEd.setCentered(true);
    MoveEd.setBorder(false);
    MoveEd.setReadOnly(true);
    MoveEd.setMaxLength(30);
    MoveEd.setBackColor(Control::kSystemColor);
    Label1.move(120, 720, 3495, 615);
    Label1.setForeColor(kBlue);
    Label1.setCaption(
        "Double-click the category (on the list below) where you want this item to appear...");
    // "Change Name" is wider than the other two captions, in bold type too.
    DeleteItem.move(120, 1440, 900, 375);
    DeleteItem.setCaption("Delete");
    DeleteItem.setToolTip("Delete this item");
    ChangeName.move(1110, 1440, 1500, 375);
    ChangeName.setCaption("Change Name");
    ChangeName.setToolTip("Change the name of this item");
    MoveCancel.move(2700, 1440, 915, 375);
    MoveCancel.setCaption("Cancel");
    MoveCancel.setToolTip("Quit with no changes");

    MacroFrame.move(0, 960, 3735, 1095);
    MacroFrame.setBorder(false);
    MacroFrame.setVisible(false);
    for (Control* c : std::initializer_list<Control*>{&DeleteRecipe, &RunMacro, &SaveMacro,
                                                      &NewRecipeButton, &File1, &Label2})
        MacroFrame.addChild(*c);
    NewRecipeButton.move(1800, 120, 375, 375);
    NewRecipeButton.setPicture("recipe-new");
    NewRecipeButton.setToolTip("Start a new recipe");
    DeleteRecipe.move(2280, 120, 375, 375);
    DeleteRecipe.setPicture("recipe-delete");
    DeleteRecipe.setToolTip("Delete recipe");
    SaveMacro.move(2760, 120, 375, 375);
    SaveMacro.setPicture("recipe-save");
    SaveMacro.setToolTip("Save your shopping list as ingredients for this recipe");
    RunMacro.move(3240, 120, 375, 375);
    RunMacro.setPicture("recipe-paste");
    RunMacro.setToolTip("Paste the ingredients for this recipe to your shopping list");
    File1.move(0, 600, 2055, 285);
    File1.setPattern("*.rcp");
    File1.setBackColor(kLightCyan);
    File1.setToolTip("Right-click to rename");
    Label2.move(120, 240, 1575, 255);
    Label2.setCaption("Available Recipes");
    Label2.setCentered(true);
    Label2.setForeColor(kBlue);

    StatusBar1.move(0, 5535, 9015, 375);
    StatusBar1.addPanel("sb_cat", "(No Recipe Selected)");
    StatusBar1.addPanel("sb_today", "Today's List");

    CatEdit.setVisible(false);
    CatEdit.setText("keep me!");
    CatEdit.setToolTip("category edit box");

    CatList.move(0, 4440, 3735, 1380);
    CatList.setBackColor(kWhite);
    CatList.setToolTip("Click a category to display the line items");

    TmpEdit.setVisible(false);
    TmpEdit.setToolTip("today's list edit box");

    StdEdit.setVisible(false);
    StdEdit.setText("keep me!");
    StdEdit.setToolTip("line item edit box");

    TmpList.move(3720, 960, 1215, 2760);
    TmpList.setBackColor(kWhite);
    TmpList.setForeColor(kBlack);
    TmpList.setToolTip("Right-click to modify item, DEL to remove, check if special");

    StdList.move(0, 960, 3735, 3060);
    StdList.setBackColor(kWhite);
    StdList.setToolTip("Double-click to add to list, right-click to edit");

    FindBox1.setVisible(false);

    // The window's own type is bold; the controls follow it until the display options say
    // otherwise.
    for (Control* c : controls()) c->setBold(true);
}

void MainScreen::buildToolbar() {
    Toolbar1.addButton("NewCat", "Create a new category", "new-category");
    Toolbar1.addButton("NewItem", "Add a new item to this category", "new-item");
    Toolbar1.addSeparator();
    Toolbar1.addButton("Special", "Add a one-time item to your shopping list", "one-time");
    Toolbar1.addSeparator();
    Toolbar1.addButton("Open", "Select a shopping list to work with", "open-list");
    Toolbar1.addButton("Clear", "Erase your shopping list and start over", "clear-list");
    Toolbar1.addSeparator();
    Toolbar1.addButton("Print", "Print your shopping list or recipe", "print");
    Toolbar1.addButton("ClipBoard", "Copy your shopping list or recipe to clipboard", "clipboard");
    Toolbar1.addSeparator();
    Toolbar1.addButton("Help", "Help contents", "help");
    Toolbar1.addButton("Web", "Visit our website!", "web");
    Toolbar1.addSeparator();
    Toolbar1.addButton("Recipes", "Show the recipe collection", "recipes");
    Toolbar1.addButton("Items", "Show the categories and line items", "items");
    Toolbar1.setButtonEnabled("Items", false);
}

void MainScreen::buildMenus() {
    auto fill = [](MenuItem& top, std::initializer_list<MenuItem*> items) {
        for (MenuItem* m : items) top.addChild(*m);
    };
    fill(MU_File, {&mu_ClearList, &mu_SelectList, &fileSep1, &Menu_Print, &mu_PrintRecipe,
                   &mu_ClipBoard, &mu_ClipNotes, &fileSep2, &MU_Import, &mu_export,
                   &mu_DataInformation, &MU_Purge, &MU_File_Exit, &fileSep3, &mu_PrintPreview});
    fill(mu_Items, {&mu_ShowItemLists, &itemsSep1, &mu_OneTime, &itemsSep2, &mu_NewItem,
                    &mu_EditItem, &mu_DeleteItem, &itemsSep3, &mu_NewCategory, &mu_EditCategory,
                    &mu_DeleteCategory, &itemsSep4, &mu_FindItem, &itemsSep5, &mu_Undo, &mu_Redo});
    fill(mu_RecipeTop, {&mu_ShowRecipeCollection, &recipeSep1, &mu_NewRecipe, &mu_DeleteRecipe,
                        &mu_SaveIngredientList, &mu_GetIngredientList, &mu_ReNameRecipe});
    fill(MU_Options, {&MU_LP, &mu_Print2Columns, &MU_TT, &mu_FontToggle, &mu_ToolbarToggle,
                      &optionsSep1, &mu_PrintLonger, &mu_PrintShorter});
    fill(MU_Help, {&MU_Inst, &MU_About, &MU_BrowseDefault, &MU_HostBrowse});
    menuBar = {&MU_File, &mu_Items, &mu_RecipeTop, &MU_Options, &MU_Help};

    for (MenuItem* m : {&MU_LP, &MU_TT, &mu_FontToggle, &mu_ToolbarToggle}) m->setChecked(true);
    MU_HostBrowse.setVisible(false);
    refreshUndoMenus();
}

std::vector<Control*> MainScreen::controls() {
    return {&Toolbar1,        &EditorBox, &MoveBox,    &DeleteItem,   &ChangeName, &MoveEd,
            &MoveCancel,      &Label1,    &MacroFrame, &DeleteRecipe, &RunMacro,   &SaveMacro,
            &NewRecipeButton, &File1,     &Label2,     &StatusBar1,   &CatEdit,    &CatList,
            &TmpEdit,         &StdEdit,   &TmpList,    &StdList};
}

std::vector<MenuItem*> MainScreen::menuItems() {
    std::vector<MenuItem*> out;
    for (MenuItem* top : menuBar) {
        out.push_back(top);
        for (MenuItem* m : top->children()) out.push_back(m);
    }
    return out;
}

}  // namespace pv
