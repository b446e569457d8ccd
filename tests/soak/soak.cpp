// The soak run: a long random run of the user's commands on one data folder, with the program
// killed by SIGKILL at random points and started again. After every start the folder is held
// against what must be there: each file as the command that was running at the kill found it or
// as it left it, the files it changes together all one way, nothing a finished command wrote lost,
// no file that none of those states has.
//
// Every run of the program ("a life") is a child process. The parent never runs the program
// itself: it plans each life from the seed, watches it over a pipe, and learns what the killed
// command would have left from a twin, a second child that starts on the folder as the life
// found it after its start and gives the same commands the same answers, without a kill. A seed
// gives the same lives, kills and commands again, so a failure replays.
//
//   soak [--seconds N] [--seed S] [--lives N] [--keep DIR]
//
// With --keep the work stays in DIR: data/ is the life's folder, control/killed/ the folder as the
// last kill left it, before the start that checks it.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fault_layer.h"
#include "soak/folder_state.h"
#include "soak/user.h"

namespace pv::soak {
namespace {

namespace fs = std::filesystem;

// ---- the plan of a life

enum class KillAt { Start, Command, Idle };

struct LifePlan {
    std::uint64_t seed = 0;
    KillAt kill = KillAt::Command;
    // Commands at most; a life that gives them all is killed while it waits.
    int commands = 0;
    // From this command on (from 1) the file calls are counted, and the program is killed where
    // call `call` would be made. KillAt::Start counts from the start.
    int armedFrom = 0;
    int call = 0;
};

std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

LifePlan planLife(std::uint64_t seed, int life) {
    LifePlan p;
    p.seed = mix(seed ^ mix(static_cast<std::uint64_t>(life)));
    Rng rng(p.seed ^ 0x5eed);
    p.commands = 1 + rng.below(40);
    const int k = rng.below(20);
    p.kill = k < 3 ? KillAt::Start : k < 5 ? KillAt::Idle : KillAt::Command;
    p.armedFrom = 1 + rng.below(p.commands);
    // Most commands make a few dozen calls; a long tail reaches into the big ones.
    p.call = 1 + (rng.chance(0.8) ? rng.below(40) : rng.below(2000));
    return p;
}

// ---- in a child

// The plan counting the life's file calls, once armed.
FaultPlan* armed = nullptr;

[[noreturn]] void killed() {
    ::kill(::getpid(), SIGKILL);
    std::_Exit(99);
}

// A stop may unwind through a destructor that makes a file call of its own, which ends the
// program there: the files are as the stop left them, so that is the kill too.
[[noreturn]] void onTerminate() {
    if (armed != nullptr && armed->hit())
        killed();
    std::abort();
}

void say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            std::_Exit(98);
        done += static_cast<std::size_t>(n);
    }
}

std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return s;
}

struct Places {
    fs::path data, twin, control;
    std::string starter;
};

// Runs `f` against a stop of the armed plan: a stop is the kill.
template <typename F>
void guarded(F&& f) {
    try {
        f();
    } catch (const ProgramStopped&) {
        killed();
    }
    if (armed != nullptr && armed->hit())
        killed();
}

