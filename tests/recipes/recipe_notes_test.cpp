// Notes kept through views and shutdown, Re-Name, Delete and the notes on the clipboard.

#include <gtest/gtest.h>

#include "platform/gestures.h"
#include "recipes/recipe_fixture.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// Walks one recipe through the three ways out: leaving the recipe view, closing the window and
// File > Exit. The typed text differs each time (One., Two., Three.), so a save that was skipped
// would leave the previous text in the file and fail that step.
TEST_F(RecipeTest, ChangedNotesAreSavedOnTheWayOutOfTheRecipeView) {
    recipe("Soup", "");
    s.viewCommands.showRecipeCollection();
    select("Soup");
    // Entering the recipe view saves nothing.
    type("One.");
    s.viewCommands.showRecipeCollection();
    EXPECT_EQ(h.folder.read("Soup.txt"), "");
    s.viewCommands.showItemLists();
    // The save ends the text with a line break that was not typed: One. in the editor becomes
    // One.\r\n in the file.
    EXPECT_EQ(h.folder.read("Soup.txt"), "One.\r\n");
    EXPECT_FALSE(s.recipes.notesChanged);
    s.viewCommands.showRecipeCollection();
    // Notes read from a file keep their line break in the editor, as the Chili test below shows
    // with Simmer.\r\n. Plain One. here means that coming back to the view did not load the file
    // over the editor.
    EXPECT_EQ(s.screen.notesEditor.text(), "One.");

    // Closing the window and File > Exit save them too.
    type("Two.");
    s.startupCommands.shutDown();
    EXPECT_EQ(h.folder.read("Soup.txt"), "Two.\r\n");
    type("Three.");
    s.startupCommands.exitProgram();
    EXPECT_EQ(h.folder.read("Soup.txt"), "Three.\r\n");
    EXPECT_TRUE(h.clock.ended);

    // Unchanged notes are not written again.
    h.folder.write("Soup.txt", "Edited elsewhere");
    s.startupCommands.shutDown();
    s.viewCommands.showItemLists();
    // The editor still holds Three., so a write by either call would have replaced this text.
    EXPECT_EQ(h.folder.read("Soup.txt"), "Edited elsewhere");
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// Disk and editor are followed separately here. The rename moves the notes file as last saved,
// while the text typed since stays in the editor, still marked as changed, until the next save
// writes it under the new name.
TEST_F(RecipeTest, RenameMovesBothFilesAndKeepsTheEditor) {
    const std::string soupNotes = "Boil.\r\n";
    recipe("Soup", "A\r\n", &soupNotes);
    recipe("Cake", "");
    select("Soup");
    type("Boil well.");
    // A colon in the typed name is turned into a dash, so Soup: Tomato becomes Soup- Tomato in the
    // file names, in the current recipe and in the list.
    h.dialogs.input("Soup: Tomato");
    s.recipeCommands.renameSelectedRecipe();

    const auto& asked = h.dialogs.shown.back();
    EXPECT_EQ(asked.title, "New Name ");
    EXPECT_EQ(asked.prompt, "New name for Soup\r\n\r\n" + hint());
    EXPECT_EQ(asked.defaultText, "Soup");
    EXPECT_EQ(folderFiles(),
              (std::vector<std::string>{"Cake.rcp", "Soup- Tomato.rcp", "Soup- Tomato.txt"}));
    EXPECT_EQ(h.folder.read("Soup- Tomato.txt"), "Boil.\r\n");
    EXPECT_EQ(s.recipes.current(), "Soup- Tomato");
    EXPECT_EQ(s.screen.recipeList.fileName(), "Soup- Tomato.rcp");
    // The category is the part of the name before its dash: Soup- Tomato gives Soup, shown with a
    // space on either side.
    EXPECT_EQ(s.screen.statusBar.panelText("sb_cat"), " Soup ");
    EXPECT_EQ(s.screen.notesEditor.text(), "Boil well.");
    EXPECT_TRUE(s.recipes.notesChanged);
    // The unsaved notes go to the new name.
    select("Cake");
    EXPECT_EQ(h.folder.read("Soup- Tomato.txt"), "Boil well.\r\n");
}

TEST_F(RecipeTest, ARightPressOnTheListRenamesTheSelectedRecipe) {
    recipe("Soup", "");
    recipe("Cake", "");
    select("Soup");
    // The press lands on Cake, but the current entry does not move.
    s.recipeCommands.onRecipeMouseDown(kLeftButton);
    EXPECT_TRUE(h.dialogs.shown.empty());
    h.dialogs.input("Stew");
    s.recipeCommands.onRecipeMouseDown(kRightButton);
    // The proposed name is the recipe being renamed, so Soup here shows that the command works on
    // the selected recipe.
    EXPECT_EQ(h.dialogs.shown.back().defaultText, "Soup");
    EXPECT_TRUE(h.folder.exists("Stew.rcp"));
    EXPECT_TRUE(h.folder.exists("Cake.rcp"));
}

TEST_F(RecipeTest, RenameRefusalsChangeNothingAndSayWhy) {
    recipe("Soup", "A\r\n");
    recipe("Stew", "B\r\n");
    select("Soup");
    // Taken after the click, which makes an empty Soup.txt when there is none, so that the
    // comparison at the end sees changes made by the renames alone.
    const auto files = folderFiles();

    // Nothing selected, cancelled, blanks only: nothing is shown or changed.
    s.recipes.setCurrent("");
    s.recipeCommands.renameSelectedRecipe();
    s.recipes.setCurrent("Soup");
    // One queued answer for each of the two calls below: an empty text stands for Cancel, then a
    // name of blanks. The count of 2 also shows that the call with nothing selected opened no box.
    h.dialogs.input("").input("   ");
    s.recipeCommands.renameSelectedRecipe();
    s.recipeCommands.renameSelectedRecipe();
    EXPECT_EQ(h.dialogs.shown.size(), 2u);

    // Two answers are needed for a refusal: the name for the input box, then OK for the message
    // that follows it.
    h.dialogs.input("Stew").answer(Answer::OK);
    s.recipeCommands.renameSelectedRecipe();
    expectBox(lastBox(), "There is already a recipe named Stew.\r\n\r\nSoup keeps its name.",
              "Re-Name a Recipe", Buttons::OK, Icon::Exclamation, 1);

    h.dialogs.input("..").answer(Answer::OK);
    s.recipeCommands.renameSelectedRecipe();
    expectBox(lastBox(), saveError(s.place.dataFolder.string() + ".."), "Error saving recipe...",
              Buttons::OK, Icon::None, 1);

    // The ingredient file was removed outside the program: the rename is refused.
    fs::rename(h.folder.path() / "Soup.rcp", h.folder.path() / "Soup.bak");
    h.dialogs.input("Broth").answer(Answer::OK);
    s.recipeCommands.renameSelectedRecipe();
    EXPECT_EQ(lastBox().title, "Re-Name a Recipe");
    // A match at position 0 means that the message starts with this text. The reason that follows
    // it is left out of the comparison.
    EXPECT_EQ(lastBox().text.rfind("Soup could not be renamed to Broth.\r\n\r\n", 0), 0u)
        << lastBox().text;
    // Put back under its own name, or the folder could not match the list of files taken at the
    // start.
    fs::rename(h.folder.path() / "Soup.bak", h.folder.path() / "Soup.rcp");

    EXPECT_EQ(folderFiles(), files);
    // Stew keeps its own ingredients, so the refused rename did not write Soup over it.
    EXPECT_EQ(h.folder.read("Stew.rcp"), "B\r\n");
    EXPECT_EQ(s.recipes.current(), "Soup");
}

// Covers the three outcomes in turn: nothing selected opens no box, No keeps files and editor, and
// Yes removes both files, the list entry and the text in the editor.
TEST_F(RecipeTest, DeleteRemovesBothFilesAndEmptiesTheEditor) {
    const std::string soupNotes = "Boil.\r\n";
    recipe("Soup", "A\r\n", &soupNotes);
    recipe("Cake", "");
    select("Soup");
    type("Unsaved.");

    s.recipes.setCurrent("");
    s.recipeCommands.deleteSelectedRecipe();
    EXPECT_TRUE(h.dialogs.shown.empty());
    s.recipes.setCurrent("Soup");

    h.dialogs.answer(Answer::No);
    s.recipeCommands.onDeleteRecipeButtonClick();
    expectBox(lastBox(), "Delete recipe: Soup ?", "Confirm", Buttons::YesNo, Icon::Question, 2);
    EXPECT_TRUE(h.folder.exists("Soup.rcp"));
    EXPECT_EQ(s.screen.notesEditor.text(), "Unsaved.");

    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.deleteSelectedRecipe();
    // Soup.txt is gone too, although the editor held unsaved text for it: that text is dropped and
    // not written back as a new file.
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"Cake.rcp"}));
    EXPECT_EQ(s.screen.recipeList.files(), (std::vector<std::string>{"Cake.rcp"}));
    EXPECT_EQ(s.screen.statusBar.panelText("sb_cat"), "(No Recipe Selected)");
    EXPECT_EQ(s.recipes.current(), "");
    EXPECT_EQ(s.screen.notesEditor.text(), "");
    EXPECT_FALSE(s.recipes.notesChanged);

    // With the current recipe emptied by the delete, a command that needs one asks for a recipe
    // instead of using the old name.
    h.dialogs.answer(Answer::OK);
    s.recipeCommands.getIngredientList();
    EXPECT_EQ(lastBox().text, "Please pick a recipe.");
}

