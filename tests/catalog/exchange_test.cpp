// The catalogue as text: the export writer, the import reader, and File > Import and Export.

#include "catalog/exchange.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "catalog/catalog_fixture.h"
#include "platform/fault_layer.h"
#include "support/fault_codes.h"
#include "support/record_printing.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// ---- the writer ----

struct ExportCase {
    // Doubles as the test's name through the generator passed to INSTANTIATE_TEST_SUITE_P, so
    // GoogleTest needs it to be unique in the suite, not empty and free of blanks and punctuation.
    const char* name;
    // Raw bytes as category.lst holds them, in records of 30 bytes; a case may add a shorter tail
    // to stand for a partial record.
    std::string categories;
    // Raw bytes as std_item.lst holds them: 60 bytes a record, the category's 30-byte field
    // followed by the item's.
    std::string items;
    std::string text;
};

// Named in the test listing by the case, not as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

// The first case shows the regrouping: the records run Milk, Bread, Butter, but Butter moves up
// beside Milk because both carry Dairy, and Bakery follows with Bread. In the last case four bytes
// stand after the one category record and five after the one item record; neither tail fills a
// record, so the text is the same as without them.
std::vector<ExportCase> exportCases() {
    return {
        {"CategoriesInFileOrderEachWithItsItemsInFileOrder", categories({"Dairy", "Bakery"}),
         items({{"Dairy", "Milk"}, {"Bakery", "Bread"}, {"Dairy", "Butter"}}),
         "[!]Dairy\r\nMilk\r\nButter\r\n[!]Bakery\r\nBread\r\n"},
        {"AnEmptyCatalogueGivesAnEmptyFile", "", "", ""},
        {"OrphansAndBlankItemsAreLeftOut", categories({"Dairy"}),
         items({{"Gone", "Soap"}, {"Dairy", "  "}, {"Dairy", "Milk"}}), "[!]Dairy\r\nMilk\r\n"},
        {"ACategoryThatStandsTwiceIsWrittenTwiceWithItsItems",
         categories({"Dairy", "Fruit", "Dairy"}), items({{"Dairy", "Milk"}}),
         "[!]Dairy\r\nMilk\r\n[!]Fruit\r\n[!]Dairy\r\nMilk\r\n"},
        // Items follow the exact 30-character field: case and a leading blank count.
        {"NamesAreTrimmedButMatchedExactly", categories({" Dairy", "Dairy"}),
         items({{"dairy", "Cream"}, {" Dairy", "  Milk  "}, {"Dairy", "Butter"}}),
         "[!]Dairy\r\nMilk\r\n[!]Dairy\r\nButter\r\n"},
        {"APartialRecordAtTheEndIsNoRecord", categories({"Dairy"}) + "Half",
         items({{"Dairy", "Milk"}}) + "Dairy", "[!]Dairy\r\nMilk\r\n"},
    };
}

// The suite needs nothing set up, since exportText takes bytes and returns text without touching a
// folder. A new rule of the writer is pinned by adding a row to exportCases.
class ExportText : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportText, IsThisText) {
    const ExportCase& c = GetParam();
    EXPECT_EQ(exportText(c.categories, c.items), c.text);
}

