// Selecting recipes, New Recipe, Save and Get Ingredient List, against the scripted dialogs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fault_layer.h"
#include "recipes/recipe_fixture.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// Replies are queued in the fake dialogs before a command runs, and the boxes it showed are
// checked afterwards. Here the typed name is cleaned and today's list goes into the new .rcp file,
// while the recipe already selected must stay selected.
TEST_F(RecipeTest, NewRecipeCleansTheNameAndSavesTodaysListWithoutSelectingIt) {
    // Milk is padded to a 30-character field and its entry is marked. The file expected below
    // holds "Dairy° Milk" with neither the padding nor the mark, so the saved line is not a plain
    // copy of the list entry.
    add("Dairy" + deg + " " + fixedField("Milk", 30), true);
    add("special" + deg + " Candles");
    recipe("Cake", "");
    // Another recipe has to be current beforehand, or the later checks could not tell "selection
    // unchanged" from "nothing selected".
    select("Cake");
    // The outer spaces go and the colon, slash and question mark each become a hyphen, which gives
    // "Main Dish- Pasta - Bake-".
    h.dialogs.input("  Main Dish: Pasta / Bake?  ");
    s.recipeCommands.newRecipe();

    // This reference points into the record of shown dialogs, so its checks all come before the
    // second New Recipe adds to that record.
    const auto& asked = h.dialogs.shown.back();
    EXPECT_EQ(asked.kind, FakeDialogs::Kind::Input);
    EXPECT_EQ(asked.title, "New Recipe");
    EXPECT_EQ(asked.prompt, "New recipe name...\r\n\r\n" + hint());
    EXPECT_EQ(asked.defaultText, "");
    EXPECT_EQ(h.folder.read("Main Dish- Pasta - Bake-.rcp"),
              "Dairy" + deg + " Milk\r\nspecial" + deg + " Candles\r\n");
    // The list box must show the new file at once, without a reload by the test, yet keep its
    // current entry on Cake.
    EXPECT_EQ(s.screen.recipeList.files(),
              (std::vector<std::string>{"Cake.rcp", "Main Dish- Pasta - Bake-.rcp"}));
    // The new recipe is not selected, and no notes file is made for it yet.
    EXPECT_EQ(s.recipes.current(), "Cake");
    EXPECT_EQ(s.screen.recipeList.fileName(), "Cake.rcp");
    EXPECT_EQ(s.screen.statusBar.panelText("sb_cat"), " Cake ");
    EXPECT_FALSE(h.folder.exists("Main Dish- Pasta - Bake-.txt"));
    EXPECT_EQ(s.screen.todaysList.currentIndex(), 1);

    // With today's list empty the ingredient file is empty.
    s.screen.todaysList.clear();
    h.dialogs.input("Soup");
    // This time the button's handler is called instead of the command, so the wiring of the button
    // is covered too.
    s.recipeCommands.onNewRecipeButtonClick();
    EXPECT_TRUE(h.folder.exists("Soup.rcp"));
    // file_size throws when the file is missing, so this line also depends on the empty list still
    // producing a file.
    EXPECT_EQ(fs::file_size(h.folder.path() / "Soup.rcp"), 0u);
}

// An answer of nothing but spaces counts the same as an empty one, because the name is trimmed
// before it is judged.
TEST_F(RecipeTest, NewRecipeCancelledOrBlankDoesNothing) {
    for (const char* answer : {"", "    "}) {
        h.dialogs.input(answer);
        s.recipeCommands.newRecipe();
    }
    // Two tries and two dialogs: neither input box was followed by an error or a question.
    EXPECT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_TRUE(folderFiles().empty());
}

// The clash is looked for after cleaning, so " Soup " meets the existing Soup. No must leave the
// old ingredients untouched, and Yes must replace them as a whole rather than add to them.
TEST_F(RecipeTest, NewRecipeOnAnExistingNameAsksBeforeReplacingItsIngredients) {
    recipe("Soup", "Old" + deg + " Stock\r\n");
    add("New" + deg + " Leeks");
    const std::string question =
        "A recipe named Soup already exists.\r\n\r\nReplace its ingredient list with the contents "
        "of My Shopping List ?";

    // The order of the replies matters: the input box takes the name first, then the confirmation
    // takes No.
    h.dialogs.input(" Soup ").answer(Answer::No);
    s.recipeCommands.newRecipe();
    expectBox(lastBox(), question, "Confirm", Buttons::YesNo, Icon::Question, 2);
    EXPECT_EQ(h.folder.read("Soup.rcp"), "Old" + deg + " Stock\r\n");

    h.dialogs.input("Soup").answer(Answer::Yes);
    s.recipeCommands.newRecipe();
    EXPECT_EQ(h.folder.read("Soup.rcp"), "New" + deg + " Leeks\r\n");
    // Replacing leaves a single file behind: no notes file and no leftover from the save.
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"Soup.rcp"}));
}

