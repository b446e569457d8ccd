#pragma once
// The user's clicks on the catalogue lists, by the name of the entry, raised through the window's
// gestures as a mouse raises them.

#include <gtest/gtest.h>

#include <string>

#include "platform/gestures.h"
#include "platform/list_box.h"
#include "platform/text.h"

namespace pv::test {

// The row of the first entry that holds `name` as its 30-character field, plus `k` for names that
// stand twice; -1, and a failed test, when there is none.
inline int rowOfName(const ListBox& list, const std::string& name, int k = 0) {
    const std::string field = fixedField(name, 30);
    for (int i = 0; i < list.count(); ++i) {
        if (list.textAt(i) == field)
            return i + k;
    }
    ADD_FAILURE() << "no entry " << name << " in " << list.name();
    return -1;
}

inline void clickName(ListBox& list, const std::string& name, int k = 0) {
    const int row = rowOfName(list, name, k);
    if (row >= 0)
        gesture::click(list, row);
}

inline void doubleClickName(ListBox& list, const std::string& name) {
    const int row = rowOfName(list, name);
    if (row >= 0)
        gesture::doubleClick(list, row);
}

}  // namespace pv::test
