/*
 * Pads or cuts names to 30 characters, giving category records of 30 bytes and item records of 60.
 */
#include "catalog/records.h"

#include "platform/text.h"

namespace pv {

ItemRecord ItemRecord::of(std::string_view category, std::string_view item) {
    return ItemRecord{fixedField(category, kNameLength), fixedField(item, kNameLength)};
}

std::string categoryRecord(std::string_view name) {
    return fixedField(name, kNameLength);
}

}  // namespace pv
