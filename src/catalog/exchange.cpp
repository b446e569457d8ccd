#include "catalog/exchange.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/journal_file.h"
#include "catalog/name_table.h"
#include "catalog/records.h"
#include "platform/fault_layer.h"
#include "platform/files.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace pv {

namespace {

constexpr std::string_view kCategoryMarker = "[!]";

// A field without its leading and trailing blanks. A record's field (30 bytes) is looked at
// whole: two sixteen-byte loads (overlapping by two) give a bit for each byte that is no blank,
// and the name runs from the lowest such bit to the highest, with no branch on its length.
// Other lengths: the trailing blanks passed over eight at a time.
std::string_view trimmedField(std::string_view s) {
#if defined(__SSE2__)
    static_assert(kNameLength == 30, "two loads of sixteen cover the field");
    if (s.size() == kNameLength) {
        const __m128i blank = _mm_set1_epi8(' ');
        const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data()));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + 14));
        const auto notBlank = [&](__m128i v) {
            return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blank))) &
                   0xFFFFu;
        };
        const std::uint32_t bits = notBlank(head) | notBlank(tail) << 14;
        if (bits == 0)
            return s.substr(0, 0);
        const auto first = static_cast<std::size_t>(std::countr_zero(bits));
        const auto end = static_cast<std::size_t>(32 - std::countl_zero(bits));
        return s.substr(first, end - first);
    }
#endif
    constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
    std::size_t e = s.size();
    for (; e >= 8; e -= 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + e - 8, 8);
        if (w != kBlanks)
            break;
    }
    while (e > 0 && s[e - 1] == ' ') --e;
    std::size_t b = 0;
    while (b < e && s[b] == ' ') ++b;
    return s.substr(b, e - b);
}

// `s` as a field at `to`: cut after 30 characters or padded with blanks to 30.
void putField(char* to, std::string_view s) {
    const std::size_t n = std::min(s.size(), kNameLength);
    std::memcpy(to, s.data(), n);
    std::memset(to + n, ' ', kNameLength - n);
}

}  // namespace

namespace {

// Room past the end of the line buffers, so that a line can be moved as 32 bytes whatever its
// length.
constexpr std::size_t kSlack = 32;

// From this many item records the lines are made in two parts at once.
constexpr std::size_t kTwoPartsFrom = std::size_t{1} << 16;

// A name and its CR LF at `to`, where the 32 bytes from `to` may be written: a whole field
// whose name starts it goes as two stores of sixteen, the line end over whatever follows.
void putLine(char* to, std::string_view field, std::string_view name) {
#if defined(__SSE2__)
    if (field.size() == kNameLength && name.data() == field.data()) {
        const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.data()));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.data() + 14));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), head);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 14), tail);
    } else {
        std::memcpy(to, name.data(), name.size());
    }
#else
    (void)field;
    std::memcpy(to, name.data(), name.size());
#endif
    to[name.size()] = '\r';
    to[name.size() + 1] = '\n';
}

}  // namespace

