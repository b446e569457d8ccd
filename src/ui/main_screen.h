#pragma once
// MainScreen: the logical main window. It owns every control model, the menus, the program-wide
// values and the services, and its members are the handlers of the window's events. Each
// subsystem defines its handlers in its own folder.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/build_values.h"
#include "app/folder_lock.h"
#include "app/settings_record.h"
#include "catalog/find_index.h"
#include "catalog/item_file_memory.h"
#include "catalog/records.h"
#include "list/list_history.h"
#include "output/print_pages.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_list_box.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "ui/find_box.h"
#include "ui/splash.h"

namespace pv {

struct Services {
    Dialogs& dialogs;
    Printer& printer;
    Clipboard& clipboard;
    HelpEngine& help;
    Shell& shell;
    Clock& clock;
    EventLoop& events;
    Cursor& cursor;
};

class MainScreen {
  public:
    explicit MainScreen(Services services);
    MainScreen(const MainScreen&) = delete;
    MainScreen& operator=(const MainScreen&) = delete;

    Services svc;

    // ---- the window and its controls, in the order of their creation ----
    Form form{"MainScreen"};
    Toolbar toolbar{"Toolbar1"};
    TextBox notesEditor{"EditorBox", true};
    Frame editItemBox{"MoveBox"};
    Button deleteItemButton{"DeleteItem"};
    Button changeNameButton{"ChangeName"};
    TextBox editItemName{"MoveEd"};
    Button editItemCancelButton{"MoveCancel"};
    Label editItemHint{"Label1"};
    Frame recipePanel{"MacroFrame"};
    Button deleteRecipeButton{"DeleteRecipe"};
    Button getIngredientsButton{"RunMacro"};
    Button saveIngredientsButton{"SaveMacro"};
    Button newRecipeButton{"NewRecipeButton"};
    FileListBox recipeList{"File1"};
    Label recipeListLabel{"Label2"};
    StatusBar statusBar{"StatusBar1"};
    TextBox categoryEdit{"CatEdit"};
    ListBox categoryList{"CatList", true};
    TextBox todaysEdit{"TmpEdit"};
    TextBox itemEdit{"StdEdit"};
    ListBox todaysList{"TmpList", true, true};
    ListBox itemList{"StdList", true};
    // Over the item view while the user looks for an item by name; not one of the window's
    // designed controls, so not in controls().
    FindBox findBox{"FindBox1"};

    // Every control of the window, containers before their children; the menu items are apart.
    std::vector<Control*> controls();

    // ---- menus ----
    MenuItem fileMenu{"MU_File", "&File"};
    MenuItem menuClearList{"mu_ClearList", "Clear List and Start Over", "Ctrl+C"};
    MenuItem menuSelectList{"mu_SelectList", "Select / Create New List", "Ctrl+S"};
    MenuItem fileSep1{"fileSep1", "-"};
    MenuItem menuPrintList{"Menu_Print", "Print Shopping List", "Ctrl+P"};
    MenuItem menuPrintRecipe{"mu_PrintRecipe", "Print Recipe"};
    MenuItem menuCopyList{"mu_ClipBoard", "Copy Current List to Clipboard"};
    MenuItem menuCopyNotes{"mu_ClipNotes", "Copy Current Recipe Notes to Clipboard"};
    MenuItem fileSep2{"fileSep2", "-"};
    MenuItem menuImport{"MU_Import", "Import"};
    MenuItem menuExport{"mu_export", "Export"};
    MenuItem menuDataInformation{"mu_DataInformation", "Data Information"};
    MenuItem menuPurge{"MU_Purge", "Purge Orphan Line Items"};
    MenuItem menuExit{"MU_File_Exit", "E&xit"};
    MenuItem fileSep3{"fileSep3", "-"};
    MenuItem menuPrintPreview{"mu_PrintPreview", "Print Preview..."};

    MenuItem itemsMenu{"mu_Items", "Items"};
    MenuItem menuShowItemLists{"mu_ShowItemLists", "Show Item Lists", "Ctrl+I"};
    MenuItem itemsSep1{"itemsSep1", "-"};
    MenuItem menuOneTimeItem{"mu_OneTime", "One-Time Item"};
    MenuItem itemsSep2{"itemsSep2", "-"};
    MenuItem menuNewItem{"mu_NewItem", "New Item"};
    MenuItem menuEditItem{"mu_EditItem", "Edit Item"};
    MenuItem menuDeleteItem{"mu_DeleteItem", "Delete Item"};
    MenuItem itemsSep3{"itemsSep3", "-"};
    MenuItem menuNewCategory{"mu_NewCategory", "New Category"};
    MenuItem menuEditCategory{"mu_EditCategory", "Edit Category"};
    MenuItem menuDeleteCategory{"mu_DeleteCategory", "Delete Category"};
    MenuItem itemsSep4{"itemsSep4", "-"};
    MenuItem menuFindItem{"mu_FindItem", "Find Item...", "Ctrl+F"};
    MenuItem itemsSep5{"itemsSep5", "-"};
    MenuItem menuUndo{"mu_Undo", "Undo", "Ctrl+Z"};
    MenuItem menuRedo{"mu_Redo", "Redo", "Ctrl+Shift+Z"};