// The cleaning step does not touch dots or length, so these names get past it and have to be
// stopped later. The error box quotes the cleaned name after the data folder: " . " is reported as
// ".".
TEST_F(RecipeTest, ANameThatCannotNameARecipeGivesTheSaveErrorAndNoFile) {
    add("Dairy" + deg + " Milk");
    const std::string tooLong(300, 'x');
    struct Case {
        std::string typed, cleaned;
    } const cases[] = {{" . ", "."}, {"..", ".."}, {tooLong, tooLong}};
    for (const auto& c : cases) {
        // The trace shows at most 20 characters and gives the full length as a number, which keeps
        // the 300-character case readable.
        SCOPED_TRACE(testing::Message() << "typed \"" << c.typed.substr(0, 20) << "\" ("
                                        << c.typed.size() << " characters)");
        h.dialogs.input(c.typed).answer(Answer::OK);
        s.recipeCommands.newRecipe();
        expectBox(lastBox(), saveError(s.place.dataFolder.string() + c.cleaned),
                  "Error saving recipe...", Buttons::OK, Icon::None, 1);
    }
    EXPECT_TRUE(folderFiles().empty());
    // A ".." joined to the folder path must not lead to a file in the folder above.
    EXPECT_FALSE(fs::exists(h.folder.path().parent_path() / ".rcp"));
    EXPECT_TRUE(s.screen.recipeList.files().empty());

    // A folder where the ingredient file should be: the same box, and the folder stays.
    fs::create_directory(h.folder.path() / "Soup.rcp");
    // Three replies are needed: the name, Yes to the replace question, since a folder called
    // Soup.rcp also counts as existing, and OK for the error box that follows.
    h.dialogs.input("Soup").answer(Answer::Yes).answer(Answer::OK);
    s.recipeCommands.newRecipe();
    expectBox(lastBox(), saveError(s.place.dataFolder.string() + "Soup"), "Error saving recipe...",
              Buttons::OK, Icon::None, 1);
    EXPECT_TRUE(fs::is_directory(h.folder.path() / "Soup.rcp"));
}

// A recipe's notes file would be the file Export writes or Import reads, or a name that the
// start-up clean-up or the lock goes by: New Recipe and Re-Name refuse it, saying why, and write
// nothing.
TEST_F(RecipeTest, NamesTheProgramKeepsForItsOwnFilesAreRefused) {
    add("Dairy" + deg + " Milk");
    recipe("Soup", "A\r\n");
    select("Soup");
    // The snapshot is taken after the selection because selecting Soup creates its missing
    // Soup.txt. Taken earlier, it would differ from the later listings for that reason alone.
    const auto files = folderFiles();
    for (const std::string name :
         {"export", "IMPORT", "Export", " import ", ".provendle-probe-1", ".Provendle.lock"}) {
        SCOPED_TRACE(name);
        // The box quotes the name trimmed but in the case it was typed: " import " is reported as
        // "import", and "IMPORT" stays in capitals.
        const std::string cleaned = trim(name);
        h.dialogs.input(name).answer(Answer::OK);
        s.recipeCommands.newRecipe();
        EXPECT_EQ(lastBox().title, "New Recipe");
        // rfind with position 0 can match at the very start only, so this tests a prefix. The
        // explanation after the blank line may be reworded without breaking the test.
        EXPECT_EQ(lastBox().text.rfind("A recipe cannot be named " + cleaned + ".\r\n\r\n", 0), 0u)
            << lastBox().text;
        h.dialogs.input(name).answer(Answer::OK);
        s.recipeCommands.renameSelectedRecipe();
        EXPECT_EQ(lastBox().title, "Re-Name a Recipe");
        EXPECT_EQ(lastBox().text.rfind("A recipe cannot be named " + cleaned + ".\r\n\r\n", 0), 0u)
            << lastBox().text;
        EXPECT_EQ(folderFiles(), files);
        EXPECT_EQ(s.recipes.current(), "Soup");
    }
    // Names that only contain those words are recipes like any other.
    for (const std::string name : {"Exports", "Import Pasta", "provendle-probe"}) {
        h.dialogs.input(name);
        s.recipeCommands.newRecipe();
        EXPECT_TRUE(h.folder.exists(name + ".rcp")) << name;
    }
}

