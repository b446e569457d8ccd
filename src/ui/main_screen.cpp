/*
 * Sets up the main window's controls with their starting places, captions, tool tips and
 * visibility, and keeps the menu items. The constructor does the control setup, while the menu bar
 * starts empty and is filled through addMenu, addSeparator and addMenuItem. Titles and command
 * items are also entered in lookup tables, which menuTitle and menuItem read, so a menu or command
 * has to be added before it is asked for. Through controls() and menuItems() the display options
 * reach the window's parts to change type and tool tips.
 */
#include "ui/main_screen.h"

#include <stdexcept>

#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

// Colours are written 0xRRGGBB: kLightCyan has red C0, green FF and blue FF.
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kLightCyan = 0xC0FFFF;

}  // namespace

MainScreen::MainScreen() {
    buildControls();
    // The callback holds `this`, which stays valid because a MainScreen cannot be copied or moved.
    // The splash is declared after the form, so it is destroyed before it.
    splash.onUnload = [this] { form.setVisible(true); };
}

void MainScreen::buildControls() {
    form.move(450, 825, 9015, 5910);
    form.setForeColor(kBlue);

    toolbar.move(0, 0, 9015, 660);

    notesEditor.move(0, 3480, 3615, 735);
    notesEditor.setBackColor(kLightCyan);
    // With this editor and recipePanel both hidden, recipeView() starts out false.
    notesEditor.setVisible(false);
    notesEditor.setToolTip(
        translate("MainWindow", "Type recipe instructions here (right-click to cut & paste)"));
    // Notes belong to a recipe: until one is selected there is nowhere to keep typing, so the
    // editor takes none rather than lose it.
    notesEditor.setReadOnly(true);

    editItemBox.move(4920, 3120, 3735, 2055);
    editItemBox.setCaption(translate("MainWindow", "Edit Item"));
    editItemBox.setForeColor(kBlue);
    editItemBox.setVisible(false);
    // Children are placed relative to the frame, so their numbers must fit its 3735 by 2055: the
    // name box ends at 120 + 3495 = 3615.
    for (Control* c :
         std::initializer_list<Control*>{&editItemName, &editItemHint, &deleteItemButton,
                                         &changeNameButton, &editItemCancelButton})
        editItemBox.addChild(*c);
    editItemName.move(120, 300, 3495, 285);
    editItemName.setText("Text1");
    editItemName.setCentered(true);
    editItemName.setBorder(false);
    editItemName.setReadOnly(true);
    editItemName.setMaxLength(30);
    editItemName.setBackColor(Control::kSystemColor);
    editItemHint.move(120, 720, 3495, 615);
    editItemHint.setForeColor(kBlue);
    editItemHint.setCaption(translate(
        "MainWindow",
        "Double-click the category (on the list below) where you want this item to appear..."));
    // "Change Name" is wider than the other two captions, in bold type too.
    deleteItemButton.move(120, 1440, 900, 375);
    deleteItemButton.setCaption(translate("MainWindow", "Delete"));
    deleteItemButton.setToolTip(translate("MainWindow", "Delete this item"));
    // The three buttons share one row with gaps of 90: Delete ends at 120 + 900 = 1020, this one
    // runs from 1110 to 2610, and Cancel from 2700 to 3615, level with the name box. Widening one
    // means moving the others.
    changeNameButton.move(1110, 1440, 1500, 375);
    changeNameButton.setCaption(translate("MainWindow", "Change Name"));
    changeNameButton.setToolTip(translate("MainWindow", "Change the name of this item"));
    editItemCancelButton.move(2700, 1440, 915, 375);
    editItemCancelButton.setCaption(translate("MainWindow", "Cancel"));
    editItemCancelButton.setToolTip(translate("MainWindow", "Quit with no changes"));

    recipePanel.move(0, 960, 3735, 1095);
    recipePanel.setBorder(false);
    recipePanel.setVisible(false);
    for (Control* c : std::initializer_list<Control*>{&deleteRecipeButton, &getIngredientsButton,
                                                      &saveIngredientsButton, &newRecipeButton,
                                                      &recipeList, &recipeListLabel})
        recipePanel.addChild(*c);
    // The four picture buttons are 375 wide and start 480 apart, at 1800, 2280, 2760 and 3240; the
    // last ends at 3615, inside the panel's 3735.
    newRecipeButton.move(1800, 120, 375, 375);
    newRecipeButton.setPicture("recipe-new");
    newRecipeButton.setToolTip(translate("MainWindow", "Start a new recipe"));
    deleteRecipeButton.move(2280, 120, 375, 375);
    deleteRecipeButton.setPicture("recipe-delete");
    deleteRecipeButton.setToolTip(translate("MainWindow", "Delete recipe"));
    saveIngredientsButton.move(2760, 120, 375, 375);
    saveIngredientsButton.setPicture("recipe-save");
    saveIngredientsButton.setToolTip(
        translate("MainWindow", "Save your shopping list as ingredients for this recipe"));
    getIngredientsButton.move(3240, 120, 375, 375);
    getIngredientsButton.setPicture("recipe-paste");
    getIngredientsButton.setToolTip(
        translate("MainWindow", "Paste the ingredients for this recipe to your shopping list"));
    recipeList.move(0, 600, 2055, 285);
    recipeList.setPattern("*.rcp");
    recipeList.setBackColor(kLightCyan);
    recipeList.setToolTip(translate("MainWindow", "Right-click to rename"));
    recipeListLabel.move(120, 240, 1575, 255);
    recipeListLabel.setCaption(translate("MainWindow", "Available Recipes"));
    recipeListLabel.setCentered(true);
    recipeListLabel.setForeColor(kBlue);

    // The bar sits on the form's bottom edge: 5535 + 375 = 5910, the form's height.
    statusBar.move(0, 5535, 9015, 375);
    statusBar.addPanel("sb_cat", translate("MainWindow", "(No Recipe Selected)"));
    // ListCommands::refreshStatusText finds this panel by the key "sb_today", so the two must
    // agree. The caption here stands until its first call.
    statusBar.addPanel("sb_today", translate("MainWindow", "Today's List"));
    // Empty unless the phone's page is being served.
    statusBar.addPanel("sb_phone", "");

    categoryEdit.setVisible(false);
    categoryEdit.setText("keep me!");
    categoryEdit.setToolTip("category edit box");

    categoryList.move(0, 4440, 3735, 1380);
    categoryList.setBackColor(kWhite);
    categoryList.setToolTip(translate("MainWindow", "Click a category to display the line items"));

    // Hidden from the start; ListCommands::clearSelectionBoxes empties its text after entries are
    // added, removed or cleared.
    todaysEdit.setVisible(false);
    todaysEdit.setToolTip("today's list edit box");

    itemEdit.setVisible(false);
    itemEdit.setText("keep me!");
    itemEdit.setToolTip("line item edit box");

    // ListCommands::setAmount uses this box's current index directly as an index into
    // today.entries(), so the rows must match the entries one for one.
    todaysList.move(3720, 960, 1215, 2760);
    todaysList.setBackColor(kWhite);
    todaysList.setForeColor(kBlack);
    todaysList.setToolTip(
        translate("MainWindow", "Right-click to modify item, DEL to remove, check if special"));

    itemList.move(0, 960, 3735, 3060);
    itemList.setBackColor(kWhite);
    itemList.setToolTip(
        translate("MainWindow", "Double-click to add to list, right-click to edit"));

    findBox.setVisible(false);
    shopChooser.setVisible(false);
    shopChooser.setToolTip(translate("Shop", "The shop whose order today's list follows"));

    // The window's own type is bold; the controls follow it until the display options say
    // otherwise.
    for (Control* c : controls()) c->setBold(true);
}

