// The recipe printout's layout, and SimplePrint on the recording printer.

#include "output/simple_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_services.h"

namespace pv {
namespace {

using Lines = std::vector<std::string>;

const SimplePrintLayout kNormal{2, 5, 70, 63};

Lines margin() {
    return Lines(3, "");
}

Lines concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SimplePrintLayout, ParagraphsLineBreaksAndBlanks) {
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
    } const cases[] = {
        {"one line without a line end", "Boil the water.", {"", "", "", "     Boil the water."}},
        {"two paragraphs, three empty lines between",
         "First.\r\n\r\n\r\n\r\nSecond.\r\n",
         {"", "", "", "     First.", "", "     Second.", ""}},
        {"spaces and line breaks only", "  \r\n \r\n  \n  ", {"", "", ""}},
        {"empty", "", {"", "", ""}},
        {"surrounding spaces trimmed, inner kept", "   a  b   ", {"", "", "", "     a  b"}},
        {"a lone LF ends a paragraph too", "x\ny", {"", "", "", "     x", "", "     y"}},
    };
    for (const auto& c : cases) {
        const Documents docs = simplePrintDocuments(c.text, kNormal);
        ASSERT_EQ(docs.size(), 1u) << c.what;
        EXPECT_EQ(docs[0], c.lines) << c.what;
    }
}

TEST(SimplePrintLayout, WrapsAtTheFirstSpaceFromTheLineLengthOnAndNeverSplitsAWord) {
    // 65 characters, then a word that crosses column 70, then the rest.
    const std::string head(65, 'a');
    const std::string text = head + " bbbbbbbbbb ccc ddd";
    EXPECT_EQ(simplePrintDocuments(text, kNormal)[0],
              (Lines{"", "", "", "     " + head + " bbbbbbbbbb", "     ccc ddd"}));

    // A space exactly at column 70 ends the line there and is dropped.
    const std::string at70 = std::string(69, 'x') + " yy";
    EXPECT_EQ(simplePrintDocuments(at70, kNormal)[0],
              (Lines{"", "", "", "     " + std::string(69, 'x'), "     yy"}));

    // Large print wraps from column 60.
    const std::string large = std::string(58, 'x') + " abc def";
    EXPECT_EQ(simplePrintDocuments(large, {2, 5, 60, 53})[0],
              (Lines{"", "", "", "     " + std::string(58, 'x') + " abc", "     def"}));

    // A word of 150 letters stands whole on its line.
    const std::string word(150, 'w');
    EXPECT_EQ(simplePrintDocuments(word + " end", kNormal)[0],
              (Lines{"", "", "", "     " + word, "     end"}));
}

TEST(SimplePrintLayout, PagesEndWhenTheCounterPassesTheLimit) {
    // Each paragraph counts 2 from a start of 2: the 31st reaches 64 and ends the page.
    std::string text;
    Lines paragraphs;
    for (int i = 1; i <= 40; ++i) {
        text += "Step " + std::to_string(i) + "\r\n";
        paragraphs.push_back("     Step " + std::to_string(i));
        paragraphs.push_back("");
    }
    const Documents docs = simplePrintDocuments(text, kNormal);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0], concat(margin(), Lines(paragraphs.begin(), paragraphs.begin() + 62)));
    EXPECT_EQ(docs[1], concat(margin(), Lines(paragraphs.begin() + 62, paragraphs.end())));

    // With the last paragraph ending a page, no sheet of nothing but the margin follows.
    std::string exact;
    for (int i = 1; i <= 31; ++i) exact += "Step " + std::to_string(i) + "\r\n";
    EXPECT_EQ(simplePrintDocuments(exact, kNormal).size(), 1u);

    // Wrapped lines count 1 each; a page of limit 5 from a start of 2 holds 4 of them.
    const Documents wrapped = simplePrintDocuments("aa bb cc dd ee ff", {2, 0, 2, 5});
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(wrapped[0], (Lines{"", "", "", "aa", "bb", "cc", "dd"}));
    EXPECT_EQ(wrapped[1], (Lines{"", "", "", "ee", "ff"}));
}

TEST(SimplePrint, TrimsInPlaceAndEndsADocumentPerPage) {
    test::FakePrinter printer;
    std::string text = "  one\r\n";
    for (int i = 0; i < 40; ++i) text += "Step\r\n";
    const SimplePrintResult r = simplePrint(printer, text, 2, 5, 70, 63);
    EXPECT_EQ(text.substr(0, 4), "one\r");
    EXPECT_EQ(r.documents, 2u);
    EXPECT_EQ(r.accepted, 2u);
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.endDocCalls, 2);
    EXPECT_EQ(printer.texts(0).size(), 3u + 62u);
    EXPECT_TRUE(printer.current.lines.empty());

    // A refused page stops the printout there.
    test::FakePrinter refusing;
    refusing.refuse = true;
    refusing.acceptFirst = 1;
    const SimplePrintResult stopped = simplePrint(refusing, text, 2, 5, 70, 63);
    EXPECT_FALSE(stopped.complete());
    EXPECT_EQ(stopped.accepted, 1u);
    EXPECT_EQ(refusing.endDocCalls, 2);
}

TEST(SimplePrint, RecipeLayoutFollowsLargePrintAndThePageOffset) {
    const SimplePrintLayout normal = recipeLayout(0, false);
    EXPECT_EQ(normal.topPad, 2);
    EXPECT_EQ(normal.leftPad, 5);
    EXPECT_EQ(normal.lineLen, 70);
    EXPECT_EQ(normal.numLines, 63);
    const SimplePrintLayout large = recipeLayout(-4, true);
    EXPECT_EQ(large.lineLen, 60);
    EXPECT_EQ(large.numLines, 49);
}

}  // namespace
}  // namespace pv
