#pragma once
// The values a build fixes: for whom the program was built and where the maker's site is.

#include <string>

namespace pv {

// Who makes the program, as this build names it.
std::string makerName();

struct BuildValues {
    std::string distributorName;
    std::string distributorUrl;
    std::string homeUrl;
    // The maker, named in About, the splash and the website command.
    std::string makerName = pv::makerName();
};

// The values of this build; the standard build names the maker as its distributor.
BuildValues buildValues();

}  // namespace pv
