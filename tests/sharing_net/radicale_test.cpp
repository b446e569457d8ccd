// The CalDAV client against a real Radicale on 127.0.0.1, and a second client playing a phone.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <future>
#include <thread>

#include "qt/caldav_server.h"
#include "sharing_net/radicale.h"

namespace pv::test {
namespace {

using pv::qt::CalDavServer;

// A smallest VTODO with the CRLF line ends iCalendar asks for. The values go in unescaped, so pass
// text without commas, semicolons, backslashes or line breaks.
std::string todo(const std::string& uid, const std::string& summary,
                 const std::string& status = "NEEDS-ACTION") {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Provendle test//EN\r\nBEGIN:VTODO\r\nUID:" +
           uid + "\r\nDTSTAMP:20240101T120000Z\r\nSUMMARY:" + summary + "\r\nSTATUS:" + status +
           "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

// The result points into records and holds only while that vector lives unchanged; null when no
// record contains needle.
const TaskRecord* find(const std::vector<TaskRecord>& records, const std::string& needle) {
    const auto it = std::find_if(records.begin(), records.end(), [&](const TaskRecord& r) {
        return r.ical.find(needle) != std::string::npos;
    });
    return it == records.end() ? nullptr : &*it;
}

bool holds(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// One server serves the whole suite, while googletest builds a new fixture, and so a new client_,
// for each test. Lists pile up on the server, so each test makes its own and none may count on the
// account being empty.
class RealServer : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server_ = new Radicale;
        if (!server_->start())
            FAIL() << server_->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    // EXPECT rather than ASSERT, since the ASSERT macros return without a value and cannot stand
    // in a function that returns one. After a failure the caller gets the list as the call left
    // it.
    TaskListInfo newList(const std::string& name) {
        TaskListInfo list;
        const TaskResult r = client_.createList(server_->account(), name, list);
        EXPECT_TRUE(r.ok()) << r.error;
        return list;
    }

    // Runs phone.py with the account's user name and password in its environment.
    std::string phone(const std::string& listUrl, const QStringList& args) {
        QProcess p;
        // setProcessEnvironment replaces the whole environment, so the system's is the base and
        // the two values are added to it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PHONE_USER"), QString::fromStdString(server_->user()));
        env.insert(QStringLiteral("PHONE_PASSWORD"), QString::fromStdString(server_->password()));
        p.setProcessEnvironment(env);
        // PROVENDLE_SOURCE_DIR must be a string literal macro, as it is joined to the path at
        // compile time.
        p.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral(PROVENDLE_SOURCE_DIR "/tests/sharing_net/phone.py"),
                            QString::fromStdString(listUrl)} +
                    args);
        // Waiting here means the phone's change is on the server before the next fetch asks for
        // it.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput().toStdString();
    }

