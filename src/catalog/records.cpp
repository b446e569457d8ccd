#include "catalog/records.h"

#include <algorithm>

#include "platform/text.h"

namespace pv {

ItemRecord ItemRecord::of(std::string_view category, std::string_view item) {
    return ItemRecord{fixedField(category, kNameLength), fixedField(item, kNameLength)};
}

ItemRecord ItemRecord::parse(std::string_view record) {
    return of(record.substr(0, std::min<std::size_t>(kNameLength, record.size())),
              record.size() > kNameLength ? record.substr(kNameLength) : std::string_view());
}

std::string categoryRecord(std::string_view name) {
    return fixedField(name, kNameLength);
}

}  // namespace pv
