#pragma once

#include <string>

namespace pv {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    // Plain text in Windows-1252 bytes.
    virtual void setText(const std::string& text) = 0;
};

}  // namespace pv
