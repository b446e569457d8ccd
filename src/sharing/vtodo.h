#pragma once
// A shared entry as an iCalendar VTODO (RFC 5545), read and written with libical.
//
//   UID                 the record's UID
//   SUMMARY             the item, as a phone shows it
//   CATEGORIES          the category label
//   PRIORITY            1 for a special entry (a phone's high priority, 1 to 4, reads as special)
//   STATUS              COMPLETED for a bought entry, NEEDS-ACTION otherwise
//   X-PROVENDLE-TEXT    the entry's exact text in double quotes, so that it comes back byte for
//                       byte
//   X-PROVENDLE-AMOUNT  the amount, also shown to phones as the DESCRIPTION
//
// The program's texts are Windows-1252; iCalendar is UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sharing/shared_entry.h"

namespace pv {

// The time now, in seconds since 1970 (UTC).
std::int64_t secondsNow();

// The iCalendar object (a VCALENDAR holding one VTODO) of `entry`. With `base`, the object the
// server holds for it: its other properties (a phone's due date, say) are kept, only the ones
// above change. `stamp` is its DTSTAMP, in seconds since 1970 (UTC).
std::string vtodoFor(const SharedEntry& entry, std::string_view base, std::int64_t stamp);
inline std::string vtodoFor(const SharedEntry& entry, std::string_view base = {}) {
    return vtodoFor(entry, base, secondsNow());
}

// The entry a VTODO holds. A record the program wrote keeps its text, unless a phone has changed
// the item or the category since: then, as for a record made on a phone, the text is the catalogue
// entry of that category and item where the catalogue has it, else a one-time item. Nothing, with
// the reason in `error`, for what is not one VTODO with a UID and a SUMMARY.
std::optional<SharedEntry> entryFromVtodo(std::string_view ical, const CatalogueLookup& lookup,
                                          std::string* error = nullptr);

// Longest iCalendar object read; a longer one is not a record of this program's kind.
inline constexpr std::size_t kMaxVtodoBytes = 64 * 1024;

}  // namespace pv
