// What a power cut can leave of every way the program changes its files.
//
// Each save path of the fault loop (app/save_paths.h) runs once with the fault layer recording its
// file calls. The record is checked against the rules a durable save follows, then replayed into
// every state a power cut can leave: the changes to names and lengths (creations, cuts, renames,
// removals) reach the disk in program order, up to any point, and any write not yet synced at that
// point may be lost. A lost write leaves the bytes it covered as they were, and where it made the
// file longer the file holds zeros there, as a file system that writes the length before the data
// leaves it (the start cuts such a tail off the record files). The program is started on each
// state and must find every file, and the catalogue it shows, as before the command or as after
// it, and the files that belong together all one way.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/save_paths.h"
#include "platform/fault_layer.h"
#include "recipes/recipe_intent.h"

namespace pv {
namespace {

using namespace save_paths;

// ---- what is still known to break ----

// A check a save path is still known to fail, and why. Each entry must still fail, so that one
// whose cause has been mended is struck from here. `check` is a rule's name or "crash states".
// A merge.jnl left by another catalogue or cut short is beyond these checks' reach, as no crash
// state of these paths makes one; the merge's own tests set such journals aside.
struct KnownException {
    const char* path;
    const char* check;
    const char* reason;
};

const std::vector<KnownException>& knownExceptions() {
    // A path that cannot yet leave only its old or its new files goes here with the reason, and
    // must keep failing until it is struck off.
    static const std::vector<KnownException> list = {};
    return list;
}

bool isKnownException(const std::string& path, const std::string& check) {
    return std::ranges::any_of(knownExceptions(), [&](const KnownException& e) {
        return e.path == path && e.check == check;
    });
}

// ---- the record ----

std::string normal(const std::string& p) {
    std::string s = fs::path(p).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string folderOf(const std::string& p) {
    return normal(fs::path(normal(p)).parent_path().string());
}

std::string nameOf(const std::string& p) {
    return fs::path(normal(p)).filename().string();
}

// The file each call worked on, as one number per file that follows it through renames: a file
// made anew under an old name is another file. -1 for a folder sync.
std::vector<int> fileIdentities(const std::vector<FileRecord>& ops) {
    std::map<std::string, int> current;
    int next = 0;
    auto of = [&](const std::string& path) {
        const auto [it, fresh] = current.try_emplace(normal(path), next);
        next += fresh;
        return it->second;
    };
    std::vector<int> ids;
    for (const FileRecord& r : ops) {
        switch (r.op) {
            case FaultOp::Open:
                if (r.created)
                    current.erase(normal(r.path));
                ids.push_back(of(r.path));
                break;
            case FaultOp::Rename: {
                const int id = of(r.path);
                current.erase(normal(r.path));
                current[normal(r.to)] = id;
                ids.push_back(id);
                break;
            }
            case FaultOp::Remove:
                ids.push_back(of(r.path));
                current.erase(normal(r.path));
                break;
            case FaultOp::SyncFolder:
                ids.push_back(-1);
                break;
            default:
                ids.push_back(of(r.path));
        }
    }
    return ids;
}

bool changesData(FaultOp op) {
    return op == FaultOp::Write || op == FaultOp::Resize;
}

bool changesNames(const FileRecord& r) {
    return (r.op == FaultOp::Open && r.created) || r.op == FaultOp::Rename ||
           r.op == FaultOp::Remove;
}

// The first sync of the same file after call i, or ops.size() when there is none.
std::size_t syncedAt(const std::vector<FileRecord>& ops, const std::vector<int>& ids,
                     std::size_t i) {
    for (std::size_t j = i + 1; j < ops.size(); ++j)
        if (ops[j].op == FaultOp::Sync && ids[j] == ids[i])
            return j;
    return ops.size();
}

// The first call at or after `from` that renames or removes file `id`, or ops.size().
std::size_t goneAt(const std::vector<FileRecord>& ops, const std::vector<int>& ids,
                   std::size_t from, int id) {
    for (std::size_t j = from; j < ops.size(); ++j)
        if (ids[j] == id && (ops[j].op == FaultOp::Rename || ops[j].op == FaultOp::Remove))
            return j;
    return ops.size();
}

// The record in short, one call after another: what changes the disk and what syncs it.
std::string summary(const std::vector<FileRecord>& ops) {
    std::ostringstream out;
    for (const FileRecord& r : ops) {
        switch (r.op) {
            case FaultOp::Open:
                if (r.created || r.truncated)
                    out << (r.created ? "create " : "cut ") << nameOf(r.path) << "; ";
                break;
            case FaultOp::Write:
                out << "write " << nameOf(r.path) << "@" << r.offset << "+" << r.bytes.size()
                    << "; ";
                break;
            case FaultOp::Sync:
                out << "SYNC " << nameOf(r.path) << "; ";
                break;
            case FaultOp::Rename:
                out << "rename " << nameOf(r.path) << ">" << nameOf(r.to) << "; ";
                break;
            case FaultOp::Remove:
                out << "unlink " << nameOf(r.path) << "; ";
                break;
            case FaultOp::Resize:
                out << "resize " << nameOf(r.path) << " to " << r.offset << "; ";
                break;
            case FaultOp::SyncFolder:
                out << "SYNC folder; ";
                break;
            default:
                break;
        }
    }
    return out.str();
}

// ---- the rules ----

// Each rule broken, with the calls that break it.
std::map<std::string, std::string> brokenRules(const std::vector<FileRecord>& ops) {
    const std::vector<int> ids = fileIdentities(ops);
    std::map<std::string, std::string> broken;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const FileRecord& r = ops[i];
        const std::string at =
            "#" + std::to_string(i + 1) + " " + faultOpName(r.op) + " " + nameOf(r.path) + "; ";
        if (changesData(r.op)) {
            const std::size_t gone = goneAt(ops, ids, i + 1, ids[i]);
            const std::size_t synced = syncedAt(ops, ids, i);
            // A file renamed into place must be whole on disk before its new name is.
            if (gone < ops.size() && ops[gone].op == FaultOp::Rename && synced > gone)
                broken["synced before its rename"] += at;
            // What stays where it was written must be on disk before the command returns.
            if (gone == ops.size() && synced == ops.size())
                broken["writes synced before the command returns"] += at;
        }
        if (changesNames(r)) {
            // A file made and then renamed or removed is settled by that later call's sync.
            if (r.op == FaultOp::Open && goneAt(ops, ids, i + 1, ids[i]) < ops.size())
                continue;
            std::set<std::string> folders = {folderOf(r.path)};
            if (r.op == FaultOp::Rename)
                folders.insert(folderOf(r.to));
            for (std::size_t j = i + 1; j < ops.size(); ++j)
                if (ops[j].op == FaultOp::SyncFolder)
                    folders.erase(normal(ops[j].path));
            if (!folders.empty())
                broken["folder synced after each creation, rename and removal"] += at;
        }
        // A journal guards changes only once it is on disk under its name, and may go only once
        // they are on disk too.
        if (r.op == FaultOp::Rename && r.to.ends_with(".jnl")) {
            for (std::size_t j = i + 1; j < ops.size() && ops[j].op != FaultOp::SyncFolder; ++j)
                if (changesData(ops[j].op) || changesNames(ops[j]))
                    broken["journal on disk before what it guards, removed after it"] +=
                        at + "then #" + std::to_string(j + 1) + " before the folder sync; ";
        }
        if (r.op == FaultOp::Remove && r.path.ends_with(".jnl")) {
            for (std::size_t j = 0; j < i; ++j)
                if (changesData(ops[j].op) && syncedAt(ops, ids, j) > i &&
                    goneAt(ops, ids, j + 1, ids[j]) > i)
                    broken["journal on disk before what it guards, removed after it"] +=
                        at + "before #" + std::to_string(j + 1) + " is synced; ";
        }
    }
    return broken;
}

// ---- the crash states ----

// The folder's files by name, replayed from `before` through calls [0, k), without the writes
// whose numbers are in `lost`.
Files replay(const Files& before, const std::vector<FileRecord>& ops, std::size_t k,
             const std::set<std::size_t>& lost) {
    Files files = before;
    for (std::size_t i = 0; i < k; ++i) {
        const FileRecord& r = ops[i];
        const std::string name = nameOf(r.path);
        switch (r.op) {
            case FaultOp::Open:
                if (r.created || r.truncated)
                    files[name].clear();
                break;
            case FaultOp::Write: {
                std::string& bytes = files[name];
                const std::size_t end = r.offset + r.bytes.size();
                if (bytes.size() < end)
                    bytes.resize(end, '\0');
                if (!lost.contains(i))
                    bytes.replace(r.offset, r.bytes.size(), r.bytes);
                break;
            }
            case FaultOp::Resize:
                files[name].resize(r.offset, '\0');
                break;
            case FaultOp::Rename: {
                std::string bytes = std::move(files[name]);
                files.erase(name);
                files[nameOf(r.to)] = std::move(bytes);
                break;
            }
            case FaultOp::Remove:
                files.erase(name);
                break;
            default:
                break;
        }
    }
    return files;
}

// The sets of writes a power cut at call k may lose: every subset of the writes not yet synced.
// Past eight of them, only those that a disk's order of writing can give and that tell most:
// none, all, each one alone, and each run of the first ones or the last ones.
std::vector<std::set<std::size_t>> lossesAt(const std::vector<FileRecord>& ops,
                                            const std::vector<int>& ids, std::size_t k) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < k; ++i)
        if (ops[i].op == FaultOp::Write && syncedAt(ops, ids, i) >= k)
            open.push_back(i);
    std::vector<std::set<std::size_t>> out;
    if (open.size() <= 8) {
        for (unsigned mask = 0; mask < (1u << open.size()); ++mask) {
            std::set<std::size_t> s;
            for (std::size_t b = 0; b < open.size(); ++b)
                if (mask & (1u << b))
                    s.insert(open[b]);
            out.push_back(std::move(s));
        }
        return out;
    }
    out.emplace_back();
    for (std::size_t n = 1; n <= open.size(); ++n) {
        out.emplace_back(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(n));
        out.emplace_back(open.end() - static_cast<std::ptrdiff_t>(n), open.end());
        out.push_back({open[n - 1]});
    }
    return out;
}

