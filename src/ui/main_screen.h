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
    Toolbar Toolbar1{"Toolbar1"};
    TextBox EditorBox{"EditorBox", true};
    Frame MoveBox{"MoveBox"};
    Button DeleteItem{"DeleteItem"};
    Button ChangeName{"ChangeName"};
    TextBox MoveEd{"MoveEd"};
    Button MoveCancel{"MoveCancel"};
    Label Label1{"Label1"};
    Frame MacroFrame{"MacroFrame"};
    Button DeleteRecipe{"DeleteRecipe"};
    Button RunMacro{"RunMacro"};
    Button SaveMacro{"SaveMacro"};
    Button NewRecipeButton{"NewRecipeButton"};
    FileListBox File1{"File1"};
    Label Label2{"Label2"};
    StatusBar StatusBar1{"StatusBar1"};
    TextBox CatEdit{"CatEdit"};
    ListBox CatList{"CatList", true};
    TextBox TmpEdit{"TmpEdit"};
    TextBox StdEdit{"StdEdit"};
    ListBox TmpList{"TmpList", true, true};
    ListBox StdList{"StdList", true};
    // Over the item view while the user looks for an item by name; not one of the window's
    // designed controls, so not in controls().
    FindBox FindBox1{"FindBox1"};

    // Every control of the window, containers before their children; the menu items are apart.
    std::vector<Control*> controls();

    // ---- menus ----
    MenuItem MU_File{"MU_File", "&File"};
    MenuItem mu_ClearList{"mu_ClearList", "Clear List and Start Over", "Ctrl+C"};
    MenuItem mu_SelectList{"mu_SelectList", "Select / Create New List", "Ctrl+S"};
    MenuItem fileSep1{"fileSep1", "-"};
    MenuItem Menu_Print{"Menu_Print", "Print Shopping List", "Ctrl+P"};
    MenuItem mu_PrintRecipe{"mu_PrintRecipe", "Print Recipe"};
    MenuItem mu_ClipBoard{"mu_ClipBoard", "Copy Current List to Clipboard"};
    MenuItem mu_ClipNotes{"mu_ClipNotes", "Copy Current Recipe Notes to Clipboard"};
    MenuItem fileSep2{"fileSep2", "-"};
    MenuItem MU_Import{"MU_Import", "Import"};
    MenuItem mu_export{"mu_export", "Export"};
    MenuItem mu_DataInformation{"mu_DataInformation", "Data Information"};
    MenuItem MU_Purge{"MU_Purge", "Purge Orphan Line Items"};
    MenuItem MU_File_Exit{"MU_File_Exit", "E&xit"};
    MenuItem fileSep3{"fileSep3", "-"};
    MenuItem mu_PrintPreview{"mu_PrintPreview", "Print Preview..."};

    MenuItem mu_Items{"mu_Items", "Items"};
    MenuItem mu_ShowItemLists{"mu_ShowItemLists", "Show Item Lists", "Ctrl+I"};
    MenuItem itemsSep1{"itemsSep1", "-"};
    MenuItem mu_OneTime{"mu_OneTime", "One-Time Item"};
    MenuItem itemsSep2{"itemsSep2", "-"};
    MenuItem mu_NewItem{"mu_NewItem", "New Item"};
    MenuItem mu_EditItem{"mu_EditItem", "Edit Item"};
    MenuItem mu_DeleteItem{"mu_DeleteItem", "Delete Item"};
    MenuItem itemsSep3{"itemsSep3", "-"};
    MenuItem mu_NewCategory{"mu_NewCategory", "New Category"};
    MenuItem mu_EditCategory{"mu_EditCategory", "Edit Category"};
    MenuItem mu_DeleteCategory{"mu_DeleteCategory", "Delete Category"};
    MenuItem itemsSep4{"itemsSep4", "-"};
    MenuItem mu_FindItem{"mu_FindItem", "Find Item...", "Ctrl+F"};
    MenuItem itemsSep5{"itemsSep5", "-"};
    MenuItem mu_Undo{"mu_Undo", "Undo", "Ctrl+Z"};
    MenuItem mu_Redo{"mu_Redo", "Redo", "Ctrl+Shift+Z"};

    MenuItem mu_RecipeTop{"mu_RecipeTop", "Recipes"};
    MenuItem mu_ShowRecipeCollection{"mu_ShowRecipeCollection", "Show Recipe Collection", "Ctrl+R"};
    MenuItem recipeSep1{"recipeSep1", "-"};
    MenuItem mu_NewRecipe{"mu_NewRecipe", "New Recipe"};
    MenuItem mu_DeleteRecipe{"mu_DeleteRecipe", "Delete Recipe"};
    MenuItem mu_SaveIngredientList{"mu_SaveIngredientList", "Save Ingredient List"};
    MenuItem mu_GetIngredientList{"mu_GetIngredientList", "Get Ingredient List"};
    MenuItem mu_ReNameRecipe{"mu_ReNameRecipe", "Re-Name a Recipe"};

    MenuItem MU_Options{"MU_Options", "Options"};
    MenuItem MU_LP{"MU_LP", "Large Print"};
    MenuItem mu_Print2Columns{"mu_Print2Columns", "Print 2 Columns"};
    MenuItem MU_TT{"MU_TT", "Tool Tips"};
    MenuItem mu_FontToggle{"mu_FontToggle", "Bold Fonts"};
    MenuItem mu_ToolbarToggle{"mu_ToolbarToggle", "Show Toolbar"};
    MenuItem optionsSep1{"optionsSep1", "-"};
    MenuItem mu_PrintLonger{"mu_PrintLonger", "Print Longer Page"};
    MenuItem mu_PrintShorter{"mu_PrintShorter", "Print Shorter Page"};

    MenuItem MU_Help{"MU_Help", "&Help"};
    MenuItem MU_Inst{"MU_Inst", "Contents"};
    MenuItem MU_About{"MU_About", "&About"};
    MenuItem MU_BrowseDefault{"MU_BrowseDefault", "Visit Brimcote Website"};
    MenuItem MU_HostBrowse{"MU_HostBrowse", "Visit (host) Website"};

    // The menu bar's titles, left to right; each holds its items.
    std::vector<MenuItem*> menuBar;
    // Every menu item, titles and separators included, in menu order.
    std::vector<MenuItem*> menuItems();

    // ---- the splash window ----
    Splash splash;

    // ---- program-wide values ----
    // Where the program lives; fixed by the desktop layer before Form_Load.
    std::string programFolder;
    // The catalogue a data folder without one starts with (import-file format); empty for none.
    std::string starterCatalogue;
    std::string DataFolder;
    std::string CurrentListFile;
    std::string CurrentListName;
    std::string CurrentRecipeBase;
    bool NotesChanged = false;
    std::string DistributorName;
    std::string DistributorUrl;
    // What this build fixes; start-up takes the distributor's values from here.
    BuildValues build = buildValues();
    // The name under which the help engine knows the manual.
    std::string helpFile;
    SettingsRecord settings = SettingsRecord::creationValues();
    // Held from start-up to the end of the run: no other copy of the program works on DataFolder.
    FolderLock folderLock;
    std::string SelectedCategory = std::string(kNameLength, ' ');
    ItemRecord SelectedItem;

    // DataFolder + name.
    std::string dataFile(const std::string& name) const { return DataFolder + name; }
    // The message box for a file that failed, worded from what was being done to it (ui/boxes).
    void showFileError(const FileError& e);
    // Runs one file step; when it fails the user is told and the result is false.
    bool fileStep(const std::function<void()>& step);

    // ---- start-up and shutdown (app/) ----
    void Form_Load();
    // The start-up steps that put the data folder in order before anything reads it: its lock (the
    // result is false, and the program ends, when another copy holds it), then the leftovers of
    // a save that was stopped and the rest of an Edit Category that was.
    bool takeDataFolder();
    // Checks the option menu items (and shows the toolbar) as the settings record says.
    void applyOptionFlags();
    void Form_Unload();
    void MU_File_Exit_Click();

    // ---- catalogue loading (catalog/) ----
    void LoadCategories();
    // Adds every record of category.lst to CatList, in record order.
    void addCategoryRecords();
    // Adds the records of category.lst's bytes to CatList; a list that was empty now shows just
    // those bytes, which showingCategories keeps.
    void addCategoriesFrom(std::string categoryFileBytes);
    // CatList now shows exactly these bytes of category.lst.
    void showingCategories(std::string categoryFileBytes);
    // The bytes of category.lst that CatList was last filled from, and CatList's revision then:
    // while both still hold, a category appended to those bytes is one sorted insert away.
    std::string categoriesShown;
    std::uint64_t categoriesShownRevision = static_cast<std::uint64_t>(-1);
    void LoadItems();
    void CatList_Click();
    // std_item.lst as last read or written, and whether StdList still shows a category of it.
    ItemFileMemory itemFile;
    // LoadItems from the bytes held of std_item.lst, read again only when the file has changed.
    void reloadItems();
    // After record `before` of std_item.lst became `after` (either empty for none; `appended`
    // when `after` went at the end of the file): StdList as LoadItems would leave it, updated by
    // one entry in place when it showed the file before the change (`listShowed`) and the new
    // entry's place is certain, else reloaded from the bytes held.
    void itemRecordChanged(bool listShowed, std::string_view before, std::string_view after,
                           bool appended);
    // The same after the records `removed` left the file.
    void itemRecordsRemoved(bool listShowed, const std::vector<std::string>& removed);
    // Runs `change` on the bytes held of std_item.lst (read first when they are not the file's
    // any more); `change` returns whether it wrote the file. `listShowed` says whether StdList
    // showed those bytes before the change. False after a file error, which has been shown.
    bool itemStep(bool& listShowed, const std::function<bool(std::string& itemBytes)>& change);

    // ---- layout and views (ui/) ----
    void Form_Resize();
    void mu_ShowItemLists_Click();
    void mu_ShowRecipeCollection_Click();
    bool recipeView() const { return MacroFrame.visible() && EditorBox.visible(); }
    void Toolbar1_ButtonClick(const std::string& key);

    // ---- today's list (list/) ----
    bool CheckForDuplicate(const std::string& candidate);
    void CenterOn(const std::string& newentry);
    void ClearEditBoxes();
    // The second status bar panel: count, " Items listed for: ", list name.
    void RefreshStatusText();
    void StdList_Click();
    void StdList_DblClick();
    void StdList_KeyPress(int KeyAscii);
    void TmpList_DblClick();
    void TmpList_KeyDown(int KeyCode, int Shift);
    void TmpList_MouseDown(int Button, int Shift, int x, int y);
    void mu_OneTime_Click();
    void mu_ClearList_Click();
    // Adds the line item as a double-click in the item list does: the duplicate test, the sorted
    // insert, the status text, the entry made current, the selection boxes emptied.
    void addCatalogueEntry(const std::string& category, const std::string& item);
    // Adds the one-time item as "One-Time Item" does once the user has named it.
    void addOneTimeItem(const std::string& name);
    void TmpList_ItemCheck(int Index);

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

        // TmpList.AddItem and TmpList.RemoveItem, kept in the step.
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
    void mu_Undo_Click();
    void mu_Redo_Click();

    // ---- finding an item (catalog/) ----
    // Counts the changes of the catalogue files, so that the find index knows when it is out of
    // date. Every command that writes category.lst or std_item.lst calls it.
    void catalogueWritten() { ++catalogueGeneration; }
    std::uint64_t catalogueGeneration = 0;
    // The find index of the catalogue as it stands, built again after a change.
    const FindIndex& findIndex();
    void mu_FindItem_Click();
    void FindBox1_Change();
    void FindBox1_DblClick();
    void FindBox1_KeyPress(int KeyAscii);
    // The catalogue change the find box's rows were found in.
    std::uint64_t catalogueGenerationShown() const { return findIndexGeneration_; }

    // ---- list files (list/) ----
    void LoadListFile();
    // False when the list could not be written (the user has been told).
    bool SaveListFile();
    void mu_SelectList_Click();

    // ---- settings record (app/) ----
    void LoadSettings();
    // False when the file could not be written (the user has been told once).
    bool SaveConfig();
    // An option kept in pv20.ini: the record is read from the file, changed and written back.
    void changeSettings(const std::function<void(SettingsRecord&)>& change);
    // Tells of a pv20.ini failure the first time in a run only; one message is enough.
    void reportSettingsFailure(const FileError& e);

    // ---- display options (ui/) ----
    void AdjustFonts();
    void ClearToolTips();
    void mu_FontToggle_Click();
    void mu_ToolbarToggle_Click();
    void MU_TT_Click();

    // ---- category and item maintenance, purge (catalog/) ----
    void mu_NewCategory_Click();
    void mu_EditCategory_Click();
    void mu_DeleteCategory_Click();
    void mu_NewItem_Click();
    void mu_EditItem_Click();
    void mu_DeleteItem_Click();
    void StdList_MouseDown(int Button, int Shift, int x, int y);
    void CatList_DblClick();
    void CatList_KeyPress(int KeyAscii);
    void DeleteItem_Click();
    void ChangeName_Click();
    void MoveCancel_Click();
    // The category whose item the "Edit Item" box was opened on; the move takes that record, as
    // the double-click on the target category changes the selection holders first.
    std::string moveFromCategory;
    void MU_Purge_Click();
    void mu_DataInformation_Click();

    // ---- help, About and website (ui/) ----
    void InitHelp();
    void QuitHelp();
    void MU_Inst_Click();
    void MU_About_Click();
    void MU_BrowseDefault_Click();
    void MU_HostBrowse_Click();
    // F1: the topic of the open menu, or else of the focused control; either may be null.
    void showContextHelp(const MenuItem* openMenu, const Control* focused);
    // A key on any control reaches the window first; F1 opens the help at the control's topic.
    void Form_KeyDown(Control& focused, int KeyCode, int Shift);

    // ---- upgrade merge, import and export (catalog/) ----
    // Folds category.new and std_item.new into the catalogue, asking first unless automerge is 1.
    // False when a file error stopped it (the user has been told).
    bool MergeUpgradeData(int automerge);
    void mu_export_Click();
    void MU_Import_Click();

    // ---- recipes and their notes (recipes/) ----
    // Writes today's list as the recipe's ingredient file. False when it could not be written
    // (the user has been told).
    bool SaveMac(const std::string& outfile);
    void ReadMac(const std::string& infile);
    void LoadNotes();
    // False when the notes could not be written (the user has been told); the editor keeps its
    // text and NotesChanged stays set.
    bool SaveNotes();
    void File1_Click();
    void File1_MouseDown(int Button, int Shift, int x, int y);
    void EditorBox_Change();
    void mu_NewRecipe_Click();
    void mu_SaveIngredientList_Click();
    void mu_GetIngredientList_Click();
    void mu_ReNameRecipe_Click();
    void mu_DeleteRecipe_Click();
    void mu_ClipNotes_Click();
    void NewRecipeButton_Click();
    void SaveMacro_Click();
    void RunMacro_Click();
    void DeleteRecipe_Click();
    // Re-reads the recipe list and marks the selected recipe in it.
    void refreshRecipeList();
    // Whether the recipe list is on screen, which it is only in the recipe view.
    bool recipeListShown() const { return MacroFrame.visible() && File1.visible(); }

    // ---- printing and clipboard (output/) ----
    void Menu_Print_Click();
    void PrintTempList();
    void PrintTempList2Col();
    void MU_LP_Click();
    void mu_Print2Columns_Click();
    void mu_PrintLonger_Click();
    void mu_PrintShorter_Click();
    void mu_Clipboard_Click();
    void ClipBoard2Col();
    void mu_PrintRecipe_Click();
    void mu_PrintPreview_Click();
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
