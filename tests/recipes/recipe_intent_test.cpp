// The intent record of Re-Name and Delete Recipe, finished at the next start: the notes follow the
// ingredient file, and never a file made since under the same name.

#include <gtest/gtest.h>

#include <filesystem>

#include "recipes/recipe_intent.h"
#include "support/fake_services.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

RecipeIntent intentFor(const TempFolder& dir, RecipeIntent::Kind kind) {
    RecipeIntent r;
    r.kind = kind;
    r.fromRecipe = "Soup.rcp";
    r.fromNotes = "Soup.txt";
    if (kind == RecipeIntent::Kind::Rename) {
        r.toRecipe = "Broth.rcp";
        r.toNotes = "Broth.txt";
    }
    const auto recipe = fileStamp(dir.file("Soup.rcp"));
    const auto notes = fileStamp(dir.file("Soup.txt"));
    r.device = recipe->device;
    r.recipeInode = recipe->inode;
    r.notesInode = notes->inode;
    return r;
}

TEST(RecipeIntent, TheNotesFollowTheIngredientFile) {
    struct Case {
        const char* why;
        RecipeIntent::Kind kind;
        // What the stopped command had done after writing its record.
        void (*done)(const TempFolder&);
        std::vector<std::string> files;
    } const cases[] = {
        {"rename stopped between its two renames",
         RecipeIntent::Kind::Rename,
         [](const TempFolder& d) { fs::rename(d.file("Soup.rcp"), d.file("Broth.rcp")); },
         {"Broth.rcp", "Broth.txt"}},
        {"rename stopped before it began",
         RecipeIntent::Kind::Rename,
         [](const TempFolder&) {},
         {"Soup.rcp", "Soup.txt"}},
        {"delete stopped after the ingredient file",
         RecipeIntent::Kind::Delete,
         [](const TempFolder& d) { fs::remove(d.file("Soup.rcp")); },
         {}},
        {"delete stopped before it began",
         RecipeIntent::Kind::Delete,
         [](const TempFolder&) {},
         {"Soup.rcp", "Soup.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        dir.write("Soup.rcp", "Leeks\r\n");
        dir.write("Soup.txt", "Boil.\r\n");
        writeRecipeIntent(dir.path(), intentFor(dir, c.kind));
        c.done(dir);
        EXPECT_TRUE(finishRecipeChange(dir.path()));
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(dir.path()))
            files.push_back(e.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.files);
        EXPECT_FALSE(finishRecipeChange(dir.path())) << "the record is gone";
    }
}

TEST(RecipeIntent, AStaleOrCutRecordTouchesNoFileMadeSince) {
    TempFolder dir;
    dir.write("Soup.rcp", "old\r\n");
    dir.write("Soup.txt", "old notes\r\n");
    const RecipeIntent stale = intentFor(dir, RecipeIntent::Kind::Delete);
    // The delete finished, and a new Soup took the name; the files are new ones, made while the
    // old ones still stood, so that they cannot have the old inodes.
    dir.write("new.rcp", "new\r\n");
    dir.write("new.txt", "new notes\r\n");
    fs::rename(dir.file("new.rcp"), dir.file("Soup.rcp"));
    fs::rename(dir.file("new.txt"), dir.file("Soup.txt"));
    writeRecipeIntent(dir.path(), stale);
    EXPECT_TRUE(finishRecipeChange(dir.path()));
    EXPECT_EQ(dir.read("Soup.txt"), "new notes\r\n");

    const std::string whole = intentText(intentFor(dir, RecipeIntent::Kind::Delete));
    ASSERT_TRUE(parseIntent(whole));
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(parseIntent(whole.substr(0, cut))) << cut;
    fs::remove(dir.file("Soup.rcp"));
    dir.write(kRecipeIntentFile, whole.substr(0, whole.size() - 6));
    EXPECT_TRUE(finishRecipeChange(dir.path()));
    EXPECT_EQ(dir.read("Soup.txt"), "new notes\r\n") << "a cut record is not acted on";
    EXPECT_FALSE(dir.exists(kRecipeIntentFile));
}

}  // namespace
}  // namespace pv