    MenuItem recipesMenu{"mu_RecipeTop", "Recipes"};
    MenuItem menuShowRecipeCollection{"mu_ShowRecipeCollection", "Show Recipe Collection",
                                      "Ctrl+R"};
    MenuItem recipeSep1{"recipeSep1", "-"};
    MenuItem menuNewRecipe{"mu_NewRecipe", "New Recipe"};
    MenuItem menuDeleteRecipe{"mu_DeleteRecipe", "Delete Recipe"};
    MenuItem menuSaveIngredientList{"mu_SaveIngredientList", "Save Ingredient List"};
    MenuItem menuGetIngredientList{"mu_GetIngredientList", "Get Ingredient List"};
    MenuItem menuRenameRecipe{"mu_ReNameRecipe", "Re-Name a Recipe"};

    MenuItem optionsMenu{"MU_Options", "Options"};
    MenuItem menuLargePrint{"MU_LP", "Large Print"};
    MenuItem menuPrintTwoColumns{"mu_Print2Columns", "Print 2 Columns"};
    MenuItem menuToolTips{"MU_TT", "Tool Tips"};
    MenuItem menuBoldFonts{"mu_FontToggle", "Bold Fonts"};
    MenuItem menuShowToolbar{"mu_ToolbarToggle", "Show Toolbar"};
    MenuItem optionsSep1{"optionsSep1", "-"};
    MenuItem menuPrintLonger{"mu_PrintLonger", "Print Longer Page"};
    MenuItem menuPrintShorter{"mu_PrintShorter", "Print Shorter Page"};

    MenuItem helpMenu{"MU_Help", "&Help"};
    MenuItem menuHelpContents{"MU_Inst", "Contents"};
    MenuItem menuAbout{"MU_About", "&About"};
    MenuItem menuVisitMaker{"MU_BrowseDefault", "Visit Brimcote Website"};
    MenuItem menuVisitDistributor{"MU_HostBrowse", "Visit (host) Website"};

    // The menu bar's titles, left to right; each holds its items.
    std::vector<MenuItem*> menuBar;
    // Every menu item, titles and separators included, in menu order.
    std::vector<MenuItem*> menuItems();

    // ---- the splash window ----
    Splash splash;

    // ---- program-wide values ----
    // Where the program lives; fixed by the desktop layer before startUp.
    std::string programFolder;
    // The catalogue a data folder without one starts with (import-file format); empty for none.
    std::string starterCatalogue;
    std::string dataFolder;
    std::string currentListFile;
    std::string currentListName;
    std::string currentRecipeBase;
    bool notesChanged = false;
    std::string distributorName;
    std::string distributorUrl;
    // What this build fixes; start-up takes the distributor's values from here.
    BuildValues build = buildValues();
    // The name under which the help engine knows the manual.
    std::string helpFile;
    SettingsRecord settings = SettingsRecord::creationValues();
    // Held from start-up to the end of the run: no other copy of the program works on dataFolder.
    FolderLock folderLock;
    std::string selectedCategory = std::string(kNameLength, ' ');
    ItemRecord selectedItem;

    // dataFolder + name.
    std::string dataFile(const std::string& name) const { return dataFolder + name; }
    // The message box for a file that failed, worded from what was being done to it (ui/boxes).
    void showFileError(const FileError& e);
    // Runs one file step; when it fails the user is told and the result is false.
    bool fileStep(const std::function<void()>& step);

    // ---- start-up and shutdown (app/) ----
    void startUp();
    // The start-up steps that put the data folder in order before anything reads it: its lock (the
    // result is false, and the program ends, when another copy holds it), then the leftovers of
    // a save that was stopped and the rest of an Edit Category that was.
    bool takeDataFolder();
    // Checks the option menu items (and shows the toolbar) as the settings record says.
    void applyOptionFlags();
    void shutDown();
    void exitProgram();

