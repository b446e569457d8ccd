/*
 * Accepts exactly 32 characters, each 0-9 or a-f, so empty or upper-case tokens fail.
 */
#include "platform/phone_link.h"

#include <algorithm>

namespace pv {

bool validPhoneToken(const std::string& token) {
    return token.size() == 32 && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace pv
