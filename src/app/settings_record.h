#pragma once
// The 596-byte record of pv20.ini. The bytes are kept whole, so that the reserved fields, which
// the program never changes, survive every write exactly as they were read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pv {

class SettingsRecord {
  public:
    static constexpr std::size_t kSize = 596;
    static constexpr std::size_t kPageOffset = 0;
    static constexpr std::size_t kToolTipsOn = 90;
    static constexpr std::size_t kTwoColumns = 91;
    static constexpr std::size_t kBoldFonts = 92;
    static constexpr std::size_t kShowToolbar = 93;
    static constexpr std::size_t kLargePrint = 94;

    // The values written when the file is created.
    static SettingsRecord creationValues();
    // A record from file bytes; bytes missing from a short file take their creation values.
    static SettingsRecord fromBytes(std::string_view bytes);

    std::string_view bytes() const { return {data_.data(), data_.size()}; }

    std::int16_t pageOffset() const;
    void setPageOffset(std::int16_t v);

    char toolTipsOn() const { return data_[kToolTipsOn]; }
    char twoColumns() const { return data_[kTwoColumns]; }
    char boldFonts() const { return data_[kBoldFonts]; }
    char showToolbar() const { return data_[kShowToolbar]; }
    char largePrint() const { return data_[kLargePrint]; }
    void setToolTipsOn(char c) { data_[kToolTipsOn] = c; }
    void setTwoColumns(char c) { data_[kTwoColumns] = c; }
    void setBoldFonts(char c) { data_[kBoldFonts] = c; }
    void setShowToolbar(char c) { data_[kShowToolbar] = c; }
    void setLargePrint(char c) { data_[kLargePrint] = c; }

    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;

  private:
    std::array<char, kSize> data_{};
};

// "Y" for checked, "N" for not.
inline char flagOf(bool on) {
    return on ? 'Y' : 'N';
}

}  // namespace pv