// A save the disk refuses (full, read-only) names the disk's reason, not the name's punctuation;
// the old ingredients stay.
TEST_F(RecipeTest, ASaveTheDiskRefusesSaysWhatTheDiskSaid) {
    recipe("Soup", "Old" + deg + " Stock\r\n");
    select("Soup");
    add("New" + deg + " Leeks");
    // Both codes take the same path, and the box must carry the system's own text for the code. A
    // refusal for lack of permission, tested further down, gives the general save error instead.
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        const std::size_t before = h.dialogs.shown.size();
        {
            // The plan lives in its own block so that it is gone before the checks below read the
            // folder.
            FaultPlan plan;
            plan.failFrom(1, error);
            h.dialogs.answer(Answer::Yes).answer(Answer::OK);
            s.recipeCommands.saveIngredientList();
        }
        // Two boxes are expected, the confirmation and the failure. The assertion stops the test
        // here if one is missing, since lastBox would then describe the wrong dialog.
        ASSERT_EQ(h.dialogs.shown.size(), before + 2);
        EXPECT_EQ(lastBox().title, "Provendle!");
        EXPECT_EQ(lastBox().text, "The file " + h.folder.file("Soup.rcp") +
                                      " could not be written.\r\n\r\n" + std::strerror(error));
        EXPECT_EQ(h.folder.read("Soup.rcp"), "Old" + deg + " Stock\r\n");
    }
}

// Soup.rcp itself stays writable and just the folder is locked. Writing straight into the old file
// would therefore succeed; the expected failure shows that a save needs to change the folder's
// entries, which is what keeps the old content whole when it fails.
TEST_F(RecipeTest, AFailedSaveKeepsThePreviousIngredientsAndSaysSo) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    recipe("Soup", "Old" + deg + " Stock\r\n");
    select("Soup");
    add("New" + deg + " Leeks");
    fs::permissions(h.folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.recipeCommands.saveIngredientList();
    // Write permission comes back before the checks, and it is also needed for the test folder to
    // be emptied and removed afterwards.
    fs::permissions(h.folder.path(), fs::perms::owner_all);
    expectBox(lastBox(), saveError(s.place.dataFolder.string() + "Soup"), "Error saving recipe...",
              Buttons::OK, Icon::None, 1);
    EXPECT_EQ(h.folder.read("Soup.rcp"), "Old" + deg + " Stock\r\n");
    // Soup.txt comes from the selection, not from the save. No half-written file may remain beside
    // the two.
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"Soup.rcp", "Soup.txt"}));
}

TEST_F(RecipeTest, SelectingARecipeShowsItsNameAndNotes) {
    const std::string soupNotes = "Boil.\r\n";
    // With a third argument the recipe starts with a notes file; Cake, made without one, starts
    // with the ingredient file alone.
    recipe("Soup", "", &soupNotes);
    recipe("Cake", "");
    select("Soup");
    EXPECT_EQ(s.recipes.current(), "Soup");
    EXPECT_EQ(s.screen.statusBar.panelText("sb_cat"), " Soup ");
    EXPECT_EQ(s.screen.notesEditor.text(), "Boil.\r\n");
    // Putting the loaded text into the editor must not count as a change by the user, or merely
    // looking at a recipe would rewrite its notes.
    EXPECT_FALSE(s.recipes.notesChanged);

    // A recipe without notes gets an empty notes file on its first selection.
    select("Cake");
    EXPECT_EQ(s.screen.notesEditor.text(), "");
    EXPECT_TRUE(h.folder.exists("Cake.txt"));
    EXPECT_EQ(h.folder.read("Soup.txt"), "Boil.\r\n");
    EXPECT_TRUE(h.dialogs.shown.empty());

    // With no entry current the recipe stays as it was.
    s.screen.recipeList.setCurrentIndex(-1);
    s.recipeCommands.onRecipeClick();
    EXPECT_EQ(s.recipes.current(), "Cake");
}

