/*
 * Keeps each pick and its edit box in step; dropping a pick clears only the flag and the box.
 */
#include "ui/selection.h"

#include "platform/controls.h"
#include "platform/text.h"

namespace pv {

void Selection::pickCategory(std::string_view entry) {
    category = fixedField(entry, kNameLength);
    categoryPicked = !entry.empty();
    categoryBox_.setText(std::string(entry));
}

void Selection::pickNoCategory() {
    categoryPicked = false;
    categoryBox_.setText("");
}

void Selection::pickItem(std::string_view entry) {
    // With no category picked, the record is made under an empty one.
    item = ItemRecord::of(pickedCategory(), entry);
    itemPicked = !entry.empty();
    itemBox_.setText(std::string(entry));
}

void Selection::dropPickedItem() {
    itemPicked = false;
    itemBox_.setText("");
}

}  // namespace pv