TEST_F(RecipeTest, ARecipeThatCannotBeDeletedStaysWhole) {
    recipe("Soup", "");
    select("Soup");
    fs::remove(h.folder.path() / "Soup.rcp");
    // An empty folder takes the ingredient file's name. The standard remove call would delete an
    // empty folder without complaint, so the refusal has to come from a check that the name is a
    // file.
    fs::create_directory(h.folder.path() / "Soup.rcp");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.recipeCommands.deleteSelectedRecipe();
    expectBox(lastBox(),
              "The file " + h.folder.file("Soup.rcp") +
                  " could not be deleted.\r\n\r\nis a folder, not a file",
              "Provendle!", Buttons::OK, Icon::Exclamation, 1);
    // The notes file, made by the click, must outlive the failed delete, or the recipe would be
    // left with half its files.
    EXPECT_TRUE(h.folder.exists("Soup.txt"));
    EXPECT_EQ(s.recipes.current(), "Soup");
}

TEST_F(RecipeTest, TheClipboardGetsTheNotesAsLastSaved) {
    h.dialogs.answer(Answer::OK);
    s.recipeCommands.copyNotesToClipboard();
    expectBox(lastBox(), "Please select a recipe...", "Nothing to do!", Buttons::OK,
              Icon::Information, 1);

    const std::string soupNotes = "Boil.\r\n";
    recipe("Soup", "", &soupNotes);
    select("Soup");
    type("Typed, not saved.");
    h.dialogs.answer(Answer::No);
    s.recipeCommands.copyNotesToClipboard();
    expectBox(lastBox(), "Copy Soup to the Windows Clipboard?", "Copy recipe to clipboard",
              Buttons::YesNo, Icon::Question, 1);
    // The sum is 0 when the clipboard was neither cleared nor set, so answering No leaves what the
    // user had there.
    EXPECT_EQ(h.clipboard.clears + h.clipboard.sets, 0);

    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.copyNotesToClipboard();
    EXPECT_EQ(h.clipboard.text, "Boil.\r\n");
    EXPECT_EQ(h.clipboard.clears, 1);
    // Still marked as changed: copying reads the saved file and does not save the editor first.
    EXPECT_TRUE(s.recipes.notesChanged);
}

