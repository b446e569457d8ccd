#pragma once
// pv20.ini: the settings record as record 1 of a file of 596-byte records.

#include <functional>
#include <optional>
#include <string>

#include "app/settings_record.h"

namespace pv {

class FileError;
class MainScreen;

inline constexpr const char* kSettingsFile = "pv20.ini";

// Record 1 of the file, which is created empty when missing; nothing when the file is empty. A
// file shorter than one record gives what it holds, the missing bytes taking their creation
// values. Throws FileError.
std::optional<SettingsRecord> readSettingsFile(const std::string& path);

// Writes the record as record 1, in place: whatever follows it in the file stays. Throws
// FileError.
void writeSettingsFile(const std::string& path, const SettingsRecord& record);

// An option that is kept in the file first: reads record 1 into the window's record (which stays
// as it is when the file holds none), applies `change` and writes record 1 back. A file that
// cannot be read or written is reported once per run; the change holds in memory either way, and
// after such a failure memory is not read over from the file again.
void changeSettingsInFile(MainScreen& screen, const std::function<void(SettingsRecord&)>& change);

// Tells the user that pv20.ini failed, the first time in a run only: the options go on in memory,
// and one message is enough.
void reportSettingsFailure(MainScreen& screen, const FileError& e, const std::string& what);

}  // namespace pv
