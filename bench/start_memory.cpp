// The peak resident memory of the real program (`provendle`, beside this one) started on the
// grown catalogue (grown_catalogue.h) of 200,000 items in 2,000 categories and of 1,000,000 in
// 10,000, with 10,000 entries on today's list: each start runs in a portable copy's folder of its
// own on the xcb platform, shows its main window, finishes what it does in the background (the
// program uses no processor time for a second), and is asked to end by SIGTERM, as a logout does.
// The peak is the child's maximum resident size as wait4 tells it, over its whole run, its
// shutdown included. Not a test: it prints the median and the largest peak of the starts.
//
// The catalogue is made in a child process of its own, so that this process stays small: a child
// starts with its parent's resident size, and that would count in its peak.
//
// Run it under Xvfb: xvfb-run -a build-release/provendle_start_memory [starts, 7 unless given]

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "grown_catalogue.h"

namespace {

using namespace pv::bench;
using Steady = std::chrono::steady_clock;
namespace fs = std::filesystem;

const char* const kCaption = "Provendle! 2.0";

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "provendle_start_memory: %s\n", why.c_str());
    std::exit(1);
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("cannot write " + p.string());
}

// The catalogue files and today's list written into `folder` by a child process.
void makeCatalogueIn(const fs::path& folder, int items) {
    const pid_t child = ::fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        const GrownCatalogue c = grownCatalogue(items, items / 100);
        writeBytes(folder / "category.lst", c.categories);
        writeBytes(folder / "std_item.lst", c.items);
        writeBytes(folder / "My Shopping List.pvl", listFileBytes(c));
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("the catalogue of " + std::to_string(items) + " items could not be made");
}

// Whether a top-level window captioned as the main window after its start is on the screen.
bool mainWindowShown(xcb_connection_t* x) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (tree == nullptr)
        return false;
    bool shown = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !shown; ++i) {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
        const bool viewable = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (!viewable)
            continue;
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            x,
            xcb_get_property(x, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        if (name != nullptr) {
            const auto length = static_cast<std::size_t>(xcb_get_property_value_length(name));
            shown = std::string(static_cast<const char*>(xcb_get_property_value(name)), length) ==
                    kCaption;
        }
        std::free(name);
    }
    std::free(tree);
    return shown;
}

// The processor time the process has used, all its threads, in clock ticks; -1 once it has gone.
long long cpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    // After the name: state, then fields 4 to 13, then utime and stime (fields 14 and 15).
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (fields.size() < 13 && at < text.size()) {
        const std::size_t space = text.find(' ', at);
        fields.push_back(text.substr(at, space - at));
        at = space == std::string::npos ? text.size() : space + 1;
    }
    if (fields.size() < 13 || fields[0] == "Z")
        return -1;
    return std::atoll(fields[11].c_str()) + std::atoll(fields[12].c_str());
}

// One start in `folder`: the peak resident size in KiB.
long startOnce(const fs::path& folder, xcb_connection_t* x) {
    const pid_t pid = ::fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        ::setenv("HOME", (folder / "home").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (::chdir(folder.c_str()) != 0)
            std::_Exit(126);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        ::execl("./provendle", "provendle", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    const auto began = Steady::now();
    const auto tooLong = [&] { return Steady::now() - began > std::chrono::seconds(120); };
    while (!mainWindowShown(x)) {
        if (cpuTicks(pid) < 0 || tooLong())
            fail("the program ended or showed no main window");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The background work is done once the program has used no processor time for a second.
    long long ticks = cpuTicks(pid);
    auto still = Steady::now();
    while (Steady::now() - still < std::chrono::seconds(1)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long long now = cpuTicks(pid);
        if (now < 0 || tooLong())
            fail("the program ended before it was asked to");
        if (now != ticks) {
            ticks = now;
            still = Steady::now();
        }
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        fail("wait4 failed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("the program did not end by itself on SIGTERM");
    return usage.ru_maxrss;
}

void measure(const fs::path& program, int items, int starts, xcb_connection_t* x) {
    std::random_device rd;
    const fs::path folder =
        fs::temp_directory_path() / ("provendle-start-memory-" + std::to_string(rd()));
    fs::create_directories(folder / "home");
    fs::copy_file(program, folder / "provendle");
    makeCatalogueIn(folder, items);
    std::vector<long> peaks;
    for (int s = 0; s < starts; ++s) peaks.push_back(startOnce(folder, x));
    fs::remove_all(folder);
    std::sort(peaks.begin(), peaks.end());
    const auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    const auto mb = [](long kib) { return static_cast<double>(kib) * 1024.0 / 1e6; };
    const long median = peaks[peaks.size() / 2];
    const long most = peaks.back();
    std::ifstream load("/proc/loadavg");
    std::string one, five, fifteen;
    load >> one >> five >> fifteen;
    std::printf(
        "start's peak resident memory, %d items, %d starts: median %.1f MiB (%.1f MB), max %.1f "
        "MiB (%.1f MB); load %s %s %s\n",
        items, starts, mib(median), mb(median), mib(most), mb(most), one.c_str(), five.c_str(),
        fifteen.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "provendle";
    if (!fs::exists(program))
        fail(program.string() + " not found: build the program first");
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        fail("no X display: run it under xvfb-run -a");
    for (const int items : {200'000, 1'000'000}) measure(program, items, starts, x);
    xcb_disconnect(x);
    return 0;
}
