/*
 * Reads a folder's top level into a map of names to bytes, writes such maps back to disk, and
 * finds where two or more of them disagree. The comparisons go through stateOf, which makes a
 * missing file a value of its own, so a file gone and a file emptied are never confused. The lock
 * file is left out on reading and left alone on clearing, so it plays no part in a comparison.
 * save and load must agree on one layout, since one process writes it and another reads it.
 */
#include "soak/folder_state.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/folder_lock.h"

namespace pv::soak {

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<std::string> stateOf(const Files& files, const std::string& name) {
    const auto it = files.find(name);
    if (it == files.end())
        return std::nullopt;
    return it->second;
}

// How a file stands, shortly, for a report.
std::string describe(const std::optional<std::string>& bytes) {
    if (!bytes)
        return "no file";
    return std::to_string(bytes->size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>{}(*bytes) % 100000);
}

}  // namespace

Files filesIn(const fs::path& dir) {
    Files out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == kFolderLockFile)
            continue;
        // Subfolders are not descended into: a fixed text stands for the contents, so only their
        // presence is compared.
        out[name] = e.is_directory() ? std::string("(a folder)") : readAll(e.path());
    }
    return out;
}

void materialise(const fs::path& dir, const Files& files) {
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != kFolderLockFile)
            fs::remove_all(e.path());
    for (const auto& [name, bytes] : files) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

void save(const fs::path& file, const std::vector<Files>& states) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << states.size() << '\n';
    for (const Files& f : states) {
        out << f.size() << '\n';
        for (const auto& [name, bytes] : f) {
            // Both lengths come before the raw bytes, so names with spaces and contents with
            // newlines or zero bytes need no escaping. A file "e" with no bytes is written as "1
            // 0", a newline, then "e".
            out << name.size() << ' ' << bytes.size() << '\n';
            out << name << bytes;
        }
    }
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Files> load(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::size_t count = 0;
    if (!(in >> count))
        throw std::runtime_error("cannot read " + file.string());
    std::vector<Files> states(count);
    for (Files& f : states) {
        std::size_t names = 0;
        in >> names;
        for (std::size_t i = 0; i < names; ++i) {
            std::size_t nameLength = 0, length = 0;
            in >> nameLength >> length;
            // Takes the one newline after the lengths; left in, it would become the first byte of
            // the name and shift everything after it.
            in.get();
            std::string name(nameLength, '\0'), bytes(length, '\0');
            in.read(name.data(), static_cast<std::streamsize>(nameLength));
            in.read(bytes.data(), static_cast<std::streamsize>(length));
            f[name] = std::move(bytes);
        }
    }
    // One check at the end is enough, because a failed read leaves the stream failed. Reading
    // exactly to the last byte does not fail it.
    if (!in)
        throw std::runtime_error("cut short: " + file.string());
    return states;
}

// The map iterates in name order, so equal folders give equal hashes. std::hash promises the same
// result only within one run of a program, so the value suits comparing forked children, not
// keeping.
std::uint64_t hashOf(const Files& files) {
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& [name, bytes] : files)
        h = (h ^ std::hash<std::string>{}(name)) * 1099511628211ull ^
            std::hash<std::string>{}(bytes)*31;
    return h;
}

std::vector<std::string> judge(const Expected& expected, const Files& now) {
    std::vector<std::string> out;
    std::set<std::string> names;
    for (const auto& [n, b] : now) names.insert(n);
    for (const Files& f : expected.states)
        for (const auto& [n, b] : f) names.insert(n);
    // Names come from the folder and from the states, so both stray and vanished files are looked
    // at. A vanished file passes if some state lacks it too.
    for (const std::string& n : names) {
        const auto x = stateOf(now, n);
        if (std::ranges::any_of(expected.states,
                                [&](const Files& f) { return stateOf(f, n) == x; }))
            continue;
        std::string line =
            n + (x ? " is as no state before or after left it (" + describe(x) + ")" : " is gone");
        line += "; expected one of:";
        for (const Files& f : expected.states) line += " [" + describe(stateOf(f, n)) + "]";
        out.push_back(line);
    }
    for (const auto& group : expected.together) {
        // Files can each pass alone and still fail here: with states A/a and B/b, a folder holding
        // B/a matches neither as a whole.
        const bool one = std::ranges::any_of(expected.states, [&](const Files& f) {
            return std::ranges::all_of(
                group, [&](const std::string& n) { return stateOf(now, n) == stateOf(f, n); });
        });
        if (one)
            continue;
        std::string line = "out of step, not all as one state left them:";
        for (const auto& n : group) line += " " + n;
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> changedFiles(const Files& a, const Files& b,
                                      const std::vector<std::string>& ends) {
    std::set<std::string> names;
    for (const auto& [n, x] : a) names.insert(n);
    for (const auto& [n, x] : b) names.insert(n);
    std::vector<std::string> out;
    for (const auto& n : names) {
        const bool wanted =
            std::ranges::any_of(ends, [&](const std::string& e) { return n.ends_with(e); });
        // A file present on one side only counts as changed, even if it is empty there.
        if (wanted && stateOf(a, n) != stateOf(b, n))
            out.push_back(n);
    }
    return out;
}

}  // namespace pv::soak
