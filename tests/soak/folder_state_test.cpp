// The soak run's judgement of a folder after a start: each file as one state left it, the groups
// all as one state, nothing gone that every state has, nothing that no state has.

#include "soak/folder_state.h"

#include <gtest/gtest.h>

namespace pv::soak {
namespace {

TEST(SoakJudgement, EachFileAsBeforeOrAfterAndTheGroupsAllOneWay) {
    const Files before = {{"category.lst", "A"}, {"std_item.lst", "a"}, {"list.pvl", "1"}};
    const Files after = {{"category.lst", "B"}, {"std_item.lst", "b"}, {"new.rcp", "r"}};
    const Expected expected{{before, after}, {{"category.lst", "std_item.lst"}}};
    struct Case {
        const char* what;
        Files now;
        std::size_t faults;
    };
    const Case cases[] = {
        {"all as before", before, 0},
        {"all as after", after, 0},
        {"files outside the group each their own way",
         {{"category.lst", "A"}, {"std_item.lst", "a"}, {"new.rcp", "r"}},
         0},
        {"the group parted", {{"category.lst", "B"}, {"std_item.lst", "a"}, {"list.pvl", "1"}}, 1},
        {"a file neither way",
         {{"category.lst", "A"}, {"std_item.lst", "a"}, {"list.pvl", "2"}},
         1},
        {"a file every state has is gone", {{"category.lst", "A"}, {"list.pvl", "1"}}, 2},
        {"a stray file", {{"category.lst", "B"}, {"std_item.lst", "b"}, {".x.part", ""}}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(judge(expected, c.now).size(), c.faults) << c.what;
}

TEST(SoakJudgement, StatesCrossBetweenProcessesByteForByte) {
    const std::vector<Files> states = {{},
                                       {{"a b.txt", std::string("x\0\r\n9 9\n", 8)}, {"e", ""}}};
    const auto file = std::filesystem::temp_directory_path() / "provendle-soak-states-test";
    save(file, states);
    EXPECT_EQ(load(file), states);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace pv::soak