// ValuesIn copies the cases, so the temporary vector need not outlive this statement.
INSTANTIATE_TEST_SUITE_P(Exchange, ExportText, ::testing::ValuesIn(exportCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- the reader ----

struct ImportCase {
    const char* name;
    // The file as read, with whatever line ends the case is about; the two fields after it are the
    // record bytes it must turn into.
    std::string text;
    std::string categories;
    std::string items;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ImportCase.
void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

// An item takes the category of the last marker line above it, or a blank field when there is none
// yet, which is why Soap ahead of [!]Dairy gives {"", "Soap"} and no category record. Blanks are
// trimmed from the whole line before the marker is looked for, not after it: "  [!]Dairy  " gives
// "Dairy", while "[!] Dairy" keeps its blank and gives " Dairy".
std::vector<ImportCase> importCases() {
    // Forty digits, ten more than a field holds. The first 30 must survive both on a marker line,
    // where the three marker bytes do not count towards the 30, and on an item line.
    const std::string long40 = "0123456789012345678901234567890123456789";
    return {
        {"TheExportExampleReadsBack", "[!]Dairy\r\nMilk\r\nButter\r\n[!]Bakery\r\nBread\r\n",
         categories({"Dairy", "Bakery"}),
         items({{"Dairy", "Milk"}, {"Dairy", "Butter"}, {"Bakery", "Bread"}})},
        {"BlankLinesAndOuterBlanksAreIgnored", "\r\n   \r\n  [!]Dairy  \r\n\r\n   Milk   \r\n",
         categories({"Dairy"}), items({{"Dairy", "Milk"}})},
        {"ABlankAfterTheMarkerBelongsToTheName", "[!] Dairy\r\nMilk", categories({" Dairy"}),
         items({{" Dairy", "Milk"}})},
        {"TheMarkerAloneStartsACategoryWithAnEmptyName", "[!]Dairy\r\nMilk\r\n[!]\r\nSoap\r\n",
         categories({"Dairy", ""}), items({{"Dairy", "Milk"}, {"", "Soap"}})},
        {"LongLinesAreCutTo30", "[!]" + long40 + "\r\n" + long40 + "\r\n",
         categories({long40.substr(0, 30)}), items({{long40.substr(0, 30), long40.substr(0, 30)}})},
        {"ItemsBeforeAnyCategoryGetABlankCategory", "Soap\r\n[!]Dairy\r\nMilk\r\n",
         categories({"Dairy"}), items({{"", "Soap"}, {"Dairy", "Milk"}})},
        {"LinesEndedByALoneLfOrCrOrNothing", "[!]Dairy\nMilk\rButter", categories({"Dairy"}),
         items({{"Dairy", "Milk"}, {"Dairy", "Butter"}})},
        {"TheMarkerCountsOnlyAtTheStart", "[!]Dairy\r\nMilk [!]\r\n[!x\r\n", categories({"Dairy"}),
         items({{"Dairy", "Milk [!]"}, {"Dairy", "[!x"}})},
        {"AnEmptyFileGivesNoRecords", "", "", ""},
    };
}

class ImportText : public ::testing::TestWithParam<ImportCase> {};

// Both record strings are compared byte for byte, so the padding and the order of the records
// count as well as the names.
TEST_P(ImportText, GivesTheseRecords) {
    const ImportCase& c = GetParam();
    const ImportRecords r = importRecords(c.text);
    EXPECT_EQ(r.categories, c.categories);
    EXPECT_EQ(r.items, c.items);
}

INSTANTIATE_TEST_SUITE_P(Exchange, ImportText, ::testing::ValuesIn(importCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The same names are laid out once as records and once as text, and each form must turn into the
// other exactly; a byte changed or dropped in either direction shows as a difference.
TEST(Exchange, EveryByteButLineEndsAndOuterBlanksPassThroughBothWays) {
    // Names of 29 bytes from every value but CR and LF, with a blank inside each; none starts
    // or ends with a blank, none starts with the marker.
    std::string all;
    // Leaves 253 values: CR and LF would end a line, and the blank is put back below at a place
    // where trimming cannot reach it.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n' && b != ' ')
            all += static_cast<char>(b);
    std::vector<std::string> names;
    // 253 bytes in steps of 28 give nine full pieces and a tenth of one byte. With the blank added
    // a full piece is 29 bytes, which still fits a 30-byte field without being cut.
    for (std::size_t i = 0; i < all.size(); i += 28) {
        std::string n = all.substr(i, 28);
        // The last piece is a single byte: half its size is 0, so a blank put in there would lead
        // the name and be trimmed away on import.
        if (n.size() > 1)
            n.insert(n.size() / 2, " ");
        names.push_back(n);
    }
    ASSERT_GE(names.size(), 3u);
    // The first name serves as the one category, and the rest become its items, so the odd bytes
    // are tried in a category field and on a marker line too.
    std::string cats = categories({names[0]});
    std::string recs;
    std::string text = "[!]" + names[0] + "\r\n";
    for (std::size_t i = 1; i < names.size(); ++i) {
        recs += fixedField(names[0], 30) + fixedField(names[i], 30);
        text += names[i] + "\r\n";
    }
    EXPECT_EQ(exportText(cats, recs), text);
    const ImportRecords back = importRecords(text);
    EXPECT_EQ(back.categories, cats);
    EXPECT_EQ(back.items, recs);
}

// ---- the import file's name ----

TEST(Exchange, TheImportFileIsFoundWhateverTheCaseOfItsName) {
    // The files put in the folder, and the name that must be picked from them; an empty name means
    // that none is.
    struct Case {
        std::vector<std::string> present;
        std::string found;
    };
    // An exact lower-case name wins over a mixed-case one, and so does the all-capitals name.
    // Names that merely contain import.txt do not count. The pairs need a file system that tells
    // case apart, since otherwise both names would be one file.
    for (const Case& c : std::vector<Case>{{{}, ""},
                                           {{"IMPORT.TXT"}, "IMPORT.TXT"},
                                           {{"Import.txt", "import.txt"}, "import.txt"},
                                           {{"Import.txt", "IMPORT.TXT"}, "IMPORT.TXT"},
                                           {{"import.txt.bak", "myimport.txt"}, ""}}) {
        // A new folder for each case, so that no file of the case before can be found.
        TempFolder f;
        for (const auto& n : c.present) f.write(n, "x");
        const std::string folder = f.path().string() + "/";
        // The result is the folder followed by the name as it is spelled on disk, not as it was
        // looked for.
        EXPECT_EQ(findImportFile(folder), c.found.empty() ? "" : folder + c.found)
            << ::testing::PrintToString(c.present);
    }
}

// ---- the commands ----

const std::string kExportQuestion = "Data will be exported to file EXPORT.TXT";
const std::string kExportDone =
    "Your entire Provendle! data set has been exported to a plain text file\r\ncalled EXPORT.TXT "
    "which has an identical format to a Provendle!\r\nimport file. This file may be manually "
    "edited, renamed, and imported.\r\nPlease read the help file for details on this ADVANCED "
    "procedure!";
const std::string kImportQuestion =
    "Import file format: Categories are identified with preceeding [!]Category Name. Line items "
    "follow with no identifier. No blank lines. See help file for details. Import file -> "
    "IMPORT.TXT ?";
const std::string kImportFailed =
    "Can't find file IMPORT.TXT - Please press F1 to run help, and review the import procedure.";

const std::string kCats = categories({"Dairy", "Bakery"});
const std::string kItems = items({{"Dairy", "Milk"}, {"Bakery", "Bread"}, {"Dairy", "Butter"}});
// What kCats and kItems export to. Read back, its items run Milk, Butter, Bread, which is not the
// order of kItems, so a test that imports it can tell which file the records came from.
const std::string kExport = "[!]Dairy\r\nMilk\r\nButter\r\n[!]Bakery\r\nBread\r\n";

// Runs the two commands on a started program. The dialogs are answered from a queue filled
// beforehand, one answer for each box in the order they appear, and h.dialogs.shown keeps the
// boxes for checking by index.
class ExchangeCommands : public CatalogTest {
  protected:
    void expectImportQuestion(std::size_t i) {
        expectBox(h.dialogs.shown.at(i), "Ready to import...", kImportQuestion, Buttons::YesNo,
                  Icon::Question, 2);
    }
    // The box for a file error: `failure` completes the sentence after the path, as in "could not
    // be read", and `reason` stands in a paragraph of its own.
    void expectFileBox(std::size_t i, const std::string& name, const std::string& failure,
                       const std::string& reason) {
        expectBox(h.dialogs.shown.at(i), "Provendle!",
                  "The file " + h.folder.file(name) + " " + failure + ".\r\n\r\n" + reason,
                  Buttons::OK, Icon::Exclamation, 1);
    }
    // Puts a folder where the program expects a file, so that opening it fails even for root, whom
    // permissions would not stop. The file has to go first, because create_directory does not
    // replace one.
    void makeFolder(const std::string& name) {
        fs::remove(h.folder.path() / name);
        fs::create_directory(h.folder.path() / name);
    }
};

// Soap is filed under Gone, which has no category record, so the expected text is kExport with no
// trace of it.
TEST_F(ExchangeCommands, ExportWritesTheWholeCatalogueThenSaysSo) {
    start(kCats, kItems + items({{"Gone", "Soap"}}));
    // Leaves the data folder first, so that the check of the current path below proves the command
    // itself went back there.
    fs::current_path(fs::temp_directory_path());
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.exportCatalogue();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    expectBox(h.dialogs.shown[0], "Ready to export...", kExportQuestion, Buttons::YesNo,
              Icon::Question, 2);
    expectBox(h.dialogs.shown[1], "Export complete!", kExportDone, Buttons::OK, Icon::None, 1);
    EXPECT_EQ(file("export.txt"), kExport);
    EXPECT_EQ(fs::current_path(), h.folder.path());
    // The wait cursor goes on once and off once.
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
}

// The old export file must keep its content, and no wait cursor may appear, which shows that the
// work starts after the answer.
TEST_F(ExchangeCommands, ExportNoWritesNothing) {
    start(kCats, kItems);
    h.folder.write("export.txt", "old");
    h.dialogs.answer(Answer::No);
    s.catalogueCommands.exportCatalogue();
    EXPECT_EQ(file("export.txt"), "old");
    EXPECT_TRUE(h.cursor.waits.empty());
}

TEST(ExportCommand, AFailureNamesTheFileAndClaimsNoSuccess) {
    struct Case {
        const char* folder;
        const char* failure;
    };
    // One case fails on the file the export writes, the other on a file it reads; each must be
    // named with its own wording.
    for (const Case& c :
         {Case{"export.txt", "could not be written"}, Case{"std_item.lst", "could not be read"}}) {
        SCOPED_TRACE(c.folder);
        Harness h;
        h.folder.write("category.lst", kCats);
        h.folder.write("std_item.lst", kItems);
        h.load();
        // Swapped for a folder after the load, so that the start runs on ordinary files and the
        // export is what meets the error.
        fs::remove(h.folder.path() / c.folder);
        fs::create_directory(h.folder.path() / c.folder);
        h.dialogs.answer(Answer::Yes).answer(Answer::OK);
        h.program.catalogueCommands.exportCatalogue();
        ASSERT_EQ(h.dialogs.shown.size(), 2u);
        expectBox(h.dialogs.shown[1], "Provendle!",
                  "The file " + h.folder.file(c.folder) + " " + c.failure +
                      ".\r\n\r\nis a folder, not a file",
                  Buttons::OK, Icon::Exclamation, 1);
        // The wait cursor is taken off again on the way out of a failure too.
        EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
    }
}

// Export and import must agree on what a record is: if either changed a name on the way, the merge
// would see it as new and add it.
TEST_F(ExchangeCommands, ReimportingAnExportAddsNothing) {
    start(kCats, kItems);
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.exportCatalogue();
    fs::rename(h.folder.path() / "export.txt", h.folder.path() / "import.txt");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.importCatalogue();
    ASSERT_EQ(h.dialogs.shown.size(), 4u);
    // Boxes 0 and 1 belong to the export, so the import's question is the third.
    expectImportQuestion(2);
    expectBox(h.dialogs.shown[3], "Import complete!", "Nothing new was imported from IMPORT.TXT.",
              Buttons::OK, Icon::Information, 1);
    EXPECT_CATEGORY_RECORDS(file("category.lst"), kCats);
    EXPECT_ITEM_RECORDS(file("std_item.lst"), kItems);
    EXPECT_FALSE(h.folder.exists("category.new"));
    EXPECT_FALSE(h.folder.exists("std_item.new"));
}

TEST_F(ExchangeCommands, ImportMergesWithoutAskingAndReloadsTheCategories) {
    start(kCats, kItems);
    clickCategory("Dairy");
    clickItem("Milk");
    // Text typed by hand, so that finding the field empty afterwards proves the import cleared it.
    s.screen.todaysEdit.setText("x");
    // "milk" differs from Milk in case only; Jam comes twice; Soap has no category line.
    h.folder.write("IMPORT.TXT",
                   "Soap\r\n[!]Dairy\r\nMilk\r\nmilk\r\n\r\n[!]Fruit\r\n  Jam \r\nJam\r\n");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.importCatalogue();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    expectImportQuestion(0);
    // The count of 4 is Soap, milk and Jam twice. Milk is left out because the catalogue holds it
    // already with the same bytes, while a line repeated within the import is not dropped. The one
    // category is Fruit, since Dairy stands already.
    expectBox(h.dialogs.shown[1], "Import complete!",
              "Imported 1 category and 4 items.\r\n\r\n1 item line stood before the first "
              "category line, the first of them: Soap\r\nThey belong to no category; start "
              "IMPORT.TXT with a [!]Category Name line to file them.",
              Buttons::OK, Icon::Information, 1);
    // New items are appended in the order of the import file, after the records that were there.
    EXPECT_EQ(
        file("std_item.lst"),
        kItems + items({{"", "Soap"}, {"Dairy", "milk"}, {"Fruit", "Jam"}, {"Fruit", "Jam"}}));
    EXPECT_CATEGORY_RECORDS(file("category.lst"), kCats + categories({"Fruit"}));
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Bakery", "Dairy", "Fruit"}));
    EXPECT_EQ(s.screen.itemEdit.text(), "");
    EXPECT_EQ(s.screen.todaysEdit.text(), "");
    // The selected category and its items stay as they were shown.
    EXPECT_EQ(s.screen.categoryEdit.text(), pad("Dairy"));
    EXPECT_EQ(texts(s.screen.itemList), padded({"Butter", "Milk"}));
    // Merged as it was read: one wait, up to the report.
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
    EXPECT_FALSE(h.folder.exists("std_item.new"));
    EXPECT_FALSE(h.folder.exists("category.new"));
}

// With no items in the catalogue there is nothing to merge into: Mine disappears instead of
// standing beside the imported categories, and the items keep the import file's order.
TEST_F(ExchangeCommands, ImportIntoACatalogueWithoutItemsReplacesItsCategories) {
    start(categories({"Mine"}), "");
    h.folder.write("import.txt", kExport);
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.importCatalogue();
    EXPECT_EQ(h.dialogs.shown.back().box.text, "Imported 2 categories and 3 items.");
    EXPECT_CATEGORY_RECORDS(file("category.lst"), kCats);
    EXPECT_ITEM_RECORDS(file("std_item.lst"),
                        items({{"Dairy", "Milk"}, {"Dairy", "Butter"}, {"Bakery", "Bread"}}));
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Bakery", "Dairy"}));
}

TEST_F(ExchangeCommands, CategoriesOnlyMergeNothingAndCategoryNewStays) {
    start(kCats, kItems);
    h.folder.write("import.txt", "[!]Fruit\r\n[!]Meat\r\n");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.importCatalogue();
    EXPECT_EQ(h.dialogs.shown.back().box.text, "Nothing new was imported from IMPORT.TXT.");
    EXPECT_CATEGORY_RECORDS(file("category.lst"), kCats);
    EXPECT_ITEM_RECORDS(file("std_item.lst"), kItems);
    EXPECT_CATEGORY_RECORDS(file("category.new"), categories({"Fruit", "Meat"}));
    EXPECT_FALSE(h.folder.exists("std_item.new"));
}

TEST_F(ExchangeCommands, AMissingImportFileFailsAndTheCategoriesAreReloadedUnchanged) {
    start(kCats, kItems);
    // Put on the screen and in no file, so its absence afterwards proves that the list was filled
    // again from category.lst.
    s.screen.categoryList.addItem("stale entry");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.catalogueCommands.importCatalogue();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    expectBox(h.dialogs.shown[1], "Import failed!", kImportFailed, Buttons::OK, Icon::Exclamation,
              1);
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Bakery", "Dairy"}));
    EXPECT_CATEGORY_RECORDS(file("category.lst"), kCats);
    EXPECT_ITEM_RECORDS(file("std_item.lst"), kItems);
    // Two separate waits here, against the single one of an import that merges.
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ExchangeCommands, ImportNoDoesNothing) {
    start(kCats, kItems);
    h.folder.write("import.txt", "[!]Fruit\r\nJam\r\n");
    s.screen.categoryList.addItem("stale entry");
    h.dialogs.answer(Answer::No);
    s.catalogueCommands.importCatalogue();
    EXPECT_ITEM_RECORDS(file("std_item.lst"), kItems);
    EXPECT_FALSE(h.folder.exists("category.new"));
    // The two categories and the stale entry: answering No does not even reload the list.
    EXPECT_EQ(s.screen.categoryList.count(), 3);
    EXPECT_TRUE(h.cursor.waits.empty());
}

TEST_F(ExchangeCommands, ANewFileThatCannotBeWrittenIsNamedThenTheImportFails) {
    start(kCats, kItems);
    h.folder.write("import.txt", "[!]Fruit\r\nJam\r\n");
    // Left by an earlier run. Were it still there for a merge, Leftover would turn up in
    // std_item.lst.
    h.folder.write("std_item.new", items({{"Old", "Leftover"}}));
    makeFolder("category.new");
    // One answer for the question, one for the box naming the file and one for the box saying that
    // the import failed.
    h.dialogs.answer(Answer::Yes).answer(Answer::OK).answer(Answer::OK);
    s.catalogueCommands.importCatalogue();
    ASSERT_EQ(h.dialogs.shown.size(), 3u);
    expectFileBox(1, "category.new", "could not be written", "is a folder, not a file");
    expectBox(h.dialogs.shown[2], "Import failed!", kImportFailed, Buttons::OK, Icon::Exclamation,
              1);
    // No new items were left for the merge, not even old ones.
    EXPECT_ITEM_RECORDS(file("std_item.lst"), kItems);
    EXPECT_CATEGORY_RECORDS(file("category.lst"), kCats);
    EXPECT_FALSE(h.folder.exists("std_item.new"));
}

TEST(StreamedImport, EveryFailureCarriesTheSystemsError) {
    TempFolder f;
    // Writes the same input again, so that a run can start from a whole import file whatever the
    // run before it did.
    const auto fresh = [&] { f.write("import.txt", "[!]Fruit\r\nJam\r\n"); };
    const auto import = [&] {
        streamImport(f.file("import.txt"), f.file("category.part"), "category.new",
                     f.file("std_item.part"), "std_item.new");
    };
    // An empty string is the pass; anything else is printed by the failed comparison.
    EXPECT_EQ(errorsNotCarried(fresh, import, EIO), "");
}

// An import killed at any point of putting its two files in place: the next start finds both
// (and merges them) or neither, never category.new alone.
TEST(ImportKilled, TheNextStartTakesBothNewFilesOrNeither) {
    // One item under a category that is new and one under a category that stands, so a finished
    // merge changes both files, and a half-done one can be told from either end state.
    const std::string text = "[!]Fruit\r\nJam\r\n[!]Dairy\r\nCream\r\n";
    // Brings a program to the point just before the command. The counting run and the stopped runs
    // share it, so that the n-th operation is the same one in each.
    auto imported = [&](Harness& h) {
        h.folder.write("category.lst", kCats);
        h.folder.write("std_item.lst", kItems);
        h.folder.write("import.txt", text);
        h.load();
        h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    };
    std::uint64_t last = 0;
    {
        Harness h;
        imported(h);
        // Made after the load, so the count covers the operations of the import and none of the
        // start. No fault is set: this run goes through to the end.
        FaultPlan count;
        h.program.catalogueCommands.importCatalogue();
        last = count.count();
    }
    const std::string mergedItems = kItems + items({{"Fruit", "Jam"}, {"Dairy", "Cream"}});
    // Stops once at each operation the counting run made, from the first to the last; every round
    // has a folder and a program of its own.
    for (std::uint64_t n = 1; n <= last; ++n) {
        SCOPED_TRACE(n);
        Harness h;
        imported(h);
        {
            // The inner block ends the plan before the next start, which must run without a fault.
            FaultPlan plan;
            plan.stopAt(n);
            EXPECT_THROW(h.program.catalogueCommands.importCatalogue(), ProgramStopped);
        }
        // Killed: its lock goes with it.
        h.program.place.folderLock = FolderLock();
        // A second program pointed at the first one's folder, as a restart after the kill would
        // be. It has no answers queued, and the start must not show a box.
        Harness next;
        next.program.place.programFolder = h.folder.path().string();
        next.load();
        EXPECT_TRUE(next.dialogs.shown.empty());
        EXPECT_FALSE(h.folder.exists("category.new"));
        EXPECT_FALSE(h.folder.exists("std_item.new"));
        EXPECT_FALSE(h.folder.exists("merge.jnl"));
        const std::string after = h.folder.read("std_item.lst");
        // Two outcomes are allowed: the items untouched, or both new ones appended. One new item
        // without the other fails.
        EXPECT_TRUE(after == kItems || after == mergedItems) << after;
        // The categories must match the outcome the items show: Fruit is there exactly when Jam
        // and Cream are, so a new category without its items, or the reverse, is caught.
        EXPECT_EQ(h.folder.read("category.lst"),
                  after == kItems ? kCats : kCats + categories({"Fruit"}));
    }
}

TEST_F(ExchangeCommands, AnErrorInTheMergeIsShownOnceEachTime) {
    start(kCats, kItems);
    h.folder.write("import.txt", "[!]Fruit\r\nJam\r\n");
    // A journal that cannot be read: the merge cannot even begin.
    makeFolder("merge.jnl");
    // The second run shows that the first left no error behind to be reported again: each adds its
    // question and one error box, which makes four boxes with the errors at 1 and 3.
    for (int run = 0; run < 2; ++run) {
        h.dialogs.answer(Answer::Yes).answer(Answer::OK);
        s.catalogueCommands.importCatalogue();
    }
    ASSERT_EQ(h.dialogs.shown.size(), 4u);
    for (std::size_t i : {1u, 3u})
        expectFileBox(i, "merge.jnl", "could not be read", "is a folder, not a file");
    EXPECT_ITEM_RECORDS(file("std_item.lst"), kItems);
    // The list still shows the catalogue's own categories, without Fruit.
    EXPECT_EQ(texts(s.screen.categoryList), padded({"Bakery", "Dairy"}));
}

// Unlike a missing import file, one that is there but cannot be read gets a box naming it and the
// reason, ahead of the general failure box.
TEST_F(ExchangeCommands, AnImportFileThatIsAFolderFailsTheImport) {
    start(kCats, kItems);
    makeFolder("import.txt");
    h.dialogs.answer(Answer::Yes).answer(Answer::OK).answer(Answer::OK);
    s.catalogueCommands.importCatalogue();
    ASSERT_EQ(h.dialogs.shown.size(), 3u);
    expectFileBox(1, "import.txt", "could not be read", "is a folder, not a file");
    EXPECT_EQ(h.dialogs.shown[2].box.title, "Import failed!");
    EXPECT_ITEM_RECORDS(file("std_item.lst"), kItems);
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

TEST(ExchangeCommandsReadOnly, NeitherCommandClaimsSuccessInAReadOnlyFolder) {
    // Root may create files in a folder whatever its permission bits say, so the failures expected
    // below would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    Harness h;
    h.folder.write("category.lst", kCats);
    h.folder.write("std_item.lst", kItems);
    h.folder.write("import.txt", "[!]Fruit\r\nJam\r\n");
    h.load();
    // Files in the folder can still be found and read, but none can be created. It is done after
    // the load, so that the start has a writable folder.
    fs::permissions(h.folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    h.program.catalogueCommands.exportCatalogue();
    h.dialogs.answer(Answer::Yes).answer(Answer::OK).answer(Answer::OK);
    h.program.catalogueCommands.importCatalogue();
    // Two boxes from the export, its question and its failure, then three from the import: the
    // question, the file that could not be written and the general failure.
    ASSERT_EQ(h.dialogs.shown.size(), 5u);
    // A search that may match at position 0 alone is a test of how the text starts. The reason
    // that follows in the box is left open here.
    EXPECT_EQ(h.dialogs.shown[1].box.text.rfind(
                  "The file " + h.folder.file("export.txt") + " could not be written.", 0),
              0u)
        << h.dialogs.shown[1].box.text;
    EXPECT_EQ(h.dialogs.shown[3].box.text.rfind(
                  "The file " + h.folder.file("category.new") + " could not be written.", 0),
              0u)
        << h.dialogs.shown[3].box.text;
    // The title tells a failed import from a finished one, so no success is claimed although the
    // import file itself could be read.
    EXPECT_EQ(h.dialogs.shown[4].box.title, "Import failed!");
    EXPECT_ITEM_RECORDS(h.folder.read("std_item.lst"), kItems);
    EXPECT_EQ(h.screen.categoryList.count(), 2);
}

}  // namespace
}  // namespace pv::test
