#pragma once
// Today's list: the list file it is kept in, its name, and the undo history. Its entries and
// marks are the list box model the window shows.

#include <string>

#include "list/list_history.h"

namespace pv {

struct TodaysList {
    std::string file;
    std::string name;
    // The list file exists but could not be read: saving over it needs the user's word.
    bool fileUnread = false;
    ListHistory history;
};

}  // namespace pv
