// Edit Category writes the item records it renames in runs (the records on one page or on
// neighbouring ones in one write), not the span from the first to the last: the file it leaves,
// directly or finished at the next start from its intent record, must be the very file the whole
// span's rewrite left.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog_edit.h"
#include "catalog/catalogue.h"
#include "catalog/category_intent.h"
#include "catalog/journal_file.h"
#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/runs_in_place.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/record_printing.h"

namespace pv {
namespace {

using test::TempFolder;

constexpr std::size_t L = kItemRecordLength;

TEST(RecordRuns, RecordsCloserThanAPageShareAWrite) {
    struct Case {
        const char* name;
        std::vector<std::size_t> records;
        std::vector<RecordRun> runs;
    };
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"one", {7}, {{7, 1}}},
        {"adjacent", {3, 4, 5}, {{3, 3}}},
        {"68 records between: 4080 bytes, under a page", {0, 69}, {{0, 70}}},
        {"69 records between: 4140 bytes, more than a page", {0, 70}, {{0, 1}, {70, 1}}},
        {"spread", {10, 500, 501, 5000}, {{10, 1}, {500, 2}, {5000, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordRuns(c.records, L), c.runs);
    }
}

// ---- the rename by runs against the whole span's rewrite ----

const std::string kCats = test::categories({"Produce", "Dairy", "Bakery"});
const std::string kRenamedCats = test::categories({"Produce", "Chilled", "Bakery"});

// `n` item records, those for which `ours` holds filed under Dairy (some written " Dairy", which
// trims the same), the rest under Produce or under a name that starts as the padded "Dairy" does.
std::string itemFile(std::size_t n, const std::function<bool(std::size_t)>& ours) {
    std::string out;
    out.reserve(n * L);
    for (std::size_t k = 0; k < n; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Item %07zu", k);
        const char* other = k % 7 ? "Produce" : "Dairy    Farm";
        const char* category = !ours(k) ? other : k % 3 ? "Dairy" : " Dairy";
        out += ItemRecord::of(category, name).bytes();
    }
    return out;
}

struct Layout {
    const char* name;
    std::size_t records;
    std::function<bool(std::size_t)> ours;
    std::size_t runs;
};

std::vector<Layout> layouts() {
    return {
        {"records adjacent", 300, [](std::size_t k) { return k >= 100 && k < 120; }, 1},
        {"spread", 3000, [](std::size_t k) { return k % 300 == 7; }, 10},
        {"first and last record of the file", 2000,
         [](std::size_t k) { return k == 0 || k == 1999; }, 2},
        // Record 68 holds bytes 4080 to 4139: it crosses from the first page into the second.
        {"a record crossing a page boundary", 1000,
         [](std::size_t k) { return k == 68 || k == 600; }, 2},
        {"one record alone", 500, [](std::size_t k) { return k == 250; }, 1},
        // The big category of a grown catalogue: every tenth of 200,000 records.
        {"the 20,000-item category", 200'000, [](std::size_t k) { return k % 10 == 0; }, 1},
    };
}

// What the rename wrote before it wrote by runs: the held bytes, new fields in, written from the
// first renamed record to the last in one write, onto a copy of the file.
std::string afterWholeSpanRewrite(const std::string& before, const Layout& layout) {
    std::string renamed = before;
    std::size_t first = kNoRecord, last = 0;
    const std::string field = fixedField("Chilled", kNameLength);
    for (std::size_t k = 0; k < layout.records; ++k)
        if (layout.ours(k)) {
            renamed.replace(k * L, kNameLength, field);
            first = std::min(first, k);
            last = k;
        }
    TempFolder copy;
    copy.write("std_item.lst", before);
    writeRecordsOver(copy.file("std_item.lst"), L, first + 1,
                     std::string_view(renamed).substr(first * L, (last - first + 1) * L));
    return copy.read("std_item.lst");
}

// Where two item files first differ, for a failure on a file of many megabytes.
std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b)
        return "";
    if (a.size() != b.size())
        return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    std::size_t at = 0;
    while (a[at] == b[at]) ++at;
    const std::size_t k = at / L;
    return "record " + std::to_string(k) + ": \"" + a.substr(k * L, L) + "\" against \"" +
           b.substr(k * L, L) + "\"";
}

CategoryRename renameIn(const TempFolder& dir) {
    Catalogue catalogue;
    catalogue.setFolder(dir.path().string() + "/");
    return catalogue.renameCategory("Dairy", "Chilled").counts;
}

// The writes a run of the rename made to std_item.lst, and the number of its operations.
struct Writes {
    std::vector<FileRecord> items;
    std::size_t itemSyncs = 0;
};

Writes recordedRename(const TempFolder& dir) {
    FaultPlan plan;
    renameIn(dir);
    Writes w;
    for (const FileRecord& r : plan.records()) {
        if (!r.path.ends_with("/std_item.lst"))
            continue;
        if (r.op == FaultOp::Write)
            w.items.push_back(r);
        w.itemSyncs += r.op == FaultOp::Sync;
    }
    return w;
}

// The number of the `nth` (from 1; 0 for the last) write to `file` of a rename without faults on
// the catalogue of `items`.
std::uint64_t writeNumber(const std::string& items, const char* file, int nth) {
    TempFolder probe;
    probe.write("category.lst", kCats);
    probe.write("std_item.lst", items);
    FaultPlan count;
    renameIn(probe);
    std::uint64_t found = 0;
    int seen = 0;
    for (std::uint64_t n = 1; n <= count.log().size(); ++n)
        if (count.log()[n - 1] == "write " + probe.file(file)) {
            found = n;
            if (++seen == nth)
                break;
        }
    EXPECT_GT(found, 0u) << "no write to " << file;
    return found;
}

// The rename stopped at its first write to a catalogue file: the intent record alone is on disk.
void stopAtFirstCatalogueWrite(const TempFolder& dir, const std::string& items) {
    const std::uint64_t n = writeNumber(items, "category.lst", 1);
    FaultPlan plan;
    plan.stopAt(n);
    EXPECT_THROW(renameIn(dir), ProgramStopped);
}

TEST(RenameByRuns, LeavesTheFileTheWholeSpanRewriteLeftWritingOnlyItsRuns) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        const std::string before = itemFile(layout.records, layout.ours);
        const std::string expected = afterWholeSpanRewrite(before, layout);
        std::size_t ours = 0;
        for (std::size_t k = 0; k < layout.records; ++k) ours += layout.ours(k);