TEST_F(RecipeTest, ToolbarPrintAndClipBoardFollowTheView) {
    const std::string soupNotes = "Boil.\r\n";
    recipe("Soup", "", &soupNotes);
    add("Dairy" + deg + " Milk");
    select("Soup");

    // Item view: the list.
    h.dialogs.answer(Answer::Cancel).answer(Answer::No);
    gesture::click(s.screen.toolbar, "Print");
    gesture::click(s.screen.toolbar, "ClipBoard");
    EXPECT_EQ(h.dialogs.shown[0].box.title, "Ready to print...");
    EXPECT_EQ(h.dialogs.shown[1].box.title, "Copy list to clipboard");

    // Recipe view: the recipe.
    s.viewCommands.showRecipeCollection();
    h.dialogs.answer(Answer::Cancel).answer(Answer::Yes);
    gesture::click(s.screen.toolbar, "Print");
    gesture::click(s.screen.toolbar, "ClipBoard");
    EXPECT_EQ(h.dialogs.shown[2].box.title, "Ready to print recipe...");
    EXPECT_EQ(h.dialogs.shown[3].box.title, "Copy recipe to clipboard");
    EXPECT_EQ(h.clipboard.text, "Boil.\r\n");
    // Four clicks gave four boxes, so no button ran the commands of both views.
    EXPECT_EQ(h.dialogs.shown.size(), 4u);
}

