#include "platform/large_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace pv {

void preferLargePages(void* at, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    const std::size_t skip = (kLargePage - address % kLargePage) % kLargePage;
    if (bytes <= skip)
        return;
    const std::size_t whole = (bytes - skip) / kLargePage * kLargePage;
    if (whole > 0)
        (void)::madvise(static_cast<char*>(at) + skip, whole, MADV_HUGEPAGE);
#else
    (void)at;
    (void)bytes;
#endif
}

}  // namespace pv