// Files that must change together beyond those of the table: a recipe is its ingredients and its
// notes.
std::vector<std::vector<std::string>> togetherSets(const SavePath& p) {
    std::vector<std::vector<std::string>> sets;
    if (!p.together.empty())
        sets.push_back(p.together);
    const std::string name = p.name;
    if (name == "Re-Name a Recipe")
        sets.push_back({"Soup.rcp", "Soup.txt", "Broth.rcp", "Broth.txt"});
    if (name == "Delete Recipe")
        sets.push_back({"Soup.rcp", "Soup.txt"});
    return sets;
}

enum class Outcome { Before, After, EachFileBeforeOrAfter, Other };

// The command's before and after: the files as the command found and left them, and as a start
// on those leaves them (a start makes an empty list file where there is none, say).
struct Ends {
    std::vector<Files> before, after;
};

// How `now` stands to the command's before and after; `why` says what is amiss for Other.
Outcome classify(const SavePath& p, const Ends& ends, const Files& now, std::string& why) {
    auto state = [](const Files& f, const std::string& n) -> std::optional<std::string> {
        const auto it = f.find(n);
        if (it == f.end())
            return std::nullopt;
        return it->second;
    };
    std::vector<const Files*> all;
    for (const auto* side : {&ends.before, &ends.after})
        for (const Files& f : *side) all.push_back(&f);
    auto matchesOne = [&](const std::vector<std::string>& names, const std::vector<Files>& side) {
        return std::ranges::any_of(side, [&](const Files& f) {
            return std::ranges::all_of(
                names, [&](const std::string& n) { return state(now, n) == state(f, n); });
        });
    };
    std::set<std::string> names;
    all.push_back(&now);
    for (const Files* f : all)
        for (const auto& [n, b] : *f) names.insert(n);
    all.pop_back();
    std::ostringstream out;
    for (const auto& n : names) {
        const auto x = state(now, n);
        if (std::ranges::none_of(all, [&](const Files* f) { return state(*f, n) == x; }))
            out << n << (x ? " is neither as before nor as after; " : " is gone; ");
    }
    for (const auto& set : togetherSets(p)) {
        if (!matchesOne(set, ends.before) && !matchesOne(set, ends.after)) {
            out << "out of step:";
            for (const auto& n : set) out << " " << n;
            out << "; ";
        }
    }
    why = out.str();
    if (!why.empty())
        return Outcome::Other;
    // A start that finishes the command (the upgrade merge) makes of the files before it the
    // files after it: such a state counts as after.
    const std::vector<std::string> every(names.begin(), names.end());
    if (matchesOne(every, {ends.before.front()}))
        return Outcome::Before;
    if (matchesOne(every, ends.after))
        return Outcome::After;
    return matchesOne(every, ends.before) ? Outcome::Before : Outcome::EachFileBeforeOrAfter;
}

