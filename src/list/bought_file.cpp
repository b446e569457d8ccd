/*
 * Turns the bought marks of a list box into the bytes of a side file and back, and builds and
 * resolves keys that name one entry. Both rest on one naming: an entry's trimmed text plus its
 * number among the entries of that text, counted from the top. Writing and applying the marks must
 * therefore count alike, blank entries left out, or a mark would land on another entry. The
 * functions work on bytes and the list box alone; reading and saving the file is left to the
 * caller.
 */
#include "list/bought_file.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/crc32.h"
#include "platform/text.h"

namespace pv {

namespace {

constexpr const char* kHexDigits = "0123456789abcdef";

// An entry key (see entryKey) read back.
struct PhoneKey {
    EntryName name;
    int ofText = 0;
};

// Reverses entryKey: "2.3.4d696c6b" gives occurrence 2, ofText 3 and the text "Milk". An
// occurrence above ofText passes here, and findEntry then finds nothing for it.
std::optional<PhoneKey> parsePhoneKey(std::string_view key) {
    PhoneKey out;
    const char* p = key.data();
    const char* end = key.data() + key.size();
    // Reads one number and steps over its dot. from_chars accepts a minus sign and reports
    // overflow, so both the error check and n < 1 are needed.
    auto number = [&](int& n) {
        const auto r = std::from_chars(p, end, n);
        if (r.ec != std::errc() || r.ptr == end || *r.ptr != '.' || n < 1)
            return false;
        p = r.ptr + 1;
        return true;
    };
    // The order matters: each call moves p on. An odd remainder must be refused, since the loop
    // below reads p[1] and steps by two.
    if (!number(out.name.occurrence) || !number(out.ofText) || (end - p) % 2 != 0 || p == end)
        return std::nullopt;
    for (; p != end; p += 2) {
        const auto hi = std::string_view(kHexDigits).find(p[0]);
        const auto lo = std::string_view(kHexDigits).find(p[1]);
        if (hi == std::string_view::npos || lo == std::string_view::npos)
            return std::nullopt;
        out.name.text += static_cast<char>(hi << 4 | lo);
    }
    return out;
}

constexpr std::string_view kHeader = "Provendle! bought marks 1";

// Ties the marks to the exact bytes of the list file. The shift runs 28, 24, ... 0, so the highest
// digit comes first and leading zeros are kept.
std::string listLine(std::string_view listBytes) {
    char crc[9];
    const std::uint32_t sum = checksum(listBytes);
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 8; ++i) crc[i] = kHex[(sum >> (28 - 4 * i)) & 0xFu];
    crc[8] = '\0';
    return "list " + std::to_string(listBytes.size()) + " " + crc;
}

// The next line of `bytes` from `at`, without its line end.
bool nextLine(std::string_view bytes, std::size_t& at, std::string_view& line) {
    if (at >= bytes.size())
        return false;
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos)
        end = bytes.size();
    line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // For a last line without a line end this is one past the size, which the check at the top
    // takes as the end.
    at = end + 1;
    return true;
}

}  // namespace

std::filesystem::path boughtFileOf(const std::filesystem::path& listFile) {
    std::filesystem::path out = listFile;
    out += kBoughtSuffix;
    return out;
}

// Walks only the entries before `index`, which must be a valid one: in "Milk", "Bread", "Milk",
// index 2 gives {"Milk", 2}.
EntryName entryName(const ListBox& entries, int index) {
    const std::string_view text = trimmedView(entries.textAt(index));
    int occurrence = 1;
    for (int i = 0; i < index; ++i)
        if (trimmedView(entries.textAt(i)) == text)
            ++occurrence;
    return {std::string(text), occurrence};
}

int findEntry(const ListBox& entries, const EntryName& name) {
    if (name.text.empty() || name.occurrence < 1)
        return -1;
    int seen = 0;
    // The && raises `seen` for matching texts only.
    for (int i = 0; i < entries.count(); ++i)
        if (trimmedView(entries.textAt(i)) == name.text && ++seen == name.occurrence)
            return i;
    return -1;
}