// Selecting another recipe has to write the changed notes under the old recipe's name before it
// loads the new ones. In the other order Soup's text would be lost or end up in Cake.txt.
TEST_F(RecipeTest, ChangedNotesGoToTheirRecipeWhenAnotherIsSelected) {
    const std::string soupNotes = "Boil.\r\n";
    const std::string cakeNotes = "Bake.\r\n";
    recipe("Soup", "", &soupNotes);
    recipe("Cake", "", &cakeNotes);
    select("Soup");
    type("Boil.\r\nSalt.");
    select("Cake");
    // The editor text ends at "Salt." without a line end; the save adds the closing one.
    EXPECT_EQ(h.folder.read("Soup.txt"), "Boil.\r\nSalt.\r\n");
    EXPECT_EQ(s.screen.notesEditor.text(), "Bake.\r\n");
    EXPECT_FALSE(s.recipes.notesChanged);

    // Each change-and-save adds one more line end.
    select("Soup");
    // The change is announced without altering the text, so the next save writes the loaded notes
    // back plus one more line end: one after "Salt." becomes two.
    s.recipeCommands.onNotesChange();
    select("Cake");
    EXPECT_EQ(h.folder.read("Soup.txt"), "Boil.\r\nSalt.\r\n\r\n");
}

TEST_F(RecipeTest, NotesThatCannotBeWrittenStayInTheEditorUntilTheUserLetsThemGo) {
    recipe("Soup", "");
    recipe("Cake", "");
    select("Soup");
    // A folder in the notes file's place cannot be replaced by a file.
    fs::remove(h.folder.path() / "Soup.txt");
    fs::create_directory(h.folder.path() / "Soup.txt");
    type("Boil.");

    // No calls the switch off: the recipe, the text and the changed flag all stay.
    h.dialogs.answer(Answer::No);
    select("Cake");
    expectBox(lastBox(),
              "The notes of Soup could not be saved to " + h.folder.file("Soup.txt") +
                  ".\r\n\r\nis a folder, not a file\r\n\r\nOpen Cake anyway and lose the changes?",
              "Provendle!", Buttons::YesNo, Icon::Exclamation, 2);
    EXPECT_EQ(s.recipes.current(), "Soup");
    // The click had already moved the list to Cake, so the command has to move it back to keep the
    // list and the current recipe in step.
    EXPECT_EQ(s.screen.recipeList.fileName(), "Soup.rcp");
    EXPECT_EQ(s.screen.notesEditor.text(), "Boil.");
    EXPECT_TRUE(s.recipes.notesChanged);

    // The other ways out keep the text and the flag too, and say why.
    const std::string failed = "The file " + h.folder.file("Soup.txt") +
                               " could not be written.\r\n\r\nis a folder, not a file";
    h.dialogs.answer(Answer::OK);
    s.viewCommands.showItemLists();
    expectBox(lastBox(), failed, "Provendle!", Buttons::OK, Icon::Exclamation, 1);
    h.dialogs.answer(Answer::OK);
    s.startupCommands.exitProgram();
    // A failed save of the notes also calls off the exit, otherwise the text would be gone with
    // the program.
    EXPECT_FALSE(h.clock.ended);
    EXPECT_EQ(s.screen.notesEditor.text(), "Boil.");
    EXPECT_TRUE(s.recipes.notesChanged);

    // Yes drops the unsaved text and clears the flag, so Cake opens with a clean state and its own
    // empty notes.
    h.dialogs.answer(Answer::Yes);
    select("Cake");
    EXPECT_EQ(s.recipes.current(), "Cake");
    EXPECT_EQ(s.screen.notesEditor.text(), "");
    EXPECT_FALSE(s.recipes.notesChanged);
}

