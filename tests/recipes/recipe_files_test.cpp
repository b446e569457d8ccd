// The recipe file functions on their own: names, ingredient files, notes files, renames.

#include "recipes/recipe_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_list_box.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The separator is a single character; a one-character string lets it be joined to the literals
// below.
const std::string kDeg(1, kSeparator);

// The folder as text with a closing slash, the form in which these tests pass it to the save, load
// and rename functions.
std::string folderOf(const TempFolder& t) {
    return t.path().string() + "/";
}

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
// Folders and leftover files would show up here too.
std::vector<std::string> filesIn(const TempFolder& t) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(t.path())) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

// An asterisk becomes an underscore and the other eight characters become hyphens. Bytes above
// 0x7F pass through unchanged.
TEST(WithoutIllegals, TrimsAndReplacesTheCharactersAFileNameCannotCarry) {
    // The accented literals are split after the hex escape because a following "c" would otherwise
    // be read as another hex digit.
    struct Case {
        std::string typed, cleaned;
    } const cases[] = {
        {"  Main Dish: Pasta / Bake?  ", "Main Dish- Pasta - Bake-"},
        {"*/\\|:<>?\"", "_--------"},
        {"Mom's Stew, v.2 - A&B", "Mom's Stew, v.2 - A&B"},
        {"\xE9"
         "clair \xE0 la cr\xE8me",
         "\xE9"
         "clair \xE0 la cr\xE8me"},
        {"   ", ""},
        {"", ""},
        // Only spaces are trimmed.
        {"\tTab\t", "\tTab\t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutIllegals(c.typed), c.cleaned) << c.typed;
        // Characters are replaced one for one, never dropped, so the length must equal that of the
        // trimmed input: 24 for both "Main Dish: Pasta / Bake?" and its cleaned form.
        EXPECT_EQ(withoutIllegals(c.typed).size(), trim(c.typed).size());
    }
}

// Just the exact names "." and ".." are refused among the dotted ones; a leading dot or three dots
// will do.
TEST(RecipeNames, DotsAndNulBytesNameNoRecipe) {
    EXPECT_FALSE(usableRecipeName(""));
    EXPECT_FALSE(usableRecipeName("."));
    EXPECT_FALSE(usableRecipeName(".."));
    // The length is given because a plain C string would end at the NUL and test "Soup" instead.
    EXPECT_FALSE(usableRecipeName(std::string("Soup\0Stew", 9)));
    EXPECT_TRUE(usableRecipeName("..."));
    EXPECT_TRUE(usableRecipeName(".Soup"));
    EXPECT_TRUE(usableRecipeName("Soup"));
}

// Blank entries are skipped, marked or not, and the rest are trimmed. The order is that of the
// entries as passed: "special" stays ahead of "Bakery", so sorting is left to the caller.
TEST(IngredientFile, HoldsTheTrimmedTextsInListOrderWithoutMarks) {
    TempFolder t;
    const std::vector<ListBox::Entry> entries = {
        {"Dairy" + kDeg + " " + fixedField("Milk", 30), true},
        {"   ", false},
        {"  special" + kDeg + " Candles  ", false},
        {"", true},
        {"Bakery" + kDeg + " " + fixedField("Rye", 30), false},
    };
    saveIngredients(folderOf(t), "Soup", entries);
    EXPECT_EQ(t.read("Soup.rcp"), "Dairy" + kDeg + " Milk\r\nspecial" + kDeg +
                                      " Candles\r\nBakery" + kDeg + " Rye\r\n");
    EXPECT_EQ(filesIn(t), (std::vector<std::string>{"Soup.rcp"}));

    // A list of nothing but blanks still creates the file, with no line end in it.
    saveIngredients(folderOf(t), "Empty", {{"  ", true}});
    EXPECT_TRUE(t.exists("Empty.rcp"));
    EXPECT_EQ(fs::file_size(t.path() / "Empty.rcp"), 0u);
}

TEST(IngredientFile, AFailedSaveKeepsThePreviousIngredients) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    TempFolder t;
    t.write("Soup.rcp", "Dairy" + kDeg + " Milk\r\n");
    // Locking the folder stops new or replaced entries, while the old file stays readable for the
    // comparison.
    fs::permissions(t.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(saveIngredients(folderOf(t), "Soup", {{"Bakery" + kDeg + " Rye", false}}),
                 FileError);
    // The permissions are restored before the checks, and the temporary folder could not be
    // emptied without them.
    fs::permissions(t.path(), fs::perms::owner_all);
    EXPECT_EQ(t.read("Soup.rcp"), "Dairy" + kDeg + " Milk\r\n");
    // A save that throws must also leave no partial file behind.
    EXPECT_EQ(filesIn(t), (std::vector<std::string>{"Soup.rcp"}));
}

TEST(IngredientFile, ReadingAMissingFileCreatesItEmpty) {
    TempFolder t;
    EXPECT_TRUE(readIngredients(folderOf(t), "Gone").empty());
    EXPECT_TRUE(t.exists("Gone.rcp"));
    t.write("Two.rcp", "  A  \r\nB");
    // Lines come back untrimmed, unlike on saving, and a last line without a line end still
    // counts.
    EXPECT_EQ(readIngredients(folderOf(t), "Two"), (std::vector<std::string>{"  A  ", "B"}));
}

// Loading gives back what is on disk, including the line end the previous save added, so notes
// grow by one line end per load and save.
TEST(NotesFile, EachSaveAddsOneLineEndAndLoadingKeepsEveryByte) {
    TempFolder t;
    const std::string f = folderOf(t);
    // Loading missing notes gives empty text and creates the file as a side effect.
    EXPECT_EQ(loadNotes(f, "Soup"), "");
    EXPECT_TRUE(t.exists("Soup.txt"));

    saveNotes(f, "Soup", "Boil.\r\nServe.");
    EXPECT_EQ(t.read("Soup.txt"), "Boil.\r\nServe.\r\n");
    // The first save left one line end after "Serve."; two rounds of load and save make it three.
    saveNotes(f, "Soup", loadNotes(f, "Soup"));
    saveNotes(f, "Soup", loadNotes(f, "Soup"));
    EXPECT_EQ(loadNotes(f, "Soup"), "Boil.\r\nServe.\r\n\r\n\r\n");

    // A lone line feed, a lone carriage return, a high byte and a NUL must survive. The written
    // characters make seven bytes, and the length of eight takes in the literal's closing NUL as
    // well.
    t.write("Raw.txt", std::string("a\nb\r\x80\0z", 8));
    EXPECT_EQ(loadNotes(f, "Raw"), std::string("a\nb\r\x80\0z", 8));
}

// Soup has both files and Cake has no notes, so the second rename has to create an empty notes
// file under the new name.
TEST(RecipeRename, MovesBothFilesAndMakesMissingNotes) {
    TempFolder t;
    t.write("Soup.rcp", "A\r\n");
    t.write("Soup.txt", "Boil.\r\n");
    t.write("Cake.rcp", "B\r\n");
    const std::string f = folderOf(t);
    EXPECT_EQ(renameRecipe(f, "Soup", "Soup- Tomato"), RenameResult::Renamed);
    EXPECT_EQ(renameRecipe(f, "Cake", "Dessert - Cake"), RenameResult::Renamed);
    EXPECT_EQ(filesIn(t), (std::vector<std::string>{"Dessert - Cake.rcp", "Dessert - Cake.txt",
                                                    "Soup- Tomato.rcp", "Soup- Tomato.txt"}));
    EXPECT_EQ(t.read("Soup- Tomato.rcp"), "A\r\n");
    EXPECT_EQ(t.read("Soup- Tomato.txt"), "Boil.\r\n");
    EXPECT_EQ(t.read("Dessert - Cake.txt"), "");
    // Its own name is no other recipe's.
    EXPECT_EQ(renameRecipe(f, "Soup- Tomato", "Soup- Tomato"), RenameResult::Renamed);
    EXPECT_EQ(t.read("Soup- Tomato.txt"), "Boil.\r\n");
}

// Two kinds of refusal are kept apart: a name in use is an ordinary result, Taken, while a failure
// in the file system is thrown as FileError.
TEST(RecipeRename, OntoAnotherRecipeOrWhatTheSystemRefusesChangesNothing) {
    TempFolder t;
    const std::string f = folderOf(t);
    t.write("Soup.rcp", "A\r\n");
    t.write("Soup.txt", "Boil.\r\n");
    t.write("Stew.rcp", "B\r\n");
    t.write("Orphan.txt", "Old notes\r\n");
    const auto before = filesIn(t);

    EXPECT_EQ(renameRecipe(f, "Soup", "Stew"), RenameResult::Taken);
    // Notes left behind by a recipe removed outside the program are not written over either.
    EXPECT_EQ(renameRecipe(f, "Soup", "Orphan"), RenameResult::Taken);
    // A missing ingredient file: the system refuses the rename.
    EXPECT_THROW(renameRecipe(f, "Gone", "Found"), FileError);
    // The name is too long for the usual file systems, so the system refuses it. Soup's two files
    // must still be together under the old name.
    EXPECT_THROW(renameRecipe(f, "Soup", std::string(300, 'x')), FileError);

    auto after = filesIn(t);
    // Renaming Gone may already have made its missing notes before the ingredient file turned out
    // to be absent. Gone.txt is taken out so that the comparison passes with or without it.
    after.erase(std::remove(after.begin(), after.end(), "Gone.txt"), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(t.read("Soup.txt"), "Boil.\r\n");
    EXPECT_EQ(t.read("Stew.rcp"), "B\r\n");
    EXPECT_EQ(t.read("Orphan.txt"), "Old notes\r\n");
}

// The names mix case, accents, punctuation and digits to bring out differences between the box's
// order and listOrder. SOUP.RCP must be listed too, so the pattern has to match whatever the case.
TEST(RecipeList, IsSortedInTheListOrderOfSortedLists) {
    TempFolder t;
    const std::vector<std::string> names = {"soup.rcp",
                                            "Soup - Leek.rcp",
                                            "SOUP.RCP",
                                            "\xC9"
                                            "clair.rcp",
                                            "eclair.rcp",
                                            "Zucchini.rcp",
                                            "_Quick.rcp",
                                            "1 Bread.rcp",
                                            "Main Dish - Pie.rcp",
                                            "Main Dish.rcp",
                                            "\xE9"
                                            "clair.rcp",
                                            "~x.rcp"};
    // "soup.rcp" and "SOUP.RCP" have to be two files, so the test needs a folder that tells case
    // apart.
    for (const auto& n : names) t.write(n, "");
    FileListBox list("File1");
    list.setPattern(kRecipePattern);
    list.setPath(folderOf(t));
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return listOrder(a, b) < 0; });
    // The loop below indexes both lists by the same position, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(list.files().size(), expected.size());
    // Names equal but for case may stand either way round; everything else stands in order.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(upperCase(list.files()[i]), upperCase(expected[i])) << i;
}

