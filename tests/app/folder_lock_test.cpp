// One program per data folder, and the leftovers a stopped save leaves, which only the program
// that holds the folder removes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/folder_lock.h"
#include "app/leftovers.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/record_printing.h"

namespace pv {
namespace {

namespace fs = std::filesystem;
using test::Harness;

// Every file of the folder with its bytes and time of change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream b;
        b << in.rdbuf();
        out[e.path().filename().string()] = {b.str(), fs::last_write_time(e.path())};
    }
    return out;
}

TEST(OneProgramPerFolder, ASecondStartSaysSoAndEndsWithoutTouchingAFile) {
    Harness first;
    first.folder.write("category.lst", test::categories({"Bakery"}));
    first.load();
    first.screen.todaysList.addItem("special\xB0 candles");
    first.folder.write(".My Shopping List.pvl.123.part", "half a list");
    const auto before = snapshot(first.folder.path());

    Harness second;
    second.program.place.programFolder = first.folder.path().string();
    second.dialogs.answer(Answer::OK);
    second.load();
    ASSERT_EQ(second.dialogs.shown.size(), 1u);
    const auto& box = second.dialogs.shown[0].box;
    EXPECT_EQ(box.title, "Provendle!");
    EXPECT_EQ(box.text, "Provendle! is already running on the data folder " +
                            second.program.place.dataFolder.string() +
                            "\r\n\r\nPlease use the window that is open "
                            "already. Only one Provendle! at a time can work on a data folder, "
                            "so this one closes now.");
    EXPECT_EQ(box.buttons, Buttons::OK);
    EXPECT_TRUE(second.clock.ended);
    EXPECT_FALSE(second.screen.splash.isOpen());
    EXPECT_EQ(second.screen.categoryList.count(), 0);
    // Not even the other copy's temporary file: it may be in use.
    EXPECT_EQ(snapshot(first.folder.path()), before);

    // The first copy's list is the one that is saved.
    first.program.startupCommands.shutDown();
    EXPECT_EQ(first.folder.read("My Shopping List.pvl"), "special\xB0 candles\r\n");
}

TEST(OneProgramPerFolder, TheStarterCatalogueGoesOnlyIntoAFolderTheProgramHolds) {
    const std::string starter = "[!]Dairy\r\nMilk\r\n";
    {
        // Another copy holds the empty folder: this one plants nothing.
        Harness second;
        const FolderLock other = FolderLock::take(second.folder.path().string() + "/");
        ASSERT_TRUE(other.held());
        second.program.place.starterCatalogue = starter;
        second.dialogs.answer(Answer::OK);
        second.load();
        EXPECT_FALSE(second.folder.exists("category.new"));
        EXPECT_FALSE(second.folder.exists("std_item.new"));
        EXPECT_FALSE(second.folder.exists("category.lst"));
    }
    // Holding the folder, a first start takes the starter catalogue over without a question.
    Harness first;
    first.program.place.starterCatalogue = starter;
    first.load();
    EXPECT_TRUE(first.dialogs.shown.empty());
    EXPECT_CATEGORY_RECORDS(first.folder.read("category.lst"), test::categories({"Dairy"}));
    EXPECT_ITEM_RECORDS(first.folder.read("std_item.lst"), test::items({{"Dairy", "Milk"}}));
    EXPECT_FALSE(first.folder.exists("std_item.new"));
}

TEST(OneProgramPerFolder, TheLockGoesWithTheProgramHoweverItEnds) {
    test::TempFolder dir;
    const std::string folder = dir.path().string() + "/";
    {
        const FolderLock held = FolderLock::take(folder);
        ASSERT_TRUE(held.held());
        EXPECT_EQ(FolderLock::take(folder).state(), FolderLock::State::HeldElsewhere);
    }
    EXPECT_TRUE(FolderLock::take(folder).held());

    // A copy killed while it holds the folder keeps nobody out.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FolderLock lock = FolderLock::take(folder);
        const char c = lock.held() ? 'y' : 'n';
        [[maybe_unused]] const auto n = ::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(FolderLock::take(folder).state(), FolderLock::State::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs::exists(dir.path() / kFolderLockFile));
    EXPECT_TRUE(FolderLock::take(folder).held());
    ::close(ready[0]);
    ::close(ready[1]);
}