// The conditions are met one after another: first no recipe, then a recipe with an empty list,
// then both. An empty list is refused here, although New Recipe accepts one and writes an empty
// file.
TEST_F(RecipeTest, SaveIngredientListNeedsARecipeAndAList) {
    h.dialogs.answer(Answer::OK);
    s.recipeCommands.onSaveIngredientsButtonClick();
    expectBox(lastBox(), "Please provide a name.", "Nothing to do!", Buttons::OK, Icon::Information,
              1);

    recipe("Soup", "Old\r\n");
    select("Soup");
    h.dialogs.answer(Answer::OK);
    s.recipeCommands.saveIngredientList();
    expectBox(lastBox(), "Please build a list to record.", "Nothing to do!", Buttons::OK,
              Icon::Information, 1);

    // Milk is added before Eggs, but the file lists Eggs first: the list keeps itself sorted and
    // the save follows the list's order.
    add("Dairy" + deg + " " + fixedField("Milk", 30));
    add("Dairy" + deg + " " + fixedField("Eggs", 30), true);
    add("special" + deg + " Candles");
    h.dialogs.answer(Answer::No);
    s.recipeCommands.saveIngredientList();
    expectBox(lastBox(),
              "Save the current contents of My Shopping List as \r\nthe Soup ingredient list?",
              "Ready to record list...", Buttons::YesNo, Icon::Question, 1);
    EXPECT_EQ(h.folder.read("Soup.rcp"), "Old\r\n");

    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.saveIngredientList();
    EXPECT_EQ(h.folder.read("Soup.rcp"),
              "Dairy" + deg + " Eggs\r\nDairy" + deg + " Milk\r\nspecial" + deg + " Candles\r\n");
}

TEST_F(RecipeTest, GetIngredientListAddsWhatIsNotOnTheListYet) {
    h.dialogs.answer(Answer::OK);
    s.recipeCommands.onGetIngredientsButtonClick();
    expectBox(lastBox(), "Please pick a recipe.", "Nothing to do!", Buttons::OK, Icon::Information,
              1);

    // The file tests two kinds of duplicate: Milk is already on the list, and Leeks stands twice
    // in the file itself.
    recipe("Soup", "Dairy" + deg + " Milk\r\nProduce" + deg + " Leeks\r\nProduce" + deg +
                       " Leeks\r\nBakery" + deg + " Rye\r\n");
    select("Soup");
    // The entry is padded and the file's line is not, yet they must count as the same item. The
    // entry on the list wins and keeps its padding and its mark.
    add("Dairy" + deg + " " + fixedField("Milk", 30), true);
    add("special" + deg + " Zest");
    h.dialogs.answer(Answer::No);
    s.recipeCommands.getIngredientList();
    expectBox(lastBox(), "Add Soup ingredients to My Shopping List ?", "Confirm", Buttons::YesNo,
              Icon::Question, 1);
    EXPECT_EQ(s.screen.todaysList.count(), 2);

    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.getIngredientList();
    // Two entries plus Rye and one Leeks make four, sorted in among the old ones and unmarked.
    EXPECT_EQ(s.screen.todaysList.entries(),
              (std::vector<ListBox::Entry>{{"Bakery" + deg + " Rye", false},
                                           {"Dairy" + deg + " " + fixedField("Milk", 30), true},
                                           {"Produce" + deg + " Leeks", false},
                                           {"special" + deg + " Zest", false}}));
    EXPECT_EQ(s.screen.statusBar.panelText("sb_today"), "4 Items listed for: My Shopping List");
    // The last line's duplicate test left the then last entry current; the line went in before it.
    EXPECT_EQ(s.screen.todaysList.text(), "special" + deg + " Zest");

    // Once more: everything is there already.
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.getIngredientList();
    EXPECT_EQ(s.screen.todaysList.count(), 4);
}

// The recipe is still selected when its file disappears. Reading then creates an empty file
// instead of failing, so there is nothing to add and no error box is expected.
TEST_F(RecipeTest, GetIngredientListOfARemovedFileAddsNothingAndRecreatesIt) {
    recipe("Soup", "A\r\n");
    select("Soup");
    fs::remove(h.folder.path() / "Soup.rcp");
    h.dialogs.answer(Answer::Yes);
    s.recipeCommands.getIngredientList();
    EXPECT_EQ(s.screen.todaysList.count(), 0);
    EXPECT_TRUE(h.folder.exists("Soup.rcp"));
    EXPECT_EQ(s.screen.statusBar.panelText("sb_today"), "0 Items listed for: My Shopping List");
}

}  // namespace
}  // namespace pv::test
