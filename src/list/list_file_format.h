#pragma once
// The text of a list file, without the window: one line per entry of today's list, trimmed,
// "*" in front of a checked entry, every line ended by CR LF.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/list_box.h"

namespace pv {

inline constexpr const char* kDefaultListFile = "My Shopping List.pvl";
inline constexpr const char* kDefaultListName = "My Shopping List";
inline constexpr const char* kListExtension = ".pvl";

// The bytes of a list file holding `entries` in their order. Entries that trim to nothing are left
// out, so a blank entry never comes back as an empty line. An unchecked entry whose text begins
// with "*" is written after one blank, so that it reads back unchecked with its star.
std::string formatListFile(const std::vector<ListBox::Entry>& entries);

// The entries of a list file in file order. A leading "*" marks a checked entry and is not part of
// its text; the rest of the line is taken as it stands. Lines may end in CR LF, LF or CR.
std::vector<ListBox::Entry> parseListFile(std::string_view bytes);
// The same as views into `bytes`, for filling a list without a string per entry.
std::vector<ListBox::EntryView> listFileEntryViews(std::string_view bytes);

// Whether a chosen path names a list file: its last four characters are ".pvl", exactly.
bool isListFileName(std::string_view path);

// The list file a chosen name stands for: a file name without any extension ("Party", or
// "/home/u/lists/Party") gains ".pvl", which is what the user meant; any other name is returned as
// it is, to be judged by isListFileName: one with an extension of its own or ending in a dot, and
// one whose file name part is missing (a folder ending in its separator).
std::string listFileNameFor(std::string_view chosen);

// The display name of a list file: its bare file name without the four-character extension.
std::string listNameOf(const std::filesystem::path& path);

}  // namespace pv
