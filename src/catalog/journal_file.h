#pragma once
// What the catalogue's journals (merge.jnl, category.jnl) share: a checksum of the bytes they
// protect (platform/crc32.h), a check line that proves the journal itself whole, and setting
// aside one that cannot be trusted.
//
// A journal is acted on only when it proves that it belongs to the files beside it. One that is
// cut short, damaged, or written for other files (stale, or copied from another catalogue) is
// renamed aside, never deleted, so that nothing is lost and the user can be told its name.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crc32.h"
#include "platform/set_aside.h"

namespace pv {

// Eight lower-case hex digits.
std::string checksumText(std::uint32_t crc);

// `body` followed by its check line: "check <checksum of body>\r\n".
std::string withCheckLine(const std::string& body);
// Whether `text` ends in a check line that matches what stands before it; `body` takes that part.
bool checkLineHolds(std::string_view text, std::string& body);

}  // namespace pv
