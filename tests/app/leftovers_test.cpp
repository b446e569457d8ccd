// The start-up clean-up takes only the files the program itself names for a moment: a recipe
// whose name begins like one of them is the user's.

#include <gtest/gtest.h>

#include "app/leftovers.h"
#include "support/fake_services.h"

namespace pv {
namespace {

TEST(LeftoverNames, TheProbeIsNamedByItsUuidAlone) {
    EXPECT_TRUE(isLeftoverName(".provendle-probe-0f8fad5b-d9cb-469f-a165-70867728950e"));
    for (const char* name : {".provendle-probe-", ".provendle-probe-1.rcp",
                             ".provendle-probe-1.txt", ".provendle-probe-soup"})
        EXPECT_FALSE(isLeftoverName(name)) << name;
}

TEST(LeftoverNames, ARecipeNamedLikeTheProbeSurvivesTheStart) {
    test::Harness h;
    h.folder.write(".provendle-probe-1.rcp", "Dairy\xB0 Milk\r\n");
    h.folder.write(".provendle-probe-1.txt", "Keep me.\r\n");
    h.folder.write(".provendle-probe-5d41402a", "");
    h.load();
    EXPECT_EQ(h.folder.read(".provendle-probe-1.rcp"), "Dairy\xB0 Milk\r\n");
    EXPECT_EQ(h.folder.read(".provendle-probe-1.txt"), "Keep me.\r\n");
    EXPECT_FALSE(h.folder.exists(".provendle-probe-5d41402a"));
}

}  // namespace
}  // namespace pv
