#pragma once
// The catalogue: category.lst and std_item.lst, the bytes held of them while they are unchanged
// on disk, and a generation that counts their changes.

#include <cstdint>
#include <string>

#include "catalog/item_file_memory.h"

namespace pv {

struct Catalogue {
    // The bytes of category.lst that the category list was last filled from, and the list's
    // revision then: while both still hold, a category appended to those bytes is one sorted
    // insert away.
    std::string categoriesShown;
    std::uint64_t categoriesShownRevision = static_cast<std::uint64_t>(-1);
    // std_item.lst as last read or written, and whether the item list still shows a category of
    // it.
    ItemFileMemory itemFile;
    // Counts the changes of the catalogue files, so that the find index knows when it is out of
    // date. Every command that writes category.lst or std_item.lst calls written().
    std::uint64_t generation = 0;
    void written() { ++generation; }
};

}  // namespace pv
