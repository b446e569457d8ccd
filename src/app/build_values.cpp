#include "app/build_values.h"

#ifndef PROVENDLE_MAKER_NAME
#define PROVENDLE_MAKER_NAME "Brimcote"
#endif
#ifndef PROVENDLE_DISTRIBUTOR_NAME
#define PROVENDLE_DISTRIBUTOR_NAME PROVENDLE_MAKER_NAME
#endif
#ifndef PROVENDLE_HOME_URL
#define PROVENDLE_HOME_URL "https://www.brimcote.example/"
#endif
#ifndef PROVENDLE_DISTRIBUTOR_URL
#define PROVENDLE_DISTRIBUTOR_URL PROVENDLE_HOME_URL
#endif

namespace pv {

std::string makerName() {
    return PROVENDLE_MAKER_NAME;
}

BuildValues buildValues() {
    BuildValues v{PROVENDLE_DISTRIBUTOR_NAME, PROVENDLE_DISTRIBUTOR_URL, PROVENDLE_HOME_URL};
    // A distributor build that names no site of its own sends its users to the maker's.
    if (v.distributorUrl.empty())
        v.distributorUrl = v.homeUrl;
    return v;
}

}  // namespace pv
