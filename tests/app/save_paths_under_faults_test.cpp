// Every way the program changes its files, run once for every file operation it makes: that
// operation fails (once, or from there on as on a disk that is gone) or the program stops there as
// if killed. After each run, and after the next start, every file must be as before the command or
// as after it, with nothing of the program's own left behind; a failure must have told the user,
// and a command that did its work must not have.

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/folder_lock.h"
#include "platform/fault_layer.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::Harness;
using test::TempFolder;

using Files = std::map<std::string, std::string>;

Files filesIn(const fs::path& dir) {
    Files out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == kFolderLockFile)
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out[name] = bytes.str();
    }
    return out;
}

std::string pad(const std::string& s) {
    return fixedField(s, 30);
}

const std::string kDeg(1, kSeparator);

struct SavePath {
    const char* name;
    // Files beyond the shared catalogue, written before the start.
    std::function<void(const TempFolder&)> fixture = {};
    // The clicks that pick what the command works on, made before faults are armed.
    std::function<void(Harness&)> prepare = {};
    // The command, on a started screen of the data folder `dir`; it scripts its own answers.
    std::function<void(Harness&, const fs::path& dir)> command = {};
    // Files that must change together: all of them as before, or all as after.
    std::vector<std::string> together = {};
    // The command is the start itself (the upgrade merge): faults are armed before it.
    bool isStart = false;
    // A failure may leave work that the next start finishes (the merge's journal), rather than
    // putting the files back at once.
    bool finishedAtNextStart = false;
    // Answers for the boxes a start shows on this folder (the upgrade question).
    std::function<void(Harness&)> startAnswers = {};
    // A file that may be left as the command made it although the command did not finish.
    std::string mayRemain = {};
};

void catalogue(const TempFolder& f) {
    f.write("category.lst", test::categories({"Dairy", "Produce", "Bakery"}));
    f.write("std_item.lst", test::items({{"Dairy", "Milk"},
                                         {"Produce", "Butter"},
                                         {"Dairy", "Butter"},
                                         {"Bakery", "Rolls"},
                                         {"Gone", "Ghost"},
                                         {"Dairy", "Cheese"}}));
    f.write("My Shopping List.pvl", "Dairy" + kDeg + " Milk\r\n*special" + kDeg + " candles\r\n");
    f.write("Soup.rcp", "Produce" + kDeg + " Leeks\r\n");
    f.write("Soup.txt", "Boil.\r\n");
}

void addToList(Harness& h) {
    h.screen.todaysList.addItem("Bakery" + kDeg + " Rolls");
    h.screen.todaysList.addItem("*starred", 0);
}

