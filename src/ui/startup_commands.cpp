// Start-up and shutdown of the main window.

#include "ui/startup_commands.h"

#include "app/data_folder.h"
#include "app/installation.h"
#include "app/leftovers.h"
#include "app/settings_file.h"
#include "app/starter_catalogue.h"
#include "app/write_check.h"
#include "catalog/category_intent.h"
#include "catalog/records.h"
#include "list/list_file_format.h"
#include "list/todays_list.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "recipes/recipe_book.h"
#include "recipes/recipe_intent.h"
#include "ui/autosave.h"
#include "ui/boxes.h"
#include "ui/catalogue_commands.h"
#include "ui/command_table.h"
#include "ui/help_commands.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/option_commands.h"
#include "ui/recipe_commands.h"
#include "ui/selection.h"
#include "ui/services.h"
#include "ui/view_commands.h"

namespace pv {

StartupCommands::StartupCommands(TodaysList& theToday, RecipeBook& theRecipes,
                                 Selection& theSelection, Autosave& theAutosave,
                                 CatalogueCommands& theCatalogueCommands,
                                 ListCommands& theListCommands, RecipeCommands& theRecipeCommands,
                                 OptionCommands& theOptionCommands, ViewCommands& theViewCommands,
                                 HelpCommands& theHelpCommands, CommandTable& theCommands,
                                 Installation& thePlace, MainScreen& theScreen, Services& theSvc)
    : today(theToday),
      recipes(theRecipes),
      selection(theSelection),
      autosave(theAutosave),
      catalogueCommands(theCatalogueCommands),
      listCommands(theListCommands),
      recipeCommands(theRecipeCommands),
      optionCommands(theOptionCommands),
      viewCommands(theViewCommands),
      helpCommands(theHelpCommands),
      commands(theCommands),
      place(thePlace),
      screen(theScreen),
      svc(theSvc) {}

namespace {

constexpr std::int64_t kSplashMs = 2000;

}  // namespace

void StartupCommands::startUp() {
    helpCommands.initHelp();
    place.dataFolder = dataFolderOf(place.programFolder);
    if (!takeDataFolder())
        return;
    const bool folderWritable = warnIfUnwritable();
    // Only now, with the folder ours: a folder with no catalogue yet gets the starter one, which
    // the merge below takes over as a first installation.
    // A starter that cannot be planted is told like any failed file; this run starts with an
    // empty catalogue, and the next start plants it again.
    if (!place.starterCatalogue.empty())
        fileStep(svc.dialogs,
                 [&] { plantStarterCatalogue(place.dataFolder, place.starterCatalogue); });
    recipes.setFolder(place.dataFolder);
    // The help engine knows the manual by this name; it is read from no folder.
    place.helpFile = "pvdle20.hlp";

    fileStep(svc.dialogs, [&] { makeCurrentFolder(place.dataFolder); });

    optionCommands.loadSettings();

    screen.splash.show();
    place.distributorName = place.build.distributorName;
    place.distributorUrl = place.build.distributorUrl;
    if (place.distributorName != place.build.makerName) {
        MenuItem& host = screen.menuItem(Command::VisitDistributor);
        host.setCaption(fillIn(translate("Menus", "Visit %1 Website"), {place.distributorName}));
        host.setVisible(true);
    }
    screen.categoryList.clear();

    // The catalogue files are final from here on. Its question, if any, shows over the splash.
    // A folder that cannot be written cannot take a merge either, and the user has been told
    // why: the new files wait there for a start that can.
    if (folderWritable && catalogueCommands.mergeUpgrade(0))
        fileStep(svc.dialogs, [&] { settleStarterCatalogue(place.dataFolder); });

    // The splash stays up for two seconds by a monotonic clock, so that a start just before
    // midnight (or a clock change) neither shortens nor stretches it. The user may close it
    // early; the main window shows at once then.
    const std::int64_t start = svc.clock.monotonicMs();
    while (screen.splash.isOpen() && svc.clock.monotonicMs() - start <= kSplashMs)
        svc.events.doEvents();
    screen.splash.close();

    screen.form.setCaption("Provendle! 2.0");

    // The category list was cleared before the merge.
    catalogueCommands.addCategoryRecords();

    today.setFile(std::filesystem::path(place.dataFolder) / kDefaultListFile, kDefaultListName);
    listCommands.loadListFile();

    selection.pickNoCategory();
    selection.dropPickedItem();

    optionCommands.applyOptionFlags();
    optionCommands.adjustFonts();

    viewCommands.arrangeControls();
    commands.refresh();
    catalogueCommands.prepareFind();
    if (started)
        started();
}

bool StartupCommands::takeDataFolder() {
    place.folderLock = FolderLock::take(place.dataFolder);
    if (place.folderLock.state() == FolderLock::State::HeldElsewhere) {
        // Nothing has been read or written yet, and nothing will be: the other copy's files are
        // its own until it ends.
        svc.dialogs.msgBox({fillIn(translate("Startup",
                                             "Provendle! is already running on the data folder "
                                             "%1\r\n\r\nPlease use the window that is open "
                                             "already. Only one Provendle! at a time can work on a "
                                             "data folder, so this one closes now."),
                                   {place.dataFolder.string()}),
                            "Provendle!", Buttons::OK, Icon::Information, 1});
        svc.events.endProgram();
        return false;
    }
    // Never silently without a lock: only the user can make sure now that no other copy runs.
    if (place.folderLock.state() == FolderLock::State::Unavailable)
        svc.dialogs.msgBox({fillIn(translate("Startup",
                                             "Provendle! could not lock the data folder "
                                             "%1\r\n\r\nAnother Provendle! started on this "
                                             "folder would not be kept out. Please make sure that "
                                             "only one Provendle! at a time works on it."),
                                   {place.dataFolder.string()}),
                            "Provendle!", Buttons::OK, Icon::Exclamation, 1});
    // Another copy's temporary files could still be in use; without the lock they stay.
    if (place.folderLock.held()) {
        removeLeftovers(place.dataFolder);
        // Best effort: a tail that cannot be cut is read as whatever it holds, which the readers
        // take record by record.
        (void)fileFailure([&] {
            cutZeroRecordTail(place.dataFile(kCategoryFile), kCategoryRecordLength);
            cutZeroRecordTail(place.dataFile(kItemFile), kItemRecordLength);
        });
    }
    std::string setAside;
    fileStep(svc.dialogs, [&] { finishCategoryRename(place.dataFolder, &setAside); });
    tellJournalSetAside(svc.dialogs, (place.dataFolder / kCategoryIntentFile).string(), setAside);
    fileStep(svc.dialogs, [&] { finishRecipeChange(place.dataFolder, &setAside); });
    tellJournalSetAside(svc.dialogs, (place.dataFolder / kRecipeIntentFile).string(), setAside);
    return true;
}

bool StartupCommands::warnIfUnwritable() {
    // The files a session writes over; a missing one is made in the folder, which is tried too.
    const auto problem = firstUnwritable(
        place.dataFolder, {kSettingsFile, kDefaultListFile, kCategoryFile, kItemFile});
    if (!problem)
        return true;
    //: %1 is the data folder, %2 the reason; in the second form %1 is the file, %2 the folder.
    const std::string text =
        problem->folder
            ? fillIn(translate("Startup",
                               "The data folder %1 cannot be written.\r\n\r\n%2\r\n\r\n"
                               "Provendle! starts all the same, but the changes you make cannot "
                               "be saved there; each save that fails will say so."),
                     {place.dataFolder.string(), problem->reason})
            : fillIn(translate("Startup",
                               "The file %1 of the data folder %2 cannot be written.\r\n\r\n"
                               "%3\r\n\r\nProvendle! starts all the same, but the changes "
                               "you make cannot be saved there; each save that fails will say "
                               "so."),
                     {problem->path, place.dataFolder.string(), problem->reason});
    svc.dialogs.msgBox({text, "Provendle!", Buttons::OK, Icon::Exclamation, 1});
    return !problem->folder;
}

void StartupCommands::shutDown() {
    // The phone's page ends with the program: a strike now would change a list being saved.
    svc.dialogs.stopPhone();
    autosave.stop();
    helpCommands.quitHelp();
    // Typing not yet saved would otherwise be lost with the window; a failure has told the user.
    if (recipes.notesChanged)
        (void)recipeCommands.saveCurrentNotes();
    (void)optionCommands.saveSettings();
    (void)listCommands.saveListFile();
}

void StartupCommands::exitProgram() {
    // No file stays open between events, so there is nothing to close first. When the notes or
    // the list cannot be saved the user has been told why, and the program stays open rather than
    // lose them.
    if (recipes.notesChanged && !recipeCommands.saveCurrentNotes())
        return;
    if (!listCommands.saveListFile())
        return;
    svc.events.endProgram();
}

}  // namespace pv