ExportText::ExportText(std::string_view categoryBytes, std::string_view itemBytes)
    : categories_(categoryBytes), items_(itemBytes) {
    const std::size_t nc = recordsIn(categoryBytes, kCategoryRecordLength);
    const std::size_t ni = recordsIn(itemBytes, kItemRecordLength);
    // One group per distinct category field; a category that stands twice shares its group.
    NameTable groupOf(nc);
    groupOfCategory_.resize(nc);
    for (std::size_t c = 0; c < nc; ++c)
        groupOfCategory_[c] =
            groupOf.insert(recordAt(categoryBytes, kCategoryRecordLength, c).category(),
                           static_cast<std::uint32_t>(groupOf.size()));
    // One pass over the items in file order gives each its group and its line, and each group
    // the length of its lines. A line is at most a field and its CR LF.
    lines_.reset(new char[ni * (kNameLength + 2) + kSlack]);
    parts_.resize(ni >= kTwoPartsFrom ? 2 : 1);
    const std::size_t half = parts_.size() == 2 ? ni / 2 : ni;
    std::future<void> second;
    if (parts_.size() == 2)
        second = std::async(std::launch::async, [&] { makeLines(half, ni, groupOf, parts_[1]); });
    makeLines(0, half, groupOf, parts_[0]);
    if (second.valid())
        second.get();
    std::vector<std::size_t> textLength(groupOf.size(), 0);
    for (const LinePart& part : parts_)
        for (std::size_t g = 0; g < textLength.size(); ++g) textLength[g] += part.textLength[g];
    // Where each category's line goes, and where the lines of each group go the first time.
    groupAt_.assign(groupOf.size(), kNotPlaced);
    lineAt_.resize(nc);
    groupLength_ = textLength;
    std::size_t at = 0;
    for (std::size_t c = 0; c < nc; ++c) {
        lineAt_[c] = at;
        at += kCategoryMarker.size() +
              trimmedField(recordAt(categoryBytes, kCategoryRecordLength, c).category()).size() + 2;
        const std::uint32_t g = groupOfCategory_[c];
        if (groupAt_[g] == kNotPlaced)
            groupAt_[g] = at;
        at += textLength[g];
    }
    size_ = at;
}

void ExportText::makeLines(std::size_t from, std::size_t to, const NameTable& groupOf,
                           LinePart& part) {
    static_assert(kNameLength + 2 <= 255, "a line's length fits a byte");
    part.at = from * (kNameLength + 2);
    part.textLength.assign(groupOf.size(), 0);
    part.group.reserve(to - from);
    part.length.reserve(to - from);
    char* lines = lines_.get() + part.at;
    for (std::size_t r = from; r < to; ++r) {
        const RecordView rec = recordAt(items_, kItemRecordLength, r);
        const std::string_view field = rec.item();
        const std::string_view name = trimmedField(field);
        if (name.empty())
            continue;
        const std::uint32_t g = groupOf.find(rec.category());
        if (g == NameTable::kNone)
            continue;
        putLine(lines, field, name);
        const std::size_t length = name.size() + 2;
        lines += length;
        part.group.push_back(g);
        part.length.push_back(static_cast<std::uint8_t>(length));
        part.textLength[g] += length;
    }
}

void ExportText::writeTo(char* out) const {
    // The item lines go to their places in file order: each group's next line is written where
    // the last one ended, as 32 bytes where the group's own lines still to come take the rest.
    std::vector<std::size_t> next(groupAt_);
    std::vector<std::size_t> end(groupAt_.size());
    for (std::size_t g = 0; g < end.size(); ++g) end[g] = groupAt_[g] + groupLength_[g];
    for (const LinePart& part : parts_) {
        const char* from = lines_.get() + part.at;
        for (std::size_t k = 0; k < part.group.size(); ++k) {
            const std::uint32_t g = part.group[k];
            const std::size_t length = part.length[k];
            char* to = out + next[g];
#if defined(__SSE2__)
            if (next[g] + kSlack <= end[g]) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), a);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), b);
            } else {
                std::memcpy(to, from, length);
            }
#else
            std::memcpy(to, from, length);
#endif
            next[g] += length;
            from += length;
        }
    }
    // The category lines; a category that stands again repeats its group's lines.
    for (std::size_t c = 0; c < lineAt_.size(); ++c) {
        const std::string_view name =
            trimmedField(recordAt(categories_, kCategoryRecordLength, c).category());
        char* to = out + lineAt_[c];
        std::memcpy(to, kCategoryMarker.data(), kCategoryMarker.size());
        to += kCategoryMarker.size();
        std::memcpy(to, name.data(), name.size());
        to[name.size()] = '\r';
        to[name.size() + 1] = '\n';
        const std::size_t items = lineAt_[c] + kCategoryMarker.size() + name.size() + 2;
        const std::uint32_t g = groupOfCategory_[c];
        if (groupAt_[g] != items)
            std::memmove(out + items, out + groupAt_[g], groupLength_[g]);
    }
}