    // ---- catalogue loading (catalog/) ----
    void loadCategories();
    // Adds every record of category.lst to categoryList, in record order.
    void addCategoryRecords();
    // Adds the records of category.lst's bytes to categoryList; a list that was empty now shows
    // just those bytes, which showingCategories keeps.
    void addCategoriesFrom(std::string categoryFileBytes);
    // categoryList now shows exactly these bytes of category.lst.
    void showingCategories(std::string categoryFileBytes);
    // The bytes of category.lst that categoryList was last filled from, and categoryList's revision
    // then: while both still hold, a category appended to those bytes is one sorted insert away.
    std::string categoriesShown;
    std::uint64_t categoriesShownRevision = static_cast<std::uint64_t>(-1);
    void loadItems();
    void onCategoryClick();
    // std_item.lst as last read or written, and whether itemList still shows a category of it.
    ItemFileMemory itemFile;
    // loadItems from the bytes held of std_item.lst, read again only when the file has changed.
    void reloadItems();
    // After record `before` of std_item.lst became `after` (either empty for none; `appended`
    // when `after` went at the end of the file): itemList as loadItems would leave it, updated by
    // one entry in place when it showed the file before the change (`listShowed`) and the new
    // entry's place is certain, else reloaded from the bytes held.
    void itemRecordChanged(bool listShowed, std::string_view before, std::string_view after,
                           bool appended);
    // The same after the records `removed` left the file.
    void itemRecordsRemoved(bool listShowed, const std::vector<std::string>& removed);
    // Runs `change` on the bytes held of std_item.lst (read first when they are not the file's
    // any more); `change` returns whether it wrote the file. `listShowed` says whether itemList
    // showed those bytes before the change. False after a file error, which has been shown.
    bool itemStep(bool& listShowed, const std::function<bool(std::string& itemBytes)>& change);

    // ---- layout and views (ui/) ----
    void arrangeControls();
    void showItemLists();
    void showRecipeCollection();
    bool recipeView() const { return recipePanel.visible() && notesEditor.visible(); }
    void onToolbarButton(const std::string& key);

    // ---- today's list (list/) ----
    bool scanTodaysListFor(const std::string& candidate);
    void centerOn(const std::string& newentry);
    void clearSelectionBoxes();
    // The second status bar panel: count, " Items listed for: ", list name.
    void refreshStatusText();
    void onItemClick();
    void onItemDoubleClick();
    void onItemKeyPress(int keyAscii);
    void onTodaysListDoubleClick();
    void onTodaysListKeyDown(int keyCode, int shift);
    void onTodaysListMouseDown(int button, int shift, int x, int y);
    void oneTimeItem();
    void clearList();
    // Adds the line item as a double-click in the item list does: the duplicate test, the sorted
    // insert, the status text, the entry made current, the selection boxes emptied.
    void addCatalogueEntry(const std::string& category, const std::string& item);
    // Adds the one-time item as "One-Time Item" does once the user has named it.
    void addOneTimeItem(const std::string& name);
    void onTodaysListItemCheck(int index);

    // ---- undo on today's list (list/) ----
    ListHistory listHistory;
    // Keeps a change of today's list made between its construction and its end as one step of
    // the history, named by `caption` ("Clear List").
    class ListChange {
      public:
        // Keeps the whole list as it stands, for a change that may touch any entry.
        ListChange(MainScreen& s, std::string caption);
        // For a change made only through add and remove below: keeps just the entries it
        // changes, so that a step on a long list costs what it changed.
        struct ByEntries {};
        ListChange(MainScreen& s, std::string caption, ByEntries);
        ~ListChange();
        ListChange(const ListChange&) = delete;
        ListChange& operator=(const ListChange&) = delete;

        // todaysList.addItem and todaysList.removeItem, kept in the step.
        int add(std::string_view text);
        int add(std::string_view text, int index);
        void remove(int index);

      private:
        MainScreen& s_;
        std::string caption_;
        bool whole_;
        ListHistory::Entries before_;
        std::vector<ListHistory::Piece> pieces_;
        int countBefore_ = 0;
        // The list's revision once the changes made through this are done: any other change
        // would make the pieces wrong.
        std::uint64_t revision_ = 0;
    };
    // A new list (start-up, another list file): nothing before it to undo.
    void startListHistory();
    // The captions and states of Undo and Redo, from the history.
    void refreshUndoMenus();
    void undo();
    void redo();

    // ---- finding an item (catalog/) ----
    // Counts the changes of the catalogue files, so that the find index knows when it is out of
    // date. Every command that writes category.lst or std_item.lst calls it.
    void catalogueWritten() { ++catalogueGeneration; }
    std::uint64_t catalogueGeneration = 0;
    // The find index of the catalogue as it stands, built again after a change.
    const FindIndex& findIndex();
    void findItem();
    void onFindTextChange();
    void onFindDoubleClick();
    void onFindKeyPress(int keyAscii);
    // The catalogue change the find box's rows were found in.
    std::uint64_t catalogueGenerationShown() const { return findIndexGeneration_; }

