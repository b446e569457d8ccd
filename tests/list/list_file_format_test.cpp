/*
 * Checks how a list becomes file bytes and back, how list files are named, and how a batch of
 * entries goes into a sorted list. Formatting and parsing are each held against literal bytes and
 * then chained, so a mistake shared by both directions still fails a literal case. The batch
 * insert is compared with a list filled one entry at a time, which defines the right order and
 * marks.
 */
#include <gtest/gtest.h>

#include <random>

#include "list/list_entries.h"
#include "list/list_file_format.h"
#include "platform/text.h"

namespace pv {
namespace {

using Entry = ListBox::Entry;
const std::string kDeg(1, kSeparator);

TEST(ListFileFormat, OneTrimmedLinePerEntryStarForChecked) {
    const std::vector<Entry> entries = {
        {"Dairy" + kDeg + " Milk                          ", false},
        {"  special" + kDeg + " candles  ", true},
        {"     ", true},  // blanks only: dropped, checked or not
        {"", false},
        {"*odd", false},  // unchecked, with a star of its own: one blank keeps it unchecked
        {"**odd", true},
        {"Zz" + kDeg + " top", false},
    };
    // Trimming comes first, then the mark: checked "**odd" gains one star and becomes "***odd",
    // while unchecked "*odd" gains a blank instead. The blank after each \xB0 also ends the hex
    // escape, which would otherwise take in a following hex digit.
    EXPECT_EQ(formatListFile(entries),
              "Dairy\xB0 Milk\r\n*special\xB0 candles\r\n *odd\r\n***odd\r\nZz\xB0 top\r\n");
    EXPECT_EQ(formatListFile({}), "");
    EXPECT_EQ(formatListFile({{"   ", false}}), "");
}

// An entry whose text starts with a star keeps its text and its mark through a save and a load,
// and a second save writes the same bytes.
TEST(ListFileFormat, StarredTextsComeBackAsTheyWere) {
    const std::vector<Entry> cases = {
        {"*eggs", false},
        {"*", false},
        {"*eggs", true},
        {"*", true},
        {"*Dairy" + kDeg + " Milk", false},
        {" * spaced *", false},
    };
    for (const Entry& e : cases) {
        const std::string saved = formatListFile({e});
        const std::vector<Entry> back = parseListFile(saved);
        ASSERT_EQ(back.size(), 1u) << e.text;
        // Both sides are trimmed because the guarding blank becomes part of the loaded text:
        // unchecked "*" is saved as " *" and read back as " *".
        EXPECT_EQ(trim(back[0].text), trim(e.text)) << e.text;
        EXPECT_EQ(back[0].checked, e.checked) << e.text;
        EXPECT_EQ(formatListFile(back), saved) << e.text;
    }
}

TEST(ListFileFormat, ReadingLines) {
    struct Case {
        const char* why;
        std::string bytes;
        std::vector<Entry> entries;
    };
    // A line end closes a line without starting another, so "b\r\n*a\r\n" gives two entries, not
    // three. Unlike formatting, parsing keeps an empty line as an unchecked entry and trims
    // nothing.
    const Case cases[] = {
        {"CR LF", "b\r\n*a\r\n", {{"b", false}, {"a", true}}},
        {"LF alone", "b\n*a\n", {{"b", false}, {"a", true}}},
        {"CR alone", "b\r*a\r", {{"b", false}, {"a", true}}},
        {"no end on the last line", "b\r\n*a", {{"b", false}, {"a", true}}},
        {"empty line", "a\r\n\r\nb\r\n", {{"a", false}, {"", false}, {"b", false}}},
        {"star alone", "*\r\n", {{"", true}}},
        {"star, then the rest as it stands",
         "* two  \r\n**x\r\n",
         {{" two  ", true}, {"*x", true}}},
        {"star not first", " *x\r\n", {{" *x", false}}},
        {"empty file", "", {}},
        {"separator byte", "Dairy\xB0 Milk\r\n", {{"Dairy" + kDeg + " Milk", false}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseListFile(c.bytes), c.entries) << c.why;
}

TEST(ListFileFormat, RoundTripKeepsTextsAndMarks) {
    // Exact equality can be asked for here because no text is blank, has blanks around it or
    // starts with a star.
    const std::vector<Entry> entries = {
        {"Zz" + kDeg + " changed", false}, {"Bread", true}, {"Milk", false}};
    EXPECT_EQ(parseListFile(formatListFile(entries)), entries);
}

TEST(ListFileFormat, OnlyAnExactLowerCaseExtensionNamesAListFile) {
    struct Case {
        const char* path;
        bool ok;
    };
    // The ending must match exactly: one capital letter or a trailing blank is enough to refuse,
    // while a path that is nothing but the extension passes.
    const Case cases[] = {{"/data/My Shopping List.pvl", true},
                          {"x.pvl", true},
                          {".pvl", true},
                          {"x.PVL", false},
                          {"x.Pvl", false},
                          {"x.pvl.txt", false},
                          {"x.pv", false},
                          {"pvl", false},
                          {"", false},
                          {"x.pvl ", false}};
    for (const auto& c : cases) EXPECT_EQ(isListFileName(c.path), c.ok) << c.path;
}

TEST(ListFileFormat, ListNameIsTheBareFileNameWithoutExtension) {
    EXPECT_EQ(listNameOf("/home/u/lists/Party.pvl"), "Party");
    EXPECT_EQ(listNameOf("/data/My Shopping List.pvl"), "My Shopping List");
    EXPECT_EQ(listNameOf("Weekend.pvl"), "Weekend");
    EXPECT_EQ(listNameOf("/data/.pvl"), "");
}

// The reference: one addItem after another, each followed by its check mark.
std::vector<Entry> oneByOne(std::vector<Entry> before, const std::vector<Entry>& added) {
    ListBox list("ref", true, true);
    // addItem returns the place where the sorted list put the entry. The mark is set at once,
    // before a later insert can shift that index.
    for (const auto& e : before) list.setChecked(list.addItem(e.text), e.checked);
    for (const auto& e : added) list.setChecked(list.addItem(e.text), e.checked);
    return list.entries();
}

TEST(AddEntries, MarksLandOnTheEntriesThatCarriedThem) {
    struct Case {
        const char* why;
        std::vector<Entry> before, added;
    };
    // With "Tea" three times and the second one checked, the texts look right in any order; only
    // the mark shows whether equal entries landed where adding them singly puts them.
    const Case cases[] = {
        {"case twins, checked second", {}, {{"milk", false}, {"Milk", true}, {"MILK", false}}},
        {"case twins, checked first", {}, {{"Milk", true}, {"milk", false}}},
        {"identical texts", {}, {{"Tea", false}, {"Tea", true}, {"Tea", false}}},
        {"onto a list that holds equals",
         {{"tea", false}, {"Tea", true}},
         {{"TEA", true}, {"tea", false}}},
        {"empty texts", {{"", false}}, {{"", true}, {"b", true}, {"", false}}},
        {"unsorted input", {{"c", true}}, {{"d", false}, {"a", true}, {"b", false}, {"a", false}}},
    };
    for (const auto& c : cases) {
        ListBox list("TmpList", true, true);
        for (const auto& e : c.before) list.setChecked(list.addItem(e.text), e.checked);
        addEntries(list, c.added);
        EXPECT_EQ(list.entries(), oneByOne(c.before, c.added)) << c.why;
    }
}

TEST(AddEntries, ManyRandomEntriesMatchOneByOne) {
    // The fixed seed makes a failure repeatable. Nine words spread over 440 entries force long
    // runs of equal texts, where a misplaced mark is most likely to show.
    std::mt19937 rng(7);
    const std::vector<std::string> words = {"milk",  "Milk", "MILK", "tea", "Tea",
                                            "bread", "",     " x",   "x "};
    std::vector<Entry> before, added;
    for (int i = 0; i < 40; ++i) before.push_back({words[rng() % words.size()], rng() % 2 == 0});
    for (int i = 0; i < 400; ++i) added.push_back({words[rng() % words.size()], rng() % 3 == 0});
    ListBox list("TmpList", true, true);
    for (const auto& e : before) list.setChecked(list.addItem(e.text), e.checked);
    addEntries(list, added);
    EXPECT_EQ(list.entries(), oneByOne(before, added));
}

TEST(ListEntries, TrimmedViewAndCatalogueEntry) {
    EXPECT_EQ(trimmedView("  a b  "), "a b");
    EXPECT_EQ(trimmedView("    "), "");
    EXPECT_EQ(trimmedView("\ta\t"), "\ta\t");
    // The group is trimmed on both sides but the item keeps its trailing blanks; those go later,
    // when the list is formatted for saving.
    EXPECT_EQ(catalogueEntry("  Dairy   ", "Milk  "), "Dairy" + kDeg + " Milk  ");
    EXPECT_EQ(catalogueEntry("", "Milk"), kDeg + " Milk");
}

}  // namespace
}  // namespace pv
