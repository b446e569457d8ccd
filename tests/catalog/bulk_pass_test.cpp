// The one-pass forms of Purge, Export, Import, the merge's comparison and the import report's
// tally give, byte for byte, what the plain forms they replaced gave: those are kept here,
// written as simply as possible, and both run on a table of catalogues and texts with orphans,
// repeats, trailing partial records, Windows-1252 bytes, odd line ends and empty files, and on
// random ones.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <unordered_map>
#include <vector>

#include "catalog/catalog_edit.h"
#include "catalog/exchange.h"
#include "catalog/import_report.h"
#include "catalog/records.h"
#include "catalog/upgrade_merge.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {
namespace {

using test::categories;
using test::items;

// ---- the plain forms ----

std::string plainWithoutOrphans(std::string_view itemBytes, std::string_view categoryBytes) {
    std::vector<std::string_view> names;
    forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView c) {
        const std::string_view n = trimmedView(c.category());
        if (std::find(names.begin(), names.end(), n) == names.end())
            names.push_back(n);
    });
    std::string out;
    for (const std::string_view n : names)
        forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r) {
            if (!trimmedView(r.item()).empty() && trimmedView(r.category()) == n)
                out.append(r.bytes());
        });
    return out;
}

std::string plainExport(std::string_view categoryBytes, std::string_view itemBytes) {
    std::string out;
    forEachRecord(categoryBytes, kCategoryRecordLength, [&](RecordView c) {
        out += "[!]" + std::string(trimmedView(c.category())) + "\r\n";
        forEachRecord(itemBytes, kItemRecordLength, [&](RecordView r) {
            if (r.category() == c.category() && !trimmedView(r.item()).empty())
                out += std::string(trimmedView(r.item())) + "\r\n";
        });
    });
    return out;
}

std::string field(std::string_view s) {
    std::string f(s.substr(0, std::min(s.size(), kNameLength)));
    f.resize(kNameLength, ' ');
    return f;
}

ImportRecords plainImport(std::string_view text) {
    ImportRecords out;
    std::string category = field("");
    for (const std::string& raw : splitLines(text)) {
        const std::string_view line = trimmedView(raw);
        if (line.empty())
            continue;
        if (line.starts_with("[!]")) {
            // The marker's field is what follows it, trailing blanks padding it as its own.
            category = field(line.substr(3));
            out.categories += category;
        } else {
            out.items += category + field(line);
        }
    }
    return out;
}

std::string plainToAppend(std::string_view existing, std::string_view fresh, std::size_t len) {
    std::string out;
    const std::size_t k = existing.size() / len;
    for (std::size_t j = 0; j + len <= fresh.size(); j += len) {
        bool there = false;
        for (std::size_t i = 0; i < k && !there; ++i)
            there = existing.substr(i * len, len) == fresh.substr(j, len);
        if (!there)
            out.append(fresh.substr(j, len));
    }
    return out;
}

std::size_t plainAdded(std::string_view before, std::string_view after, std::size_t length) {
    std::unordered_map<std::string_view, std::size_t> old;
    for (std::size_t at = 0; at + length <= before.size(); at += length)
        ++old[before.substr(at, length)];
    std::size_t added = 0;
    for (std::size_t at = 0; at + length <= after.size(); at += length) {
        auto it = old.find(after.substr(at, length));
        if (it != old.end() && it->second > 0)
            --it->second;
        else
            ++added;
    }
    return added;
}

// ---- the table ----

struct Catalogue {
    const char* what;
    std::string categories, items;
};

// A random catalogue: names from a few, some with blanks before or after, in Windows-1252 too;
// items filed under them, under names not in the list, or blank.
Catalogue randomCatalogue(unsigned seed) {
    std::mt19937 rng(seed);
    const std::vector<std::string> names = {"Dairy",   " Dairy", "Dairy ", "DAIRY", "Caf\xe9",
                                            "\x80uro", "Fruit",  "",       "  ",    "Tea\xff"};
    auto pick = [&] { return names[rng() % names.size()]; };
    Catalogue c{"random", "", ""};
    const int nc = static_cast<int>(rng() % 8);
    for (int i = 0; i < nc; ++i) c.categories += categoryRecord(pick());
    const int ni = static_cast<int>(rng() % 60);
    for (int i = 0; i < ni; ++i)
        c.items +=
            ItemRecord::of(pick(), rng() % 5 ? pick() + std::to_string(rng() % 4) : "  ").bytes();
    if (rng() % 3 == 0)
        c.items += std::string("Dairy    partial");
    if (rng() % 3 == 0)
        c.categories += std::string("Frui");
    return c;
}