int entriesNamed(const ListBox& entries, std::string_view trimmedText) {
    int n = 0;
    for (int i = 0; i < entries.count(); ++i)
        if (trimmedView(entries.textAt(i)) == trimmedText)
            ++n;
    return n;
}

std::vector<NamedEntry> entryNames(const ListBox& entries) {
    std::vector<NamedEntry> out;
    out.reserve(static_cast<std::size_t>(entries.count()));
    // The keys are views, so the entries' texts must stay unchanged until the function returns.
    std::map<std::string_view, int> seen;
    for (int i = 0; i < entries.count(); ++i) {
        const std::string_view text = trimmedView(entries.textAt(i));
        out.push_back({{std::string(text), ++seen[text]}, 1});
    }
    // The totals are known only after the whole walk, so the 1 put in above is replaced here.
    for (NamedEntry& e : out) e.ofText = seen[e.name.text];
    return out;
}

std::string entryKey(const NamedEntry& e) {
    std::string out = std::to_string(e.name.occurrence) + "." + std::to_string(e.ofText) + ".";
    for (const char c : e.name.text) {
        const auto b = static_cast<unsigned char>(c);
        out += kHexDigits[b >> 4];
        out += kHexDigits[b & 0xFu];
    }
    return out;
}

int entryOfKey(const ListBox& list, std::string_view key) {
    const std::optional<PhoneKey> k = parsePhoneKey(key);
    // With one of three "Milk" gone, a key saying 3 is refused, as its second "Milk" may now be
    // another entry.
    if (!k || entriesNamed(list, k->name.text) != k->ofText)
        return -1;
    return findEntry(list, k->name);
}

std::string formatBoughtFile(const ListBox& entries, std::string_view listBytes) {
    std::string out;
    std::map<std::string_view, int> seen;
    for (int i = 0; i < entries.count(); ++i) {
        const std::string_view text = trimmedView(entries.textAt(i));
        // A blank entry is not in the list file, so it has no name there.
        if (text.empty())
            continue;
        // Counted before the bought check, so unbought entries take numbers too: with only the
        // second "Milk" bought, the line is "2 Milk".
        const int occurrence = ++seen[text];
        if (!entries.bought(i))
            continue;
        if (out.empty()) {
            out += kHeader;
            out += "\r\n" + listLine(listBytes) + "\r\n";
        }
        out += std::to_string(occurrence);
        out += ' ';
        out += text;
        out += "\r\n";
    }
    return out;
}

// Only sets marks: an entry already bought stays so even when `bytes` doesn't name it.
int applyBoughtFile(std::string_view bytes, std::string_view listBytes, ListBox& entries) {
    std::size_t at = 0;
    std::string_view line;
    if (!nextLine(bytes, at, line) || line != kHeader)
        return 0;
    if (!nextLine(bytes, at, line) || line != listLine(listBytes))
        return 0;
    std::set<std::pair<std::string_view, int>> wanted;
    while (nextLine(bytes, at, line)) {
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos)
            continue;
        int occurrence = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + space, occurrence);
        // The number must fill everything before the first space, so "2x Milk" is skipped; later
        // spaces belong to the text.
        if (error != std::errc() || end != line.data() + space || occurrence < 1)
            continue;
        wanted.emplace(line.substr(space + 1), occurrence);
    }
    int marked = 0;
    std::map<std::string_view, int> seen;
    for (int i = 0; i < entries.count() && !wanted.empty(); ++i) {
        const std::string_view text = trimmedView(entries.textAt(i));
        if (text.empty())
            continue;
        const int occurrence = ++seen[text];
        // Erasing each name as it is found lets the loop stop early; names without an entry are
        // ignored.
        if (wanted.erase({text, occurrence}) > 0) {
            entries.setBought(i, true);
            ++marked;
        }
    }
    return marked;
}

}  // namespace pv
