// The CalDAV client against answers no good server gives: each is refused as it should be, never
// crashes the client, and no error text carries the password, even where the server put it in
// its answer.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "qt/caldav_server.h"
#include "sharing_net/radicale.h"
#include "sharing_net/stand_in.h"

namespace pv::test {
namespace {

using pv::qt::CalDavLimits;
using pv::qt::CalDavServer;

// The same password is used in the accounts and planted in the answers, so that finding it in an
// error text shows a leak.
const std::string kPassword = randomPassword();

// Declares the prefixes d and c; the responses passed in must use these. The text goes in as it
// is, which lets callers pass broken XML.
std::string multistatus(const std::string& responses) {
    return "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
           "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">" +
           responses + "</d:multistatus>";
}

// href and data are not escaped, so a caller wanting well-formed XML must pass text without < or
// &.
std::string calendarResponse(const std::string& href, const std::string& data) {
    return "<d:response><d:href>" + href +
           "</d:href><d:propstat><d:prop><d:getetag>\"1\"</d:getetag><c:calendar-data>" + data +
           "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
           "</d:response>";
}

// A principal and home that are the root, with one task list under it.
std::vector<Piece> goodDiscovery(const StandInRequest& r) {
    // Discovery comes in two steps told apart by the Depth header: a request without "Depth: 1"
    // learns the principal and home, one with it gets what lies under the home.
    if (r.head.find("Depth: 1") == std::string::npos)
        return {{httpAnswer(207, multistatus("<d:response><d:href>/</d:href><d:propstat><d:prop>"
                                             "<d:current-user-principal><d:href>/</d:href>"
                                             "</d:current-user-principal><c:calendar-home-set>"
                                             "<d:href>/</d:href></c:calendar-home-set></d:prop>"
                                             "<d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
                                             "</d:response>"))}};
    return {{httpAnswer(207, multistatus("<d:response><d:href>/list/</d:href><d:propstat><d:prop>"
                                         "<d:resourcetype><d:collection/><c:calendar/>"
                                         "</d:resourcetype><d:displayname>Shop</d:displayname>"
                                         "</d:prop><d:status>HTTP/1.1 200 OK</d:status>"
                                         "</d:propstat></d:response>"))}};
}

// Chooses which client call the test makes against the handler, and so which results it checks for
// being empty.
enum class Call { Lists, Fetch };

// One row of the table: the handler's answers, the limits the client works under and the status it
// must come to. name appears in the failure messages.
struct Hostile {
    const char* name;
    CalDavLimits limits;
    Call call;
    StandIn::Handler handler;
    TaskStatus expected;
};

// Low limits keep the answers small and the test quick. The sizes and pauses in the table are
// chosen against them: 200 KiB exceeds maxAnswer, 8 KiB exceeds maxRecord but not maxAnswer, and
// 5000 ms outlasts timeoutMs. Changing a limit means checking those rows again.
CalDavLimits small() {
    CalDavLimits l;
    l.maxAnswer = 64 * 1024;
    l.maxRecord = 4 * 1024;
    l.timeoutMs = 800;
    return l;
}

// The handlers capture the password by value, as each is copied into a StandIn and runs on its
// thread. Where the password is planted, it sits in a place an error text might quote.
std::vector<Hostile> hostileAnswers() {
    const std::string pw = kPassword;
    return {
        {"malformed XML", small(), Call::Lists,
         [pw](const StandInRequest&) -> std::vector<Piece> {
             // The inner href is never closed, so the end tag of multistatus does not match. The
             // password stands right before the error.
             return {{httpAnswer(207, "<d:multistatus xmlns:d=\"DAV:\"><d:response>" + pw +
                                          "<d:href></d:multistatus>")}};
         },
         TaskStatus::BadAnswer},
        {"not a multistatus", small(), Call::Lists,
         [pw](const StandInRequest&) -> std::vector<Piece> {
             // This is well-formed XML with the wrong root, so neither the 207 nor a successful
             // parse is enough to accept an answer.
             return {{httpAnswer(207, "<html><body>" + pw + "</body></html>")}};
         },
         TaskStatus::BadAnswer},
        {"nested without end", small(), Call::Lists,
         [](const StandInRequest&) -> std::vector<Piece> {
             std::string deep;
             // 500 open tags of 3 bytes make 1500 bytes, far below the 64 KiB limit, so the
             // refusal cannot come from the size.
             for (int i = 0; i < 500; ++i) deep += "<x>";
             return {{httpAnswer(207, multistatus("<d:response>" + deep + "</d:response>"))}};
         },
         TaskStatus::BadAnswer},
        {"entity expansion", small(), Call::Lists,
         [](const StandInRequest&) -> std::vector<Piece> {
             // Each entity ten of the one before: 10^10 letters if expanded.
             std::string dtd = "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY e0 \"aaaaaaaaaa\">";
             // The text itself stays under 1 KiB, so the size limit does not catch it; the refusal
             // must come from how the client treats the entities.
             for (int i = 1; i < 10; ++i) {
                 dtd += "<!ENTITY e" + std::to_string(i) + " \"";
                 for (int j = 0; j < 10; ++j) dtd += "&e" + std::to_string(i - 1) + ";";
                 dtd += "\">";
             }
             dtd += "]>";
             const std::string body = dtd +
                                      "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>&e9;"
                                      "</d:href></d:response></d:multistatus>";
             return {{httpAnswer(207, body)}};
         },
         TaskStatus::BadAnswer},
        {"announced too large", small(), Call::Lists,
         [](const StandInRequest&) -> std::vector<Piece> {
             // The header announces far more than the 64 KiB allowed, while only the beginning of
             // a body follows.
             return {
                 {"HTTP/1.1 207 Multi-Status\r\nContent-Length: 999999999\r\n"
                  "Content-Type: application/xml\r\n\r\n<d:multistatus"}};
         },
         TaskStatus::BadAnswer},
        {"too large without a length", small(), Call::Lists,
         [](const StandInRequest&) -> std::vector<Piece> {
             // Without a Content-Length the body ends when the connection closes, so the limit has
             // to be applied to the bytes as they arrive: 204800 against 65536.
             return {
                 {"HTTP/1.1 207 Multi-Status\r\nConnection: close\r\n"
                  "Content-Type: application/xml\r\n\r\n" +
                  std::string(200 * 1024, ' ')}};
         },
         TaskStatus::BadAnswer},
        {"a huge record", small(), Call::Fetch,
         [](const StandInRequest& r) -> std::vector<Piece> {
             // The request for the list's state gets a good answer; the oversized record comes
             // with the next request, which uses another method.
             if (r.method == "PROPFIND")
                 return {{httpAnswer(
                     207, multistatus("<d:response><d:href>/list/</d:href><d:propstat><d:prop>"
                                      "<d:sync-token>t1</d:sync-token></d:prop><d:status>"
                                      "HTTP/1.1 200 OK</d:status></d:propstat></d:response>"))}};
             // The summary's 8192 letters exceed maxRecord, 4096, while the whole answer stays
             // below maxAnswer, so it is the limit for a single record that is tested.
             return {{httpAnswer(207, multistatus(calendarResponse(
                                          "/list/a.ics", "BEGIN:VCALENDAR\nBEGIN:VTODO\nSUMMARY:" +
                                                             std::string(8 * 1024, 'x') +
                                                             "\nEND:VTODO\nEND:VCALENDAR\n")))}};
         },
         TaskStatus::BadAnswer},
        {"a record on another server", small(), Call::Fetch,
         [](const StandInRequest& r) -> std::vector<Piece> {
             if (r.method == "PROPFIND")
                 return {{httpAnswer(
                     207, multistatus("<d:response><d:href>/list/</d:href><d:propstat><d:prop>"
                                      "<d:sync-token>t1</d:sync-token></d:prop><d:status>"
                                      "HTTP/1.1 200 OK</d:status></d:propstat></d:response>"))}};
             // Everything but the host in the href is in order, including a new sync token, so the
             // foreign address alone must lead to the refusal.
             return {{httpAnswer(
                 207, multistatus(calendarResponse("http://127.0.0.2:1/list/a.ics",
                                                   "BEGIN:VCALENDAR\nBEGIN:VTODO\nEND:VTODO\n"
                                                   "END:VCALENDAR\n") +
                                  "<d:sync-token>t2</d:sync-token>"))}};
         },
         TaskStatus::BadAnswer},
        {"a list on another server", small(), Call::Lists,
         [](const StandInRequest& r) -> std::vector<Piece> {
             // The first step is answered well, so that the client gets as far as the list whose
             // address lies elsewhere.
             if (r.head.find("Depth: 1") == std::string::npos)
                 return goodDiscovery(r);
             return {{httpAnswer(207, multistatus("<d:response><d:href>http://127.0.0.2:1/l/"
                                                  "</d:href><d:propstat><d:prop><d:resourcetype>"
                                                  "<c:calendar/></d:resourcetype></d:prop>"
                                                  "<d:status>HTTP/1.1 200 OK</d:status>"
                                                  "</d:propstat></d:response>"))}};
         },
         TaskStatus::BadAnswer},
        {"a redirect to another host", small(), Call::Lists,
         [pw](const StandInRequest&) -> std::vector<Piece> {
             // The password is part of the target, so an error that quoted the Location header
             // would give it away.
             return {{httpAnswer(302, "", "Location: http://127.0.0.2:1/" + pw + "\r\n")}};
         },
         TaskStatus::BadAnswer},
        {"a redirect to https", small(), Call::Lists,
         [](const StandInRequest&) -> std::vector<Piece> {
             // The address is the same but scheme and port differ, which already makes it another
             // server.
             return {{httpAnswer(302, "", "Location: https://127.0.0.1:1/\r\n")}};
         },
         TaskStatus::BadAnswer},
        {"an unexpected status", small(), Call::Lists,
         [pw](const StandInRequest&) -> std::vector<Piece> {
             // Here the password is the reason phrase, a text that HTTP libraries like to repeat
             // in their messages.
             return {{"HTTP/1.1 500 " + pw + "\r\nContent-Length: 0\r\n\r\n"}};
         },
         TaskStatus::BadAnswer},
        // Qt Network tells this as a connection that closed without an answer.
        {"not HTTP at all", small(), Call::Lists,
         [pw](const StandInRequest&) -> std::vector<Piece> { return {{"SSH-2.0-" + pw + "\r\n"}}; },
         TaskStatus::Offline},
        {"headers and then silence", small(), Call::Lists,
         [](const StandInRequest&) -> std::vector<Piece> {
             // Three of the 100 announced bytes come. The empty second piece keeps the connection
             // open for 5 seconds; without it the server would close at once and the time limit
             // would go untested.
             return {{"HTTP/1.1 207 Multi-Status\r\nContent-Length: 100\r\n\r\n<d:"}, {"", 5000}};
         },
         TaskStatus::Offline},
        {"a trickle that never ends in time", small(), Call::Lists,
         [](const StandInRequest&) -> std::vector<Piece> {
             std::vector<Piece> pieces{
                 {"HTTP/1.1 207 Multi-Status\r\nContent-Length: 100\r\n\r\n"}};
             // A byte every 100 ms for 4 seconds: no single gap reaches the 800 ms limit, so a
             // limit on silence alone would not end this. The time must be counted over the whole
             // call.
             for (int i = 0; i < 40; ++i) pieces.push_back({" ", 100});
             return pieces;
         },
         TaskStatus::Offline},
    };
}

// Each row gets a new server and a new client, so nothing learnt from one answer can influence the
// next.
TEST(StandInServer, HostileAnswersAreRefusedAndNeverTellThePassword) {
    for (const Hostile& h : hostileAnswers()) {
        SCOPED_TRACE(h.name);
        StandIn stand(h.handler);
        ASSERT_NE(stand.port(), 0);
        CalDavServer client(h.limits);
        const TaskAccount account{stand.url(), "household", kPassword, false};
        TaskResult r;
        // Both branches leave their result in r, so the checks on status and error text below
        // serve both. Each also makes sure that a refused answer brings no partial data.
        if (h.call == Call::Lists) {
            std::vector<TaskListInfo> lists;
            r = client.lists(account, lists);
            EXPECT_TRUE(lists.empty());
        } else {
            // Any non-empty state will do; it makes this a fetch of changes, in which removed
            // could be filled as well.
            const TaskFetch f = client.fetch(account, stand.url("/list/"), "t0");
            r = f.result;
            EXPECT_TRUE(f.records.empty());
            EXPECT_TRUE(f.removed.empty());
        }
        EXPECT_EQ(r.status, h.expected) << r.error;
        // A refusal without a text would leave the user with nothing to read, and would make the
        // next check pass for no reason.
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find(kPassword), std::string::npos) << r.error;
        // Nothing went anywhere but the stand-in: a redirect elsewhere is not followed.
        EXPECT_GE(stand.requests().size(), 1u);
    }
}

// The root redirects to /dav/ on the same server, which the client must follow, in contrast to the
// redirects in the table above.
TEST(StandInServer, TheAccountsServerOnlyGetsTheRequestsAndThePasswordOnlyInAHeader) {
    StandIn stand([](const StandInRequest& r) -> std::vector<Piece> {
        if (r.path == "/")
            return {{httpAnswer(301, "", "Location: /dav/\r\n")}};
        StandInRequest moved = r;
        return goodDiscovery(moved);
    });
    CalDavServer client;
    // A user name and password typed into the address are not used, nor sent in it.
    const std::string url =
        "http://someone:" + kPassword + "@127.0.0.1:" + std::to_string(stand.port()) + "/";
    std::vector<TaskListInfo> lists;
    const TaskResult r = client.lists(TaskAccount{url, "household", kPassword, false}, lists);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].displayName, "Shop");
    // "/list/" starts with a slash, so it resolves against the server's root and not against
    // /dav/. The comparison also shows that the user name and password from the address are not
    // carried into the list's URL.
    EXPECT_EQ(lists[0].url, stand.url("/list/"));
    const auto requests = stand.requests();
    // The first request went to "/" and the second must follow the redirect; the size is asserted
    // first because the next line reads index 1.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[1].path, "/dav/");
    for (const StandInRequest& q : requests) {
        EXPECT_EQ(q.path.find(kPassword), std::string::npos);
        // Checked for each request, the first included: the client sends the credentials without
        // waiting for a 401, and sends them again after the redirect.
        EXPECT_NE(q.head.find("Authorization: Basic "), std::string::npos);
    }

    // A record elsewhere is not written to, and the request never leaves.
    std::string etag;
    // A request is recorded before it is answered, so an unchanged count shows that the refused
    // put did not reach this server either.
    const std::size_t before = stand.requests().size();
    const TaskResult elsewhere = client.put(TaskAccount{stand.url(), "household", kPassword, false},
                                            "http://127.0.0.2:1/list/a.ics", "x", "", etag);
    EXPECT_EQ(elsewhere.status, TaskStatus::BadAnswer);
    EXPECT_EQ(stand.requests().size(), before);
}

