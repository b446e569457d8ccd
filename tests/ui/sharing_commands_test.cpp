// Share List..., the syncs that follow, and Stop Sharing, against the task server kept in memory.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/text.h"
#include "sharing/sync_state.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::FakeTaskServer;
using test::Harness;

const std::string kDeg(1, kSeparator);

class SharingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.folder.write("category.lst", test::categories({"Dairy", "Produce"}));
        h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}, {"Produce", "Leeks"}}));
        h.folder.write(kList, "Dairy" + kDeg + " Milk\r\n");
        h.load();
    }
    void settle() {
        h.program.sharingCommands.waitForWorker();
        ASSERT_TRUE(h.clock.runPosted());
    }
    void share() {
        ShareSetup setup;
        setup.account = {"https://dav.example.org/", "ann", "secret"};
        setup.list = {FakeTaskServer::kListUrl, "Shopping"};
        h.dialogs.shareAnswer = setup;
        h.program.sharingCommands.shareList();
        settle();
    }
    std::string status() const { return h.program.sharingCommands.status(); }

    static constexpr const char* kList = "My Shopping List.pvl";
    Harness h;
};

TEST_F(SharingTest, SharingSendsTheListAndBringsWhatAPhoneAdded) {
    share();
    EXPECT_EQ(h.tasks.records().size(), 1u);
    EXPECT_EQ(status(), "Shared with Shopping \xb7 up to date");
    EXPECT_TRUE(h.folder.exists(std::string(kList) + ".share"));
    EXPECT_EQ(h.secrets.kept.at("ann@https://dav.example.org/"), "secret");
    EXPECT_EQ(h.folder.read(std::string(kList) + ".share").find("secret"), std::string::npos);

    // "leeks" in "produce" is in the catalogue; Batteries is not.
    for (const char* item : {"Batteries", "leeks"}) {
        const std::string uid = std::string("p-") + item;
        h.tasks.phonePut(
            std::string(FakeTaskServer::kListUrl) + uid + ".ics",
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//P//EN\r\nBEGIN:VTODO\r\nUID:" + uid +
                "\r\nSUMMARY:" + item + "\r\nCATEGORIES:produce\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    }
    h.program.sharingCommands.syncNow();
    settle();
    // Saved before the state is kept.
    EXPECT_EQ(h.folder.read(kList), "Dairy" + kDeg + " Milk\r\nProduce" + kDeg +
                                        " Leeks\r\nspecial" + kDeg + " Batteries\r\n");
    EXPECT_EQ(readSyncState(h.folder.path() / kList).records.size(), 3u);
}

// An amount travels with its entry both ways, and one changed on the phone comes back.
TEST_F(SharingTest, AmountsGoToTheServerAndComeBack) {
    h.program.today.setAmount(0, "2 l");
    share();
    ASSERT_EQ(h.tasks.records().size(), 1u);
    const auto [url, stored] = *h.tasks.records().begin();
    EXPECT_NE(stored.ical.find("X-PROVENDLE-AMOUNT:2 l"), std::string::npos) << stored.ical;

    std::string changed = stored.ical;
    changed.replace(changed.find("X-PROVENDLE-AMOUNT:2 l"), 22, "X-PROVENDLE-AMOUNT:3 l");
    h.tasks.phonePut(url, changed);
    h.tasks.phonePut(std::string(FakeTaskServer::kListUrl) + "p-eggs.ics",
                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//P//EN\r\nBEGIN:VTODO\r\n"
                     "UID:p-eggs\r\nSUMMARY:Eggs\r\nX-PROVENDLE-AMOUNT:6 pcs\r\nEND:VTODO\r\n"
                     "END:VCALENDAR\r\n");
    h.program.sharingCommands.syncNow();
    settle();
    const TodaysList& today = h.program.today;
    ASSERT_EQ(today.entries().count(), 2);
    for (int i = 0; i < 2; ++i) {
        const std::string text(today.entries().textAt(i));
        EXPECT_EQ(today.amountAt(i), text.find("Milk") != std::string::npos ? "3 l" : "6 pcs")
            << text;
    }
    // One step of the history brings both back as they were.
    h.program.listCommands.undo();
    ASSERT_EQ(today.entries().count(), 1);
    EXPECT_EQ(today.amountAt(0), "2 l");
}

// A new task list is made off the window's thread; the list is linked to it once it is there.
TEST_F(SharingTest, ANewTaskListIsMadeOffTheWindowsThread) {
    std::thread::id madeOn;
    h.tasks.beforeCall = [&](int) {
        if (h.tasks.log().back().starts_with("create "))
            madeOn = std::this_thread::get_id();
    };
    ShareSetup setup;
    setup.account = {"https://dav.example.org/", "ann", "secret"};
    setup.newListName = "Shopping";
    h.dialogs.shareAnswer = setup;
    h.program.sharingCommands.shareList();
    // The list made, then its first sync (other work of the start may be posted first).
    while (!h.folder.exists(std::string(kList) + ".share")) ASSERT_TRUE(h.clock.runPosted());
    settle();
    EXPECT_NE(madeOn, std::thread::id());
    EXPECT_NE(madeOn, std::this_thread::get_id());
    EXPECT_EQ(readShareLink(h.folder.path() / kList)->listUrl, FakeTaskServer::kListUrl);
    EXPECT_EQ(status(), "Shared with Shopping \xb7 up to date");
    EXPECT_EQ(h.tasks.records().size(), 1u);
}

// A certificate the computer does not trust is refused and named in a box, once; the status
// bar keeps saying it while it lasts.
TEST_F(SharingTest, AnUntrustedCertificateIsToldInABoxOnce) {
    share();
    h.tasks.failWith = TaskStatus::Certificate;
    for (int round = 0; round < 2; ++round) {
        h.tasks.failAt = h.tasks.calls() + 1;
        h.dialogs.answer(Answer::OK);
        h.program.sharingCommands.syncNow();
        settle();
        EXPECT_EQ(status(), "Sharing: the server went away");
    }
    // The second refusal of the same kind found no box to answer.
    EXPECT_EQ(h.dialogs.pending(), 1u);
    ASSERT_FALSE(h.dialogs.shown.empty());
    EXPECT_EQ(h.dialogs.shown.back().box.text, "the server went away");
}

// After a sync that brought the phone's changes, the next entry added here goes out with the
// list's next save.
TEST_F(SharingTest, AnEntryAddedAfterASyncThatBroughtChangesGoesOutWithTheNextSave) {
    share();
    const auto [milkUrl, milk] = *h.tasks.records().begin();
    std::string done = milk.ical;
    done.replace(done.find("END:VTODO"), 9, "STATUS:COMPLETED\r\nEND:VTODO");
    h.tasks.phonePut(milkUrl, done);
    h.tasks.phonePut(std::string(FakeTaskServer::kListUrl) + "p-batteries.ics",
                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//P//EN\r\nBEGIN:VTODO\r\n"
                     "UID:p-batteries\r\nSUMMARY:Batteries\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    h.program.sharingCommands.syncNow();
    settle();
    ASSERT_EQ(h.program.today.entries().count(), 2);
    h.program.listCommands.addOneTimeItem("Candles");
    h.clock.advance(3000);
    settle();
    bool sent = false;
    for (const auto& [url, stored] : h.tasks.records())
        sent = sent || stored.ical.find("Candles") != std::string::npos;
    EXPECT_TRUE(sent) << status();
    EXPECT_EQ(h.tasks.records().size(), 3u);
}

TEST_F(SharingTest, OfflineTheChangesWaitAndGoOutOnceTheServerAnswers) {
    share();
    h.tasks.failAt = h.tasks.calls() + 1;
    h.program.listCommands.addCatalogueEntry("Produce", "Leeks");
    h.program.sharingCommands.syncNow();
    settle();
    EXPECT_EQ(status(), "offline \xb7 1 changes waiting");
    // Written as the user goes, the list's save starts the next sync.
    h.program.listCommands.addOneTimeItem("candles");
    h.clock.advance(3000);
    settle();
    EXPECT_EQ(status(), "Shared with Shopping \xb7 up to date");
    EXPECT_EQ(h.tasks.records().size(), 3u);
}

TEST_F(SharingTest, WithoutASecretServiceThePasswordIsAskedAtEachStartAndNeverWritten) {
    h.secrets.running = false;
    share();
    EXPECT_TRUE(h.secrets.kept.empty());
    Harness again;
    again.secrets.running = false;
    for (const std::string& name :
         std::vector<std::string>{"category.lst", "std_item.lst", kList,
                                  std::string(kList) + ".share", std::string(kList) + ".synced"})
        again.folder.write(name, h.folder.read(name));
    again.dialogs.passwordAnswer = "secret";
    again.load();
    ASSERT_EQ(again.dialogs.passwordPrompts.size(), 1u);
    EXPECT_NE(again.dialogs.passwordPrompts[0].find("ann"), std::string::npos);
    for (const auto& e : std::filesystem::directory_iterator(again.folder.path()))
        EXPECT_EQ(again.folder.read(e.path().filename().string()).find("secret"), std::string::npos)
            << e.path();
}

TEST_F(SharingTest, StopSharingForgetsTheLinkAndTheStateAndAsksAboutThePassword) {
    share();
    h.dialogs.answer(Answer::No);
    h.program.sharingCommands.stopSharing();
    EXPECT_FALSE(h.folder.exists(std::string(kList) + ".share"));
    EXPECT_FALSE(h.folder.exists(std::string(kList) + ".synced"));
    EXPECT_TRUE(h.secrets.kept.empty());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(h.folder.read(kList), "Dairy" + kDeg + " Milk\r\n");
}

}  // namespace
}  // namespace pv