std::string exportText(std::string_view categoryBytes, std::string_view itemBytes) {
    const ExportText text(categoryBytes, itemBytes);
    std::string out(text.size(), '\0');
    text.writeTo(out.data());
    return out;
}

ImportRecords importRecords(std::string_view text) {
    ImportRecords out;
    ImportReader reader([&](std::string_view r) { out.categories += r; },
                        [&](std::string_view r) { out.items += r; });
    reader.feed(text);
    reader.finish();
    return out;
}

ImportReader::ImportReader(Sink categories, Sink items)
    : categories_(std::move(categories)), items_(std::move(items)) {
    std::memset(category_, ' ', kNameLength);
}

// Lines are short: sixteen bytes are looked at for either end at once, rather than the whole rest
// of the piece searched for one and then for the other.
const char* lineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        if (ends != 0)
            return p + std::countr_zero(ends);
    }
#endif
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

// A line is looked at with its leading blanks left off, cut after the marker and one field: what
// lies beyond is never part of a record, and trailing blanks pad the field as its own padding
// would. Lines end in CR LF; a lone CR or LF from another editor ends a line too, and the empty
// line between CR and LF is skipped like any blank line. A line is taken where it stands in the
// piece; only one that runs on into the next piece is kept, and only its first characters.
void ImportReader::feed(std::string_view bytes) {
    constexpr std::size_t keep = kCategoryMarker.size() + kNameLength;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* stop = lineEnd(p, end);
        if (line_.empty())
            while (p < stop && *p == ' ') ++p;
        if (stop == end) {
            // The line goes on in the next piece.
            line_.append(p, std::min<std::size_t>(static_cast<std::size_t>(stop - p),
                                                  keep - std::min(keep, line_.size())));
            return;
        }
        if (line_.empty()) {
            endLine(std::string_view(
                p, std::min<std::size_t>(static_cast<std::size_t>(stop - p), keep)));
        } else {
            line_.append(p, std::min<std::size_t>(static_cast<std::size_t>(stop - p),
                                                  keep - std::min(keep, line_.size())));
            endLine(line_);
            line_.clear();
        }
        p = stop + 1;
    }
}

void ImportReader::finish() {
    endLine(line_);
    line_.clear();
}

void ImportReader::endLine(std::string_view line) {
    if (line.empty())
        return;
    if (line.starts_with(kCategoryMarker)) {
        putField(category_, line.substr(kCategoryMarker.size()));
        categories_(std::string_view(category_, kNameLength));
    } else {
        std::memcpy(record_, category_, kNameLength);
        putField(record_ + kNameLength, line);
        items_(std::string_view(record_, kItemRecordLength));
    }
}

StreamedImport streamImport(const std::filesystem::path& importPath,
                            const std::filesystem::path& categoryPath,
                            const std::string& categoryName, const std::filesystem::path& itemPath,
                            const std::string& itemName) {
    PieceReader in(importPath);
    RecordWriter categories(categoryPath, categoryName);
    RecordWriter items(itemPath, itemName);
    ImportReader reader([&](std::string_view r) { categories.add(r); },
                        [&](std::string_view r) { items.add(r); });
    for (std::string_view piece = in.next(); !piece.empty(); piece = in.next()) reader.feed(piece);
    reader.finish();
    StreamedImport out;
    out.categories = categories.close();
    out.items = items.close();
    return out;
}

fs::path findImportFile(const fs::path& folder) {
    fs::path exact = folder / kImportFile;
    if (fileExists(exact))
        return exact;
    std::string found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (upperCase(name) == "IMPORT.TXT" && (found.empty() || name < found))
            found = name;
    }
    return found.empty() ? fs::path() : folder / found;
}

}  // namespace pv
