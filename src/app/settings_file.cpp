#include "app/settings_file.h"

namespace pv {

std::optional<SettingsRecord> readSettingsFile(const std::string& path) {
    const std::string bytes = readFile(path, true);
    if (bytes.empty())
        return std::nullopt;
    return SettingsRecord::fromBytes(bytes);
}

void writeSettingsFile(const std::string& path, const SettingsRecord& record) {
    writeRecord(path, SettingsRecord::kSize, 1, record.bytes());
}

std::optional<FileError> changeSettingsInFile(const std::string& path, SettingsRecord& record,
                                              bool readFirst,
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
