// The program's sync engine over the CalDAV client against a real Radicale, with the python
// caldav client as a household member's phone: each side follows what the other does.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>

#include "qt/caldav_server.h"
#include "sharing/list_sync.h"
#include "sharing_net/radicale.h"

namespace pv::test {
namespace {

class Household : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server_.start()) << server_.error().toStdString();
        TaskListInfo list;
        const TaskResult made = client_.createList(server_.account(), "Shopping", list);
        ASSERT_TRUE(made.ok()) << made.error;
        listUrl_ = list.url;
    }

    // One sync of `local`; the list and state it leaves are kept for the next.
    SyncOutcome sync() {
        const SyncOutcome out = engine_.run(SyncJob{server_.account(), listUrl_, local_, kept_});
        EXPECT_TRUE(out.result.ok()) << out.result.error;
        if (out.result.ok() && !out.upToDate) {
            local_ = out.list;
            kept_ = out.state;
        }
        return out;
    }

    // The phone's tasks, one "UID\tSTATUS\tSUMMARY" line each, or what it was told to do.
    std::string phone(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_USER"), QString::fromStdString(server_.user()));
        env.insert(QStringLiteral("PHONE_PASSWORD"), QString::fromStdString(server_.password()));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral(PROVENDLE_SOURCE_DIR "/tests/sharing_net/phone.py"),
                            QString::fromStdString(listUrl_)} +
                    args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput().toStdString();
    }

    const SharedEntry* entry(const std::string& item) const {
        const auto it = std::find_if(local_.begin(), local_.end(),
                                     [&](const SharedEntry& e) { return e.item == item; });
        return it == local_.end() ? nullptr : &*it;
    }

    Radicale server_;
    qt::CalDavServer client_;
    ListSync engine_{
        client_, [](std::string_view, std::string_view) { return std::optional<std::string>{}; }};
    std::string listUrl_;
    std::vector<SharedEntry> local_;
    SyncState kept_;
};

TEST_F(Household, ThePhoneAndTheDesktopFollowEachOther) {
    local_ = {sharedEntry("Dairy\xB0 Milk"), sharedEntry("Bread")};
    sync();
    ASSERT_NE(entry("Milk"), nullptr);
    const std::string milkUid = entry("Milk")->uid;
    ASSERT_FALSE(milkUid.empty());
    std::string seen = phone({QStringLiteral("list")});
    EXPECT_NE(seen.find(milkUid + "\tNEEDS-ACTION\tMilk"), std::string::npos) << seen;
    EXPECT_NE(seen.find("\tBread"), std::string::npos) << seen;

    // The first sync kept the server's state after its own writes: with nothing changed on
    // either side, the next is one cheap request.
    const SyncOutcome idle = sync();
    EXPECT_TRUE(idle.upToDate);
    EXPECT_EQ(idle.requests, 1);

    // The phone adds an item and completes one.
    phone({QStringLiteral("add"), QStringLiteral("phone-batteries"), QStringLiteral("Batteries")});
    phone({QStringLiteral("complete"), QString::fromStdString(milkUid)});
    sync();
    ASSERT_NE(entry("Batteries"), nullptr);
    EXPECT_FALSE(entry("Batteries")->bought);
    ASSERT_NE(entry("Milk"), nullptr);
    EXPECT_TRUE(entry("Milk")->bought);

    // The desktop marks one bought and removes another.
    for (SharedEntry& e : local_)
        if (e.item == "Bread")
            e.bought = true;
    std::erase_if(local_, [](const SharedEntry& e) { return e.item == "Batteries"; });
    sync();
    seen = phone({QStringLiteral("list")});
    EXPECT_NE(seen.find("\tCOMPLETED\tBread"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("Batteries"), std::string::npos) << seen;

    // The phone deletes one: it goes from the desktop too.
    phone({QStringLiteral("delete"), QString::fromStdString(milkUid)});
    sync();
    EXPECT_EQ(entry("Milk"), nullptr);
    EXPECT_NE(entry("Bread"), nullptr);
    EXPECT_EQ(local_.size(), 1u);
}

}  // namespace
}  // namespace pv::test
