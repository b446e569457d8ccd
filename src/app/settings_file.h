#pragma once
// pv20.ini: the settings record as record 1 of a file of 596-byte records.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/settings_record.h"
#include "platform/files.h"

namespace pv {

inline constexpr const char* kSettingsFile = "pv20.ini";

// Record 1 of the file, which is created empty when missing; nothing when the file is empty. A
// file shorter than one record gives what it holds, the missing bytes taking their creation
// values. Throws FileError.
std::optional<SettingsRecord> readSettingsFile(const std::filesystem::path& path);

// Writes the record as record 1: whatever follows it in the file stays. The file is replaced whole
// (platform/files.h), so a failure leaves the old record as it was. Throws FileError.
void writeSettingsFile(const std::filesystem::path& path, const SettingsRecord& record);

// An option that is kept in the file first: with `readFirst`, reads record 1 of the file into
// `record` (which stays as it is when the file holds none), then applies `change` and writes
// record 1 back. The change holds in `record` whatever fails; the result is the first failure.
std::optional<FileError> changeSettingsInFile(const std::filesystem::path& path,
                                              SettingsRecord& record, bool readFirst,
                                              const std::function<void(SettingsRecord&)>& change);

}  // namespace pv