TEST(RecipeFiles, AFileIsFoundWhateverTheCaseOfItsExtension) {
    struct Case {
        std::vector<std::string> onDisk;
        std::string name;
        // Where nothing on disk matches, this is the name with the lower-case extension, the path
        // a new file would get.
        std::string found;
    };
    const Case cases[] = {
        {{"Chili.RCP"}, "Chili", "Chili.RCP"},
        {{"Chili.Rcp"}, "Chili", "Chili.Rcp"},
        // The name as the program writes it wins where both stand.
        {{"Chili.RCP", "Chili.rcp"}, "Chili", "Chili.rcp"},
        // Only the extension's case is free: the name is matched exactly.
        {{"chili.RCP"}, "Chili", "Chili.rcp"},
        {{"Chili.RCP.RCP"}, "Chili", "Chili.rcp"},
        {{}, "Chili", "Chili.rcp"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case keeps the files of one from being found in the next.
        TempFolder t;
        for (const auto& f : c.onDisk) t.write(f, "");
        EXPECT_EQ(ingredientFile(t.path(), c.name), t.path() / c.found) << c.found;
    }
    // Notes follow the same rule with their own extension.
    TempFolder t;
    t.write("Chili.TXT", "");
    EXPECT_EQ(notesFile(t.path(), "Chili"), t.path() / "Chili.TXT");
}

}  // namespace
}  // namespace pv