// The life itself. Tells the parent "S titles" once started and waits for a byte to go on, then
// "B i step command hash" before each step of a command and "E i command what" after it, "X" when a
// command ended the program and "I" when it has given them all.
[[noreturn]] void victim(const Places& at, const LifePlan& plan, int out, int in) {
    std::set_terminate(onTerminate);
    std::unique_ptr<FaultPlan> faults;
    auto arm = [&] {
        faults = std::make_unique<FaultPlan>();
        faults->stopAt(static_cast<std::uint64_t>(plan.call));
        armed = faults.get();
    };
    Rng startRng(plan.seed ^ 1), rng(plan.seed);
    Session s(at.data, at.starter);
    s.dialogs.rng = &rng;
    if (plan.kill == KillAt::Start)
        arm();
    guarded([&] { s.start(startRng); });
    std::string titles;
    for (const auto& t : s.dialogs.titles) titles += "\x1f" + oneLine(t);
    say(out, "S" + titles);
    char go = 0;
    if (::read(in, &go, 1) != 1)
        std::_Exit(97);
    int command = 0, step = 0;
    std::size_t which = 0;
    s.onStep = [&] {
        say(out, "B " + std::to_string(command) + " " + std::to_string(++step) + " " +
                     std::to_string(which) + " " + std::to_string(hashOf(filesIn(at.data))));
    };
    for (int i = 1; i <= plan.commands; ++i) {
        if (plan.kill == KillAt::Command && i == plan.armedFrom)
            arm();
        command = i;
        step = 0;
        which = chooseCommand(rng);
        std::string what;
        guarded([&] { what = perform(s, rng, which); });
        say(out, "E " + std::to_string(i) + " " + std::to_string(which) + " " + oneLine(what));
        if (s.ended()) {
            say(out, "X");
            std::_Exit(0);
        }
    }
    say(out, "I");
    (void)::read(in, &go, 1);
    std::_Exit(0);
}

// The same life from the folder as the victim found it after its start, up to step `upTo` of
// command `command` (from 1), with nothing killed: writes the folder before and after that step,
// and a line for each step taken ("i step command hash").
[[noreturn]] void twin(const Places& at, const LifePlan& plan, const Files& started, int command,
                       int upTo) {
    try {
        materialise(at.twin, started);
        Rng startRng(plan.seed ^ 1), rng(plan.seed);
        Session s(at.twin, at.starter);
        s.dialogs.rng = &rng;
        s.start(startRng);
        std::ofstream log(at.control / "twin.log", std::ios::trunc);
        Files before;
        int i = 0, step = 0;
        std::size_t which = 0;
        auto done = [&] {
            log.flush();
            save(at.control / "twin.states", {before, filesIn(at.twin)});
            std::_Exit(0);
        };
        s.onStep = [&] {
            ++step;
            if (i == command && step == upTo + 1)
                done();
            const Files now = filesIn(at.twin);
            log << i << " " << step << " " << which << " " << hashOf(now) << "\n";
            if (i == command && step == upTo)
                before = now;
        };
        for (i = 1; i <= command; ++i) {
            step = 0;
            which = chooseCommand(rng);
            (void)perform(s, rng, which);
        }
        done();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: the twin failed: %s\n", e.what());
    }
    std::_Exit(1);
}

