#include "qt/text_codec.h"

#include <gtest/gtest.h>

namespace pv::qt {
namespace {

TEST(TextCodec, EveryByteSurvivesTheWayToQtAndBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString q = toQString(all);
    ASSERT_EQ(q.size(), 256);
    EXPECT_EQ(fromQString(q), all);
    // The undefined bytes stand for the control characters of their own number.
    for (const int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(q.at(b).unicode(), b) << b;
}

TEST(TextCodec, CharactersMapToTheirWindows1252Bytes) {
    struct Case {
        char16_t unicode;
        unsigned char byte;
    };
    const Case cases[] = {{0x20AC, 0x80}, {0x00B0, 0xB0}, {0x201C, 0x93}, {0x0178, 0x9F},
                          {0x00E9, 0xE9}, {0x00A9, 0xA9}, {0x0041, 0x41}, {0x2122, 0x99}};
    for (const auto& c : cases) {
        const QString q(QChar(c.unicode));
        EXPECT_EQ(fromQString(q), std::string(1, static_cast<char>(c.byte))) << int(c.unicode);
        EXPECT_EQ(toQString(std::string(1, static_cast<char>(c.byte))), q) << int(c.byte);
    }
}

TEST(TextCodec, CharactersWithoutAByteBecomeOneQuestionMarkEach) {
    EXPECT_EQ(fromQString(QString::fromUtf8("Tofu \xE8\xB1\x86\xE8\x85\x90")), "Tofu ??");
    // Outside the basic plane: two UTF-16 units, still one character.
    EXPECT_EQ(fromQString(QString::fromUtf8("\xF0\x9F\x8D\x8E!")), "?!");
    // A C1 control whose byte means another character in Windows-1252.
    EXPECT_EQ(fromQString(QString(QChar(0x0080))), "?");
    EXPECT_EQ(fromQString(QString::fromUtf8("\xE2\x82\xAC 5 \xC2\xB0"
                                            "C")),
              "\x80 5 \xB0"
              "C");
}

TEST(TextCodec, MultiLineTextsTradeCrLfForLineFeeds) {
    EXPECT_EQ(toQStringLines("Stir\r\nServe\xB0"), QString::fromUtf8("Stir\nServe\u00B0"));
    EXPECT_EQ(fromQStringLines(QStringLiteral("One\nTwo\n")), "One\r\nTwo\r\n");
    // A lone CR is a character of the text, not a line break.
    EXPECT_EQ(fromQStringLines(toQStringLines("a\rb\r\nc")), "a\rb\r\nc");
}

}  // namespace
}  // namespace pv::qt