TEST(StandInServer, PlainHttpToAnotherComputerIsRefusedBeforeAnythingIsSent) {
    CalDavServer client;
    std::vector<TaskListInfo> lists;
    // .invalid never resolves: should the refusal fail, nothing could go anywhere either.
    const TaskResult r = client.lists(
        TaskAccount{"http://dav.example.invalid/", "household", kPassword, false}, lists);
    // InsecureRefused rather than Offline tells the refusal from a failed name lookup, which this
    // address would also bring.
    EXPECT_EQ(r.status, TaskStatus::InsecureRefused);
    EXPECT_EQ(r.error.find(kPassword), std::string::npos);
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// At the program's end a call waiting on a server that does not answer gives up at once, and no
// later call reaches the server.
TEST(StandInServer, CancelledCallsGiveUpAndNoneIsMadeAfter) {
    StandIn stand([](const StandInRequest&) {
        return std::vector<Piece>{{httpAnswer(207, multistatus("")), 60'000}};
    });
    ASSERT_NE(stand.port(), 0);
    CalDavServer client;
    const TaskAccount account{stand.url(), "household", kPassword, false};
    TaskResult waited;
    // The call blocks, so it runs beside the test. It writes waited on its thread, and the test
    // reads it only after join().
    std::thread call([&] {
        std::string state;
        waited = client.state(account, stand.url("/list/"), state);
    });
    while (stand.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above has seen the request arrive, so this meets a call already under way and not
    // one yet to start.
    client.cancelAll();
    call.join();
    EXPECT_EQ(waited.status, TaskStatus::Offline);
    EXPECT_EQ(waited.error, "The program is ending.");

    std::vector<TaskListInfo> lists;
    // The cancellation lasts: a later call on the same client fails as Offline, and the count of 1
    // shows that the server heard nothing of it.
    EXPECT_EQ(client.lists(account, lists).status, TaskStatus::Offline);
    EXPECT_EQ(stand.requests().size(), 1u);
}

}  // namespace
}  // namespace pv::test