    static Radicale* server_;
    CalDavServer client_;
};

Radicale* RealServer::server_ = nullptr;

// The name has an umlaut and a long dash, so it also checks that non-ASCII text survives the way
// to the server and back. The list is looked up by URL because other tests' lists may be there
// too.
TEST_F(RealServer, ANewTaskListIsAmongTheAccountsLists) {
    const TaskListInfo made = newList("Einkäufe – Samstag");
    ASSERT_FALSE(made.url.empty());
    std::vector<TaskListInfo> lists;
    const TaskResult r = client_.lists(server_->account(), lists);
    ASSERT_TRUE(r.ok()) << r.error;
    const auto it = std::find_if(lists.begin(), lists.end(),
                                 [&](const TaskListInfo& l) { return l.url == made.url; });
    ASSERT_NE(it, lists.end());
    EXPECT_EQ(it->displayName, "Einkäufe – Samstag");
}

// Follows one list through a chain of states, s0, s1, f2.state and f3.state; each fetch starts
// from an earlier one and must bring just what happened since. The steps depend on each other, so
// their order matters.
TEST_F(RealServer, RecordsAreWrittenChangedAndRemovedUnderTheirPreconditions) {
    const TaskAccount account = server_->account();
    const TaskListInfo list = newList("Records");
    const std::string a = list.url + "a.ics";
    const std::string b = list.url + "b.ics";

    // An empty state asks for the whole list, so even an empty list comes back as complete.
    TaskFetch empty = client_.fetch(account, list.url, "");
    ASSERT_TRUE(empty.result.ok()) << empty.result.error;
    EXPECT_TRUE(empty.complete);
    EXPECT_TRUE(empty.records.empty());
    const std::string s0 = empty.state;
    ASSERT_FALSE(s0.empty());

    std::string etagA;
    // An empty etag means that the record must not exist yet; the same call made again below is
    // therefore answered with Changed.
    ASSERT_TRUE(client_.put(account, a, todo("a", "Milk"), "", etagA).ok());
    EXPECT_FALSE(etagA.empty());
    std::string ignored;
    // A record of that name is there already.
    EXPECT_EQ(client_.put(account, a, todo("a", "Milk"), "", ignored).status, TaskStatus::Changed);

    // From a known state only the difference comes, so complete is false and the one record is the
    // one just written.
    TaskFetch f1 = client_.fetch(account, list.url, s0);
    ASSERT_TRUE(f1.result.ok()) << f1.result.error;
    EXPECT_FALSE(f1.complete);
    ASSERT_EQ(f1.records.size(), 1u);
    EXPECT_EQ(f1.records[0].url, a);
    EXPECT_EQ(f1.records[0].etag, etagA);
    EXPECT_NE(f1.records[0].ical.find("SUMMARY:Milk"), std::string::npos);
    std::string s1;
    // Asking for the state alone must give the same value as the fetch did, or a caller comparing
    // the two would see changes where there are none.
    ASSERT_TRUE(client_.state(account, list.url, s1).ok());
    EXPECT_EQ(s1, f1.state);
    EXPECT_NE(s1, s0);

    // Nothing changed: the fetch from the latest state brings nothing.
    TaskFetch same = client_.fetch(account, list.url, s1);
    ASSERT_TRUE(same.result.ok()) << same.result.error;
    EXPECT_TRUE(same.records.empty());
    EXPECT_TRUE(same.removed.empty());

    // The quotes are part of an HTTP entity tag. The tag does not match the record's, so the write
    // is refused and etagA stays valid for the next one.
    EXPECT_EQ(client_.put(account, a, todo("a", "Oat milk"), "\"stale\"", ignored).status,
              TaskStatus::Changed);
    std::string etagA2;
    ASSERT_TRUE(client_.put(account, a, todo("a", "Oat milk"), etagA, etagA2).ok());
    EXPECT_NE(etagA2, etagA);
    std::string etagB;
    ASSERT_TRUE(client_.put(account, b, todo("b", "Bread", "COMPLETED"), "", etagB).ok());

    // Two changes since s1: a rewritten and b added.
    TaskFetch f2 = client_.fetch(account, list.url, s1);
    ASSERT_TRUE(f2.result.ok()) << f2.result.error;
    EXPECT_EQ(f2.records.size(), 2u);
    EXPECT_NE(find(f2.records, "SUMMARY:Oat milk"), nullptr);
    EXPECT_NE(find(f2.records, "STATUS:COMPLETED"), nullptr);

    // etagA went stale with the second write, so removing with it is refused; etagA2 is the
    // current one.
    EXPECT_EQ(client_.remove(account, a, etagA).status, TaskStatus::Changed);
    ASSERT_TRUE(client_.remove(account, a, etagA2).ok());
    // Already gone: done all the same.
    EXPECT_TRUE(client_.remove(account, a, etagA2).ok());

    // Since f2.state the only change is the removal, which comes as a URL in removed and not as a
    // record.
    TaskFetch f3 = client_.fetch(account, list.url, f2.state);
    ASSERT_TRUE(f3.result.ok()) << f3.result.error;
    EXPECT_TRUE(f3.records.empty());
    EXPECT_TRUE(holds(f3.removed, a));

    TaskFetch all = client_.fetch(account, list.url, "");
    ASSERT_TRUE(all.result.ok());
    ASSERT_EQ(all.records.size(), 1u);
    EXPECT_EQ(all.records[0].url, b);
    // Nothing was written between the two fetches, so the whole list and the difference must end
    // at the same state.
    EXPECT_EQ(all.state, f3.state);
}

TEST_F(RealServer, ATokenTheServerRefusesBringsTheWholeList) {
    const TaskAccount account = server_->account();
    const TaskListInfo list = newList("Refused token");
    std::string etag;
    ASSERT_TRUE(client_.put(account, list.url + "x.ics", todo("x", "Eggs"), "", etag).ok());
    // Shaped like a sync token but not one the server gave out. The client must answer the refusal
    // with a full fetch, and complete tells the caller that these records are the whole list.
    TaskFetch f = client_.fetch(account, list.url, "http://radicale.org/ns/sync/not-a-token");
    ASSERT_TRUE(f.result.ok()) << f.result.error;
    EXPECT_TRUE(f.complete);
    ASSERT_EQ(f.records.size(), 1u);
    EXPECT_FALSE(f.state.empty());
}

TEST_F(RealServer, AWrongPasswordIsRefusedWithoutBeingTold) {
    TaskAccount account = server_->account();
    // The hyphen occurs in no randomPassword() result, so this can never equal the right password.
    account.password = "Wrong-" + randomPassword();
    std::vector<TaskListInfo> lists;
    const TaskResult r = client_.lists(account, lists);
    EXPECT_EQ(r.status, TaskStatus::Unauthorized);
    EXPECT_FALSE(r.error.empty());
    // The error may be shown to the user, so it must not repeat what was typed.
    EXPECT_EQ(r.error.find(account.password), std::string::npos);
}

// Each fetch starts from the state the last one returned, so the single record expected after each
// step is the one the phone just touched.
TEST_F(RealServer, WhatThePhoneDoesIsFetchedAndWhatTheDesktopWritesThePhoneSees) {
    const TaskAccount account = server_->account();
    const TaskListInfo list = newList("With the phone");
    const TaskFetch start = client_.fetch(account, list.url, "");
    ASSERT_TRUE(start.result.ok()) << start.result.error;

    phone(list.url,
          {QStringLiteral("add"), QStringLiteral("phone-1"), QStringLiteral("Batteries")});
    TaskFetch added = client_.fetch(account, list.url, start.state);
    ASSERT_TRUE(added.result.ok()) << added.result.error;
    ASSERT_EQ(added.records.size(), 1u);
    EXPECT_NE(added.records[0].ical.find("SUMMARY:Batteries"), std::string::npos);
    EXPECT_NE(added.records[0].ical.find("UID:phone-1"), std::string::npos);

    phone(list.url, {QStringLiteral("complete"), QStringLiteral("phone-1")});
    TaskFetch completed = client_.fetch(account, list.url, added.state);
    ASSERT_TRUE(completed.result.ok()) << completed.result.error;
    // Completing changes the record in place, so one record comes back rather than an old and a
    // new one.
    ASSERT_EQ(completed.records.size(), 1u);
    EXPECT_NE(completed.records[0].ical.find("STATUS:COMPLETED"), std::string::npos);

    std::string etag;
    ASSERT_TRUE(
        client_.put(account, list.url + "desk-1.ics", todo("desk-1", "Soap"), "", etag).ok());
    const std::string seen = phone(list.url, {QStringLiteral("list")});
    // phone.py prints a record as UID, status and summary with tabs between.
    EXPECT_NE(seen.find("desk-1\tNEEDS-ACTION\tSoap"), std::string::npos) << seen;
    EXPECT_NE(seen.find("phone-1\tCOMPLETED\tBatteries"), std::string::npos) << seen;

    phone(list.url, {QStringLiteral("delete"), QStringLiteral("phone-1")});
    TaskFetch removed = client_.fetch(account, list.url, completed.state);
    ASSERT_TRUE(removed.result.ok()) << removed.result.error;
    // The URL is taken from the fetched record, because the script and not this test chose its
    // file name.
    EXPECT_TRUE(holds(removed.removed, completed.records[0].url));
}

// Uses a server of its own, since killing the shared one would break the other tests.
TEST(RadicaleStopped, ACallCutOffInTheMiddleIsOfflineAndTheNextOneFindsEverything) {
    Radicale server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    CalDavServer client;
    TaskListInfo list;
    ASSERT_TRUE(client.createList(server.account(), "Cut off", list).ok());
    std::string etag;
    ASSERT_TRUE(client.put(server.account(), list.url + "k.ics", todo("k", "Rice"), "", etag).ok());

    // The request reaches the stopped server and waits for it; the server is then killed.
    server.pause();
    // The fetch blocks, so it needs a thread of its own; launch::async makes sure it gets one
    // instead of running at get(). The thread reads the port, user and password through account(),
    // none of which kill() changes.
    auto call = std::async(std::launch::async,
                           [&] { return client.fetch(server.account(), list.url, ""); });
    // Gives the request time to be sent before the server goes. The call would be Offline too if
    // it came late, but it would then not have been cut off in the middle.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    server.kill();
    const TaskFetch cut = call.get();
    EXPECT_EQ(cut.result.status, TaskStatus::Offline) << cut.result.error;
    // An answer cut off brings no half-read list.
    EXPECT_TRUE(cut.records.empty());

    // Nothing listens now.
    std::string state;
    EXPECT_EQ(client.state(server.account(), list.url, state).status, TaskStatus::Offline);

    // The port is the same, so list.url still points at the list made before.
    ASSERT_TRUE(server.restart()) << server.error().toStdString();
    const TaskFetch again = client.fetch(server.account(), list.url, "");
    ASSERT_TRUE(again.result.ok()) << again.result.error;
    ASSERT_EQ(again.records.size(), 1u);
    // An unchanged etag shows that the record is the one stored before the kill.
    EXPECT_EQ(again.records[0].etag, etag);
}

// One server, two clients: the first is given the authority's certificate, the second is not. dir
// is declared before the server, so the certificate files outlast it.
TEST(RadicaleOverHttps, TheTestAuthorityIsTrustedWhenGivenAndRefusedOtherwise) {
    QTemporaryDir dir;
    const TestAuthority ca = makeTestAuthority(dir.path());
    ASSERT_TRUE(ca.made);
    Radicale server;
    ASSERT_TRUE(server.start(&ca)) << server.error().toStdString();
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    ASSERT_EQ(server.url().rfind("https://", 0), 0u);

    CalDavServer trusting;
    ASSERT_TRUE(trusting.addCaCertificateFile(ca.caFile));
    TaskListInfo list;
    const TaskResult made = trusting.createList(server.account(), "Over TLS", list);
    ASSERT_TRUE(made.ok()) << made.error;
    std::vector<TaskListInfo> lists;
    ASSERT_TRUE(trusting.lists(server.account(), lists).ok());
    // This server is new and has no other lists, so the exact count holds here.
    EXPECT_EQ(lists.size(), 1u);

    CalDavServer stranger;
    // lists still holds the entry from the call above; finding it empty afterwards shows that a
    // failed call clears its output.
    const TaskResult refused = stranger.lists(server.account(), lists);
    EXPECT_EQ(refused.status, TaskStatus::Certificate);
    EXPECT_TRUE(lists.empty());
    // The box names the certificate: whom it was issued to and by whom.
    EXPECT_NE(refused.error.find("127.0.0.1"), std::string::npos) << refused.error;
    // The issuer's name comes from the -subj given in makeTestAuthority; the two must be changed
    // together.
    EXPECT_NE(refused.error.find("Household Test Authority"), std::string::npos) << refused.error;
    EXPECT_EQ(refused.error.find(server.password()), std::string::npos);
}

}  // namespace
}  // namespace pv::test