// The pointers lead into this object and must not outlive it; OptionCommands keeps them while tool
// tips are hidden. A control missing from this list is passed over by both the bold type and the
// tool tip options.
std::vector<Control*> MainScreen::controls() {
    return {&toolbar,
            &notesEditor,
            &editItemBox,
            &deleteItemButton,
            &changeNameButton,
            &editItemName,
            &editItemCancelButton,
            &editItemHint,
            &recipePanel,
            &deleteRecipeButton,
            &getIngredientsButton,
            &saveIngredientsButton,
            &newRecipeButton,
            &recipeList,
            &recipeListLabel,
            &statusBar,
            &categoryEdit,
            &categoryList,
            &todaysEdit,
            &itemEdit,
            &todaysList,
            &itemList};
}

// Goes one level deep: a title, then its direct children, then the next title. A menu A holding x
// and y, followed by B holding z, gives A, x, y, B, z.
std::vector<MenuItem*> MainScreen::menuItems() {
    std::vector<MenuItem*> out;
    for (MenuItem* top : menuBar) {
        out.push_back(top);
        for (MenuItem* m : top->children()) out.push_back(m);
    }
    return out;
}

// An index past the table and a menu not yet added both end in std::out_of_range, the first from
// at(), the second from the null check.
MenuItem& MainScreen::menuTitle(Menu menu) {
    MenuItem* title = titles_.at(static_cast<std::size_t>(menu));
    if (!title)
        throw std::out_of_range("no such menu on the menu bar");
    return *title;
}

MenuItem& MainScreen::menuItem(Command command) {
    MenuItem* item = commandItems_.at(static_cast<std::size_t>(command));
    if (!item)
        throw std::out_of_range("the command has no menu item");
    return *item;
}

// The table and the bar keep pointers into menuStore_, so items may be appended there but not
// erased. Adding the same menu twice would leave both titles on the bar, with menuTitle finding
// the later one.
MenuItem& MainScreen::addMenu(Menu menu, std::string name) {
    MenuItem& title = menuStore_.emplace_back(std::move(name));
    titles_.at(static_cast<std::size_t>(menu)) = &title;
    menuBar.push_back(&title);
    return title;
}

MenuItem& MainScreen::addTo(MenuItem& menu, std::string name) {
    MenuItem& item = menuStore_.emplace_back(std::move(name));
    menu.addChild(item);
    return item;
}

// A separator is not entered in commandItems_, so it turns up in menuItems() but cannot be reached
// through menuItem().
MenuItem& MainScreen::addSeparator(MenuItem& menu, std::string name) {
    MenuItem& item = addTo(menu, std::move(name));
    item.setCaption("-");
    return item;
}

MenuItem& MainScreen::addMenuItem(MenuItem& menu, Command command, std::string name) {
    MenuItem& item = addTo(menu, std::move(name));
    // One slot per command: if a command is added to two menus, menuItem() returns the item added
    // last.
    commandItems_.at(static_cast<std::size_t>(command)) = &item;
    return item;
}

}  // namespace pv
