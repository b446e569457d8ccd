/*
 * Advises the kernel, through madvise, to back a buffer's whole 2 MiB pages with large ones.
 */
#include "platform/large_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace pv {

void preferLargePages(void* at, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    // Rounds inward: 3 MiB at address 1 MiB gives 2 to 4 MiB.
    const auto from = (reinterpret_cast<std::uintptr_t>(at) + kLargePage - 1) & ~(kLargePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(at) + bytes) & ~(kLargePage - 1);
    // With no whole page inside, to - from could wrap.
    if (to > from)
        (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)at;
    (void)bytes;
#endif
}

}  // namespace pv