        TempFolder dir;
        dir.write("category.lst", kCats);
        dir.write("std_item.lst", before);
        const Writes w = recordedRename(dir);
        EXPECT_EQ(firstDifference(dir.read("std_item.lst"), expected), "");
        EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kRenamedCats);
        EXPECT_FALSE(dir.exists("category.jnl"));

        // A write a run, each beginning and ending at a renamed record, one sync for them all,
        // and no byte written that no run covers.
        EXPECT_EQ(w.items.size(), layout.runs);
        EXPECT_EQ(w.itemSyncs, 1u);
        std::size_t covered = 0;
        for (const FileRecord& r : w.items) {
            ASSERT_EQ(r.offset % L, 0u);
            ASSERT_EQ(r.bytes.size() % L, 0u);
            EXPECT_TRUE(layout.ours(r.offset / L));
            EXPECT_TRUE(layout.ours((r.offset + r.bytes.size()) / L - 1));
            EXPECT_EQ(r.bytes, expected.substr(r.offset, r.bytes.size()));
            for (std::size_t k = r.offset / L; k < (r.offset + r.bytes.size()) / L; ++k)
                covered += layout.ours(k);
        }
        EXPECT_EQ(covered, ours);
    }
}

// Stopped at its last write to std_item.lst: the category is renamed and every run but the last
// written (none, for a single run); the next start finishes the rename from its intent record.
TEST(RenameByRuns, AKillBetweenTheRunsIsFinishedToTheSameFile) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        const std::string before = itemFile(layout.records, layout.ours);
        const std::string expected = afterWholeSpanRewrite(before, layout);
        const std::uint64_t lastWrite = writeNumber(before, "std_item.lst", 0);
        ASSERT_GT(lastWrite, 0u);
        TempFolder dir;
        dir.write("category.lst", kCats);
        dir.write("std_item.lst", before);
        {
            FaultPlan plan;
            plan.stopAt(lastWrite);
            EXPECT_THROW(renameIn(dir), ProgramStopped);
        }
        ASSERT_TRUE(dir.exists("category.jnl"));
        EXPECT_NE(dir.read("std_item.lst"), expected);
        EXPECT_TRUE(finishCategoryRename(dir.path().string() + "/"));
        EXPECT_EQ(firstDifference(dir.read("std_item.lst"), expected), "");
        EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kRenamedCats);
        EXPECT_FALSE(dir.exists("category.jnl"));
    }
}

// A failed run write puts every record back, those of the runs written before it too.
TEST(RenameByRuns, AFailedRunPutsBackTheRunsBeforeIt) {
    const Layout layout = layouts()[1];
    const std::string before = itemFile(layout.records, layout.ours);
    const std::uint64_t thirdWrite = writeNumber(before, "std_item.lst", 3);
    ASSERT_GT(thirdWrite, 0u);
    TempFolder dir;
    dir.write("category.lst", kCats);
    dir.write("std_item.lst", before);
    {
        FaultPlan plan;
        plan.failAt(thirdWrite, ENOSPC);
        const auto failure = fileFailure([&] { renameIn(dir); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path(), dir.file("std_item.lst"));
    }
    EXPECT_EQ(firstDifference(dir.read("std_item.lst"), before), "");
    EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kCats);
    EXPECT_FALSE(dir.exists("category.jnl"));
}

