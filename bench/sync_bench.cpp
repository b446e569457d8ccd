// The shared list's syncs through the program's CalDAV client against a real Radicale started on
// 127.0.0.1 with a scratch storage (as the sharing tests start it), each beside its floor: the
// same requests made plainly through the client, without the sync's merge and bookkeeping.
//
//   FirstUpload       a list of 10,000 entries to a new task list
//   NothingChanged    the idle check of a list of 10,000 entries in step with the server
//   OneChange         one entry marked bought on the desktop and sent
//
// Each reports the requests the sync made. Where Radicale cannot be started, or with
// PROVENDLE_SYNC_IN_MEMORY=1, the syncs run against the task server kept in memory of the tests,
// and the label says so. PROVENDLE_SYNC_ENTRIES sets another number of entries (Radicale's own
// time for a write grows with the size of the list: 10,000 writes take it many minutes).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "grown_catalogue.h"
#include "qt/caldav_server.h"
#include "sharing/list_sync.h"
#include "sharing/vtodo.h"
#include "sharing_net/radicale.h"
#include "support/fake_task_server.h"

namespace {

using namespace pv;

struct World {
    std::unique_ptr<test::Radicale> radicale;
    std::unique_ptr<qt::CalDavServer> client;
    std::unique_ptr<test::FakeTaskServer> fake;
    TaskServer* server = nullptr;
    TaskAccount account;
    std::vector<SharedEntry> entries;
    const char* label = "";
    int lists = 0;

    std::string newList() {
        TaskListInfo made;
        if (fake) {
            // The server in memory holds one list: a new list is a new server.
            fake = std::make_unique<test::FakeTaskServer>();
            server = fake.get();
            return test::FakeTaskServer::kListUrl;
        }
        const TaskResult r = server->createList(account, "Bench " + std::to_string(++lists), made);
        if (!r.ok()) {
            std::fprintf(stderr, "no task list: %s\n", r.error.c_str());
            std::exit(1);
        }
        return made.url;
    }
};

World& world() {
    static World w;
    return w;
}

int entryCount() {
    const char* n = std::getenv("PROVENDLE_SYNC_ENTRIES");
    return n ? std::atoi(n) : 10'000;
}

void setUp() {
    World& w = world();
    const bench::GrownCatalogue c = bench::grownCatalogue(1'000, 100, entryCount());
    for (std::size_t i = 0; i < c.today.size(); ++i)
        w.entries.push_back(sharedEntry(c.today[i], c.checked[i]));
    if (!qEnvironmentVariableIsEmpty("PROVENDLE_SYNC_IN_MEMORY"))
        w.radicale.reset();
    else
        w.radicale = std::make_unique<test::Radicale>();
    if (w.radicale && w.radicale->start()) {
        w.client = std::make_unique<qt::CalDavServer>();
        w.server = w.client.get();
        w.account = w.radicale->account();
        w.label = "Radicale on 127.0.0.1";
    } else {
        if (w.radicale)
            std::fprintf(stderr, "%s: the syncs run against the server kept in memory\n",
                         w.radicale->error().toStdString().c_str());
        w.radicale.reset();
        w.fake = std::make_unique<test::FakeTaskServer>();
        w.server = w.fake.get();
        w.account = {"https://dav.example.org/", "ann", w.fake->password};
        w.label = "the server kept in memory";
    }
}

SyncOutcome sync(ListSync& engine, const std::string& list, std::vector<SharedEntry>& local,
                 SyncState& kept) {
    World& w = world();
    SyncOutcome o = engine.run({w.account, list, local, kept});
    if (!o.result.ok()) {
        std::fprintf(stderr, "the sync failed: %s\n", o.result.error.c_str());
        std::exit(1);
    }
    if (!o.upToDate) {
        local = o.list;
        kept = o.state;
    }
    return o;
}

void FirstUpload(benchmark::State& state) {
    World& w = world();
    int requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string list = w.newList();
        std::vector<SharedEntry> local = w.entries;
        SyncState kept;
        ListSync engine(*w.server, nullptr);
        state.ResumeTiming();
        requests = sync(engine, list, local, kept).requests;
    }
    state.counters["requests"] = requests;
    state.SetLabel(w.label);
}

// The same records put one by one, made beforehand.
void FirstUploadFloor(benchmark::State& state) {
    World& w = world();
    std::vector<std::string> ical;
    for (std::size_t i = 0; i < w.entries.size(); ++i) {
        SharedEntry e = w.entries[i];
        e.uid = "floor-" + std::to_string(i);
        ical.push_back(vtodoFor(e));
    }
    for (auto _ : state) {
        state.PauseTiming();
        const std::string list = w.newList();
        state.ResumeTiming();
        for (std::size_t i = 0; i < ical.size(); ++i) {
            std::string etag;
            w.server->put(w.account, recordUrl(list, "floor-" + std::to_string(i)), ical[i], "",
                          etag);
        }
    }
    state.SetLabel(w.label);
}

// A list in step with the server, for the syncs after the first.
struct InStep {
    std::string list;
    std::vector<SharedEntry> local;
    SyncState kept;
    ListSync engine{*world().server, nullptr};
    InStep() : list(world().newList()), local(world().entries) { sync(engine, list, local, kept); }
};

InStep& inStep() {
    static InStep s;
    return s;
}

void NothingChanged(benchmark::State& state) {
    InStep& s = inStep();
    int requests = 0;
    for (auto _ : state) requests = sync(s.engine, s.list, s.local, s.kept).requests;
    state.counters["requests"] = requests;
    state.SetLabel(world().label);
}

void NothingChangedFloor(benchmark::State& state) {
    InStep& s = inStep();
    for (auto _ : state) {
        std::string now;
        world().server->state(world().account, s.list, now);
        benchmark::DoNotOptimize(now);
    }
    state.SetLabel(world().label);
}

void OneChange(benchmark::State& state) {
    InStep& s = inStep();
    int requests = 0;
    for (auto _ : state) {
        s.local[1].bought = !s.local[1].bought;
        requests = sync(s.engine, s.list, s.local, s.kept).requests;
    }
    state.counters["requests"] = requests;
    state.SetLabel(world().label);
}

// The requests of a sync of one change, plainly: the state, the record, what changed since.
void OneChangeFloor(benchmark::State& state) {
    InStep& s = inStep();
    World& w = world();
    SyncedRecord r = s.kept.records[1];
    std::string since = s.kept.collection;
    for (auto _ : state) {
        std::string now;
        w.server->state(w.account, s.list, now);
        r.entry.bought = !r.entry.bought;
        const std::string ical = vtodoFor(r.entry, r.ical);
        w.server->put(w.account, r.url, ical, r.etag, r.etag);
        since = w.server->fetch(w.account, s.list, now).state;
    }
    state.SetLabel(w.label);
}

BENCHMARK(FirstUpload)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FirstUploadFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NothingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(NothingChangedFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(OneChange)->Unit(benchmark::kMillisecond);
BENCHMARK(OneChangeFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
