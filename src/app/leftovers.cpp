#include "app/leftovers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "catalog/records.h"
#include "platform/fault_layer.h"

namespace fs = std::filesystem;

namespace pv {

namespace {

bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool isLeftoverName(std::string_view name) {
    if (name == kCategoryTmpFile || name == kItemTmpFile)
        return true;
    // The probe is named by a UUID alone: a name that goes on past one (a recipe's
    // ".provendle-probe-1.rcp", say) is someone else's file.
    constexpr std::string_view kProbe = ".provendle-probe-";
    if (name.starts_with(kProbe)) {
        const std::string_view id = name.substr(kProbe.size());
        return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == '-';
        });
    }
    // "." + the file's name + "." + a number + ".part"
    constexpr std::string_view kPart = ".part";
    if (name.size() < 1 + 1 + 1 + 1 + kPart.size() || name.front() != '.' || !name.ends_with(kPart))
        return false;
    const std::string_view inner = name.substr(1, name.size() - 1 - kPart.size());
    const std::size_t dot = inner.rfind('.');
    return dot != std::string_view::npos && dot > 0 && allDigits(inner.substr(dot + 1));
}

std::vector<std::string> removeLeftovers(const std::filesystem::path& folder) {
    // Listed first, removed after: a folder changed while it is read may be listed incompletely.
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // A folder of such a name is not one of ours; a link is removed as the link it is.
        if (isLeftoverName(it->path().filename().string()) && !it->is_directory(typeEc))
            found.push_back(it->path());
    }
    std::vector<std::string> removed;
    for (const auto& p : found) {
        std::error_code removeEc;
        if (fault::remove(p, removeEc))
            removed.push_back(p.filename().string());
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

}  // namespace pv