std::vector<Catalogue> catalogues() {
    std::vector<Catalogue> all = {
        {"empty files", "", ""},
        {"no categories", "", items({{"Dairy", "Milk"}})},
        {"no items", categories({"Dairy"}), ""},
        {"orphans and blank items", categories({"Dairy", "Fruit"}),
         items({{"Gone", "Soap"},
                {"Fruit", "Apple"},
                {"Dairy", "  "},
                {"Dairy", "Milk"},
                {"Gone", "Salt"},
                {"Fruit", "Pear"}})},
        {"a category twice, items repeated", categories({"Dairy", "Fruit", "Dairy"}),
         items({{"Dairy", "Milk"}, {"Dairy", "Milk"}, {"Fruit", "Fig"}, {"Dairy", "Milk"}})},
        {"names equal once trimmed", categories({" Dairy", "Fruit "}),
         items({{"Dairy", "Milk"}, {" Dairy", "Cream"}, {"Fruit", "Fig"}, {"Fruit  ", "Kiwi"}})},
        {"Windows-1252 bytes", categories({"Caf\xe9", "\x80uro"}),
         items({{"Caf\xe9", "Cr\xe8me br\xfbl\xe9"}, {"\x80uro", "\x9c\x8a\xff"}, {"Cafe", "x"}})},
        {"trailing partial records", categories({"Dairy"}) + "Fru",
         items({{"Dairy", "Milk"}, {"Dairy", "Butter"}}) + "Dairy      Chee"},
    };
    for (unsigned seed = 1; seed <= 200; ++seed) all.push_back(randomCatalogue(seed));
    return all;
}

TEST(BulkPass, PurgeAndExportGiveWhatThePlainFormsGive) {
    for (const Catalogue& c : catalogues()) {
        EXPECT_EQ(withoutOrphans(c.items, c.categories), plainWithoutOrphans(c.items, c.categories))
            << c.what;
        EXPECT_EQ(exportText(c.categories, c.items), plainExport(c.categories, c.items)) << c.what;
    }
}

TEST(BulkPass, TheMergeAndTheReportFindTheRecordsThePlainFormsFind) {
    const std::vector<Catalogue> all = catalogues();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const Catalogue& old = all[i];
        const Catalogue& fresh = all[i + 1];
        for (const auto& [a, b, len] :
             {std::tuple{&old.items, &fresh.items, kItemRecordLength},
              std::tuple{&old.categories, &fresh.categories, kCategoryRecordLength},
              std::tuple{&old.items, &old.items, kItemRecordLength}}) {
            const std::string appended = recordsToAppend(*a, *b, len);
            EXPECT_EQ(appended, plainToAppend(*a, *b, len)) << old.what << " / " << fresh.what;
            // The report on the merge's own result (an append) and on unrelated files.
            const std::string merged = *a + appended;
            EXPECT_EQ(addedRecords(*a, merged, len), plainAdded(*a, merged, len)) << old.what;
            EXPECT_EQ(addedRecords(*a, *b, len), plainAdded(*a, *b, len)) << old.what;
            // The report's tally from the files' record hashes, read back from disk.
            const test::TempFolder folder;
            folder.write("before", *a);
            folder.write("merged", merged);
            folder.write("other", *b);
            const RecordHashes before = RecordHashes::of(folder.file("before"), len);
            EXPECT_EQ(addedRecords(before, RecordHashes::of(folder.file("merged"), len)),
                      plainAdded(*a, merged, len))
                << old.what;
            EXPECT_EQ(addedRecords(before, RecordHashes::of(folder.file("other"), len)),
                      plainAdded(*a, *b, len))
                << old.what;
        }
    }
}

std::vector<std::string> importTexts() {
    std::vector<std::string> texts = {
        "",
        "\r\n\r\n",
        "[!]Dairy\r\nMilk\r\n  Butter  \r\n[!]Fruit\r\nApple",
        "Soap\nSalt\r[!] Dairy\r\n[!]\r\nMilk\n\n\r\r\n",
        "   [!]  Spaced  \r\n   item with blanks inside   \r\n",
        "[!]Caf\xe9 \x80uro\r\nCr\xe8me br\xfbl\xe9\r\n\xff\xfe\r\n",
        "[!]" + std::string(50, 'C') + "\r\n" + std::string(40, 'i') + " tail\r\n",
        // Lines longer than a piece, and blanks that run past one.
        "[!]Long\r\n" + std::string(70000, 'x') + "\r\n" + std::string(70000, ' ') + "y\r\n" +
            std::string(100, ' ') + "\r\n" + "[!]" + std::string(80000, 'z'),
    };
    std::mt19937 rng(7);
    const std::string alphabet = "ab \r\n[!]\xe9";
    for (int t = 0; t < 100; ++t) {
        std::string s;
        const int n = static_cast<int>(rng() % 200);
        for (int i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
        texts.push_back(s);
    }
    return texts;
}

TEST(BulkPass, ImportReadsEveryTextAsThePlainFormDoesWhateverItsPieces) {
    for (const std::string& text : importTexts()) {
        const ImportRecords plain = plainImport(text);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{65536}}) {
            ImportRecords got;
            ImportReader reader([&](std::string_view r) { got.categories += r; },
                                [&](std::string_view r) { got.items += r; });
            for (std::size_t at = 0; at < text.size(); at += piece)
                reader.feed(std::string_view(text).substr(at, piece));
            reader.finish();
            EXPECT_EQ(got.categories, plain.categories) << text.substr(0, 60) << " / " << piece;
            EXPECT_EQ(got.items, plain.items) << text.substr(0, 60) << " / " << piece;
        }
        // The report's stray lines: the item lines before the first category line.
        std::size_t count = 0;
        std::string first;
        for (const std::string& line : splitLines(text)) {
            const std::string_view t = trimmedView(line);
            if (t.empty())
                continue;
            if (t.starts_with("[!]"))
                break;
            if (count++ == 0)
                first = std::string(t.substr(0, StrayLines::kKept));
        }
        StrayLines strays;
        for (std::size_t at = 0; at < text.size(); at += 5)
            strays.feed(std::string_view(text).substr(at, 5));
        strays.finish();
        EXPECT_EQ(strays.count(), count) << text.substr(0, 60);
        EXPECT_EQ(std::string(trimmedView(strays.first())), std::string(trimmedView(first)))
            << text.substr(0, 60);
    }
}