// What a started program shows of the catalogue: its categories, each with its items, under a
// name no file has. A reader that took a record of zeros for one would show it here.
constexpr const char* kShown = "(the catalogue as shown)";

std::string shownCatalogue(Harness& h) {
    std::string out;
    ListBox& categories = h.screen.categoryList;
    for (int i = 0; i < categories.count(); ++i) {
        const std::string name(categories.textAt(i));
        out += name + ":";
        test::clickName(categories, name);
        for (int k = 0; k < h.screen.itemList.count(); ++k)
            out += " [" + std::string(h.screen.itemList.textAt(k)) + "]";
        out += "\n";
    }
    return out;
}

// Makes the folder hold exactly `files` (the lock file aside, which is no data).
// Which file of the folder before the command each name holds after the first k calls, through
// the renames; a name made anew holds none.
std::map<std::string, std::string> originsAt(const Files& before,
                                             const std::vector<FileRecord>& ops, std::size_t k) {
    std::map<std::string, std::string> origin;
    for (const auto& [name, bytes] : before) origin[name] = name;
    for (std::size_t i = 0; i < k; ++i) {
        const FileRecord& r = ops[i];
        const std::string name = nameOf(r.path);
        if (r.op == FaultOp::Open && r.created) {
            origin.erase(name);
        } else if (r.op == FaultOp::Remove) {
            origin.erase(name);
        } else if (r.op == FaultOp::Rename) {
            const auto it = origin.find(name);
            const std::optional<std::string> from =
                it == origin.end() ? std::nullopt : std::optional(it->second);
            origin.erase(name);
            if (from)
                origin[nameOf(r.to)] = *from;
            else
                origin.erase(nameOf(r.to));
        }
    }
    return origin;
}

