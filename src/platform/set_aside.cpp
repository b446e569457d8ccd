/*
 * Renames a journal to the first unused name of up to 999; getting the old path back means it was
 * not moved.
 */
#include "platform/set_aside.h"

#include <system_error>

#include "platform/fault_layer.h"
#include "platform/files.h"

namespace pv {

std::filesystem::path setJournalAside(const std::filesystem::path& folder, const char* name) {
    const std::string from = (folder / name).string();
    for (int n = 1; n < 1000; ++n) {
        std::string to = from + ".aside" + (n == 1 ? std::string() : std::to_string(n));
        if (fileExists(to))
            continue;
        std::error_code ec;
        fault::rename(from, to, ec);
        // A failed rename ends the search; no further number is tried.
        if (ec)
            return from;
        fault::syncFolder(folder);
        return to;
    }
    return from;
}

}  // namespace pv