// ---- intent records of the form before ----

// The intent record as the rename before the runs wrote it: form 3, no runs, and the checksum of
// the whole item file where form 4 has that of its runs.
std::string asFormBefore(const std::string& record, const std::string& items) {
    std::string body;
    EXPECT_TRUE(checkLineHolds(record, body));
    const std::size_t head = body.find("\r\nitems ");
    std::vector<std::string> lines = splitLines(body.substr(0, head));
    std::vector<std::string> kept;
    bool inRuns = false;
    std::size_t runs = 0;
    for (const std::string& line : lines) {
        if (inRuns && runs > 0) {
            --runs;
            continue;
        }
        inRuns = false;
        if (line.starts_with("rename ")) {
            kept.push_back("rename 3");
        } else if (line.starts_with("sums ")) {
            kept.push_back(line.substr(0, 14) + checksumText(checksum(items)));
        } else if (line.starts_with("runs ")) {
            runs = std::stoul(line.substr(5));
            inRuns = true;
        } else {
            kept.push_back(line);
        }
    }
    std::string out;
    for (const std::string& line : kept) out += line + "\r\n";
    out.resize(out.size() - 2);
    return withCheckLine(out + body.substr(head));
}

TEST(RenameByRuns, AnIntentRecordOfTheFormBeforeIsStillFinished) {
    const Layout layout = layouts()[1];
    const std::string before = itemFile(layout.records, layout.ours);
    TempFolder dir;
    dir.write("category.lst", kCats);
    dir.write("std_item.lst", before);
    stopAtFirstCatalogueWrite(dir, before);
    ASSERT_TRUE(dir.exists("category.jnl"));
    const std::string formBefore = asFormBefore(dir.read("category.jnl"), before);
    ASSERT_NE(formBefore.find("rename 3\r\n"), std::string::npos);
    ASSERT_EQ(formBefore.find("\r\nruns "), std::string::npos);

    struct Case {
        const char* name;
        std::string items;
        bool finished;
    };
    // A record the rename does not name changed: form 3 sums the whole file, so it no longer
    // agrees (form 4 would finish the rename, the record lying in no run).
    std::string elsewhere = before;
    elsewhere.replace(100 * L + kNameLength, 4, "Kelp");
    for (const Case& c : {Case{"as the rename found it", before, true},
                          Case{"changed elsewhere", elsewhere, false}}) {
        SCOPED_TRACE(c.name);
        dir.write("category.lst", kCats);
        dir.write("std_item.lst", c.items);
        dir.write("category.jnl", formBefore);
        std::string aside;
        EXPECT_EQ(finishCategoryRename(dir.path().string() + "/", &aside), c.finished);
        EXPECT_FALSE(dir.exists("category.jnl"));
        if (c.finished) {
            EXPECT_EQ(
                firstDifference(dir.read("std_item.lst"), afterWholeSpanRewrite(before, layout)),
                "");
            EXPECT_CATEGORY_RECORDS(dir.read("category.lst"), kRenamedCats);
        } else {
            EXPECT_EQ(aside, dir.file("category.jnl") + ".aside");
            EXPECT_EQ(dir.read("std_item.lst"), c.items);
            std::filesystem::remove(aside);
        }
    }
}

// The form-4 record proves itself on the bytes of its runs: one changed inside a run, though not
// a record the rename names, sets it aside; one changed outside every run is no concern of it.
TEST(RenameByRuns, TheIntentRecordAgreesWithTheBytesOfItsRuns) {
    // Records 68 and 100 share a run (32 records between them); 600 is a run of its own.
    const auto ours = [](std::size_t k) { return k == 68 || k == 100 || k == 600; };
    const std::string before = itemFile(1000, ours);
    struct Case {
        const char* name;
        std::size_t changed;
        bool finished;
    };
    for (const Case& c : {Case{"inside a run", 80, false}, Case{"outside every run", 300, true}}) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dir.write("category.lst", kCats);
        dir.write("std_item.lst", before);
        stopAtFirstCatalogueWrite(dir, before);
        std::string items = before;
        items.replace(c.changed * L + kNameLength, 4, "Kelp");
        dir.write("std_item.lst", items);
        std::string aside;
        EXPECT_EQ(finishCategoryRename(dir.path().string() + "/", &aside), c.finished);
        EXPECT_FALSE(dir.exists("category.jnl"));
        std::string expected = items;
        if (c.finished)
            for (std::size_t k : {68, 100, 600})
                expected.replace(k * L, kNameLength, fixedField("Chilled", kNameLength));
        EXPECT_ITEM_RECORDS(dir.read("std_item.lst"), expected);
        EXPECT_EQ(aside.empty(), c.finished);
    }
}

}  // namespace
}  // namespace pv