std::uintmax_t inodeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The inode of every file in `dir`, by name.
std::map<std::string, std::uintmax_t> inodesIn(const fs::path& dir) {
    std::map<std::string, std::uintmax_t> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] = inodeOf(e.path());
    return out;
}

// Writes the state's files into `dir`. Written anew, they are new inodes where the state stands
// for the old ones: the recipe intent record, which names its files by inode, is made to name
// the files that stand for them, as it would on the disk the state was cut on.
void materialise(const fs::path& dir, const Files& files,
                 const std::map<std::string, std::string>& origins = {},
                 const std::map<std::string, std::uintmax_t>& inodesBefore = {}) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != kFolderLockFile)
            fs::remove_all(e.path());
    for (const auto& [name, bytes] : files) {
        std::ofstream out(dir / name, std::ios::binary);
        out << bytes;
    }
    const auto intent = files.find(kRecipeIntentFile);
    if (intent == files.end())
        return;
    std::map<std::string, std::string> renumber;
    for (const auto& [name, from] : origins)
        if (const auto old = inodesBefore.find(from);
            old != inodesBefore.end() && files.contains(name))
            renumber[std::to_string(old->second)] = std::to_string(inodeOf(dir / name));
    struct stat folder {};
    ::stat(dir.c_str(), &folder);
    std::string text = intent->second;
    const std::size_t line = text.find("\r\nfiles ");
    if (line == std::string::npos)
        return;
    const std::size_t end = text.find("\r\n", line + 2);
    std::istringstream in(text.substr(line + 8, end - line - 8));
    std::string device, recipe, notes, serves;
    in >> device >> recipe >> notes >> serves;
    auto renumbered = [&](const std::string& n) {
        const auto it = renumber.find(n);
        // A file the record names that the state does not hold: no file has its number now.
        return it != renumber.end() ? it->second : std::string("1");
    };
    text.replace(line + 2, end - line - 2,
                 "files " + std::to_string(folder.st_dev) + " " +
                     (recipe == "0" ? recipe : renumbered(recipe)) + " " +
                     (notes == "0" ? notes : renumbered(notes)) +
                     (serves.empty() ? serves : " " + renumbered(serves)));
    std::ofstream out(dir / kRecipeIntentFile, std::ios::binary | std::ios::trunc);
    out << text;
}

class CrashStates : public ::testing::TestWithParam<SavePath> {
  protected:
    struct Recorded {
        Files before, after;
        std::map<std::string, std::uintmax_t> inodesBefore;
        std::vector<FileRecord> ops;
    };

