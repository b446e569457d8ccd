// Edit Category's two in-place writes and the intent record that keeps them together.

#include "catalog/category_intent.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "catalog/catalog_edit.h"
#include "catalog/journal_file.h"
#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/runs_in_place.h"
#include "platform/text.h"

namespace pv {

namespace {

std::filesystem::path in(const std::filesystem::path& folder, const char* name) {
    return folder / name;
}

// The forms of the intent record: 2 without checksums, 3 with those of both whole files, 4 with
// that of category.lst and that of the item runs it writes (the runs named in the record).
constexpr int kUnsummed = 2;
constexpr int kWholeFilesSummed = 3;
constexpr int kRunsSummed = 4;

// What one rename writes: the new field, and for each record it writes, its number (from 0) and
// its old field (an index into `oldFields`, where names that differ only in blanks each have one),
// and the runs of item records that write them.
struct RenamePlan {
    int form = kRunsSummed;
    std::uintmax_t categoryBytes = 0;
    std::uintmax_t itemBytes = 0;
    // Checksums before the rename of category.lst and of the item runs (form 3: of the whole of
    // std_item.lst); none in a record of form 2.
    std::uint32_t categorySum = 0;
    std::uint32_t itemSum = 0;
    std::string newField;
    std::vector<std::string> oldFields;
    std::size_t categoryRecord = kNoRecord;
    std::size_t categoryOld = 0;
    std::vector<std::pair<std::size_t, std::size_t>> items;
    // Every item record of `items` lies in one of them; ascending, none overlapping.
    std::vector<RecordRun> runs;
    bool summed() const { return form >= kWholeFilesSummed; }
};

std::vector<RecordRun> runsOf(const RenamePlan& plan) {
    std::vector<std::size_t> records;
    records.reserve(plan.items.size());
    for (const auto& item : plan.items) records.push_back(item.first);
    return recordRuns(records, kItemRecordLength);
}

std::string_view bytesOf(std::string_view items, const RecordRun& run) {
    return items.substr(run.first * kItemRecordLength, run.count * kItemRecordLength);
}

std::size_t oldFieldIndex(RenamePlan& plan, std::string_view field) {
    const auto it = std::find(plan.oldFields.begin(), plan.oldFields.end(), field);
    if (it != plan.oldFields.end())
        return static_cast<std::size_t>(it - plan.oldFields.begin());
    plan.oldFields.emplace_back(field);
    return plan.oldFields.size() - 1;
}

// The numbers of the item records whose category `ours` holds, ascending. A field that starts
// with no blank holds the name only as the name padded, which four eight-byte words decide without
// a call (the last overlapping the third); the others go to the trimmed comparison. Walking
// megabytes of records is bound by the memory's speed, not the comparisons: a large file is
// walked in pieces side by side.
std::vector<std::size_t> recordsNamed(std::string_view items, std::string_view name,
                                      const TrimmedName& ours) {
    const std::string_view key = trimmedView(name);
    const std::string padded = fixedField(key, kNameLength);
    const bool quick = key.size() <= kNameLength && !key.empty();
    const auto word = [](const char* at) {
        std::uint64_t w = 0;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    static_assert(kNameLength > 24 && kNameLength <= 32);
    constexpr std::size_t kLast = kNameLength - 8;
    const std::uint64_t w0 = word(padded.data()), w1 = word(padded.data() + 8),
                        w2 = word(padded.data() + 16), w3 = word(padded.data() + kLast);
    const auto walk = [&](std::size_t from, std::size_t to) {
        std::vector<std::size_t> found;
        for (std::size_t k = from; k < to; ++k) {
            const char* at = items.data() + k * kItemRecordLength;
            if (quick && at[0] != ' ') {
                if (((word(at) ^ w0) | (word(at + 8) ^ w1) | (word(at + 16) ^ w2) |
                     (word(at + kLast) ^ w3)) != 0)
                    continue;
            } else if (!ours(std::string_view(at, kNameLength))) {
                continue;
            }
            found.push_back(k);
        }
        return found;
    };
    const std::size_t records = recordsIn(items, kItemRecordLength);
    constexpr std::size_t kRecordsAPiece = 50'000;
    const std::size_t pieces =
        std::clamp<std::size_t>(records / kRecordsAPiece, 1,
                                std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
    if (pieces == 1)
        return walk(0, records);
    const std::size_t each = (records + pieces - 1) / pieces;
    std::vector<std::future<std::vector<std::size_t>>> others;
    for (std::size_t i = 1; i < pieces; ++i)
        others.push_back(
            std::async(std::launch::async, walk, i * each, std::min(records, (i + 1) * each)));
    std::vector<std::size_t> found = walk(0, each);
    for (auto& piece : others) {
        const std::vector<std::size_t> more = piece.get();
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

RenamePlan planRename(const std::string& cats, const std::string& items, const std::string& oldName,
                      const std::string& newName) {
    RenamePlan plan;
    plan.categoryBytes = cats.size();
    plan.itemBytes = items.size();
    plan.categorySum = checksum(cats);
    plan.newField = categoryRecord(newName);
    const TrimmedName ours(oldName);
    plan.categoryRecord =
        findRecord(cats, kCategoryRecordLength, [&](RecordView r) { return ours(r.category()); });
    if (plan.categoryRecord != kNoRecord)
        plan.categoryOld = oldFieldIndex(
            plan, recordAt(cats, kCategoryRecordLength, plan.categoryRecord).category());
    for (const std::size_t k : recordsNamed(items, oldName, ours)) {
        const std::string_view field = recordAt(items, kItemRecordLength, k).category();
        plan.items.emplace_back(k, oldFieldIndex(plan, field));
    }
    // The bytes the runs cover, not the whole file: what the rename writes, and what the next
    // start must find there (but for the fields it writes) to finish it.
    plan.runs = runsOf(plan);
    for (const RecordRun& run : plan.runs)
        plan.itemSum = checksum(bytesOf(items, run), plan.itemSum);
    return plan;
}

std::string hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool unhex(const std::string& text, std::string& out) {
    if (text.size() != 2 * kNameLength)
        return false;
    auto value = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

constexpr std::size_t kNone = 0;

// The old field of each item, when the items had more than one: four bytes each, low byte first.
constexpr std::size_t kOldIndexWidth = 4;

// Record numbers are written from 1, 0 meaning no category record. The items written are a bitmap
// over the item records (bit k of byte k / 8 for record k, lowest bit first), and only when their
// old fields differ the index of each one's old field, in record order: a few kilobytes where a
// line per item would take hundreds, for the same facts.
std::string journalText(const RenamePlan& p) {
    std::string out;
    auto line = [&](std::string_view text) {
        out += text;
        out += "\r\n";
    };
    // "4": the items as a bitmap, the runs that write them, the checksums of category.lst and of
    // the runs, and a check line of its own. Records of the forms before are still read: "3",
    // without the runs and with the checksums of both whole files, and "2", without checksums
    // or check line; one of a line per item is not.
    line("rename " + std::to_string(kRunsSummed));
    line("lengths " + std::to_string(p.categoryBytes) + ' ' + std::to_string(p.itemBytes));
    line("sums " + checksumText(p.categorySum) + ' ' + checksumText(p.itemSum));
    line("new " + hex(p.newField));
    line("old " + std::to_string(p.oldFields.size()));
    for (const auto& f : p.oldFields) line(hex(f));
    line("category " +
         std::to_string(p.categoryRecord == kNoRecord ? kNone : p.categoryRecord + 1) + ' ' +
         std::to_string(p.categoryOld));
    line("runs " + std::to_string(p.runs.size()));
    for (const RecordRun& run : p.runs)
        line(std::to_string(run.first) + ' ' + std::to_string(run.count));
    const std::size_t bitmapBytes = p.items.empty() ? 0 : p.items.back().first / 8 + 1;
    const std::size_t width = p.oldFields.size() > 1 ? kOldIndexWidth : 0;
    line("items " + std::to_string(p.items.size()) + ' ' + std::to_string(bitmapBytes) + ' ' +
         std::to_string(width));
    std::string bitmap(bitmapBytes, '\0');
    std::string olds;
    olds.reserve(p.items.size() * width);
    for (const auto& [k, old] : p.items) {
        bitmap[k / 8] =
            static_cast<char>(static_cast<unsigned char>(bitmap[k / 8]) | 1u << (k % 8));
        for (std::size_t b = 0; b < width; ++b) olds += static_cast<char>((old >> (8 * b)) & 0xff);
    }
    out += bitmap;
    line(olds);
    line("end");
    return withCheckLine(out);
}

bool parseSum(const std::string& field, std::uint32_t& sum) {
    if (field.size() != 8 || field.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    sum = static_cast<std::uint32_t>(std::stoul(field, nullptr, 16));
    return true;
}

bool parseJournal(const std::string& whole, RenamePlan& p) {
    std::string text = whole;
    std::string word, field;
    std::size_t olds = 0, category = 0, n = 0, bitmapBytes = 0, width = 0;
    {
        std::istringstream head(whole);
        if (!(head >> word >> p.form) || word != "rename" || p.form < kUnsummed ||
            p.form > kRunsSummed)
            return false;
    }
    if (p.summed() && !checkLineHolds(whole, text))
        return false;
    std::istringstream in(text);
    in >> word >> field;
    std::size_t runs = 0;
    if (!(in >> word >> p.categoryBytes >> p.itemBytes) || word != "lengths")
        return false;
    if (p.summed()) {
        std::string catSum, itemSum;
        if (!(in >> word >> catSum >> itemSum) || word != "sums" ||
            !parseSum(catSum, p.categorySum) || !parseSum(itemSum, p.itemSum))
            return false;
    }
    if (!(in >> word >> field) || word != "new" || !unhex(field, p.newField))
        return false;
    if (!(in >> word >> olds) || word != "old" || olds > text.size())
        return false;
    for (std::size_t i = 0; i < olds; ++i) {
        std::string old;
        if (!(in >> field) || !unhex(field, old))
            return false;
        p.oldFields.push_back(old);
    }
    if (!(in >> word >> category >> p.categoryOld) || word != "category" ||
        (category != kNone && p.categoryOld >= olds))
        return false;
    p.categoryRecord = category == kNone ? kNoRecord : category - 1;
    if (p.form >= kRunsSummed) {
        if (!(in >> word >> runs) || word != "runs" || runs > text.size())
            return false;
        for (std::size_t i = 0; i < runs; ++i) {
            RecordRun run;
            if (!(in >> run.first >> run.count) || run.count == 0 ||
                run.count > kNoRecord - run.first ||
                (!p.runs.empty() && run.first < p.runs.back().end()))
                return false;
            p.runs.push_back(run);
        }
    }
    if (!(in >> word >> n >> bitmapBytes >> width) || word != "items" ||
        (width != 0 && width != kOldIndexWidth) || (width == 0 && n > 0 && olds != 1))
        return false;
    // The raw bytes follow the line's end exactly.
    if (in.get() != '\r' || in.get() != '\n')
        return false;
    const auto at = static_cast<std::size_t>(in.tellg());
    if (bitmapBytes > text.size() || n > text.size() || at + bitmapBytes + n * width > text.size())
        return false;
    const std::string_view bitmap = std::string_view(text).substr(at, bitmapBytes);
    const std::string_view oldBytes = std::string_view(text).substr(at + bitmapBytes, n * width);
    for (std::size_t k = 0; k < bitmapBytes * 8; ++k) {
        if (!(static_cast<unsigned char>(bitmap[k / 8]) >> (k % 8) & 1u))
            continue;
        const std::size_t i = p.items.size();
        if (i == n)
            return false;
        std::size_t old = 0;
        for (std::size_t b = 0; b < width; ++b)
            old |= static_cast<std::size_t>(static_cast<unsigned char>(oldBytes[i * width + b]))
                   << (8 * b);
        if (old >= olds)
            return false;
        p.items.emplace_back(k, old);
    }
    if (p.items.size() != n)
        return false;
    if (p.form < kRunsSummed) {
        // The older forms wrote the span from the first item to the last; the runs write the
        // same records and leave those between them as they stand, as the span did.
        p.runs = runsOf(p);
    } else {
        // Every item written lies in a run.
        auto run = p.runs.begin();
        for (const auto& item : p.items) {
            while (run != p.runs.end() && run->end() <= item.first) ++run;
            if (run == p.runs.end() || item.first < run->first)
                return false;
        }
    }
    in.seekg(static_cast<std::streamoff>(at + bitmapBytes + n * width));
    return static_cast<bool>(in >> word) && word == "end";
}

// Whether each byte of `field` is the old one or the new one: the rename, whole or in part.
bool oldOrNew(std::string_view field, std::string_view oldField, std::string_view newField) {
    for (std::size_t i = 0; i < field.size(); ++i)
        if (field[i] != oldField[i] && field[i] != newField[i])
            return false;
    return true;
}

bool filesAgree(const RenamePlan& p, const std::string& cats, const std::string& items) {
    if (cats.size() != p.categoryBytes || items.size() != p.itemBytes)
        return false;
    if (p.categoryRecord != kNoRecord &&
        (p.categoryRecord >= recordsIn(cats, kCategoryRecordLength) ||
         !oldOrNew(recordAt(cats, kCategoryRecordLength, p.categoryRecord).category(),
                   p.oldFields[p.categoryOld], p.newField)))
        return false;
    const std::size_t records = recordsIn(items, kItemRecordLength);
    if (!p.runs.empty() && p.runs.back().end() > records)
        return false;
    for (const auto& [k, old] : p.items) {
        if (k >= records || !oldOrNew(recordAt(items, kItemRecordLength, k).category(),
                                      p.oldFields[old], p.newField))
            return false;
    }
    if (!p.summed())
        return true;
    // With the old fields put back, the files must be the very bytes the rename began from: the
    // whole of category.lst, and of std_item.lst the runs (form 3: the whole file).
    std::string oldCats = cats;
    if (p.categoryRecord != kNoRecord)
        oldCats.replace(p.categoryRecord * kCategoryRecordLength, kNameLength,
                        p.oldFields[p.categoryOld]);
    if (checksum(oldCats) != p.categorySum)
        return false;
    if (p.form == kWholeFilesSummed) {
        std::string oldItems = items;
        for (const auto& [k, old] : p.items)
            oldItems.replace(k * kItemRecordLength, kNameLength, p.oldFields[old]);
        return checksum(oldItems) == p.itemSum;
    }
    std::uint32_t sum = 0;
    std::string run;
    auto item = p.items.begin();
    for (const RecordRun& r : p.runs) {
        run = bytesOf(items, r);
        for (; item != p.items.end() && item->first < r.end(); ++item)
            run.replace((item->first - r.first) * kItemRecordLength, kNameLength,
                        p.oldFields[item->second]);
        sum = checksum(run, sum);
    }
    return sum == p.itemSum;
}

// Writes the plan's fields over the files whose bytes are `cats` and `items`: the new ones, or
// with `undo` the old ones. `items` takes the fields too, so that it follows the file without a
// copy of it. The items go in the plan's runs, a write each and one sync for all, the records
// between those written in a run as they stand: a category spread through a large file writes
// the pages that hold its records, not the span between its first and its last.
void writeFields(const std::filesystem::path& folder, const RenamePlan& p, const std::string& cats,
                 std::string& items, bool undo) {
    // The bytes first, so that they hold what was meant whichever write fails.
    for (const auto& [k, old] : p.items)
        items.replace(k * kItemRecordLength, kNameLength, undo ? p.oldFields[old] : p.newField);
    if (p.categoryRecord != kNoRecord) {
        std::string rec(recordAt(cats, kCategoryRecordLength, p.categoryRecord).bytes());
        rec.replace(0, kNameLength, undo ? p.oldFields[p.categoryOld] : p.newField);
        writeRecord(in(folder, kCategoryFile), kCategoryRecordLength, p.categoryRecord + 1, rec);
    }
    if (p.runs.empty())
        return;
    // A failed write is undone by writing the old fields over the same runs (the caller's undo),
    // so the runs' bytes are not read back first.
    std::vector<ByteRun> runs;
    runs.reserve(p.runs.size());
    for (const RecordRun& r : p.runs)
        runs.push_back({r.first * kItemRecordLength, r.count * kItemRecordLength});
    writeRunsInPlace(in(folder, kItemFile), runs, items);
}

// Once both files are on disk the intent record has done its work. One that cannot be removed is
// harmless: it no longer agrees with the files as soon as they change, and until then finishing
// it writes what is there already.
void dropIntent(const std::filesystem::path& folder) {
    try {
        deleteFile(in(folder, kCategoryIntentFile));
    } catch (const FileError&) {
    }
}

}  // namespace

CategoryRename writeCategoryRename(const std::filesystem::path& folder, std::string& cats,
                                   std::string& items, const std::string& oldName,
                                   const std::string& newName) {
    const RenamePlan plan = planRename(cats, items, oldName, newName);

    CategoryRename result;
    result.categoryRenamed = plan.categoryRecord != kNoRecord;
    result.itemsRenamed = plan.items.size();
    if (!result.categoryRenamed && plan.items.empty())
        return result;

    replaceFile(in(folder, kCategoryIntentFile), journalText(plan));
    try {
        // Each file's write returns once it is on disk.
        writeFields(folder, plan, cats, items, false);
    } catch (const FileError&) {
        // Both files as they were, then no intent left to finish. Should putting them back fail
        // too, the intent stays and the next start finishes the rename instead.
        try {
            writeFields(folder, plan, cats, items, true);
            deleteFile(in(folder, kCategoryIntentFile));
        } catch (const FileError&) {
            // The intent record is there for the next start; the first failure is the one told.
        }
        // Whatever was written, the caller's bytes hold the old fields again, as before the call.
        throw;
    }
    dropIntent(folder);
    if (result.categoryRenamed) {
        result.categoryRecord = plan.categoryRecord;
        const std::size_t at = plan.categoryRecord * kCategoryRecordLength;
        result.oldCategoryRecord = cats.substr(at, kCategoryRecordLength);
        cats.replace(at, kNameLength, plan.newField);
    }
    return result;
}

bool finishCategoryRename(const std::filesystem::path& folder, std::string* setAside) {
    if (setAside)
        setAside->clear();
    const std::filesystem::path path = in(folder, kCategoryIntentFile);
    if (!fileExists(path))
        return false;
    RenamePlan plan;
    const std::string cats = readFile(in(folder, kCategoryFile), true);
    std::string items = readFile(in(folder, kItemFile), true);
    if (!parseJournal(readFile(path), plan) || !filesAgree(plan, cats, items)) {
        // Cut short, or not the record of these files: nothing is written from it, and it is
        // kept aside rather than lost, so that the user can be told of it.
        const std::string now = setJournalAside(folder, kCategoryIntentFile);
        if (setAside)
            *setAside = now;
        return false;
    }
    writeFields(folder, plan, cats, items, false);
    deleteFile(path);
    fault::syncFolder(folder.string());
    return true;
}

}  // namespace pv
