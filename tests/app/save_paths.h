#pragma once
// Every way the program changes its files, as a table a test can run each of: the fixture, the
// clicks that pick what the command works on, the command, and which files must change together.
// The fault loop runs each under failures and stops; the crash states test replays each into
// what a power cut can leave.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/folder_lock.h"
#include "catalog/records.h"
#include "list/bought_file.h"
#include "list/list_file_format.h"
#include "platform/gestures.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/fake_task_server.h"
#include "support/list_clicks.h"
#include "ui/autosave.h"

namespace pv::save_paths {

namespace fs = std::filesystem;
using test::Harness;
using test::TempFolder;

using Files = std::map<std::string, std::string>;

inline Files filesIn(const fs::path& dir) {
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

inline std::string pad(const std::string& s) {
    return fixedField(s, 30);
}

inline const std::string kDeg(1, kSeparator);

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
    // The starter catalogue each start on this folder is given (the program's own, say).
    const char* starter = nullptr;
};

// What a start on the path's folder is given: the starter catalogue, the answers to its boxes.
inline void prepareStart(const SavePath& p, Harness& h) {
    if (p.starter)
        h.program.place.starterCatalogue = p.starter;
    if (p.startAnswers)
        p.startAnswers(h);
}

inline void catalogue(const TempFolder& f) {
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

// The catalogue's list with its milk marked bought, in the marks file beside it.
inline void milkBought(const TempFolder& f) {
    const std::string listBytes = f.read("My Shopping List.pvl");
    ListBox list("TmpList", true, true);
    for (const ListBox::Entry& e : parseListFile(listBytes)) list.addItem(e.text);
    list.setBought(list.findSorted("Dairy" + kDeg + " Milk"), true);
    f.write("My Shopping List.pvl.bought", formatBoughtFile(list, listBytes));
}

inline void addToList(Harness& h) {
    h.screen.todaysList.addItem("Bakery" + kDeg + " Rolls");
    h.screen.todaysList.addItem("*starred", 0);
}

// Share List with the server kept in memory, and the first sync's outcome taken in.
inline void settleSharing(Harness& h) {
    h.program.sharingCommands.waitForWorker();
    while (h.program.sharingCommands.busy()) {
        if (!h.clock.runPosted())
            break;
        h.program.sharingCommands.waitForWorker();
    }
}

inline void shareTodaysList(Harness& h) {
    ShareSetup setup;
    setup.account = {"https://dav.example.org/", "ann", h.tasks.password};
    setup.list = {test::FakeTaskServer::kListUrl, "Shopping"};
    h.dialogs.shareAnswer = setup;
    h.program.sharingCommands.shareList();
    settleSharing(h);
}

// Import, its question answered Yes.
inline void importAnsweredYes(Harness& h, const fs::path&) {
    h.dialogs.answer(Answer::Yes);
    h.program.catalogueCommands.importCatalogue();
}

inline std::vector<SavePath> savePaths() {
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
    p.push_back({.name = "today's list written as the user goes", .command = [](H& h, D) {
                     addToList(h);
                     h.clock.advance(Autosave::kRestMs);
                 }});
    p.push_back(
        {.name = "an entry marked bought, written as the user goes", .command = [](H& h, D) {
             ListBox& list = h.screen.todaysList;
             const int milk = list.findSorted("Dairy" + kDeg + " Milk");
             gesture::press(list, kLeftButton, milk, kCtrlMask, 0, 0);
             h.clock.advance(Autosave::kRestMs);
         }});
    p.push_back({.name = "Remove Bought Entries, written as the user goes",
                 .fixture = milkBought,
                 .command = [](H& h, D) {
                     h.program.listCommands.removeBoughtEntries();
                     h.clock.advance(Autosave::kRestMs);
                 }});
    p.push_back({.name = "Send List to Phone (the list's address kept)",
                 .command = [](H& h, D) { h.program.shopCommands.sendListToPhone(); }});
    p.push_back({.name = "Clear List and Start Over", .command = [](H& h, D) {
                     h.dialogs.answer(Answer::Yes);
                     h.program.listCommands.clearList();
                 }});
    // The amounts live in a file beside the list file: made, written over, and gone with the
    // last amount or with the list.
    const auto withAmounts = [](const TempFolder& f) {
        f.write("My Shopping List.pvl.amounts", "Dairy" + kDeg + " Milk\t2 l\r\n");
    };
    const auto setMilksAmount = [](H& h, AmountAnswer typed) {
        h.screen.todaysList.setCurrentIndex(0);
        h.dialogs.amountAnswer(std::move(typed));
        h.program.listCommands.setAmount();
        h.clock.advance(Autosave::kRestMs);
    };
    p.push_back({.name = "Set Amount, written as the user goes", .command = [=](H& h, D) {
                     setMilksAmount(h, {"500", "g"});
                 }});
    p.push_back(
        {.name = "Set Amount over an amount", .fixture = withAmounts, .command = [=](H& h, D) {
             setMilksAmount(h, {"3", "l"});
         }});
    p.push_back(
        {.name = "the last amount taken off", .fixture = withAmounts, .command = [=](H& h, D) {
             setMilksAmount(h, {"", ""});
         }});
    p.push_back({.name = "Clear List and Start Over, with amounts",
                 .fixture = withAmounts,
                 .command = [](H& h, D) {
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
    // The items on several pages: the rename writes them in runs, a write each.
    p.push_back({.name = "Edit Category, items on several pages",
                 .fixture =
                     [](const TempFolder& f) {
                         std::string records;
                         for (int k = 0; k < 200; ++k)
                             records += ItemRecord::of(k % 90 == 5 ? "Dairy" : "Produce",
                                                       "Item " + std::to_string(k))
                                            .bytes();
                         f.write("std_item.lst", records);
                     },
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
    // The shops: a second one added in the Shop Order box, one picked beside today's list, and
    // the first deleted, whose successor's order moves into the first shop's file.
    const auto twoShops = [](const TempFolder& f) {
        f.write("shop_order.lst", "Produce\r\nDairy\r\n");
        f.write("shops.lst", "My Shop\r\nMarket\r\n\tBakery\r\n");
    };
    p.push_back(
        {.name = "Shop Order box, a second shop",
         .fixture = [](const TempFolder& f) { f.write("shop_order.lst", "Dairy\r\n"); },
         .command =
             [](H& h, D) {
                 h.dialogs.shopsAnswer(ShopsSetup{
                     {{"My Shop", {"Produce", "Dairy", "Bakery"}}, {"Market", {"Bakery"}}}, 0, {}});
                 h.program.shopCommands.editShopOrder();
             }});
    p.push_back({.name = "pick a shop beside today's list",
                 .fixture = twoShops,
                 .command = [](H& h, D) { gesture::choose(h.screen.shopChooser, 1); }});
    p.push_back({.name = "Shop Order box, the first shop deleted",
                 .fixture = twoShops,
                 .command = [](H& h, D) {
                     h.dialogs.shopsAnswer(ShopsSetup{{{"Market", {"Bakery", "Dairy"}}}, 0, {}});
                     h.program.shopCommands.editShopOrder();
                 }});
    // The shared list: its link and the state last synced beside the list file.
    p.push_back({.name = "Share List", .command = [](H& h, D) { shareTodaysList(h); }});
    p.push_back({.name = "a sync bringing a phone's entry",
                 .prepare =
                     [](H& h) {
                         shareTodaysList(h);
                         h.tasks.phonePut(std::string(test::FakeTaskServer::kListUrl) + "p1.ics",
                                          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//P//EN\r\n"
                                          "BEGIN:VTODO\r\nUID:p1\r\nSUMMARY:Batteries\r\n"
                                          "END:VTODO\r\nEND:VCALENDAR\r\n");
                     },
                 .command =
                     [](H& h, D) {
                         h.program.sharingCommands.syncNow();
                         settleSharing(h);
                     }});
    // An entry added while the server was away, sent by the next sync.
    p.push_back({.name = "a sync sending a change",
                 .prepare =
                     [](H& h) {
                         shareTodaysList(h);
                         h.tasks.failAt = h.tasks.calls() + 1;
                         addToList(h);
                         h.clock.advance(Autosave::kRestMs);
                         settleSharing(h);
                         h.tasks.failAt = 0;
                     },
                 .command =
                     [](H& h, D) {
                         h.program.sharingCommands.syncNow();
                         settleSharing(h);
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
                     // Whether it failed is what the fault loop looks at in the files.
                     (void)h.program.recipeCommands.saveCurrentNotes();
                 }});
    p.push_back({.name = "notes written as the user goes", .command = [](H& h, D) {
                     h.program.recipes.setCurrent("Soup");
                     h.screen.notesEditor.setReadOnly(false);
                     h.screen.notesEditor.setText("Boil.\r\nThen simmer.");
                     h.program.recipeCommands.onNotesChange();
                     h.clock.advance(Autosave::kRestMs);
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
    const auto soupServes = [](const TempFolder& f) {
        f.write("Soup.rcp.serves", "Serves=4\r\nProduce" + kDeg + " Leeks\t2\r\n");
    };
    p.push_back({.name = "Re-Name a Recipe that says how many it serves",
                 .fixture = soupServes,
                 .command =
                     [](H& h, D) {
                         h.program.recipes.setCurrent("Soup");
                         h.dialogs.input("Broth");
                         h.program.recipeCommands.renameSelectedRecipe();
                     },
                 .together = {"Soup.rcp", "Soup.txt", "Soup.rcp.serves", "Broth.rcp", "Broth.txt",
                              "Broth.rcp.serves"}});
    p.push_back({.name = "Delete Recipe that says how many it serves",
                 .fixture = soupServes,
                 .command =
                     [](H& h, D) {
                         h.program.recipes.setCurrent("Soup");
                         h.dialogs.answer(Answer::Yes);
                         h.program.recipeCommands.deleteSelectedRecipe();
                     },
                 .together = {"Soup.rcp", "Soup.txt", "Soup.rcp.serves"}});
    p.push_back({.name = "Save Ingredient List with amounts",
                 .fixture = soupServes,
                 .command = [](H& h, D) {
                     h.program.today.setAmount(0, "2 l");
                     h.program.recipes.setCurrent("Soup");
                     h.dialogs.answer(Answer::Yes);
                     h.program.recipeCommands.saveIngredientList();
                 }});
    p.push_back({.name = "Set Serving Count", .fixture = soupServes, .command = [](H& h, D) {
                     h.program.recipes.setCurrent("Soup");
                     h.dialogs.input("6");
                     h.program.recipeCommands.setServingCount();
                 }});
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
                 .command = importAnsweredYes,
                 .together = {"category.lst", "std_item.lst", "std_item.new"},
                 .finishedAtNextStart = true,
                 // Stopped before the merge began, the .new files bring up the question of an
                 // upgrade at the next start: either answer leaves the catalogue before or after.
                 .startAnswers = [](H& h) { h.dialogs.answer(Answer::Yes); },
                 .mayRemain = "category.new"});
    // Categories alone merge nothing: they are left in category.new.
    p.push_back(
        {.name = "Import (categories alone)",
         .fixture = [](const TempFolder& f) { f.write("import.txt", "[!]Spices\r\n[!]Tea\r\n"); },
         .command = importAnsweredYes,
         .together = {"category.lst", "std_item.lst", "std_item.new"}});
    // Into a catalogue without items Import writes the .new files, which the merge puts in place
    // of the catalogue's.
    p.push_back({.name = "Import (into a catalogue without items)",
                 .fixture =
                     [](const TempFolder& f) {
                         f.write("std_item.lst", "");
                         f.write("import.txt", "[!]Dairy\r\nMilk\r\n[!]Spices\r\nPepper\r\n");
                     },
                 .command = importAnsweredYes,
                 .together = {"category.lst", "std_item.lst", "std_item.new"},
                 .finishedAtNextStart = true,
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
    // The first start on a folder without a catalogue plants the starter one, which its merge
    // takes over; it also makes the settings and the list file.
    p.push_back(
        {.name = "starter catalogue at the first start",
         .fixture =
             [](const TempFolder& f) {
                 for (const char* name : {"category.lst", "std_item.lst", "My Shopping List.pvl"})
                     fs::remove(f.path() / name);
             },
         .command = [](H& h, D) { h.load(); },
         .together = {"category.lst", "std_item.lst"},
         .isStart = true,
         .finishedAtNextStart = true,
         .starter = "[!]Dairy\r\nMilk\r\nButter\r\n[!]Bakery\r\nBread\r\n"});
    return p;
}

inline void PrintTo(const SavePath& p, std::ostream* os) {
    *os << p.name;
}

// The save path's name as a test's name: its letters and digits.
inline std::string savePathTestName(const ::testing::TestParamInfo<SavePath>& instance) {
    std::string out;
    for (char c : std::string(instance.param.name))
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
    return out;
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

}  // namespace pv::save_paths
