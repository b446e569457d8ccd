// Import's memory, whatever the size of IMPORT.TXT: a file of many repeated short lines becomes
// ten times its size in records, and Import must append them all without holding them. Measured
// in a child process, whose peak resident size is reset just before the command.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "catalog/records.h"
#include "support/fake_services.h"

namespace pv::test {
namespace {

// A field of /proc/self/status, in KiB.
long statusKiB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// How much the resident size of a child process grows at its peak over `step`, in bytes.
long peakGrowth(const std::function<void()>& step) {
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The peak so far is set back to the size now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKiB("VmRSS");
        step();
        const long growth = (statusKiB("VmHWM") - before) * 1024;
        const bool sent = ::write(fds[1], &growth, sizeof growth) == sizeof growth;
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    long growth = -1;
    if (::read(fds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

struct RepeatedLinesCase {
    const char* name;
    std::string categories, items;
};

// The command runs in the child alone: the harness here only starts it.
class ImportMemory : public ::testing::TestWithParam<RepeatedLinesCase> {
  protected:
    Harness h;
};

TEST_P(ImportMemory, RepeatedLinesAreAllAppendedWithinFourTimesTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own memory hides the import's";
#endif
    const RepeatedLinesCase& c = GetParam();
    h.folder.write("category.lst", c.categories);
    h.folder.write("std_item.lst", c.items);
    h.load();
    constexpr int kLines = 500'000;
    {
        std::ofstream out(h.folder.file("import.txt"), std::ios::binary);
        out << "[!]Dairy\r\n";
        for (int i = 0; i < kLines; ++i) out << "Milk\r\n";
    }
    const auto input = static_cast<long>(std::filesystem::file_size(h.folder.file("import.txt")));
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    const long growth = peakGrowth([&] { h.program.catalogueCommands.importCatalogue(); });
    ASSERT_GE(growth, 0) << "the child process failed";
    EXPECT_LE(growth, 4 * input) << "grew by " << growth << " bytes for " << input;

    // Every repeat is a record of its own, as the file asks.
    std::string expected = c.items;
    const std::string milk = ItemRecord::of("Dairy", "Milk").bytes();
    for (int i = 0; i < kLines; ++i) expected += milk;
    EXPECT_TRUE(h.folder.read("std_item.lst") == expected)
        << "std_item.lst is not the old records and " << kLines << " times Dairy/Milk";
    EXPECT_FALSE(h.folder.exists("std_item.new"));
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportMemory,
    ::testing::Values(RepeatedLinesCase{"IntoACatalogueWithItems", categories({"Bakery"}),
                                        items({{"Bakery", "Bread"}})},
                      RepeatedLinesCase{"IntoAnEmptyCatalogue", categories({"Bakery"}), ""}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace pv::test
