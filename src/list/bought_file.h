#pragma once
// The bought marks of today's list, kept beside its list file in a file of their own (the list
// file's whole name and ".bought"), so that the list file stays exactly what it is without them.
//
// An entry is named by its trimmed text and which of the entries of that text it is, counted in
// list order from 1: two entries of one text each keep their own mark. The file also holds the
// length and CRC-32 of the list file it was written beside; marks found beside any other list
// file (one changed by hand, or by another program) are not taken, so they can never land on the
// wrong entry.
//
//   Provendle! bought marks 1
//   list <length> <crc32, 8 hex digits>
//   <occurrence> <entry text>
//   ...
//
// Lines end in CR LF; texts are Windows-1252, as in the list file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/list_box.h"

namespace pv {

inline constexpr const char* kBoughtSuffix = ".bought";

std::filesystem::path boughtFileOf(const std::filesystem::path& listFile);

// An entry's name: its trimmed text and which entry of that text it is (from 1).
struct EntryName {
    std::string text;
    int occurrence = 1;
    friend bool operator==(const EntryName&, const EntryName&) = default;
};
EntryName entryName(const ListBox& entries, int index);
// The entry of that name, -1 for none.
int findEntry(const ListBox& entries, const EntryName& name);
// How many entries have that trimmed text.
int entriesNamed(const ListBox& entries, std::string_view trimmedText);

// Every entry's name, in list order, and how many entries share its text: the names a page
// gives the entries, so that a request made from it can be checked against the list as it is.
struct NamedEntry {
    EntryName name;
    int ofText = 1;
};
std::vector<NamedEntry> entryNames(const ListBox& entries);
// The entry's key, as a page names it for the computer: which entry of its text it is, how many
// entries had that text, and the text in hex ("2.3.4d696c6b"); letters, digits and dots alone.
std::string entryKey(const NamedEntry& e);
// The entry `key` names in the list as it is now; -1 for none, and for a list that no longer has
// as many entries of that text as the key says, so that a changed list cannot have the wrong one
// struck.
int entryOfKey(const ListBox& entries, std::string_view key);

// The file's bytes for the bought entries of `entries`, written beside the list file `listBytes`;
// empty when nothing is bought.
std::string formatBoughtFile(const ListBox& entries, std::string_view listBytes);
// Marks bought the entries `bytes` names, when it was written beside `listBytes`. Returns how
// many it marked.
int applyBoughtFile(std::string_view bytes, std::string_view listBytes, ListBox& entries);

}  // namespace pv
