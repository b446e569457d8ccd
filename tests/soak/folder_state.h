#pragma once
// The data folder as the soak run sees it: every file by name with its bytes, kept and compared
// apart from the program, and judged against what a start after a kill may leave.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pv::soak {

using Files = std::map<std::string, std::string>;

// Every file of `dir` but the lock, which is no data.
Files filesIn(const std::filesystem::path& dir);
// Makes `dir` hold exactly `files` (the lock aside).
void materialise(const std::filesystem::path& dir, const Files& files);

// A run of names, each file's length and bytes: for handing states between processes.
void save(const std::filesystem::path& file, const std::vector<Files>& states);
std::vector<Files> load(const std::filesystem::path& file);

std::uint64_t hashOf(const Files& files);

// What the folder may hold after a start: any of `states` file by file (each file as one of them
// left it, or gone where one of them has no such file), with each group of files all as one of
// them left it.
struct Expected {
    std::vector<Files> states;
    std::vector<std::vector<std::string>> together;
};

// What is amiss in `now`, one line each; empty when it is as expected.
std::vector<std::string> judge(const Expected& expected, const Files& now);

// The names of the files that differ between `a` and `b` and whose names end in one of `ends`.
std::vector<std::string> changedFiles(const Files& a, const Files& b,
                                      const std::vector<std::string>& ends);

}  // namespace pv::soak
