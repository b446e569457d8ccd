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

#include "app/save_paths.h"
#include "platform/fault_layer.h"

namespace pv {
namespace {

using namespace save_paths;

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

    static void answerStart(Harness& h) { prepareStart(GetParam(), h); }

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
                         savePathTestName);

}  // namespace
}  // namespace pv
