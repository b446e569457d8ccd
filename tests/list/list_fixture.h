#pragma once
// Driving today's list the way the user does: click a category, click and double-click an item.

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/list_texts.h"

namespace pv::test {

inline const std::string kDeg(1, kSeparator);

// A catalogue entry as it stands in the list: label, separator, space, the 30-character item.
inline std::string entryOf(const std::string& category, const std::string& item) {
    return category + kDeg + " " + fixedField(item, 30);
}

inline void clickCategory(Harness& h, const std::string& name) {
    clickName(h.screen.categoryList, name);
}

inline void clickItem(Harness& h, const std::string& name) {
    clickName(h.screen.itemList, name);
}

// Click on the category, then double-click the item (whose first click selects it).
inline void addFromCatalogue(Harness& h, const std::string& category, const std::string& item) {
    clickCategory(h, category);
    doubleClickName(h.screen.itemList, item);
}

// Texts and check marks of a list, for whole-list comparisons.
inline std::vector<ListBox::Entry> entriesOf(const ListBox& list) {
    return list.entries();
}

inline std::string statusText(Harness& h) {
    return h.screen.statusBar.panelText("sb_today");
}

}  // namespace pv::test
