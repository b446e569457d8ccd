#pragma once
// The options: the settings record of pv20.ini, the one source of every option flag. The menu's
// check marks and the toolbar show what is here; nothing reads an option anywhere else.
//
// A flag byte is 'Y' for on and 'N' for off. Any other byte (a file written elsewhere) leaves the
// option as the program starts out: on, except Print 2 Columns. The byte itself stays as read
// until the user changes that option, so that a save writes back what was there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/settings_record.h"
#include "platform/files.h"

namespace pv {

class Options {
  public:
    const SettingsRecord& record() const { return record_; }
    // Takes every byte of `record`, reserved ones and odd flag bytes included.
    void setRecord(const SettingsRecord& record) { record_ = record; }

    bool toolTips() const { return record_.toolTipsOn() != 'N'; }
    bool twoColumns() const { return record_.twoColumns() == 'Y'; }
    bool boldFonts() const { return record_.boldFonts() != 'N'; }
    bool showToolbar() const { return record_.showToolbar() != 'N'; }
    bool largePrint() const { return record_.largePrint() != 'N'; }
    // Lines added to (or, when negative, taken from) the default page length.
    std::int16_t pageOffset() const { return record_.pageOffset(); }

    void setToolTips(bool on) { record_.setToolTipsOn(flagOf(on)); }
    void setTwoColumns(bool on) { record_.setTwoColumns(flagOf(on)); }
    void setBoldFonts(bool on) { record_.setBoldFonts(flagOf(on)); }
    void setShowToolbar(bool on) { record_.setShowToolbar(flagOf(on)); }
    void setLargePrint(bool on) { record_.setLargePrint(flagOf(on)); }
    void setPageOffset(std::int16_t offset) { record_.setPageOffset(offset); }

    // Takes record 1 of the settings file `file`. A file that holds none is given the creation
    // values, which the options take too; so they do when the file cannot be read, and the
    // program runs on with them. The result is the failure, if any.
    [[nodiscard]] std::optional<FileError> load(const std::filesystem::path& file);
    // Writes the options to `file` as record 1. Throws FileError.
    void save(const std::filesystem::path& file);
    // Changes an option that the file has the say on: the options are read from `file` again,
    // changed by `change` and written back. The change holds whatever fails; the result is the
    // first failure.
    [[nodiscard]] std::optional<FileError> changeInFile(
        const std::filesystem::path& file, const std::function<void(Options&)>& change);
    // The settings file has failed once in this run. It may hold less than memory does then (an
    // option changed while the disk was full, say), so it is no longer read back over memory.
    bool fileFailed() const { return fileFailed_; }

  private:
    std::optional<FileError> noted(std::optional<FileError> failure);

    SettingsRecord record_ = SettingsRecord::creationValues();
    bool fileFailed_ = false;
};

}  // namespace pv