// Export moves each item line as 32 bytes where its own group's later lines take the rest, and
// copies a field whose name starts it whole: names of every length up to the full 30 (no blank
// left to pad them), with blanks before them, in large groups and small, at the end of the text,
// under categories that stand twice.
TEST(BulkPass, ExportOfNamesOfEveryLengthInGroupsOfEverySizeIsThePlainOne) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        auto name = [&] {
            const std::size_t n = rng() % 4 == 0 ? kNameLength : rng() % (kNameLength + 1);
            std::string s;
            for (std::size_t i = 0; i < n; ++i)
                s += i == 0 && rng() % 5 == 0 ? ' ' : static_cast<char>('a' + rng() % 3);
            return s;
        };
        std::vector<std::string> cats;
        const int nc = 1 + static_cast<int>(rng() % 12);
        for (int c = 0; c < nc; ++c) cats.push_back(c > 0 && rng() % 4 == 0 ? cats[0] : name());
        std::vector<std::pair<std::string, std::string>> rows;
        const int ni = static_cast<int>(rng() % 600);
        for (int i = 0; i < ni; ++i)
            rows.emplace_back(rng() % 10 == 0 ? name() : cats[rng() % cats.size()], name());
        std::string catBytes;
        for (const std::string& c : cats) catBytes += field(c);
        std::string itemBytes;
        for (const auto& [c, i] : rows) itemBytes += field(c) + field(i);
        EXPECT_EQ(exportText(catBytes, itemBytes), plainExport(catBytes, itemBytes)) << seed;
    }
}

// A large item file is gone through in two parts at once; the lines still come in file order,
// the part's border falling inside groups.
TEST(BulkPass, ExportOfAFileLargeEnoughToSplitIsThePlainOne) {
    std::mt19937 rng(11);
    std::string catBytes;
    for (int c = 0; c < 40; ++c) catBytes += field("Category " + std::to_string(c));
    catBytes += field("Category 7");
    std::string itemBytes;
    for (int i = 0; i < 70001; ++i)
        itemBytes += field("Category " + std::to_string(rng() % 45)) +
                     field(std::string(rng() % 3, ' ') + "Item " + std::to_string(i) +
                           std::string(rng() % 20, 'x'));
    EXPECT_EQ(exportText(catBytes, itemBytes), plainExport(catBytes, itemBytes));
}

// The merge's comparison hashes the catalogue's two record lengths as fixed words and any other
// length by the name hash; either way, many repeats and near-repeats (one byte apart, anywhere
// in the record) find what the plain comparison finds.
TEST(BulkPass, TheMergeFindsThePlainRecordsAtEveryRecordLength) {
    for (const std::size_t len :
         {std::size_t{1}, std::size_t{8}, std::size_t{17}, kCategoryRecordLength, std::size_t{31},
          kItemRecordLength, std::size_t{61}, std::size_t{100}}) {
        std::mt19937 rng(static_cast<unsigned>(len));
        auto records = [&](std::size_t n) {
            std::string out;
            for (std::size_t r = 0; r < n; ++r) {
                std::string rec(len, ' ');
                rec[rng() % len] = static_cast<char>('a' + rng() % 4);
                rec[rng() % len] = static_cast<char>('a' + rng() % 4);
                out += rec;
            }
            return out;
        };
        const std::string existing = records(700) + "x";
        const std::string fresh = records(900);
        EXPECT_EQ(recordsToAppend(existing, fresh, len), plainToAppend(existing, fresh, len))
            << len;
        EXPECT_EQ(recordsToAppend("", fresh, len), plainToAppend("", fresh, len)) << len;
    }
}

}  // namespace
}  // namespace pv
