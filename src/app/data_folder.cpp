#include "app/data_folder.h"

#include <filesystem>

#include "platform/text.h"

namespace pv {

namespace {

constexpr char kFolderSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

}  // namespace

std::string dataFolderOf(const std::string& programFolder) {
    std::string folder = Trim(programFolder);
    if (folder.empty() || (folder.back() != kFolderSeparator && folder.back() != '/'))
        folder += kFolderSeparator;
    return folder;
}

}  // namespace pv
