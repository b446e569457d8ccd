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

void MainScreen::startUp() {
    initHelp();
    dataFolder = dataFolderOf(programFolder);
    if (!takeDataFolder())
        return;
    // Only now, with the folder ours: a folder with no catalogue yet gets the starter one, which
    // the merge below takes over as a first installation.
    if (!starterCatalogue.empty())
        fileFailure([&] { plantStarterCatalogue(dataFolder, starterCatalogue); });
    recipeList.setPath(dataFolder);
    // The help engine knows the manual by this name; it is read from no folder.
    helpFile = "pvdle20.hlp";

    fileStep([&] { makeCurrentFolder(dataFolder); });

    loadSettings();

    splash.Show();
    distributorName = build.distributorName;
    distributorUrl = build.distributorUrl;
    if (distributorName != "Brimcote") {
        menuVisitDistributor.setCaption("Visit " + distributorName + " Website");
        menuVisitDistributor.setVisible(true);
    }
    categoryList.clear();

    // The catalogue files are final from here on. Its question, if any, shows over the splash.
    mergeUpgrade(0);

    // The splash stays up for two seconds by a monotonic clock, so that a start just before
    // midnight (or a clock change) neither shortens nor stretches it. The user may close it
    // early; the main window shows at once then.
    const std::int64_t start = svc.clock.monotonicMs();
    while (splash.isOpen() && svc.clock.monotonicMs() - start <= kSplashMs) svc.events.doEvents();
    splash.Unload();

    form.setCaption("Provendle! 2.0");

    // The category list was cleared before the merge.
    addCategoryRecords();

    currentListFile = dataFile("My Shopping List.pvl");
    currentListName = "My Shopping List";
    loadListFile();

    categoryEdit.setText("");
    itemEdit.setText("");

    applyOptionFlags();
    adjustFonts();

    for (MenuItem* m : {&menuNewRecipe, &menuDeleteRecipe, &menuSaveIngredientList,
                        &menuGetIngredientList, &menuRenameRecipe})
        m->setEnabled(false);

    arrangeControls();
}

bool MainScreen::takeDataFolder() {
    folderLock = FolderLock::take(dataFolder);
    if (folderLock.state() == FolderLock::State::HeldElsewhere) {
        // Nothing has been read or written yet, and nothing will be: the other copy's files are
        // its own until it ends.
        svc.dialogs.msgBox({"Provendle! is already running on the data folder " + dataFolder +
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
        removeLeftovers(dataFolder);
    fileStep([&] { finishCategoryRename(dataFolder); });
    return true;
}

void MainScreen::applyOptionFlags() {
    applyFlag(settings.ToolTipsOn(), menuToolTips);
    applyFlag(settings.TwoColumns(), menuPrintTwoColumns);
    applyFlag(settings.BoldFonts(), menuBoldFonts);
    applyFlag(settings.ShowToolbar(), menuShowToolbar);
    if (settings.ShowToolbar() == 'Y')
        toolbar.setVisible(true);
    if (settings.ShowToolbar() == 'N')
        toolbar.setVisible(false);
    applyFlag(settings.LargePrint(), menuLargePrint);
}

void MainScreen::shutDown() {
    quitHelp();
    // Typing not yet saved would otherwise be lost with the window; a failure has told the user.
    if (notesChanged)
        saveCurrentNotes();
    saveSettings();
    saveListFile();
}

void MainScreen::exitProgram() {
    // No file stays open between events, so there is nothing to close first. When the notes or
    // the list cannot be saved the user has been told why, and the program stays open rather than
    // lose them.
    if (notesChanged && !saveCurrentNotes())
        return;
    if (!saveListFile())
        return;
    svc.events.endProgram();
}

}  // namespace pv
