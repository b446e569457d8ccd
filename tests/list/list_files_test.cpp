/*
 * Runs loading, saving and switching of list files through a complete program over a temporary
 * data folder, with scripted dialogs in place of the user. A test writes its files, loads the
 * program, queues the answers the next command will ask for, runs the command, and then compares
 * the bytes on disk with the list, the status text and the dialogs shown. The list on screen and
 * the current file in today must change together: the failure cases check that neither moves when
 * a switch is refused. Answers have to be queued before the command, because the dialogs are
 * answered while it runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "list/list_fixture.h"

namespace fs = std::filesystem;

namespace pv {
namespace {

using test::addFromCatalogue;
using test::entryOf;
using test::Harness;
using test::kDeg;
using test::statusText;
using Entry = ListBox::Entry;
using Kind = test::FakeDialogs::Kind;

const char* const kList = "My Shopping List.pvl";

class ListFiles : public ::testing::Test {
  protected:
    // The files must be in place before load, which reads them. Empty listBytes writes no list
    // file at all, so a test can put its own file there first and then call start() without losing
    // it.
    void start(const std::string& listBytes = {}) {
        h.folder.write("category.lst", test::categories({"Dairy", "Produce"}));
        h.folder.write("std_item.lst",
                       test::items({{"Dairy", "Milk"}, {"Dairy", "Butter"}, {"Produce", "Kale"}}));
        if (!listBytes.empty())
            h.folder.write(kList, listBytes);
        h.load();
    }
    void fill(std::initializer_list<Entry> entries) {
        // The index comes from addItem because a sorted list rarely puts the entry at the end.
        for (const auto& e : entries)
            s.screen.todaysList.setChecked(s.screen.todaysList.addItem(e.text), e.checked);
    }
    // Names of the files a safe replace leaves beside its target while it writes.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        // The iterator skips "." and "..", so a name with a leading dot is a real file. The
        // folder's lock file is left out because it is not a remnant of a save.
        for (const auto& e : fs::directory_iterator(h.folder.path())) {
            const std::string name = e.path().filename().string();
            if (name == kFolderLockFile)
                continue;
            if (name.front() == '.' || name.find(".part") != std::string::npos)
                out.push_back(name);
        }
        return out;
    }
    // The list file's path in the data folder.
    std::string path(const std::string& name) const { return h.folder.file(name); }

    Harness h;
    // Refers into h, so it must stay declared after it: members are initialised in declaration
    // order.
    Program& s = h.program;
};

TEST_F(ListFiles, StartUpLoadsTheDefaultListSortedWithItsMarks) {
    // Six lines give six entries, the lone star and the empty line included. Texts equal but for
    // case keep their file order, so "bread" stays ahead of the checked "Bread", and the checked
    // empty entry ahead of the unchecked one.
    start("Produce\xB0 Kale\r\n*Dairy\xB0 Milk\r\n*\r\n\r\nbread\r\n*Bread\r\n");
    EXPECT_EQ(s.screen.todaysList.entries(),
              (std::vector<Entry>{{"", true},
                                  {"", false},
                                  {"bread", false},
                                  {"Bread", true},
                                  {"Dairy" + kDeg + " Milk", true},
                                  {"Produce" + kDeg + " Kale", false}}));
    EXPECT_EQ(statusText(h), "6 Items listed for: My Shopping List");
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(ListFiles, StartUpCreatesAMissingListFileEmpty) {
    start();
    EXPECT_TRUE(h.folder.exists(kList));
    EXPECT_EQ(h.folder.read(kList), "");
    EXPECT_EQ(statusText(h), "0 Items listed for: My Shopping List");
}

TEST_F(ListFiles, LinesEndedByLfOrCrAloneLoadWithoutStrayCarriageReturns) {
    for (const std::string eol : {"\n", "\r"}) {
        // Each line ending gets its own program, since loading into a list that is already filled
        // would add to it.
        Harness other;
        other.folder.write(kList, "Tea" + eol + "*Milk" + eol + eol + "Bread" + eol);
        other.load();
        EXPECT_EQ(
            other.screen.todaysList.entries(),
            (std::vector<Entry>{{"", false}, {"Bread", false}, {"Milk", true}, {"Tea", false}}))
            << (eol == "\n" ? "LF" : "CR");
        // Written back the program's way.
        ASSERT_TRUE(other.program.listCommands.saveListFile());
        // Four entries were loaded but three lines are written: the empty entry that came from the
        // doubled line end is dropped by the save.
        EXPECT_EQ(other.folder.read(kList), "Bread\r\n*Milk\r\nTea\r\n");
    }
}

TEST_F(ListFiles, LoadingAddsToWhatIsThere) {
    start("Milk\r\n");
    fill({{"Bread", true}});
    // Start-up has already loaded "Milk" once, so this second load leaves it there twice. Code
    // that wants to replace the list has to clear it first.
    s.listCommands.loadListFile();
    EXPECT_EQ(s.screen.todaysList.entries(),
              (std::vector<Entry>{{"Bread", true}, {"Milk", false}, {"Milk", false}}));
    EXPECT_EQ(statusText(h), "3 Items listed for: My Shopping List");
}

TEST_F(ListFiles, SaveWritesTrimmedLinesInListOrder) {
    start();
    addFromCatalogue(h, "Produce", "Kale");
    addFromCatalogue(h, "Dairy", "Milk");
    addFromCatalogue(h, "Dairy", "Butter");
    // The blank entry is checked and still must not reach the file, while the second one loses its
    // outer blanks only on the way to disk.
    fill({{"   ", true}, {"  special" + kDeg + " Cake  ", false}});
    // The index is looked up after all the inserts, as each of them may have moved the entry.
    s.screen.todaysList.setChecked(test::indexOf(s.screen.todaysList, entryOf("Dairy", "Milk")),
                                   true);
    // Modify puts the changed entry on top, out of order; the file keeps the list's order.
    s.screen.todaysList.setCurrentIndex(
        test::indexOf(s.screen.todaysList, entryOf("Produce", "Kale")));
    h.dialogs.input("Zz" + kDeg + " changed  ");
    s.listCommands.onTodaysListKeyDown(kKeyEnter, 0);

    ASSERT_TRUE(s.listCommands.saveListFile());
    // Four lines come from five entries. The changed Kale entry leads although it would sort last,
    // the blank one is gone, and "special" stands before "Dairy" because its leading blanks
    // counted in the list's order but are not written.
    EXPECT_EQ(h.folder.read(kList),
              "Zz\xB0 changed\r\nspecial\xB0 Cake\r\nDairy\xB0 Butter\r\n*Dairy\xB0 Milk\r\n");
    EXPECT_EQ(s.screen.todaysList.currentIndex(), s.screen.todaysList.count() - 1)
        << "the last entry is current";
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(leftovers().empty()) << leftovers().front();
}

TEST_F(ListFiles, SaveOfAnEmptyListLeavesAnEmptyFile) {
    start("Milk\r\n");
    s.screen.todaysList.clear();
    ASSERT_TRUE(s.listCommands.saveListFile());
    EXPECT_EQ(h.folder.read(kList), "");
    // The rule that the last entry becomes current after a save gives count - 1 = -1 here, which
    // means no current entry.
    EXPECT_EQ(s.screen.todaysList.currentIndex(), -1);
}

TEST_F(ListFiles, RoundTripThroughARestartKeepsTheMarks) {
    start();
    addFromCatalogue(h, "Dairy", "Milk");
    addFromCatalogue(h, "Produce", "Kale");
    // Milk sorts to 0 and Kale to 1. Changing Kale afterwards moves it to the top and pushes Milk
    // down to 1, so the saved star shows that the mark travels with its entry and not with its
    // index.
    s.screen.todaysList.setChecked(0, true);
    s.screen.todaysList.setCurrentIndex(1);
    h.dialogs.input("Aa top");
    s.listCommands.onTodaysListMouseDown(kRightButton);
    s.startupCommands.shutDown();
    const std::string saved = h.folder.read(kList);
    EXPECT_EQ(saved, "Aa top\r\n*Dairy\xB0 Milk\r\n");

    // This program has a folder of its own, so the saved bytes are carried over by hand to stand
    // for a restart.
    Harness again;
    again.folder.write(kList, saved);
    again.load();
    EXPECT_EQ(again.screen.todaysList.entries(),
              (std::vector<Entry>{{"Aa top", false}, {"Dairy" + kDeg + " Milk", true}}));
}

TEST_F(ListFiles, ExitSavesTheList) {
    start();
    addFromCatalogue(h, "Dairy", "Milk");
    s.startupCommands.exitProgram();
    EXPECT_EQ(h.folder.read(kList), "Dairy\xB0 Milk\r\n");
    EXPECT_TRUE(h.clock.ended);
}

// A save that fails leaves the old file as it was and says which file it was.
void expectFailedSaveMessage(Harness& h, const std::string& file) {
    // Open-file dialogs are recorded in the same sequence, so they are filtered out before
    // counting.
    std::vector<MessageBoxRequest> boxes;
    for (const auto& b : h.dialogs.shown) {
        if (b.kind == Kind::Message)
            boxes.push_back(b.box);
    }
    // A failed ASSERT returns from this helper only; the calling test carries on with its
    // remaining checks.
    ASSERT_EQ(boxes.size(), 1u);
    const auto& box = boxes[0];
    EXPECT_EQ(box.buttons, Buttons::OK);
    EXPECT_NE(box.text.find(file), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("could not be written"), std::string::npos) << box.text;
}

TEST_F(ListFiles, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    // Permission bits do not stop root, so the save would succeed and the test would fail for no
    // good reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    start("Tea\r\n*Milk\r\n");
    fill({{"Bread", false}});
    // Without write permission on the folder no file can be created in it or renamed over the old
    // one, even though the list file itself stays writable.
    fs::permissions(h.folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    h.dialogs.answer(Answer::OK);
    // EXPECT and not ASSERT, so that the permissions below are restored even when this check
    // fails.
    EXPECT_FALSE(s.listCommands.saveListFile());
    fs::permissions(h.folder.path(), fs::perms::owner_all, fs::perm_options::add);
    // The unsaved "Bread" is missing and both old lines are whole, so the failed save did not
    // write part of the list.
    EXPECT_EQ(h.folder.read(kList), "Tea\r\n*Milk\r\n");
    expectFailedSaveMessage(h, s.today.file().string());
    EXPECT_TRUE(leftovers().empty()) << leftovers().front();
}

TEST_F(ListFiles, SaveOntoAFolderInTheFilesPlaceFails) {
    start();
    fill({{"Bread", false}});
    fs::remove(path(kList));
    fs::create_directory(path(kList));
    // Something inside the folder shows, further down, that the failed save did not clear the
    // place to make room for its file.
    fs::create_directory(path(kList) + "/inside");
    h.dialogs.answer(Answer::OK);
    EXPECT_FALSE(s.listCommands.saveListFile());
    expectFailedSaveMessage(h, s.today.file().string());
    EXPECT_TRUE(fs::is_directory(path(kList) + "/inside"));
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

TEST_F(ListFiles, FormUnloadStillWritesTheSettingsWhenTheListCannotBeSaved) {
    start();
    fs::remove(path(kList));
    fs::create_directory(path(kList));
    s.options.setBoldFonts(true);
    h.dialogs.answer(Answer::OK);
    s.startupCommands.shutDown();
    // The settings are read back to show that the failed list save did not cut the shutdown short.
    // The single dialog is the message about the list.
    EXPECT_EQ(h.folder.read("pv20.ini")[92], 'Y');
    EXPECT_EQ(h.dialogs.shown.size(), 1u);
}

TEST_F(ListFiles, AListFileThatCouldNotBeReadIsReplacedOnlyWithConsent) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads unreadable files";
    h.folder.write(kList, "Tea\r\n");
    // Write permission alone lets the file be replaced but not read. The program therefore starts
    // with an empty list while "Tea" is still on disk, and a plain save would lose it.
    fs::permissions(path(kList), fs::perms::owner_write);
    h.dialogs.answer(Answer::OK);  // the read failure at start-up
    start();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    fill({{"Bread", false}});

    h.dialogs.answer(Answer::No);
    EXPECT_FALSE(s.listCommands.saveListFile());
    const auto& ask = h.dialogs.shown.back().box;
    EXPECT_EQ(ask.buttons, Buttons::YesNo);
    // The second of the two buttons is No, so the preselected choice keeps the file.
    EXPECT_EQ(ask.defaultButton, 2);
    EXPECT_NE(ask.text.find(s.today.file().string()), std::string::npos);
    // Needed for the test to read the file. It does not lift the program's caution: the next save
    // still asks, because the content was never loaded.
    fs::permissions(path(kList), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(h.folder.read(kList), "Tea\r\n");

    h.dialogs.answer(Answer::Yes);
    EXPECT_TRUE(s.listCommands.saveListFile());
    EXPECT_EQ(h.folder.read(kList), "Bread\r\n");
    // Once replaced, later saves go ahead without asking.
    EXPECT_TRUE(s.listCommands.saveListFile());
    // One message for the failed read, one question answered No and one answered Yes; the last
    // save added nothing.
    EXPECT_EQ(h.dialogs.shown.size(), 3u);
}

// ---- Select / Create New List ----

TEST_F(ListFiles, SelectShowsTheOpenDialogAndCancelChangesNothing) {
    start("Milk\r\n");
    // An empty path is how the open dialog reports a cancel.
    h.dialogs.openFileAnswer("");
    s.listCommands.selectList();
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    const auto& request = h.dialogs.shown[0].open;
    EXPECT_EQ(h.dialogs.shown[0].kind, Kind::OpenFile);
    EXPECT_EQ(request.title, "Select a file...");
    EXPECT_EQ(request.fileName, "My Shopping List.pvl");
    EXPECT_EQ(request.filterDescription, "Provendle! list files");
    EXPECT_EQ(request.filterPattern, "*.pvl");
    EXPECT_EQ(s.today.file().string(), path(kList));
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

TEST_F(ListFiles, SelectRefusesNamesWithoutTheExactExtension) {
    start("Milk\r\n");
    for (const char* name : {"Other.PVL", "Other.txt", "Other.pvl.bak"}) {
        // Cleared on each pass so that index 0 is this pass's open dialog and index 1 its message.
        h.dialogs.shown.clear();
        h.dialogs.openFileAnswer(path(name)).answer(Answer::OK);
        s.listCommands.selectList();
        ASSERT_EQ(h.dialogs.shown.size(), 2u) << name;
        const auto& box = h.dialogs.shown[1].box;
        EXPECT_EQ(box.title, "Try again!");
        EXPECT_EQ(box.text, "Not a valid Provendle! list file!");
        EXPECT_EQ(box.buttons, Buttons::OK);
        EXPECT_EQ(box.icon, Icon::Information);
        // None of these files exists beforehand, so this shows that the name is judged before
        // anything is created.
        EXPECT_FALSE(h.folder.exists(name)) << name;
    }
    EXPECT_EQ(s.today.file().string(), path(kList));
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

// A name typed without an extension is taken with ".pvl", as the user meant; any other name is
// judged as it stands.
TEST(ListFileNames, ANameWithoutAnExtensionGetsTheListExtension) {
    struct Case {
        const char* typed;   // under the data folder
        const char* listed;  // the list file made, or nullptr when the name is refused
    };
    // Only the last path component counts: the dot in "my.lists" does not give "Party" an
    // extension. "Party." does end in a dot, so nothing is added and it is refused, and "lists/"
    // has no file name to extend.
    const Case cases[] = {
        {"Party", "Party.pvl"},
        {"Party.pvl", "Party.pvl"},
        {"Party.PVL", nullptr},
        {"Party.txt", nullptr},
        {"Party.", nullptr},
        {"lists/Party", "lists/Party.pvl"},
        {"my.lists/Party", "my.lists/Party.pvl"},
        {"lists/", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Harness h;
        h.load();
        // Both folders are made in advance so that a list below them can be created at all;
        // otherwise those cases would fail for a missing folder, not because of the name.
        fs::create_directories(h.folder.file("lists"));
        fs::create_directories(h.folder.file("my.lists"));
        // The one queued Yes serves both outcomes: it confirms the creation of a good name and
        // closes the message about a refused one.
        h.dialogs.openFileAnswer(h.folder.file(c.typed)).answer(Answer::Yes);
        h.program.listCommands.selectList();
        ASSERT_EQ(h.dialogs.shown.size(), 2u);
        const MessageBoxRequest& box = h.dialogs.shown[1].box;
        // Must come before the checks below, which join listed to a string and may not be given a
        // null pointer.
        if (!c.listed) {
            EXPECT_EQ(box.text, "Not a valid Provendle! list file!");
            EXPECT_EQ(h.program.today.name(), "My Shopping List");
            continue;
        }
        EXPECT_EQ(box.text, "Create new list file " + h.folder.file(c.listed) + " ?");
        EXPECT_TRUE(h.folder.exists(c.listed));
        // When the typed name already has the extension, the two names are the same file, which
        // rightly exists. The comparison leaves that case out and catches only an extra "Party"
        // beside "Party.pvl".
        EXPECT_FALSE(h.folder.exists(c.typed) && std::string(c.typed) != c.listed)
            << "the bare name was made too";
        EXPECT_EQ(h.program.today.file().string(), h.folder.file(c.listed));
        EXPECT_EQ(h.program.today.name(), "Party");
    }
}

TEST_F(ListFiles, SelectExistingListSavesTheOldOneAndLoadsTheNew) {
    start();
    addFromCatalogue(h, "Dairy", "Milk");
    h.folder.write("Party.pvl", "*Cake\r\nCandles\r\n");
    // Blanks around the returned path are trimmed.
    h.dialogs.openFileAnswer("  " + path("Party.pvl") + " ");
    s.listCommands.selectList();
    EXPECT_EQ(h.dialogs.shown.size(), 1u) << "a file with content needs no question";
    EXPECT_EQ(h.folder.read(kList), "Dairy\xB0 Milk\r\n");
    EXPECT_EQ(s.today.file().string(), path("Party.pvl"));
    EXPECT_EQ(s.today.name(), "Party");
    EXPECT_EQ(s.screen.todaysList.entries(),
              (std::vector<Entry>{{"Cake", true}, {"Candles", false}}));
    EXPECT_EQ(statusText(h), "2 Items listed for: Party");
    // The next save goes to the new file.
    s.startupCommands.shutDown();
    EXPECT_EQ(h.folder.read("Party.pvl"), "*Cake\r\nCandles\r\n");
    EXPECT_EQ(h.folder.read(kList), "Dairy\xB0 Milk\r\n");
}

TEST_F(ListFiles, TypingANewNameAsksBeforeCreatingTheList) {
    struct Case {
        Answer answer;
        bool switched;
    };
    for (const Case c : {Case{Answer::No, false}, Case{Answer::Yes, true}}) {
        SCOPED_TRACE(c.switched ? "answered Yes" : "answered No");
        Harness other;
        other.load();
        auto& o = other.program;
        o.screen.todaysList.addItem("Milk");
        const std::string fresh = other.folder.file("Weekend.pvl");
        other.dialogs.openFileAnswer(fresh).answer(c.answer);
        // Nothing is made before the user says so: a stop while the question is open leaves
        // no list file behind.
        bool madeBeforeTheAnswer = false;
        // Runs while the question is open, the only moment at which a file created too early could
        // be told from one created after a Yes.
        other.dialogs.whileShown = [&](const MessageBoxRequest&) {
            madeBeforeTheAnswer = other.folder.exists("Weekend.pvl");
        };
        o.listCommands.selectList();
        EXPECT_FALSE(madeBeforeTheAnswer);

        ASSERT_EQ(other.dialogs.shown.size(), 2u);
        const auto& box = other.dialogs.shown[1].box;
        EXPECT_EQ(box.title, "Create new list?");
        EXPECT_EQ(box.text, "Create new list file " + fresh + " ?");
        EXPECT_EQ(box.buttons, Buttons::YesNo);
        EXPECT_EQ(box.icon, Icon::None);
        EXPECT_EQ(box.defaultButton, 1);
        EXPECT_EQ(other.folder.exists("Weekend.pvl"), c.switched);
        if (c.switched) {
            EXPECT_EQ(other.folder.read("Weekend.pvl"), "");
            EXPECT_EQ(other.folder.read(kList), "Milk\r\n");
            EXPECT_EQ(o.today.file().string(), fresh);
            EXPECT_EQ(o.today.name(), "Weekend");
            EXPECT_EQ(o.screen.todaysList.count(), 0);
            EXPECT_EQ(o.screen.statusBar.panelText("sb_today"), "0 Items listed for: Weekend");
        } else {
            // Start-up created this file empty, so finding it still empty proves that "Milk" was
            // not saved before the question was settled.
            EXPECT_EQ(other.folder.read(kList), "") << "nothing saved";
            EXPECT_EQ(o.today.file().string(), other.folder.file(kList));
            EXPECT_EQ(o.today.name(), "My Shopping List");
            EXPECT_EQ(o.screen.todaysList.count(), 1);
        }
    }
}

TEST_F(ListFiles, AnExistingEmptyListAnsweredNoIsDeleted) {
    start("Milk\r\n");
    // An existing file without content gets the same question as a new name, and No removes it. A
    // file with content is opened without asking, so it cannot be lost this way.
    h.folder.write("Empty.pvl", "");
    h.dialogs.openFileAnswer(path("Empty.pvl")).answer(Answer::No);
    s.listCommands.selectList();
    EXPECT_FALSE(h.folder.exists("Empty.pvl"));
    EXPECT_EQ(s.today.name(), "My Shopping List");
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

TEST_F(ListFiles, ChoosingTheCurrentListSavesAndLoadsItBack) {
    start("Tea\r\n");
    fill({{"Bread", true}, {"  Jam  ", false}});
    // The save has to come before the load, and the list has to be emptied between them: without
    // the save "Bread" and "Jam" would be lost, without the emptying each entry would appear
    // twice.
    h.dialogs.openFileAnswer(path(kList));
    s.listCommands.selectList();
    // Saved in the list's order ("  Jam  " sorts first), loaded back in sorted order.
    EXPECT_EQ(h.folder.read(kList), "Jam\r\n*Bread\r\nTea\r\n");
    EXPECT_EQ(s.screen.todaysList.entries(),
              (std::vector<Entry>{{"Bread", true}, {"Jam", false}, {"Tea", false}}));
    EXPECT_EQ(statusText(h), "3 Items listed for: My Shopping List");
}

TEST_F(ListFiles, AListInAnotherFolderIsNamedByItsBareName) {
    start();
    test::TempFolder elsewhere;
    elsewhere.write("Camping Trip.pvl", "Tent\r\n");
    h.dialogs.openFileAnswer(elsewhere.file("Camping Trip.pvl"));
    s.listCommands.selectList();
    // The name loses both folder and extension, so it alone does not tell two lists of the same
    // name in different folders apart; today.file() keeps the full path.
    EXPECT_EQ(s.today.name(), "Camping Trip");
    EXPECT_EQ(statusText(h), "1 Items listed for: Camping Trip");
}

TEST_F(ListFiles, NoSwitchWhenTheOldListCannotBeSaved) {
    start();
    fill({{"Bread", true}, {"Milk", false}});
    // The current list file's place is taken by a folder, so the old list cannot be written.
    fs::remove(path(kList));
    fs::create_directory(path(kList));
    h.folder.write("Other.pvl", "Tea\r\n");
    // The chosen file has content, so OK answers the message about the failed save and not a
    // question. The old list is saved before the current file or the entries change, which is why
    // a failure can leave both alone.
    h.dialogs.openFileAnswer(path("Other.pvl")).answer(Answer::OK);
    s.listCommands.selectList();
    expectFailedSaveMessage(h, path(kList));
    EXPECT_EQ(s.today.file().string(), path(kList));
    EXPECT_EQ(s.today.name(), "My Shopping List");
    EXPECT_EQ(s.screen.todaysList.entries(),
              (std::vector<Entry>{{"Bread", true}, {"Milk", false}}));
    EXPECT_EQ(h.folder.read("Other.pvl"), "Tea\r\n");
}

TEST_F(ListFiles, NoSwitchToANewListWhenTheOldCannotBeSavedLeavesNoNewFile) {
    start();
    fill({{"Bread", true}});
    fs::remove(path(kList));
    fs::create_directory(path(kList));
    // The answers are used in order: Yes to creating the list, then OK to the failed save.
    // Agreeing is not enough to leave a file behind; the old list must be saved too.
    h.dialogs.openFileAnswer(path("New.pvl")).answer(Answer::Yes).answer(Answer::OK);
    s.listCommands.selectList();
    EXPECT_FALSE(h.folder.exists("New.pvl"));
    EXPECT_EQ(s.today.file().string(), path(kList));
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

TEST_F(ListFiles, AChosenListThatIsAFolderIsReportedAndNothingChanges) {
    start("Milk\r\n");
    // The name passes the extension check, so it is the attempt to use the folder as a list that
    // fails, and the message has to name its path.
    fs::create_directory(path("Odd.pvl"));
    h.dialogs.openFileAnswer(path("Odd.pvl")).answer(Answer::OK);
    s.listCommands.selectList();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_NE(h.dialogs.shown[1].box.text.find(path("Odd.pvl")), std::string::npos);
    EXPECT_EQ(s.today.file().string(), path(kList));
    EXPECT_EQ(s.screen.todaysList.count(), 1);
    EXPECT_TRUE(fs::is_directory(path("Odd.pvl")));
}

// A save of a list just loaded writes the bytes it was loaded from, once they are in the order
// of the texts they are saved as: the load puts each entry where its saved text sorts.
TEST(ListFileRoundTrip, ASaveOfAListJustLoadedGivesTheSameBytes) {
    // In ASCII "!" is 0x21, "#" 0x23 and "*" 0x2A, so the first case is already sorted by its
    // texts. The blank before "*odd" is 0x20 and would move that line to the front if it counted.
    // In the last case "  Jam  " likewise has to sort as "Jam", after "Bread".
    struct Case {
        const char* why;
        std::string file;
        // What a save right after loading `file` writes; a save after loading that gives it again.
        std::string saved;
    } const cases[] = {
        // As saved from "!bang" and a typed "*odd": the blank the save puts before the star
        // must not sort the entry ahead of the others.
        {"an unchecked star entry", "!bang\r\n*#tag\r\n *odd\r\n", "!bang\r\n*#tag\r\n *odd\r\n"},
        {"texts equal but for case keep their order", "a\r\nb\r\n*B\r\n", "a\r\nb\r\n*B\r\n"},
        {"blanks around the texts, by another program", "  Jam  \r\n*Bread\r\n tea\r\n",
         "*Bread\r\nJam\r\ntea\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string file = c.file;
        // Round 0 loads the case's own bytes and round 1 loads what round 0 wrote. Both must give
        // the same result, so a single load and save already settles the order.
        for (int round = 0; round < 2; ++round) {
            // A new program each round keeps entries of the previous round out of the list, as
            // loading adds to what is there.
            Harness h;
            h.folder.write(kList, file);
            h.load();
            ASSERT_TRUE(h.program.listCommands.saveListFile());
            EXPECT_EQ(h.folder.read(kList), c.saved) << "round " << round;
            file = h.folder.read(kList);
        }
    }
}

}  // namespace
}  // namespace pv