std::vector<SavePath> savePaths() {
    using H = Harness;
    using D = const fs::path&;
    auto click = [](ListBox& list, const char* name) { test::clickName(list, pad(name)); };
    std::vector<SavePath> p;
    p.push_back({.name = "close the window", .command = [](H& h, D) {
                     addToList(h);
                     h.program.options.setBoldFonts(true);
                     h.program.startupCommands.shutDown();
                 }});
    p.push_back({.name = "Exit", .command = [](H& h, D) {
                     addToList(h);
                     h.program.startupCommands.exitProgram();
                 }});
    p.push_back({.name = "switch to a new list", .command = [](H& h, D dir) {
                     addToList(h);
                     h.dialogs.openFileAnswer((dir / "Party.pvl").string()).answer(Answer::Yes);
                     h.program.listCommands.selectList();
                 }});
    p.push_back(
        {.name = "switch to an existing list",
         .fixture =
             [](const TempFolder& f) { f.write("Party.pvl", "special" + kDeg + " balloons\r\n"); },
         .command =
             [](H& h, D dir) {
                 addToList(h);
                 h.dialogs.openFileAnswer((dir / "Party.pvl").string());
                 h.program.listCommands.selectList();
             }});
    p.push_back({.name = "Clear List and Start Over", .command = [](H& h, D) {
                     h.dialogs.answer(Answer::Yes);
                     h.program.listCommands.clearList();
                 }});
    p.push_back({.name = "Tool Tips (read, change, write pv20.ini)",
                 .command = [](H& h, D) { h.program.optionCommands.toggleToolTips(); }});
    p.push_back({.name = "Bold Fonts (write pv20.ini)",
                 .command = [](H& h, D) { h.program.optionCommands.toggleBoldFonts(); }});
    p.push_back({.name = "New Category", .command = [](H& h, D) {
                     h.dialogs.input("Spices");
                     h.program.catalogueCommands.newCategory();
                 }});
    p.push_back({.name = "Edit Category",
                 .prepare = [=](H& h) { click(h.screen.categoryList, "Dairy"); },
                 .command =
                     [](H& h, D) {
                         h.dialogs.input("Chilled");
                         h.program.catalogueCommands.editSelectedCategory();
                     },
                 .together = {"category.lst", "std_item.lst"}});
    p.push_back({.name = "Delete Category",
                 .prepare = [=](H& h) { click(h.screen.categoryList, "Bakery"); },
                 .command =
                     [](H& h, D) {
                         h.dialogs.answer(Answer::Yes).answer(Answer::Yes);
                         h.program.catalogueCommands.deleteSelectedCategory();
                     }});
    p.push_back({.name = "New Item",
                 .prepare = [=](H& h) { click(h.screen.categoryList, "Dairy"); },
                 .command =
                     [](H& h, D) {
                         h.dialogs.input("Cream");
                         h.program.catalogueCommands.newItem();
                     }});
    p.push_back({.name = "Change Name",
                 .prepare =
                     [=](H& h) {
                         click(h.screen.categoryList, "Dairy");
                         click(h.screen.itemList, "Milk");
                         h.program.catalogueCommands.editSelectedItem();
                     },
                 .command =
                     [](H& h, D) {
                         h.dialogs.input("Whole milk");
                         h.program.catalogueCommands.onChangeNameButtonClick();
                     }});
    p.push_back(
        {.name = "move an item",
         .prepare =
             [=](H& h) {
                 click(h.screen.categoryList, "Dairy");
                 click(h.screen.itemList, "Butter");
                 h.program.catalogueCommands.editSelectedItem();
             },
         .command = [](H& h, D) { test::doubleClickName(h.screen.categoryList, pad("Bakery")); }});
    p.push_back({.name = "Delete Item",
                 .prepare =
                     [=](H& h) {
                         click(h.screen.categoryList, "Dairy");
                         click(h.screen.itemList, "Butter");
                     },
                 .command =
                     [](H& h, D) {
                         h.dialogs.answer(Answer::Yes);
                         h.program.catalogueCommands.deleteSelectedItem();
                     }});
    p.push_back({.name = "Purge", .command = [](H& h, D) {
                     h.dialogs.answer(Answer::Yes);
                     h.program.catalogueCommands.purgeOrphanItems();
                 }});
    p.push_back({.name = "New Recipe (ingredient file)", .command = [](H& h, D) {
                     h.dialogs.input("Stew");
                     h.program.recipeCommands.newRecipe();
                 }});
    p.push_back({.name = "Save Ingredient List over a recipe", .command = [](H& h, D) {
                     h.program.recipes.setCurrent("Soup");
                     h.dialogs.answer(Answer::Yes);
                     h.program.recipeCommands.saveIngredientList();
                 }});
    p.push_back({.name = "save notes", .command = [](H& h, D) {
                     h.program.recipes.setCurrent("Soup");
                     h.screen.notesEditor.setText("Boil.\r\nThen simmer.");
                     h.program.recipes.notesChanged = true;
                     h.program.recipeCommands.saveCurrentNotes();
                 }});
    p.push_back({.name = "Re-Name a Recipe",
                 .command =
                     [](H& h, D) {
                         h.program.recipes.setCurrent("Soup");
                         h.dialogs.input("Broth");
                         h.program.recipeCommands.renameSelectedRecipe();
                     },
                 .together = {"Soup.rcp", "Soup.txt", "Broth.rcp", "Broth.txt"}});
    p.push_back({.name = "Delete Recipe",
                 .command =
                     [](H& h, D) {
                         h.program.recipes.setCurrent("Soup");
                         h.dialogs.answer(Answer::Yes);
                         h.program.recipeCommands.deleteSelectedRecipe();
                     },
                 .together = {"Soup.rcp", "Soup.txt"}});
    p.push_back({.name = "Export", .command = [](H& h, D) {
                     h.dialogs.answer(Answer::Yes);
                     h.program.catalogueCommands.exportCatalogue();
                 }});
    // An import stopped before its items were written leaves its categories in category.new, as
    // an import of categories alone does: the next import replaces it, and nothing else reads it.
    p.push_back({.name = "Import (merged into the catalogue)",
                 .fixture =
                     [](const TempFolder& f) {
                         f.write("import.txt",
                                 "[!]Dairy\r\nMilk\r\nYoghurt\r\n[!]Spices\r\nPepper\r\n");
                     },
                 .command =
                     [](H& h, D) {
                         h.dialogs.answer(Answer::Yes);
                         h.program.catalogueCommands.importCatalogue();
                     },
                 .together = {"category.lst", "std_item.lst", "std_item.new"},
                 .finishedAtNextStart = true,
                 // Stopped before the merge began, the .new files bring up the question of an
                 // upgrade at the next start: either answer leaves the catalogue before or after.
                 .startAnswers = [](H& h) { h.dialogs.answer(Answer::Yes); },
                 .mayRemain = "category.new"});
    p.push_back(
        {.name = "upgrade merge at start-up",
         .fixture =
             [](const TempFolder& f) {
                 f.write("std_item.new", test::items({{"Dairy", "Milk"}, {"Spices", "Pepper"}}));
                 f.write("category.new", test::categories({"Dairy", "Spices"}));
             },
         .command = [](H& h, D) { h.load(); },
         .together = {"category.lst", "std_item.lst", "category.new", "std_item.new"},
         .isStart = true,
         .finishedAtNextStart = true,
         .startAnswers = [](H& h) { h.dialogs.answer(Answer::Yes); }});
    p.push_back({.name = "first installation at start-up",
                 .fixture =
                     [](const TempFolder& f) {
                         f.write("std_item.lst", "");
                         f.write("std_item.new", test::items({{"Spices", "Pepper"}}));
                         f.write("category.new", test::categories({"Spices"}));
                     },
                 .command = [](H& h, D) { h.load(); },
                 .together = {"category.lst", "std_item.lst", "category.new", "std_item.new"},
                 .isStart = true,
                 .finishedAtNextStart = true});
    return p;
}

