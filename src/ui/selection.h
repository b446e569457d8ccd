#pragma once
// What the user has picked in the catalogue lists: the category last clicked and the item last
// clicked under it. The commands look here; the hidden category and item edit boxes only show it.

#include <string>
#include <string_view>

#include "catalog/records.h"

namespace pv {

class TextBox;

class Selection {
  public:
    // `categoryBox` and `itemBox` show the picked category and item, empty for none.
    Selection(TextBox& categoryBox, TextBox& itemBox)
        : categoryBox_(categoryBox), itemBox_(itemBox) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // The category last clicked, as the category list shows it, and whether it is picked still:
    // the start and Delete Category pick none.
    std::string category = std::string(kNameLength, ' ');
    bool categoryPicked = false;
    // The item last clicked, under the category then picked, and whether it is picked still:
    // clearing the selection boxes drops it, the record stays.
    ItemRecord item;
    bool itemPicked = false;

    // The picked category and item as the edit boxes show them, empty for none.
    std::string pickedCategory() const { return categoryPicked ? category : std::string(); }
    std::string pickedItem() const { return itemPicked ? item.item : std::string(); }
    void pickCategory(std::string_view entry);
    void pickNoCategory();
    // The item is taken under the category picked now.
    void pickItem(std::string_view entry);
    void dropPickedItem();

  private:
    TextBox& categoryBox_;
    TextBox& itemBox_;
};

}  // namespace pv