TEST_F(RecipeTest, TheRecipeMenuItemsRunTheirCommands) {
    recipe("Soup", "");
    select("Soup");
    s.viewCommands.showRecipeCollection();
    struct Case {
        MenuItem& item;
        std::string title;
    } const cases[] = {
        {s.screen.menuItem(Command::SaveIngredientList), "Nothing to do!"},
        {s.screen.menuItem(Command::GetIngredientList), "Confirm"},
        {s.screen.menuItem(Command::DeleteRecipe), "Confirm"},
        {s.screen.menuItem(Command::CopyNotes), "Copy recipe to clipboard"},
        {s.screen.menuItem(Command::PrintRecipe), "Ready to print recipe..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.name());
        // Today's list is empty, so saving the ingredients has just a message to close with OK.
        // The others are declined with Cancel, which keeps Soup in place for the rows after
        // Delete.
        h.dialogs.answer(c.item.name() == "mu_SaveIngredientList" ? Answer::OK : Answer::Cancel);
        c.item.onClick();
        EXPECT_EQ(lastBox().title, c.title) << c.item.name();
    }
    // New and Re-Name open an input box, not a message box, so they are checked apart from the
    // table. The empty text cancels them.
    h.dialogs.input("");
    s.screen.menuItem(Command::NewRecipe).onClick();
    EXPECT_EQ(h.dialogs.shown.back().title, "New Recipe");
    h.dialogs.input("");
    s.screen.menuItem(Command::RenameRecipe).onClick();
    EXPECT_EQ(h.dialogs.shown.back().title, "New Name ");
}

// Uses a bare harness because the fixture sets the data folder and the list's path by hand, and
// here loading the program has to set them.
TEST(RecipeStartUp, TheRecipeListShowsTheDataFoldersRecipesSorted) {
    Harness h;
    h.folder.write("soup.rcp", "");
    h.folder.write("Cake.rcp", "");
    h.folder.write("Notes.txt", "");
    h.load();
    EXPECT_EQ(h.screen.recipeList.path(), h.program.place.dataFolder);
    EXPECT_EQ(h.screen.recipeList.files(), (std::vector<std::string>{"Cake.rcp", "soup.rcp"}));
    EXPECT_EQ(h.program.recipes.current(), "");
    EXPECT_FALSE(h.program.recipes.notesChanged);
}

TEST_F(RecipeTest, ARecipeListedWithAnUpperCaseExtensionIsTheFileEveryCommandUses) {
    // As copied in from elsewhere: the extensions in capitals, beside a recipe of this program's.
    h.folder.write("Chili.RCP", "Beans\r\n");
    h.folder.write("Chili.TXT", "Simmer.\r\n");
    recipe("Soup", "");
    ASSERT_EQ(s.screen.recipeList.files(), (std::vector<std::string>{"Chili.RCP", "Soup.rcp"}));
    // Chosen by position, since the fixture's select looks for the name with .rcp in small letters
    // and would not find Chili.RCP.
    s.screen.recipeList.setCurrentIndex(0);
    s.recipeCommands.onRecipeClick();
    EXPECT_EQ(s.recipes.current(), "Chili");
    EXPECT_EQ(s.screen.notesEditor.text(), "Simmer.\r\n");

    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.getIngredientList();
    ASSERT_EQ(s.screen.todaysList.count(), 1);
    EXPECT_EQ(s.screen.todaysList.textAt(0), "Beans");

    add("Rice");
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.saveIngredientList();
    EXPECT_EQ(h.folder.read("Chili.RCP"), "Beans\r\nRice\r\n");

    // Leaving it saves its notes to the file it read them from; coming back marks its entry.
    type("Simmer long.");
    select("Soup");
    EXPECT_EQ(h.folder.read("Chili.TXT"), "Simmer long.\r\n");
    // Sets the current recipe without a click, so the entry marked afterwards can come from the
    // refresh alone.
    s.recipes.setCurrent("Chili");
    s.recipeCommands.refreshRecipeList();
    EXPECT_EQ(s.screen.recipeList.fileName(), "Chili.RCP");
    // No Chili.rcp or Chili.txt stands beside the originals, as there would be on a case-sensitive
    // file system if a save had built the name with its own extension.
    EXPECT_EQ(folderFiles(),
              (std::vector<std::string>{"Chili.RCP", "Chili.TXT", "Soup.rcp", "Soup.txt"}));

    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.deleteSelectedRecipe();
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"Soup.rcp", "Soup.txt"}));
    EXPECT_EQ(s.screen.recipeList.files(), (std::vector<std::string>{"Soup.rcp"}));
}

TEST_F(RecipeTest, AnUpperCaseRecipeIsRenamedWithBothItsFiles) {
    h.folder.write("Chili.RCP", "Beans\r\n");
    s.screen.recipeList.refresh();
    s.screen.recipeList.setCurrentIndex(0);
    s.recipeCommands.onRecipeClick();
    // No notes file yet: one is made under the name the program writes.
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"Chili.RCP", "Chili.txt"}));

    // The rename gives both files the program's own small-letter extensions, so Chili.RCP becomes
    // Chili Hot.rcp with its contents unchanged.
    h.dialogs.input("Chili Hot");
    s.recipeCommands.renameSelectedRecipe();
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"Chili Hot.rcp", "Chili Hot.txt"}));
    EXPECT_EQ(h.folder.read("Chili Hot.rcp"), "Beans\r\n");
    EXPECT_EQ(s.screen.recipeList.fileName(), "Chili Hot.rcp");
}

}  // namespace
}  // namespace pv::test