    // ---- list files (list/) ----
    void loadListFile();
    // False when the list could not be written (the user has been told).
    bool saveListFile();
    void selectList();

    // ---- settings record (app/) ----
    void loadSettings();
    // False when the file could not be written (the user has been told once).
    bool saveSettings();
    // An option kept in pv20.ini: the record is read from the file, changed and written back.
    void changeSettings(const std::function<void(SettingsRecord&)>& change);
    // Tells of a pv20.ini failure the first time in a run only; one message is enough.
    void reportSettingsFailure(const FileError& e);

    // ---- display options (ui/) ----
    void adjustFonts();
    void clearToolTips();
    void toggleBoldFonts();
    void toggleToolbar();
    void toggleToolTips();

    // ---- category and item maintenance, purge (catalog/) ----
    void newCategory();
    void editSelectedCategory();
    void deleteSelectedCategory();
    void newItem();
    void editSelectedItem();
    void deleteSelectedItem();
    void onItemMouseDown(int button, int shift, int x, int y);
    void onCategoryDoubleClick();
    void onCategoryKeyPress(int keyAscii);
    void onDeleteItemButtonClick();
    void onChangeNameButtonClick();
    void onEditItemCancelClick();
    // The category whose item the "Edit Item" box was opened on; the move takes that record, as
    // the double-click on the target category changes the selection holders first.
    std::string moveFromCategory;
    void purgeOrphanItems();
    void showDataInformation();

    // ---- help, About and website (ui/) ----
    void initHelp();
    void quitHelp();
    void showHelpContents();
    void showAbout();
    void visitMakerWebsite();
    void visitDistributorWebsite();
    // F1: the topic of the open menu, or else of the focused control; either may be null.
    void showContextHelp(const MenuItem* openMenu, const Control* focused);
    // A key on any control reaches the window first; F1 opens the help at the control's topic.
    void onWindowKeyDown(Control& focused, int keyCode, int shift);

    // ---- upgrade merge, import and export (catalog/) ----
    // Folds category.new and std_item.new into the catalogue, asking first unless automerge is 1.
    // False when a file error stopped it (the user has been told).
    bool mergeUpgrade(int automerge);
    void exportCatalogue();
    void importCatalogue();

    // ---- recipes and their notes (recipes/) ----
    // Writes today's list as the recipe's ingredient file. False when it could not be written
    // (the user has been told).
    bool writeIngredientsTo(const std::string& outfile);
    void addIngredientsFrom(const std::string& infile);
    void loadCurrentNotes();
    // False when the notes could not be written (the user has been told); the editor keeps its
    // text and notesChanged stays set.
    bool saveCurrentNotes();
    void onRecipeClick();
    void onRecipeMouseDown(int button, int shift, int x, int y);
    void onNotesChange();
    void newRecipe();
    void saveIngredientList();
    void getIngredientList();
    void renameSelectedRecipe();
    void deleteSelectedRecipe();
    void copyNotesToClipboard();
    void onNewRecipeButtonClick();
    void onSaveIngredientsButtonClick();
    void onGetIngredientsButtonClick();
    void onDeleteRecipeButtonClick();
    // Re-reads the recipe list and marks the selected recipe in it.
    void refreshRecipeList();
    // Whether the recipe list is on screen, which it is only in the recipe view.
    bool recipeListShown() const { return recipePanel.visible() && recipeList.visible(); }

    // ---- printing and clipboard (output/) ----
    void printShoppingList();
    void printOneColumn();
    void printTwoColumns();
    void toggleLargePrint();
    void togglePrintTwoColumns();
    void printLongerPage();
    void printShorterPage();
    void copyListToClipboard();
    void copyTwoColumns();
    void printRecipe();
    void printPreview();
    // Where the printing commands print: the printer, or the preview's recorder.
    Printer& printer();
    Printer* printRedirect = nullptr;
    // Shows the pages of "Print Preview..."; the desktop layer sets it.
    PrintPreview* preview = nullptr;

    // Set once a settings write has failed, so that the user is told only once.
    bool settingsWriteFailed = false;
    // The current list file exists but could not be read: saving over it needs the user's word.
    bool listFileUnread = false;

  private:
    FindIndex findIndex_;
    std::uint64_t findIndexGeneration_ = 0;
    bool findIndexBuilt_ = false;
    bool findIndexFailed_ = false;

    void buildControls();
    void buildMenus();
    void buildToolbar();
    // Binds every event of the window to its handler (ui/event_table.cpp).
    void bindEvents();
    void setHelpContexts();
};

}  // namespace pv
