#pragma once
// An entry of today's list as a shared task list holds it: one record per entry, named by a UID
// that stays with it, and the entry's exact text beside the parts a phone shows.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

struct SharedEntry {
    // The record's UID; empty for an entry not yet shared.
    std::string uid;
    // The entry's exact text, Windows-1252, as today's list holds it.
    std::string text;
    // The category label and the item the text is made of: "Dairy" and "Milk" of "Dairy° Milk".
    // A text without the separator is all item.
    std::string category;
    std::string item;
    // The check mark.
    bool special = false;
    bool bought = false;
    // How much: a text of its own ("500 g"), empty for none.
    std::string amount;

    // What both sides hold of it, its UID aside.
    bool sameContent(const SharedEntry& o) const {
        return text == o.text && special == o.special && bought == o.bought && amount == o.amount;
    }
};

// The entry of `text`, its category and item split out.
SharedEntry sharedEntry(std::string_view text, bool special = false, bool bought = false);

// The text a category and an item make on today's list when the catalogue holds that item, in the
// catalogue's own spelling; nothing when it holds no such item. Given by the caller, as the
// catalogue lies beside this layer.
using CatalogueLookup =
    std::function<std::optional<std::string>(std::string_view category, std::string_view item)>;

// The entry for an item a phone added, as the list's own rules have it: a catalogue entry when
// the catalogue holds the item, else a one-time item.
std::string entryTextFor(std::string_view category, std::string_view item,
                         const CatalogueLookup& lookup);

}  // namespace pv
