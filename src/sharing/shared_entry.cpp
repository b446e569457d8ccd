/*
 * Splits an entry's text into category and item, and chooses the text for an item that comes from
 * a phone.
 */
#include "sharing/shared_entry.h"

#include "list/list_entries.h"
#include "list/todays_list.h"
#include "platform/text.h"

namespace pv {

SharedEntry sharedEntry(std::string_view text, bool special, bool bought) {
    SharedEntry e;
    e.text = std::string(text);
    e.special = special;
    e.bought = bought;
    // Only the first separator splits; a later one stays in the item. The text itself is kept
    // untrimmed.
    const std::size_t sep = text.find(kSeparator);
    if (sep == std::string_view::npos) {
        e.item = trim(text);
    } else {
        e.category = trim(text.substr(0, sep));
        e.item = trim(text.substr(sep + 1));
    }
    return e;
}

std::string entryTextFor(std::string_view category, std::string_view item,
                         const CatalogueLookup& lookup) {
    const std::string c = trim(category);
    const std::string i = trim(item);
    // Without a lookup or a category the item becomes a one-time one.
    if (lookup && !c.empty())
        if (auto known = lookup(c, i))
            return *known;
    return catalogueEntry(kOneTimeLabel, firstChars(i, kOneTimeLength));
}

}  // namespace pv
