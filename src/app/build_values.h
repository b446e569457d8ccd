#pragma once
// The values a build fixes: for whom the program was built and where the maker's site is.

#include <string>

namespace pv {

struct BuildValues {
    std::string distributorName;
    std::string distributorUrl;
    std::string HomeUrl;
};

// The values of this build; the standard build names the maker as its distributor.
BuildValues buildValues();

}  // namespace pv
