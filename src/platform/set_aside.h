#pragma once
// Setting aside a journal (an intent record) that cannot be trusted: it is renamed beside itself,
// never deleted, so that nothing is lost and the user can be told its new name.

#include <filesystem>

namespace pv {

// Renames the journal `name` in `folder` to a free name beside it ("merge.jnl.aside", then
// "merge.jnl.aside2", ...) and syncs the folder. The new path, or the journal's own path when even
// the rename failed (it then stays where it is, and is still not acted on).
std::filesystem::path setJournalAside(const std::filesystem::path& folder, const char* name);

}  // namespace pv
