// Start-up and shutdown of the main window.

#include <filesystem>
#include <system_error>

#include "catalog/catalog_files.h"
#include "platform/text.h"
#include "ui/main_screen.h"

#ifndef PROVENDLE_DISTRIBUTOR_NAME
#define PROVENDLE_DISTRIBUTOR_NAME "Brimcote"
#endif
#ifndef PROVENDLE_DISTRIBUTOR_URL
#define PROVENDLE_DISTRIBUTOR_URL "https://www.brimcote.example/"
#endif

namespace pv {

namespace {

constexpr std::int64_t kSplashMs = 2000;
constexpr char kFolderSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

}  // namespace

std::string dataFolderOf(const std::string& programFolder) {
    std::string folder = Trim(programFolder);
    if (folder.empty() || (folder.back() != kFolderSeparator && folder.back() != '/'))
        folder += kFolderSeparator;
    return folder;
}

void MainScreen::Form_Load() {
    DataFolder = dataFolderOf(programFolder);
    File1.setPath(DataFolder);

    std::error_code ec;
    std::filesystem::current_path(DataFolder, ec);
    if (ec) {
        showFileError(FileError(DataFolder, ec.message()), "could not be made the current folder");
    }

    LoadSettings();

    splash.Show();
    DistributorName = PROVENDLE_DISTRIBUTOR_NAME;
    DistributorUrl = PROVENDLE_DISTRIBUTOR_URL;
    if (DistributorName != "Brimcote") {
        MU_HostBrowse.setCaption("Visit " + DistributorName + " Website");
        MU_HostBrowse.setVisible(true);
    }
    CatList.Clear();

    // The catalogue files are final from here on; a first start leaves the item file empty.
    try {
        ensureFile(dataFile(kItemFile));
    } catch (const FileError& e) {
        showFileError(e, "could not be created");
    }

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

    auto applyFlag = [](char flag, MenuItem& item) {
        if (flag == 'Y')
            item.setChecked(true);
        if (flag == 'N')
            item.setChecked(false);
    };
    applyFlag(settings.ToolTipsOn(), MU_TT);
    applyFlag(settings.TwoColumns(), mu_Print2Columns);
    applyFlag(settings.BoldFonts(), mu_FontToggle);
    applyFlag(settings.ShowToolbar(), mu_ToolbarToggle);
    if (settings.ShowToolbar() == 'Y')
        Toolbar1.setVisible(true);
    if (settings.ShowToolbar() == 'N')
        Toolbar1.setVisible(false);
    applyFlag(settings.LargePrint(), MU_LP);

    AdjustFonts();

    for (MenuItem* m : {&mu_NewRecipe, &mu_DeleteRecipe, &mu_SaveIngredientList,
                        &mu_GetIngredientList, &mu_ReNameRecipe})
        m->setEnabled(false);

    Form_Resize();
}

void MainScreen::Form_Unload() {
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
