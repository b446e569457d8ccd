#pragma once
// The one place where the program's Windows-1252 strings meet Qt's Unicode strings.

#include <QString>
#include <string>
#include <string_view>

namespace pv::qt {

// Every byte has a character; the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so that any byte
// string survives the way to the screen and back.
QString toQString(std::string_view cp1252);

// A character that Windows-1252 cannot hold becomes "?".
std::string fromQString(const QString& text);

// Multi-line texts: the program's strings break their lines with CR LF, as its files do; Qt's
// widgets and clipboard want LF alone and add the platform's own form themselves.
QString toQStringLines(const std::string& cp1252);
std::string fromQStringLines(const QString& text);

}  // namespace pv::qt