void PrintTo(const SavePath& p, std::ostream* os) {
    *os << p.name;
}

// A run of the program on the data folder `dir`, which outlives it.
struct ProgramRun {
    Harness h;
    explicit ProgramRun(const fs::path& dir) {
        h.program.place.programFolder = dir.string();
        h.dialogs.answerOkBoxes = true;
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& s : h.dialogs.shown)
            out.push_back(s.kind == test::FakeDialogs::Kind::Message ? s.box.title : s.title);
        return out;
    }
};

enum class Mode { FailOnce, FailFromThere, Stop };

const char* modeName(Mode m) {
    switch (m) {
        case Mode::FailOnce:
            return "fails once";
        case Mode::FailFromThere:
            return "fails from there on";
        case Mode::Stop:
            return "stops the program";
    }
    return "?";
}

// What one reference run without faults gives.
struct Reference {
    Files before, after;
    std::vector<std::string> titles;
    std::vector<std::string> operations;
};

class SavePathsUnderFaults : public ::testing::TestWithParam<SavePath> {
  protected:
    // The fixture in `dir`; started unless the command is the start.
    std::unique_ptr<ProgramRun> begin(const TempFolder& dir) {
        catalogue(dir);
        if (GetParam().fixture)
            GetParam().fixture(dir);
        auto run = std::make_unique<ProgramRun>(dir.path());
        if (!GetParam().isStart)
            run->h.load();
        if (GetParam().prepare)
            GetParam().prepare(run->h);
        return run;
    }

    static void answerStart(Harness& h) {
        if (GetParam().startAnswers)
            GetParam().startAnswers(h);
    }

    Reference reference() {
        TempFolder dir;
        auto run = begin(dir);
        Reference r;
        r.before = filesIn(dir.path());
        if (GetParam().isStart)
            answerStart(run->h);
        {
            FaultPlan plan;
            GetParam().command(run->h, dir.path());
            r.operations = plan.log();
        }
        r.after = filesIn(dir.path());
        r.titles = run->titles();
        for (const auto& t : r.titles) {
            EXPECT_NE(t, "Provendle!") << "a box of failure in the run without faults";
        }
        return r;
    }

