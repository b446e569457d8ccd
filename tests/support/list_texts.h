#pragma once
// Reading a list box the way the tests compare it.

#include <string>
#include <vector>

#include "platform/list_box.h"

namespace pv::test {

// The entries' texts, top to bottom.
inline std::vector<std::string> texts(const ListBox& l) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(l.count()));
    for (int i = 0; i < l.count(); ++i) out.emplace_back(l.textAt(i));
    return out;
}

// The index of the first entry with exactly this text, or -1.
inline int indexOf(const ListBox& l, const std::string& text) {
    for (int i = 0; i < l.count(); ++i)
        if (l.textAt(i) == text)
            return i;
    return -1;
}

}  // namespace pv::test
