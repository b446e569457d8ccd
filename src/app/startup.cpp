// Start-up and shutdown of the main window.

#include "app/data_folder.h"
#include "app/leftovers.h"
#include "app/starter_catalogue.h"
#include "catalog/category_intent.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

constexpr std::int64_t kSplashMs = 2000;

// The menu item is checked for 'Y' and cleared for 'N'; any other byte leaves it as it is.
void applyFlag(char flag, MenuItem& item) {
    if (flag == 'Y')
        item.setChecked(true);
    if (flag == 'N')
        item.setChecked(false);
}

}  // namespace

void MainScreen::Form_Load() {
    InitHelp();
    DataFolder = dataFolderOf(programFolder);
    if (!takeDataFolder())
        return;
    // Only now, with the folder ours: a folder with no catalogue yet gets the starter one, which
    // the merge below takes over as a first installation.
    if (!starterCatalogue.empty())
        fileFailure([&] { plantStarterCatalogue(DataFolder, starterCatalogue); });
    File1.setPath(DataFolder);
    // The help engine knows the manual by this name; it is read from no folder.
    helpFile = "pvdle20.hlp";

    fileStep([&] { makeCurrentFolder(DataFolder); });

    LoadSettings();

    splash.Show();
    DistributorName = build.DistributorName;
    DistributorUrl = build.DistributorUrl;
    if (DistributorName != "Brimcote") {
        MU_HostBrowse.setCaption("Visit " + DistributorName + " Website");
        MU_HostBrowse.setVisible(true);
    }
    CatList.Clear();

    // The catalogue files are final from here on. Its question, if any, shows over the splash.
    MergeUpgradeData(0);

    // The splash stays up for two seconds by a monotonic clock, so that a start just before
    // midnight (or a clock change) neither shortens nor stretches it. The user may close it
    // early; the main window shows at once then.
    const std::int64_t start = svc.clock.monotonicMs();
    while (splash.isOpen() && svc.clock.monotonicMs() - start <= kSplashMs) svc.events.doEvents();
    splash.Unload();

    form.setCaption("Provendle! 2.0");

    // The category list was cleared before the merge.
    addCategoryRecords();

    CurrentListFile = dataFile("My Shopping List.pvl");
    CurrentListName = "My Shopping List";
    LoadListFile();

    CatEdit.setText("");
    StdEdit.setText("");

    applyOptionFlags();
    AdjustFonts();

    for (MenuItem* m : {&mu_NewRecipe, &mu_DeleteRecipe, &mu_SaveIngredientList,
                        &mu_GetIngredientList, &mu_ReNameRecipe})
        m->setEnabled(false);

    Form_Resize();
}

bool MainScreen::takeDataFolder() {
    folderLock = FolderLock::take(DataFolder);
    if (folderLock.state() == FolderLock::State::HeldElsewhere) {
        // Nothing has been read or written yet, and nothing will be: the other copy's files are
        // its own until it ends.
        svc.dialogs.msgBox({"Provendle! is already running on the data folder " + DataFolder +
                                kCrLf + kCrLf +
                                "Please use the window that is open already. Only one "
                                "Provendle! at a time can work on a data folder, so this one "
                                "closes now.",
                            "Provendle!", Buttons::OK, Icon::Information, 1});
        svc.events.endProgram();
        return false;
    }
    // Another copy's temporary files could still be in use; without the lock they stay.
    if (folderLock.held())
        removeLeftovers(DataFolder);
    fileStep([&] { finishCategoryRename(DataFolder); });
    return true;
}

void MainScreen::applyOptionFlags() {
    applyFlag(settings.ToolTipsOn(), MU_TT);
    applyFlag(settings.TwoColumns(), mu_Print2Columns);
    applyFlag(settings.BoldFonts(), mu_FontToggle);
    applyFlag(settings.ShowToolbar(), mu_ToolbarToggle);
    if (settings.ShowToolbar() == 'Y')
        Toolbar1.setVisible(true);
    if (settings.ShowToolbar() == 'N')
        Toolbar1.setVisible(false);
    applyFlag(settings.LargePrint(), MU_LP);
}

void MainScreen::Form_Unload() {
    QuitHelp();
    // Typing not yet saved would otherwise be lost with the window; a failure has told the user.
    if (NotesChanged)
        SaveNotes();
    SaveConfig();
    SaveListFile();
}

void MainScreen::MU_File_Exit_Click() {
    // No file stays open between events, so there is nothing to close first. When the notes or
    // the list cannot be saved the user has been told why, and the program stays open rather than
    // lose them.
    if (NotesChanged && !SaveNotes())
        return;
    if (!SaveListFile())
        return;
    svc.events.endProgram();
}

}  // namespace pv
