#pragma once
// Room of many megabytes filled at once (the find index of a large catalogue) costs a fault per
// page of the memory's smallest size as it is first written, and a miss of the address cache at
// nearly every step through it once it is larger than that cache covers: the time per record then
// grows with the catalogue. Asking the system for its large pages there keeps it flat.

#include <cstddef>

namespace pv {

// Asks that the whole large pages inside the `bytes` bytes at `at`, not yet written, be given as
// large pages when they are. Only a hint: nothing where the system has no such thing.
void preferLargePages(void* at, std::size_t bytes);

}  // namespace pv
