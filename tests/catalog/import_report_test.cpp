// What Import tells the user it brought, worked out from the files before and after.

#include "catalog/import_report.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace pv {
namespace {

using test::categories;
using test::items;

// Records are matched by their bytes wherever they stand, so a new order adds nothing, while each
// copy of a name that was not there before counts.
TEST(ImportReport, NewRecordsAreThoseTheCatalogueDidNotHoldBefore) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
        std::size_t added;
    };
    const Case cases[] = {
        {"appended", categories({"Dairy"}), categories({"Dairy", "Fruit"}), 1},
        {"in another order", categories({"Dairy", "Fruit"}), categories({"Fruit", "Dairy"}), 0},
        // A record the import brought twice was added twice.
        {"twice", categories({"Dairy"}), categories({"Dairy", "Jam", "Jam"}), 2},
        // An empty item file lets the import replace the category list.
        {"replaced", categories({"Mine"}), categories({"Dairy", "Mine"}), 1},
        {"none before", "", categories({"A", "B", "C"}), 3},
    };
    // 30 is the width of one category record, the step at which both byte strings are cut.
    for (const auto& c : cases) EXPECT_EQ(addedRecords(c.before, c.after, 30), c.added) << c.what;
}

TEST(ImportReport, ItemLinesBeforeTheFirstCategoryLineAreCountedAsImportReadsThem) {
    CatalogueSnapshot before{categories({"Dairy"}), items({{"Dairy", "Milk"}}), ""};
    // Any of CR LF, a lone LF or a lone CR ends a line here. The empty first line is not counted,
    // Soap loses its blanks, and "[!]" ends the stray lines even with no name after it, so Tea is
    // not a third.
    CatalogueSnapshot after{categories({"Dairy"}),
                            items({{"Dairy", "Milk"}, {"", "Soap"}, {"", "Salt"}}),
                            "\r\n   Soap  \nSalt\r[!]\r\nTea\r\n"};
    const ImportTally t = tallyImport(before, after);
    EXPECT_EQ(t.categories, 0u);
    EXPECT_EQ(t.items, 2u);
    EXPECT_EQ(t.strayItems, 2u);
    EXPECT_EQ(t.firstStray, "Soap");

    // Only the text changes: the stray count comes from it, not from the blank category fields
    // still in the item records.
    after.importText = "[!]Dairy\r\nMilk\r\n";
    EXPECT_EQ(tallyImport(before, after).strayItems, 0u);
}

TEST(ImportReport, TheTextSaysWhatWasMergedAndWhatStoodOutside) {
    struct Case {
        ImportTally tally;
        std::string text;
    };
    const std::string stray2 =
        "\r\n\r\n2 item lines stood before the first category line, the first of them: Soap\r\n"
        "They belong to no category; start IMPORT.TXT with a [!]Category Name line to file them.";
    // Exactly 1 takes the singular and 0 the plural. "Nothing new" needs both counts at 0, and the
    // stray lines are told after either sentence.
    const Case cases[] = {
        {{2, 5, 0, ""}, "Imported 2 categories and 5 items."},
        {{1, 1, 0, ""}, "Imported 1 category and 1 item."},
        {{0, 3, 0, ""}, "Imported 0 categories and 3 items."},
        {{0, 0, 0, ""}, "Nothing new was imported from IMPORT.TXT."},
        {{0, 0, 2, "Soap"}, "Nothing new was imported from IMPORT.TXT." + stray2},
        {{1, 2, 2, "Soap"}, "Imported 1 category and 2 items." + stray2},
    };
    for (const auto& c : cases) EXPECT_EQ(importReportText(c.tally), c.text);
}

}  // namespace
}  // namespace pv
