// The intent record of Re-Name and Delete Recipe, finished at the next start: the notes follow the
// ingredient file, and never a file made since under the same name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "recipes/recipe_files.h"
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

std::vector<std::string> filesIn(const TempFolder& dir) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path()))
        files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// A recipe that says how many it serves has a third file, which goes where the ingredient file
// goes: by Re-Name and Delete themselves, and by a start finishing one that was stopped.
TEST(RecipeIntent, TheServingsFileGoesWithTheRecipe) {
    const std::string serves = "Serves=4\r\nLeeks\t2\r\n";
    auto soup = [&](const TempFolder& d) {
        d.write("Soup.rcp", "Leeks\r\n");
        d.write("Soup.txt", "Boil.\r\n");
        d.write("Soup.rcp.serves", serves);
    };
    {
        TempFolder dir;
        soup(dir);
        EXPECT_EQ(renameRecipe(dir.path(), "Soup", "Broth"), RenameResult::Renamed);
        EXPECT_EQ(filesIn(dir),
                  (std::vector<std::string>{"Broth.rcp", "Broth.rcp.serves", "Broth.txt"}));
        EXPECT_EQ(dir.read("Broth.rcp.serves"), serves);
        EXPECT_FALSE(deleteRecipe(dir.path(), "Broth"));
        EXPECT_TRUE(filesIn(dir).empty());
    }
    {
        // Another recipe's servings under the new name: the name is taken.
        TempFolder dir;
        soup(dir);
        dir.write("Broth.rcp.serves", "Serves=2\r\n");
        EXPECT_EQ(renameRecipe(dir.path(), "Soup", "Broth"), RenameResult::Taken);
        EXPECT_EQ(dir.read("Soup.rcp.serves"), serves);
    }
    struct Case {
        const char* why;
        RecipeIntent::Kind kind;
        void (*done)(const TempFolder&);
        std::vector<std::string> files;
    } const cases[] = {
        {"rename stopped after the notes",
         RecipeIntent::Kind::Rename,
         [](const TempFolder& d) {
             fs::rename(d.file("Soup.rcp"), d.file("Broth.rcp"));
             fs::rename(d.file("Soup.txt"), d.file("Broth.txt"));
         },
         {"Broth.rcp", "Broth.rcp.serves", "Broth.txt"}},
        {"rename put back but for the servings",
         RecipeIntent::Kind::Rename,
         [](const TempFolder& d) {
             fs::rename(d.file("Soup.rcp.serves"), d.file("Broth.rcp.serves"));
         },
         {"Soup.rcp", "Soup.rcp.serves", "Soup.txt"}},
        {"delete stopped after the notes",
         RecipeIntent::Kind::Delete,
         [](const TempFolder& d) {
             fs::remove(d.file("Soup.rcp"));
             fs::remove(d.file("Soup.txt"));
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        soup(dir);
        RecipeIntent r = intentFor(dir, c.kind);
        r.servesInode = fileStamp(dir.file("Soup.rcp.serves"))->inode;
        const std::string record = intentText(r);
        EXPECT_EQ(parseIntent(record)->servesInode, r.servesInode);
        writeRecipeIntent(dir.path(), r);
        c.done(dir);
        EXPECT_TRUE(finishRecipeChange(dir.path()));
        EXPECT_EQ(filesIn(dir), c.files);
    }
    // A record of a recipe without servings is written as it was before recipes had them.
    TempFolder dir;
    soup(dir);
    const RecipeIntent plain = intentFor(dir, RecipeIntent::Kind::Delete);
    EXPECT_TRUE(
        intentText(plain).ends_with(" " + std::to_string(plain.notesInode) + "\r\nend\r\n"));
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
    EXPECT_EQ(dir.read(std::string(kRecipeIntentFile) + ".aside"),
              whole.substr(0, whole.size() - 6));
}

// A record naming a file outside the data folder, with that very file's device and inode: the
// program writes plain names only, so it is planted or damaged. It is set aside with a box, and
// the file it names is neither deleted nor moved.
TEST(RecipeIntent, ARecordNamingAFileOutsideTheFolderIsSetAsideWithABox) {
    TempFolder outer;
    const fs::path data = outer.path() / "data";
    fs::create_directories(data / "sub");
    outer.write("victim.txt", "keep me\r\n");
    const auto victim = fileStamp(outer.file("victim.txt"));
    struct Case {
        RecipeIntent::Kind kind;
        std::string fromNotes, toNotes;
    } const cases[] = {
        {RecipeIntent::Kind::Delete, "../victim.txt", ""},
        {RecipeIntent::Kind::Delete, "sub/../../victim.txt", ""},
        {RecipeIntent::Kind::Delete, outer.file("victim.txt"), ""},
        {RecipeIntent::Kind::Delete, "..\\victim.txt", ""},
        // The notes "renamed" out of the folder, and back in over the victim.
        {RecipeIntent::Kind::Rename, "Soup.txt", "../moved.txt"},
        {RecipeIntent::Kind::Rename, "../victim.txt", "Broth.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromNotes + " > " + c.toNotes);
        test::Harness h;
        h.program.place.programFolder = data.string();
        RecipeIntent r;
        r.kind = c.kind;
        r.fromRecipe = "Soup.rcp";
        r.fromNotes = c.fromNotes;
        if (c.kind == RecipeIntent::Kind::Rename) {
            r.toRecipe = "Broth.rcp";
            r.toNotes = c.toNotes;
            // The ingredient file renamed: the notes are due to follow it.
            std::ofstream(data / "Broth.rcp") << "Leeks\r\n";
            r.recipeInode = fileStamp((data / "Broth.rcp").string())->inode;
        }
        std::ofstream(data / "Soup.txt") << "Boil.\r\n";
        r.device = victim->device;
        r.notesInode = c.fromNotes == "Soup.txt" ? fileStamp((data / "Soup.txt").string())->inode
                                                 : victim->inode;
        const std::string record = intentText(r);
        std::ofstream(data / kRecipeIntentFile, std::ios::binary) << record;

        h.dialogs.answer(Answer::OK);
        h.load();
        EXPECT_EQ(outer.read("victim.txt"), "keep me\r\n");
        EXPECT_FALSE(fs::exists(outer.path() / "moved.txt"));
        EXPECT_TRUE(fs::exists(data / "Soup.txt"));
        const std::string was = (data / kRecipeIntentFile).string();
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        EXPECT_EQ(h.dialogs.shown[0].box.text,
                  "The file " + was +
                      " was left by a change that did not finish, but it does not match the "
                      "files it names, or it is incomplete, so nothing was done from it.\r\n\r\n"
                      "It has been set aside as " +
                      was + ".aside.");
        EXPECT_FALSE(fs::exists(was));
        std::ifstream aside(was + ".aside", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), record);
        fs::remove(was + ".aside");
        fs::remove(data / "Broth.rcp");
    }
}

}  // namespace
}  // namespace pv
