// A sync against a task server kept in memory: the first upload, the cheap check, changes both
// ways, a change on the server under a write, a cut-off at every call, an unreadable record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "sharing/list_sync.h"
#include "sharing/vtodo.h"
#include "support/fake_task_server.h"

namespace pv {
namespace {

using test::FakeTaskServer;

const std::string kDeg(1, kSeparator);
const std::string kMilk = "Dairy" + kDeg + " Milk";
const std::string kRolls = "Bakery" + kDeg + " Rolls";
const std::string kLeeks = "Produce" + kDeg + " Leeks";

// One desktop: its list and its kept state, synced as the window's thread would.
struct Desktop {
    FakeTaskServer& server;
    ListSync sync{server, nullptr};
    std::vector<SharedEntry> list = {};
    SyncState kept = {};

    SyncOutcome run() {
        SyncJob job{
            {"https://dav.example.org/", "ann", "secret"}, FakeTaskServer::kListUrl, list, kept};
        SyncOutcome o = sync.run(job);
        if (o.result.ok() && !o.upToDate) {
            list = o.list;
            kept = o.state;
        }
        return o;
    }
};

std::string described(const SharedEntry& e) {
    return e.text + (e.special ? " s" : "") + (e.bought ? " b" : "");
}

std::vector<std::string> described(const std::vector<SharedEntry>& list) {
    std::vector<std::string> out;
    for (const SharedEntry& e : list) out.push_back(described(e));
    std::ranges::sort(out);
    return out;
}

std::vector<std::string> onServer(const FakeTaskServer& server) {
    std::vector<SharedEntry> out;
    for (const auto& [url, r] : server.records()) {
        auto e = entryFromVtodo(r.ical, nullptr);
        EXPECT_TRUE(e) << url;
        if (e)
            out.push_back(*e);
    }
    return described(out);
}

std::string phoneTask(const std::string& uid, const std::string& summary, bool done = false) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:" + uid +
           "\r\nDTSTAMP:20261221T100000Z\r\nSUMMARY:" + summary + "\r\n" +
           (done ? "STATUS:COMPLETED\r\n" : "") + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// The phone marks the record of `text` bought.
void phoneMarksBought(FakeTaskServer& server, const std::string& text) {
    for (const auto& [url, r] : server.records()) {
        auto e = entryFromVtodo(r.ical, nullptr);
        if (e && e->text == text) {
            e->bought = true;
            server.phonePut(url, vtodoFor(*e, r.ical));
        }
    }
}

TEST(ListSync, FirstUploadThenOneCheapRequestThenChangesBothWays) {
    FakeTaskServer server;
    Desktop d{server};
    d.list = {sharedEntry(kMilk), sharedEntry(kRolls, true)};
    SyncOutcome o = d.run();
    ASSERT_TRUE(o.result.ok()) << o.result.error;
    EXPECT_EQ(onServer(server), described(d.list));
    // The fetch, two new records, and the state after them, which holds only those two.
    EXPECT_EQ(o.requests, 4);

    // Nothing changed on either side: one request.
    o = d.run();
    EXPECT_TRUE(o.upToDate);
    EXPECT_EQ(o.requests, 1);

    // The phone adds Batteries, marks Milk bought and deletes Rolls; the desktop adds Leeks.
    server.phonePut(std::string(FakeTaskServer::kListUrl) + "p1.ics", phoneTask("p1", "Batteries"));
    phoneMarksBought(server, kMilk);
    for (const auto& [url, r] : server.records())
        if (r.ical.find("Rolls") != std::string::npos)
            server.phoneRemove(url);
    d.list.push_back(sharedEntry(kLeeks));
    o = d.run();
    ASSERT_TRUE(o.result.ok()) << o.result.error;
    const std::vector<std::string> want = {"Dairy" + kDeg + " Milk b", kLeeks,
                                           "special" + kDeg + " Batteries"};
    EXPECT_EQ(described(d.list), want);
    EXPECT_EQ(onServer(server), want);
}

TEST(ListSync, AWriteThatMeetsAChangeOnTheServerFetchesMergesAndTriesAgain) {
    FakeTaskServer server;
    Desktop d{server};
    d.list = {sharedEntry(kMilk)};
    d.run();
    d.list[0].special = true;  // ticked here ...
    server.beforeCall = [&](int) {
        // ... and, just before the desktop's write, bought on the phone.
        if (server.log().back().starts_with("put ")) {
            server.beforeCall = nullptr;
            phoneMarksBought(server, kMilk);
        }
    };
    const SyncOutcome o = d.run();
    ASSERT_TRUE(o.result.ok()) << o.result.error;
    EXPECT_EQ(described(d.list), std::vector<std::string>{kMilk + " s b"});
    EXPECT_EQ(onServer(server), std::vector<std::string>{kMilk + " s b"});
    EXPECT_EQ(std::ranges::count_if(server.log(),
                                    [](const std::string& c) { return c.starts_with("put http"); }),
              2);
}

// The state after the desktop's writes is kept only when nothing else changed meanwhile: a
// phone's record that came between the fetch and the writes is fetched by the next sync.
TEST(ListSync, APhoneChangeAmongTheDesktopsWritesIsNotSkipped) {
    FakeTaskServer server;
    Desktop d{server};
    d.list = {sharedEntry(kMilk)};
    d.run();
    d.list.push_back(sharedEntry(kLeeks));
    server.beforeCall = [&](int) {
        if (server.log().back().starts_with("put ")) {
            server.beforeCall = nullptr;
            server.phonePut(std::string(FakeTaskServer::kListUrl) + "p1.ics",
                            phoneTask("p1", "Batteries"));
        }
    };
    ASSERT_TRUE(d.run().result.ok());
    const SyncOutcome o = d.run();
    EXPECT_FALSE(o.upToDate);
    EXPECT_EQ(described(d.list),
              (std::vector<std::string>{kMilk, kLeeks, "special" + kDeg + " Batteries"}));
}

// Both sides with changes of every kind; the sync cut off at each of its calls in turn, before
// the server did the call's work or after (its answer lost), then run again without faults.
TEST(ListSync, ASyncCutOffAtAnyCallConvergesAtTheNextWithNothingDoubledOrLost) {
    auto setUp = [](FakeTaskServer& server, Desktop& d) {
        d.list = {sharedEntry(kMilk), sharedEntry(kRolls), sharedEntry(kLeeks)};
        d.run();
        d.run();
        server.phonePut(std::string(FakeTaskServer::kListUrl) + "p1.ics",
                        phoneTask("p1", "Batteries"));
        phoneMarksBought(server, kMilk);
        d.list.erase(d.list.begin() + 1);                              // Rolls removed here
        d.list[1].special = true;                                      // Leeks ticked
        d.list.push_back(sharedEntry("special" + kDeg + " candles"));  // and added
    };
    std::vector<std::string> want;
    int calls = 0;
    {
        FakeTaskServer server;
        Desktop d{server};
        setUp(server, d);
        const int before = server.calls();
        ASSERT_TRUE(d.run().result.ok());
        calls = server.calls() - before;
        want = described(d.list);
        EXPECT_EQ(onServer(server), want);
    }
    ASSERT_GE(calls, 5);
    for (const bool after : {false, true}) {
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE((after ? "answer lost at call " : "cut before call ") + std::to_string(n));
            FakeTaskServer server;
            Desktop d{server};
            setUp(server, d);
            server.failAt = server.calls() + n;
            server.failAfter = after;
            const SyncOutcome cut = d.run();
            if (n < calls) {
                EXPECT_FALSE(cut.result.ok());
                EXPECT_EQ(cut.result.status, TaskStatus::Offline);
            } else {
                // The last call only asks for the state after the writes: without it the sync
                // stands, keeping the state from before them.
                EXPECT_TRUE(cut.result.ok());
            }
            server.failAt = 0;
            ASSERT_TRUE(d.run().result.ok());
            EXPECT_EQ(described(d.list), want);
            EXPECT_EQ(onServer(server), want);
            EXPECT_TRUE(d.run().result.ok());
            EXPECT_TRUE(d.run().upToDate);
        }
    }
}

TEST(ListSync, AnUnreadableRecordChangesNothingAndIsToldOnce) {
    FakeTaskServer server;
    Desktop d{server};
    d.list = {sharedEntry(kMilk)};
    d.run();
    const std::string bad = std::string(FakeTaskServer::kListUrl) + "bad.ics";
    server.phonePut(bad, "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:no end");
    // And the desktop's own record is damaged on the server.
    std::string milkUrl;
    for (const auto& [url, r] : server.records())
        if (url != bad)
            milkUrl = url;
    server.phonePut(milkUrl, "garbage");
    SyncOutcome o = d.run();
    ASSERT_TRUE(o.result.ok()) << o.result.error;
    EXPECT_EQ(o.problems.size(), 2u);
    EXPECT_EQ(described(d.list), std::vector<std::string>{kMilk});
    EXPECT_EQ(server.records().size(), 2u);
    EXPECT_EQ(server.records().at(bad).ical, "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:no end");
    // Fetched again in full, they are not told again.
    d.kept.collection.clear();
    o = d.run();
    EXPECT_TRUE(o.problems.empty());
    EXPECT_EQ(described(d.list), std::vector<std::string>{kMilk});
}

TEST(ListSync, AFailureIsToldAndNothingIsKept) {
    FakeTaskServer server;
    server.password = "other";
    Desktop d{server};
    d.list = {sharedEntry(kMilk)};
    const SyncOutcome o = d.run();
    EXPECT_EQ(o.result.status, TaskStatus::Unauthorized);
    EXPECT_TRUE(d.kept.records.empty());
    EXPECT_EQ(pendingChanges(d.list, d.kept), 1);
}

}  // namespace
}  // namespace pv
