// The option flags as the program reads them from the settings record's bytes.

#include <gtest/gtest.h>

#include "app/options.h"

namespace pv {
namespace {

// Puts the same byte into all five flags, so one record tests them together; the other bytes keep
// their creation values.
SettingsRecord withFlags(char flag) {
    SettingsRecord r = SettingsRecord::creationValues();
    r.setToolTipsOn(flag);
    r.setTwoColumns(flag);
    r.setBoldFonts(flag);
    r.setShowToolbar(flag);
    r.setLargePrint(flag);
    return r;
}

TEST(Options, OnlyYAndNDecideAFlagAndAnyOtherByteLeavesTheStartingValue) {
    struct Case {
        char flag;
        bool on;          // every option but Print 2 Columns
        bool twoColumns;  // which starts out off
    } const cases[] = {{'Y', true, true},  {'N', false, false}, {'y', true, false},
                       {'n', true, false}, {' ', true, false},  {'\0', true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag byte " << int(c.flag));
        // A new object for each case, so an option left off by 'N' cannot pass for the starting
        // value when 'y' follows.
        Options o;
        o.setRecord(withFlags(c.flag));
        EXPECT_EQ(o.toolTips(), c.on);
        EXPECT_EQ(o.boldFonts(), c.on);
        EXPECT_EQ(o.showToolbar(), c.on);
        EXPECT_EQ(o.largePrint(), c.on);
        EXPECT_EQ(o.twoColumns(), c.twoColumns);
    }
}

TEST(Options, ChangingOneOptionWritesItsFlagAndLeavesEveryOtherByte) {
    // 'q' decides no flag, so large print starts on and two columns off, and the three flags left
    // alone must still read 'q' at the end.
    std::string bytes(withFlags('q').bytes());
    // Marks two bytes that must come through both changes as they are.
    bytes[10] = 'R';
    bytes[595] = 'Z';
    Options o;
    o.setRecord(SettingsRecord::fromBytes(bytes));
    o.setLargePrint(!o.largePrint());
    o.setTwoColumns(!o.twoColumns());
    // The flips turn large print from on to 'N' and two columns from off to 'Y'.
    bytes[SettingsRecord::kLargePrint] = 'N';
    bytes[SettingsRecord::kTwoColumns] = 'Y';
    EXPECT_EQ(o.record().bytes(), bytes);
}

}  // namespace
}  // namespace pv
