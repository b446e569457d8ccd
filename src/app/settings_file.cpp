#include "app/settings_file.h"

#include <algorithm>

namespace pv {

std::optional<SettingsRecord> readSettingsFile(const std::filesystem::path& path) {
    const std::string bytes = readFile(path, true);
    if (bytes.empty())
        return std::nullopt;
    return SettingsRecord::fromBytes(bytes);
}

void writeSettingsFile(const std::filesystem::path& path, const SettingsRecord& record) {
    // The whole file is replaced, so that a failed or stopped write leaves the old record whole;
    // whatever follows record 1 goes with it unchanged.
    std::string bytes = readFile(path, true);
    const std::string rec(record.bytes());
    bytes.replace(0, std::min(bytes.size(), rec.size()), rec);
    replaceFile(path, bytes);
}

std::optional<FileError> changeSettingsInFile(const std::filesystem::path& path,
                                              SettingsRecord& record, bool readFirst,
                                              const std::function<void(SettingsRecord&)>& change) {
    std::optional<FileError> failure;
    if (readFirst) {
        failure = fileFailure([&] {
            if (auto rec = readSettingsFile(path))
                record = *rec;
        });
    }
    change(record);
    auto written = fileFailure([&] { writeSettingsFile(path, record); });
    return failure ? failure : written;
}

}  // namespace pv
