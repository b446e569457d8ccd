// Walking the records of a catalogue file's bytes.

#include "catalog/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::categories;
using test::items;

TEST(Records, TheWalkGivesEachWholeRecordInOrderAndIgnoresAPartialTail) {
    test::TempFolder f;
    f.write("items.lst", std::string(60, 'a') + std::string(60, 'b') + "12345");
    // These are views, not copies: they point into the bytes read below, which therefore have to
    // stay in a named string until the checks are done.
    std::vector<std::string_view> seen;
    std::vector<std::size_t> numbers;
    const std::string bytes = readFile(f.file("items.lst"));
    forEachRecord(bytes, kItemRecordLength, [&](RecordView r, std::size_t k) {
        seen.push_back(r.bytes());
        numbers.push_back(k);
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::string(60, 'b'));
    EXPECT_EQ(numbers, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(recordsIn(bytes, kItemRecordLength), 2u);

    int calls = 0;
    // The callback may also take the record alone, without its number. Neither empty input nor 29
    // bytes, one short of a category record, may call it.
    forEachRecord("", kCategoryRecordLength, [&](RecordView) { ++calls; });
    forEachRecord("29 bytes, one short of a name", kCategoryRecordLength,
                  [&](RecordView) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(Records, FieldsAreTheFixedThirtyCharacterColumns) {
    const std::string all = items({{" Dairy", "Milk "}, {"Produce", "Apples"}});
    // Records are numbered from 0, so number 1 starts at byte 60, with its category in bytes 60 to
    // 89 and its item in 90 to 119.
    const RecordView second = recordAt(all, kItemRecordLength, 1);
    EXPECT_EQ(second.category(), ItemRecord::of("Produce", "").category);
    EXPECT_EQ(second.item(), ItemRecord::of("", "Apples").item);
    EXPECT_EQ(second.bytes(), ItemRecord::of("Produce", "Apples").bytes());
    const std::string cats = categories({"Dairy", "  Spaced  "});
    EXPECT_EQ(recordAt(cats, kCategoryRecordLength, 1).category(), categoryRecord("  Spaced  "));
}

// The whole-field comparison of a field that starts with no blank says what trimming both would:
// for 30-byte fields one byte off anywhere, in case, shorter or longer than the name, and
// blank-led.
TEST(Records, ATrimmedNameMatchesAsTrimmingBothWould) {
    // The empty name and the blank one trim to nothing and so match the all-blank field. The name
    // of 31 characters is longer than a field and can match none.
    const std::vector<std::string> names = {
        "Dairy", " Dairy ", "", "   ", std::string(30, 'Q'), std::string(31, 'Q'), "dairy"};
    std::vector<std::string> fields = {fixedField("Dairy", 30), fixedField(" Dairy", 30),
                                       fixedField("DAIRY", 30), std::string(30, ' '),
                                       std::string(30, 'Q')};
    for (std::size_t at = 0; at < 30; ++at) {
        std::string off = fixedField("Dairy", 30);
        // Blanking offset 4 leaves "Dair", a y at offset 5 makes "Dairyy", and a blank at offset 0
        // leads to " airy", so the loop yields shorter, longer and blank-led fields.
        off[at] = off[at] == ' ' ? 'y' : ' ';
        fields.push_back(off);
        std::string q(30, 'Q');
        q[at] = 'R';
        fields.push_back(q);
    }
    for (const std::string& name : names) {
        // The name is prepared once and then tested against each field; plain trimming of both
        // sides gives the expected answer.
        const TrimmedName holds(name);
        for (const std::string& field : fields)
            EXPECT_EQ(holds(field), trimmedView(field) == trimmedView(name))
                << "'" << field << "' holding '" << name << "'";
    }
}

TEST(Records, FindGivesTheFirstMatchOrNone) {
    const std::string cats = categories({"Dairy", "Produce", "Produce"});
    // Builds the test for one name. It compares padded fields, so the name is padded by
    // categoryRecord() first.
    const auto named = [](std::string_view n) {
        return [n](RecordView r) { return r.category() == categoryRecord(n); };
    };
    // Produce stands at 1 and 2, and the lower number is the one returned.
    EXPECT_EQ(findRecord(cats, kCategoryRecordLength, named("Produce")), 1u);
    EXPECT_EQ(findRecord(cats, kCategoryRecordLength, named("Bakery")), kNoRecord);
    // The six added bytes spell the name but make no whole record, so the search must not find
    // them.
    EXPECT_EQ(findRecord(cats + "Bakery", kCategoryRecordLength, named("Bakery")), kNoRecord);
}

}  // namespace
}  // namespace pv