// A start on `files`: writes what the start leaves, and the titles of its boxes as the names of
// a second state.
[[noreturn]] void starter(const Places& at, const LifePlan& plan, const Files& files) {
    try {
        materialise(at.twin, files);
        Rng startRng(plan.seed ^ 2), rng(plan.seed ^ 3);
        Session s(at.twin, at.starter);
        s.dialogs.rng = &rng;
        s.start(startRng);
        Files titles;
        for (const auto& t : s.dialogs.titles) titles[t] = "";
        save(at.control / "start.states", {filesIn(at.twin), titles});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: a start failed: %s\n", e.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}

// ---- in the parent

std::string howEnded(int status) {
    if (WIFSIGNALED(status))
        return std::string("signal ") + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "exit " + std::to_string(WEXITSTATUS(status));
}

bool killedBySigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `child` in a process of its own and waits for it; true when it ended well.
template <typename F>
bool inChild(F&& child, std::string& how) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
        child();
    int status = 0;
    ::waitpid(pid, &status, 0);
    how = howEnded(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Begun {
    int index = 0;
    int step = 0;
    std::size_t which = 0;
    std::uint64_t hash = 0;
};

struct LifeSeen {
    bool started = false;
    std::vector<std::string> startTitles;
    Files atStart;
    std::vector<Begun> begun;
    int finished = 0;
    bool exited = false;
    bool waited = false;
    int status = 0;
};

struct Tally {
    long commands = 0, kills = 0, killsAtStart = 0, killsInCommands = 0, killsWaiting = 0,
         exits = 0, restarts = 0, faults = 0;
};

class Soak {
  public:
    Soak(Places places, std::uint64_t seed) : at_(std::move(places)), seed_(seed) {}

    // Lives until `seconds` have passed or `lives` were run (0: no limit); the number of faults.
    long run(double seconds, int lives);

  private:
    LifeSeen live(const LifePlan& plan, int life);
    // What a start on `files` leaves; its boxes' titles into `titles`.
    std::optional<Files> startedOn(const LifePlan& plan, const Files& files,
                                   std::vector<std::string>* titles = nullptr);
    Expected expectAround(const LifePlan& plan, const std::vector<Files>& states,
                          std::vector<std::vector<std::string>> together);
    void check(const LifePlan& plan, int life, const LifeSeen& seen);
    void fault(int life, const std::vector<std::string>& lines);
    void remember(int life, const std::string& line);

    Places at_;
    std::uint64_t seed_;
    Tally tally_;
    Expected expected_;
    // The titles of boxes a start on the expected states shows.
    std::vector<std::string> expectedTitles_;
    // How the folder came to be as expected: the kill and the command.
    std::string why_ = "the first start on an empty folder";
    std::deque<std::string> tail_;
};

void Soak::remember(int life, const std::string& line) {
    tail_.push_back("life " + std::to_string(life) + ": " + line);
    if (tail_.size() > 16)
        tail_.pop_front();
}

void Soak::fault(int life, const std::vector<std::string>& lines) {
    ++tally_.faults;
    std::printf("soak: FAULT in life %d of seed %llu, after %s:\n", life,
                static_cast<unsigned long long>(seed_), why_.c_str());
    for (const auto& l : lines) std::printf("  %s\n", l.c_str());
    std::printf("  the last commands:\n");
    for (const auto& l : tail_) std::printf("    %s\n", l.c_str());
    std::printf("  replay: soak --seed %llu --lives %d\n", static_cast<unsigned long long>(seed_),
                life + 1);
    std::fflush(stdout);
}

std::optional<Files> Soak::startedOn(const LifePlan& plan, const Files& files,
                                     std::vector<std::string>* titles) {
    std::string how;
    if (!inChild([&] { starter(at_, plan, files); }, how))
        return std::nullopt;
    auto states = load(at_.control / "start.states");
    if (titles)
        for (const auto& [t, unused] : states.at(1)) titles->push_back(t);
    return states.at(0);
}

Expected Soak::expectAround(const LifePlan& plan, const std::vector<Files>& states,
                            std::vector<std::vector<std::string>> together) {
    Expected e{states, std::move(together)};
    expectedTitles_.clear();
    for (const Files& f : states) {
        // A start may finish what the files ask (a merge, a starter catalogue): what it leaves
        // is as good as what it started on.
        if (auto after = startedOn(plan, f, &expectedTitles_))
            e.states.push_back(std::move(*after));
    }
    return e;
}

LifeSeen Soak::live(const LifePlan& plan, int life) {
    int up[2], down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0)
        throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(up[0]);
        ::close(down[1]);
        victim(at_, plan, up[1], down[0]);
    }
    ::close(up[1]);
    ::close(down[0]);
    LifeSeen seen;
    std::string pending;
    char buffer[4096];
    auto handle = [&](const std::string& line) {
        if (line[0] == 'S') {
            seen.started = true;
            std::stringstream titles(line.substr(1));
            std::string t;
            while (std::getline(titles, t, '\x1f'))
                if (!t.empty())
                    seen.startTitles.push_back(t);
            seen.atStart = filesIn(at_.data);
            check(plan, life, seen);
            const char go = 1;
            (void)::write(down[1], &go, 1);
        } else if (line[0] == 'B') {
            Begun b;
            unsigned long long hash = 0;
            std::sscanf(line.c_str(), "B %d %d %zu %llu", &b.index, &b.step, &b.which, &hash);
            b.hash = hash;
            seen.begun.push_back(b);
        } else if (line[0] == 'E') {
            ++seen.finished;
            ++tally_.commands;
            int i = 0;
            std::size_t which = 0;
            int used = 0;
            std::sscanf(line.c_str(), "E %d %zu %n", &i, &which, &used);
            remember(life, "#" + std::to_string(i) + " " + commandNames().at(which) + ": " +
                               line.substr(static_cast<std::size_t>(used)));
        } else if (line[0] == 'X') {
            seen.exited = true;
        } else if (line[0] == 'I') {
            seen.waited = true;
            ::kill(pid, SIGKILL);
        }
    };
    for (;;) {
        const ssize_t n = ::read(up[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (!line.empty())
                handle(line);
        }
    }
    ::close(up[0]);
    ::close(down[1]);
    ::waitpid(pid, &seen.status, 0);
    return seen;
}

void Soak::check(const LifePlan& plan, int life, const LifeSeen& seen) {
    std::vector<std::string> lines = judge(expected_, seen.atStart);
    for (const auto& t : seen.startTitles)
        if (std::ranges::find(expectedTitles_, t) == expectedTitles_.end())
            lines.push_back("a box \"" + t + "\" at the start, which a start on the states " +
                            "before or after does not show");
    if (!lines.empty())
        fault(life, lines);
    (void)plan;
}

long Soak::run(double seconds, int lives) {
    const auto begin = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    materialise(at_.data, {});
    expected_ = expectAround(planLife(seed_, 0), {Files{}}, {});
    double nextNote = 30;
    int life = 0;
    for (; (lives == 0 || life < lives) && elapsed() < seconds; ++life) {
        const LifePlan plan = planLife(seed_, life);
        if (life > 0)
            ++tally_.restarts;
        const LifeSeen seen = live(plan, life);
        const bool kill = killedBySigkill(seen.status);
        std::string ending = howEnded(seen.status);
        if (!seen.started) {
            // Killed at the start: the folder must still come right at the next one.
            if (kill && plan.kill == KillAt::Start) {
                ++tally_.kills;
                ++tally_.killsAtStart;
                remember(life, "killed at the start, at file call " + std::to_string(plan.call));
                continue;
            }
            fault(life, {"the start ended the program: " + ending});
            expected_ = {{filesIn(at_.data)}, {}};
            continue;
        }
        const bool inCommand = !seen.begun.empty() && seen.begun.back().index > seen.finished;
        if (seen.exited || seen.waited || !inCommand) {
            if (seen.exited) {
                ++tally_.exits;
                remember(life, "the program ended (" + ending + ")");
            } else {
                ++tally_.kills;
                ++tally_.killsWaiting;
                remember(life, "killed while waiting for the user");
            }
            why_ = seen.exited ? "the program ended by a command" : "a kill between commands";
            expected_ = expectAround(plan, {filesIn(at_.data)}, {});
            continue;
        }
        const Begun& running = seen.begun.back();
        const std::string name = commandNames().at(running.which);
        // A kill armed at the start lands in a command when the start made fewer calls.
        if (!kill || plan.kill == KillAt::Idle) {
            fault(life, {"the program ended in command #" + std::to_string(running.index) + " " +
                         name + ": " + ending});
        } else {
            ++tally_.kills;
            ++tally_.killsInCommands;
        }
        const std::string where = "#" + std::to_string(running.index) + " \"" + name + "\" (step " +
                                  std::to_string(running.step) + ")";
        remember(life, where + ": killed at file call " + std::to_string(plan.call) +
                           " counted from #" + std::to_string(plan.armedFrom));
        why_ = "a kill in command " + where + " at file call " + std::to_string(plan.call) +
               " counted from command #" + std::to_string(plan.armedFrom);
        std::string how;
        if (!inChild([&] { twin(at_, plan, seen.atStart, running.index, running.step); }, how)) {
            fault(life, {"the twin run of the life did not end well: " + how});
            expected_ = {{filesIn(at_.data)}, {}};
            continue;
        }
        // The twin must have given the same commands to the same folders.
        std::ifstream log(at_.control / "twin.log");
        std::vector<std::string> differ;
        for (const Begun& b : seen.begun) {
            int i = 0, k = 0;
            std::size_t which = 0;
            unsigned long long hash = 0;
            log >> i >> k >> which >> hash;
            if (i != b.index || k != b.step || which != b.which || hash != b.hash) {
                differ.push_back("the twin went another way at #" + std::to_string(b.index) +
                                 " step " + std::to_string(b.step) + ": it gave " +
                                 commandNames().at(which) + " on a folder of hash " +
                                 std::to_string(hash) + ", the life " + commandNames().at(b.which) +
                                 " on one of hash " + std::to_string(b.hash));
                break;
            }
        }
        if (!differ.empty()) {
            fault(life, differ);
            expected_ = {{filesIn(at_.data)}, {}};
            continue;
        }
        const auto ends = load(at_.control / "twin.states");
        expected_ =
            expectAround(plan, ends, changedTogether(running.which, ends.at(0), ends.at(1)));
        if (elapsed() > nextNote) {
            std::printf("soak: %.0f s: %ld commands, %ld kills, %ld restarts, %ld faults\n",
                        elapsed(), tally_.commands, tally_.kills, tally_.restarts, tally_.faults);
            std::fflush(stdout);
            nextNote += 30;
        }
    }
    // The last kill is checked by one more start; the folder as it left it is kept beside, for a
    // replay to look at.
    materialise(at_.control / "killed", filesIn(at_.data));
    ++tally_.restarts;
    const LifePlan last = planLife(seed_, life);
    LifeSeen final;
    {
        LifePlan quiet = last;
        quiet.kill = KillAt::Idle;
        quiet.commands = 0;
        final = live(quiet, life);
    }
    if (!final.started)
        fault(life, {"the last start ended the program: " + howEnded(final.status)});
    std::printf(
        "soak: seed %llu, %.0f s, %d lives: %ld commands, %ld kills (%ld in commands, %ld at the "
        "start, %ld between commands), %ld ends by Exit or closing, %ld restarts, %ld faults\n",
        static_cast<unsigned long long>(seed_), elapsed(), life + 1, tally_.commands, tally_.kills,
        tally_.killsInCommands, tally_.killsAtStart, tally_.killsWaiting, tally_.exits,
        tally_.restarts, tally_.faults);
    return tally_.faults;
}

int usage() {
    std::fprintf(stderr,
                 "usage: soak [--seconds N] [--seed S] [--lives N] [--keep DIR]\n"
                 "  --seconds  how long to run (default 150)\n"
                 "  --seed     the seed to run or replay (default: a new one, printed)\n"
                 "  --lives    stop after this many runs of the program\n"
                 "  --keep     work in DIR and leave it there (default: a temporary folder)\n");
    return 2;
}

}  // namespace
}  // namespace pv::soak

