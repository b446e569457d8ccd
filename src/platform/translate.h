#pragma once
// The user's language for the texts the user reads. The core writes each such text in English,
// as one whole literal, through translate(context, english); the desktop layer installs the
// translation once at start-up, before any window is made, when the desktop's language has one.
// Without it every text stays the English literal, byte for byte. The marks are Qt Linguist's
// own form, so its lupdate finds them in the core's sources as in the desktop layer's.

#include <initializer_list>
#include <string>
#include <string_view>

namespace pv {

// Answers `english` (Windows-1252) in the user's language, in Windows-1252; `context` groups the
// texts as the translator sees them (the name of the source's part of the program).
using Translation = std::string (*)(const char* context, const char* english);

// Installs `t` for every later translate(); nullptr goes back to English.
void setTranslation(Translation t);

// The text in the user's language, or `english` itself when no translation is installed.
// `english` must be a string literal, so that lupdate sees it.
std::string translate(const char* context, const char* english);

// `text` with %1, %2, ... %9 replaced by the values in order, in one pass: a value that itself
// holds "%2" stays as it is. A placeholder with no value, or "%" before anything else, is kept.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values);

// Marks a text kept in a table (a menu's caption, say) for translation where it is written;
// the table's user translates it with translateMarked() when it shows it.
#define PV_MARK(context, english) english

// translate() for a text marked with PV_MARK: the same, but named apart so that the check of
// the marks, which wants a literal in every translate(), knows the text was marked elsewhere.
inline std::string translateMarked(const char* context, const char* english) {
    return translate(context, english);
}

}  // namespace pv