    // The command run once on `dir` with its calls recorded.
    static Recorded record(const TempFolder& dir) {
        const SavePath& p = GetParam();
        catalogue(dir);
        if (p.fixture)
            p.fixture(dir);
        Recorded r;
        auto run = std::make_unique<ProgramRun>(dir.path());
        if (!p.isStart)
            run->h.load();
        if (p.prepare)
            p.prepare(run->h);
        if (p.isStart)
            prepareStart(p, run->h);
        r.before = filesIn(dir.path());
        r.inodesBefore = inodesIn(dir.path());
        {
            FaultPlan plan;
            p.command(run->h, dir.path());
            r.ops = plan.records();
        }
        r.after = filesIn(dir.path());
        return r;
    }

    // Reports a check's result against the list of known exceptions.
    static void expectPasses(const std::string& check, const std::string& failure) {
        const std::string path = GetParam().name;
        if (isKnownException(path, check)) {
            EXPECT_NE(failure, "")
                << path << " now passes \"" << check << "\": strike it from the known exceptions";
        } else {
            EXPECT_EQ(failure, "") << path << " fails \"" << check << "\"";
        }
    }
};

TEST_P(CrashStates, TheRecordFollowsTheRulesAndEveryStateStartsAsBeforeOrAsAfter) {
    const SavePath& p = GetParam();
    TempFolder dir;
    const Recorded r = record(dir);
    ASSERT_FALSE(r.ops.empty());
    std::printf("[ record ] %s: %s\n", p.name, summary(r.ops).c_str());

    const auto broken = brokenRules(r.ops);
    for (const char* rule : {"synced before its rename", "writes synced before the command returns",
                             "folder synced after each creation, rename and removal",
                             "journal on disk before what it guards, removed after it"}) {
        const auto it = broken.find(rule);
        expectPasses(rule, it == broken.end() ? "" : it->second);
    }

    // Every distinct state once, each with the first way it came about.
    const std::vector<int> ids = fileIdentities(r.ops);
    struct Cut {
        std::string how;
        std::size_t k;
    };
    std::map<Files, Cut> states;
    for (std::size_t k = 0; k <= r.ops.size(); ++k)
        for (const auto& lost : lossesAt(r.ops, ids, k)) {
            std::string how = "cut after call " + std::to_string(k);
            for (const std::size_t i : lost) how += ", write #" + std::to_string(i + 1) + " lost";
            states.try_emplace(replay(r.before, r.ops, k, lost), Cut{how, k});
        }

    auto startOn = [&](const Files& files, std::optional<std::size_t> k = std::nullopt) {
        if (k)
            materialise(dir.path(), files, originsAt(r.before, r.ops, *k), r.inodesBefore);
        else
            materialise(dir.path(), files);
        auto run = std::make_unique<ProgramRun>(dir.path());
        prepareStart(p, run->h);
        run->h.load();
        return run;
    };
    auto found = [&](ProgramRun& run) {
        Files files = filesIn(dir.path());
        files[kShown] = shownCatalogue(run.h);
        return files;
    };
    auto startedOn = [&](const Files& files) { return found(*startOn(files)); };
    const Ends ends = {{r.before, startedOn(r.before)}, {r.after, startedOn(r.after)}};

    std::map<Outcome, int> counts;
    std::string others;
    for (const auto& [files, cut] : states) {
        const std::string& how = cut.how;
        const auto again = startOn(files, cut.k);
        std::string why;
        Outcome o = classify(p, ends, found(*again), why);
        for (const auto& t : again->titles())
            if (t != "Upgrade Installation") {
                why += "a box \"" + t + "\" at the start; ";
                o = Outcome::Other;
            }
        ++counts[o];
        if (!why.empty())
            others += how + ": " + why + "\n";
    }
    std::printf(
        "[ crash states ] %-40s %3zu states: %d before, %d after, %d each file before or "
        "after, %d other\n",
        p.name, states.size(), counts[Outcome::Before], counts[Outcome::After],
        counts[Outcome::EachFileBeforeOrAfter], counts[Outcome::Other]);
    expectPasses("crash states", others);
}

INSTANTIATE_TEST_SUITE_P(AllSavePaths, CrashStates, ::testing::ValuesIn(savePaths()),
                         savePathTestName);

}  // namespace
}  // namespace pv
