/*
 * Converts between Windows-1252 bytes and Unicode one character at a time. Both directions share
 * kHighBlock: reading indexes it by byte, writing searches it for the character. The line variants
 * wrap the same conversions in a change of line break.
 */
#include "qt/text_codec.h"

#include <QList>
#include <array>

namespace pv::qt {

namespace {

// Unicode of the bytes 0x80 .. 0x9F. The undefined bytes keep their own number.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Outside 0x80 to 0x9F a byte's number is its code point: 0xE9 gives U+00E9, while 0x80 is looked
// up and gives U+20AC.
char16_t unicodeOf(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return kHighBlock[b - 0x80];
    return b;
}

// Gives -1 for a character without a byte. Code points 0x80 to 0x9F must go through the table:
// U+0081 is found at index 1 and gives 0x81, but U+0080 is not in it and gives -1.
int byteOf(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<int>(u);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] == u)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

}  // namespace

QString toQString(std::string_view cp1252) {
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* d = out.data();
    for (std::size_t i = 0; i < cp1252.size(); ++i)
        d[i] = QChar(unicodeOf(static_cast<unsigned char>(cp1252[i])));
    return out;
}

std::string fromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // Code points, not UTF-16 units: a character outside the basic plane is one "?", not two.
    for (const char32_t u : text.toUcs4()) {
        const int b = byteOf(u);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QString toQStringLines(const std::string& cp1252) {
    QString t = toQString(cp1252);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

std::string fromQStringLines(const QString& text) {
    QString t = text;
    // The text must break its lines with LF alone, since a CR LF would come out as CR CR LF.
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return fromQString(t);
}

}  // namespace pv::qt