    // Each file as before or as after, nothing else; the files of `together` all one way.
    static std::string misfits(const Reference& r, const Files& now, bool joint) {
        const SavePath& path = GetParam();
        std::ostringstream out;
        std::set<std::string> names;
        for (const Files* f : {&r.before, &r.after, &now})
            for (const auto& [n, b] : *f) names.insert(n);
        auto state = [](const Files& f, const std::string& n) -> const std::string* {
            const auto it = f.find(n);
            return it == f.end() ? nullptr : &it->second;
        };
        auto same = [](const std::string* a, const std::string* b) {
            return a == b || (a && b && *a == *b);
        };
        for (const auto& n : names) {
            const std::string* x = state(now, n);
            if (n == path.mayRemain)
                continue;
            if (!same(x, state(r.before, n)) && !same(x, state(r.after, n)))
                out << n << (x ? " is neither as before nor as after; " : " is gone; ");
        }
        if (joint) {
            bool allBefore = true, allAfter = true;
            for (const auto& n : path.together) {
                allBefore = allBefore && same(state(now, n), state(r.before, n));
                allAfter = allAfter && same(state(now, n), state(r.after, n));
            }
            if (!allBefore && !allAfter)
                out << "the files that change together are out of step; ";
        }
        return out.str();
    }
};

TEST_P(SavePathsUnderFaults, EveryFileIsAsBeforeOrAsAfter) {
    const Reference ref = reference();
    const std::uint64_t n = ref.operations.size();
    ASSERT_GT(n, 0u);
    std::uint64_t failuresTold = 0, stops = 0;
    for (const Mode mode : {Mode::FailOnce, Mode::FailFromThere, Mode::Stop}) {
        for (std::uint64_t k = 1; k <= n; ++k) {
            SCOPED_TRACE(std::string(GetParam().name) + ": operation " + std::to_string(k) + " (" +
                         ref.operations[k - 1] + ") " + modeName(mode));
            TempFolder dir;
            {
                auto run = begin(dir);
                if (GetParam().isStart)
                    answerStart(run->h);
                bool hit = false;
                {
                    FaultPlan plan;
                    if (mode == Mode::FailOnce)
                        plan.failAt(k, ENOSPC);
                    if (mode == Mode::FailFromThere)
                        plan.failFrom(k, EIO);
                    if (mode == Mode::Stop)
                        plan.stopAt(k);
                    try {
                        GetParam().command(run->h, dir.path());
                    } catch (const ProgramStopped&) {
                        ++stops;
                    }
                    hit = plan.hit();
                }
                ASSERT_TRUE(hit) << "the run took another way than the run without faults";
                if (mode != Mode::Stop) {
                    // A journal left behind is the next start's to finish or drop; it is looked
                    // at there.
                    Files now = filesIn(dir.path());
                    std::erase_if(now, [](const auto& f) { return f.first.ends_with(".jnl"); });
                    const bool told = run->titles() != ref.titles;
                    failuresTold += told;
                    if (now != ref.after) {
                        EXPECT_TRUE(told) << "the command did not do its work and said nothing";
                    }
                    // A failure the program puts right at once leaves nothing to finish.
                    if (mode == Mode::FailOnce && !GetParam().finishedAtNextStart) {
                        EXPECT_EQ(misfits(ref, now, true), "");
                    }
                }
            }
            // The next start, without faults, finishes what there is to finish.
            ProgramRun again(dir.path());
            answerStart(again.h);
            again.h.load();
            for (const auto& t : again.titles()) {
                EXPECT_EQ(t, "Upgrade Installation") << "a box at the next start";
            }
            EXPECT_EQ(misfits(ref, filesIn(dir.path()), true), "");
        }
    }
    RecordProperty("operations", static_cast<int>(n));
    std::printf("[ fault loop ] %-40s %3llu operations x 3 ways: %llu failures told, %llu stops\n",
                GetParam().name, static_cast<unsigned long long>(n),
                static_cast<unsigned long long>(failuresTold),
                static_cast<unsigned long long>(stops));
}

INSTANTIATE_TEST_SUITE_P(AllSavePaths, SavePathsUnderFaults, ::testing::ValuesIn(savePaths()),
                         [](const ::testing::TestParamInfo<SavePath>& instance) {
                             std::string out;
                             for (char c : std::string(instance.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     out += c;
                             return out;
                         });

}  // namespace
}  // namespace pv
