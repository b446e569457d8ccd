/*
 * Works on path strings alone: one function ends a folder in a separator, the other picks between
 * two folders, taking writability as the caller reports it.
 */
#include "app/data_folder.h"

#include <filesystem>

#include "platform/text.h"

namespace pv {

namespace {

constexpr char kFolderSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

}  // namespace

std::string dataFolderOf(const std::string& programFolder) {
    std::string folder = trim(programFolder);
    // The empty test must come first, since back() on an empty string is undefined; "/opt/pv"
    // gains a separator, "/opt/pv/" stays as it is.
    if (folder.empty() || (folder.back() != kFolderSeparator && folder.back() != '/'))
        folder += kFolderSeparator;
    return folder;
}

std::string chooseDataFolder(ProgramCopy copy, const std::string& programFolder,
                             bool programFolderWritable, const std::string& userFolder) {
    // Either folder is returned as passed in, with no trimming or separator added here.
    if (copy == ProgramCopy::Portable && programFolderWritable)
        return programFolder;
    return userFolder;
}

}  // namespace pv