int main(int argc, char** argv) {
    using namespace pv::soak;
    double seconds = 150;
    std::uint64_t seed = std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32);
    int lives = 0;
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string v = argv[++i];
        if (a == "--seconds")
            seconds = std::stod(v);
        else if (a == "--seed")
            seed = std::stoull(v);
        else if (a == "--lives")
            lives = std::stoi(v);
        else if (a == "--keep")
            keep = v;
        else
            return usage();
    }
    std::printf("soak: seed %llu for %.0f s\n", static_cast<unsigned long long>(seed), seconds);
    std::fflush(stdout);
    namespace fs = std::filesystem;
    fs::path work = keep;
    if (work.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "provendle-soak.XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr)
            return 1;
        work = tmpl;
    }
    Places places{work / "data", work / "twin", work / "control", starterCatalogue(12, 25)};
    for (const auto& p : {places.data, places.twin, places.control}) fs::create_directories(p);
    long faults = 0;
    try {
        faults = Soak(places, seed).run(seconds, lives);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: %s\n", e.what());
        faults = 1;
    }
    if (keep.empty())
        fs::remove_all(work);
    if (faults > 0)
        std::printf("soak: FAILED with %ld faults; replay with --seed %llu\n", faults,
                    static_cast<unsigned long long>(seed));
    return faults > 0 ? 1 : 0;
}