// A lock file the program cannot open turns no lock off: the folder's own lock keeps a second
// copy out, the first copy's included when the file went bad after it started.
TEST(OneProgramPerFolder, ALockFileThatCannotBeOpenedStillKeepsASecondCopyOut) {
    struct Case {
        const char* name;
        bool needsOrdinaryUser;
        void (*spoil)(const fs::path& lockFile);
    };
    const Case cases[] = {
        {"a link that leads nowhere", false,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_symlink("gone/elsewhere.lock", f);
         }},
        {"a file of mode 000", true,
         [](const fs::path& f) {
             std::ofstream{f};
             fs::permissions(f, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsOrdinaryUser && ::geteuid() == 0) {
            std::printf("(skipped as root: %s; file permissions do not stop root)\n", c.name);
            continue;
        }
        test::TempFolder dir;
        const std::string folder = dir.path().string() + "/";
        const fs::path lockFile = dir.path() / kFolderLockFile;
        {
            // Spoilt before the first start.
            c.spoil(lockFile);
            const FolderLock first = FolderLock::take(folder);
            EXPECT_TRUE(first.held());
            EXPECT_EQ(FolderLock::take(folder).state(), FolderLock::State::HeldElsewhere);
        }
        EXPECT_TRUE(FolderLock::take(folder).held()) << "the lock outlived its holder";
        {
            // Spoilt while the first copy runs.
            fs::remove(lockFile);
            const FolderLock first = FolderLock::take(folder);
            ASSERT_TRUE(first.held());
            c.spoil(lockFile);
            EXPECT_EQ(FolderLock::take(folder).state(), FolderLock::State::HeldElsewhere);
        }
        fs::remove(lockFile);
    }

    // And the second start says so and ends, as with a sound lock file.
    Harness first;
    fs::create_symlink("nowhere", first.folder.path() / kFolderLockFile);
    first.load();
    Harness second;
    second.program.place.programFolder = first.folder.path().string();
    second.dialogs.answer(Answer::OK);
    second.load();
    ASSERT_EQ(second.dialogs.shown.size(), 1u);
    EXPECT_NE(second.dialogs.shown[0].box.text.find("already running"), std::string::npos);
    EXPECT_TRUE(second.clock.ended);
}

// A folder that gives no lock at all is named in a box at the start, not passed over in silence.
TEST(OneProgramPerFolder, AFolderThatCannotBeLockedIsNamedAtTheStart) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    Harness h;
    // Neither listed nor written: no lock file can be made, and the folder cannot be opened.
    fs::permissions(h.folder.path(), fs::perms::owner_exec);
    EXPECT_EQ(FolderLock::take(h.folder.path().string() + "/").state(),
              FolderLock::State::Unavailable);
    h.dialogs.answerOkBoxes = true;
    h.load();
    fs::permissions(h.folder.path(), fs::perms::owner_all);
    ASSERT_FALSE(h.dialogs.shown.empty());
    EXPECT_EQ(h.dialogs.shown[0].box.text.rfind("Provendle! could not lock the data folder", 0),
              0u);
}

TEST(Leftovers, OnlyTheProgramsOwnTemporaryNames) {
    for (const char* name :
         {".My Shopping List.pvl.3735928559.part", ".pv20.ini.0.part", ".category.tmp.42.part",
          "category.tmp", "std_item.tmp", ".provendle-probe-5d41402a"})
        EXPECT_TRUE(isLeftoverName(name)) << name;
    for (const char* name :
         {"category.lst", "std_item.new", "merge.jnl", "category.jnl", ".provendle.lock",
          "notes.part", ".x.part", "..1.part", ".list.pvl.12a.part", ".list.pvl..part",
          "category.tmp.bak", "Soup.txt", "My Shopping List.pvl"})
        EXPECT_FALSE(isLeftoverName(name)) << name;
}

TEST(Leftovers, StartUpRemovesThemAndNothingElse) {
    Harness h;
    for (const char* name : {".My Shopping List.pvl.17.part", "category.tmp", "std_item.tmp",
                             ".pv20.ini.99.part", "notes.part", ".hidden"})
        h.folder.write(name, "x");
    fs::create_directory(h.folder.path() / ".folder.1.part");
    h.load();
    EXPECT_EQ(h.dialogs.shown.size(), 0u);
    for (const char* gone :
         {".My Shopping List.pvl.17.part", "category.tmp", "std_item.tmp", ".pv20.ini.99.part"})
        EXPECT_FALSE(h.folder.exists(gone)) << gone;
    for (const char* kept : {"notes.part", ".hidden", ".folder.1.part"})
        EXPECT_TRUE(h.folder.exists(kept)) << kept;
}

}  // namespace
}  // namespace pv
