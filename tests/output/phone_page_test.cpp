// The page "Send List to Phone" serves, from the entries of today's list.

#include <gtest/gtest.h>

#include <regex>

#include "output/phone_page.h"
#include "platform/text.h"

namespace pv {
namespace {

const std::string kDeg(1, kSeparator);

// Taking a vector of Entry lets the tests write the list as plain pairs of text and mark.
std::vector<PrintEntry> entriesOf(const std::vector<ListBox::Entry>& list) {
    return printEntries(list);
}

// The visible texts of the page's headings and entries, in page order, tagged h2 or li.
std::vector<std::string> outline(const std::string& html) {
    std::vector<std::string> out;
    // The second group stops at the next "<", so an entry followed by a span yields its name
    // alone.
    const std::regex tag(R"(<(h2|li)[^>]*>([^<]*))");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag);
         it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str() + " " + (*it)[2].str());
    return out;
}

// Produce stays ahead of Dairy because the entries are given that way: the page does not sort.
// Neighbouring entries of one category share a heading.
TEST(PhonePage, GroupsUnderHeadingsInTheListsOrderAndMarksSpecials) {
    const auto html = phonePageHtml(entriesOf({{"Produce" + kDeg + " Apples", false},
                                               {"Produce" + kDeg + " Pears", true},
                                               {"Dairy" + kDeg + " Milk", false},
                                               {"special" + kDeg + " candles", true}}),
                                    {"My Shopping List", "04-05-2001"});
    EXPECT_EQ(outline(html),
              (std::vector<std::string>{"h2 Produce", "li Apples", "li Pears", "h2 Dairy",
                                        "li Milk", "h2 special", "li candles"}));
    // Matches a single word directly followed by the special span, so the marked items in this
    // test need names of one word.
    const std::regex special(R"(<li[^>]*>(\w+)<span class="special">)");
    std::vector<std::string> marked;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), special);
         it != std::sregex_iterator(); ++it)
        marked.push_back((*it)[1].str());
    EXPECT_EQ(marked, (std::vector<std::string>{"Pears", "candles"}));
    EXPECT_NE(html.find("<h1>My Shopping List</h1>"), std::string::npos);
    EXPECT_NE(html.find("04-05-2001"), std::string::npos);
}

// The searches cover the whole page, so the list and name passed in must not contain these strings
// themselves. The policy default-src 'none' refuses any load that no other directive allows, which
// is why style and script have to stand inside the page.
TEST(PhonePage, SelfContainedWithNothingFetched) {
    const auto html = phonePageHtml(entriesOf({{"Dairy" + kDeg + " Milk", false}}), {"L", "d"});
    for (const char* outside : {"src=", "href=", "http:", "https:", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    EXPECT_NE(html.find("default-src 'none'"), std::string::npos);
    EXPECT_NE(html.find("<style>"), std::string::npos);
    EXPECT_NE(html.find("<script>"), std::string::npos);
}

// The input is Windows-1252 and the output UTF-8 with HTML's special characters replaced. Byte 80,
// the euro sign, becomes the three bytes E2 82 AC, while E9 becomes C3 A9.
TEST(PhonePage, EscapesEveryTextAndSpeaksUtf8) {
    struct Case {
        std::string cp1252;
        std::string html;
    } cases[] = {
        {"<b>&\"'", "&lt;b&gt;&amp;&quot;&#39;"},
        {"\x80 \x9f \xa0 \xe9 \xff", "\xe2\x82\xac \xc5\xb8 \xc2\xa0 \xc3\xa9 \xc3\xbf"},
        {"\x81\x8d", "\xc2\x81\xc2\x8d"},  // undefined in Windows-1252: their own numbers
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(htmlText(c.cp1252), c.html) << c.cp1252;

    // Every text of the list goes through it: the name, a category, an item.
    const auto html =
        phonePageHtml(entriesOf({{"<Caf\xe9>" + kDeg + " \"M&M's\" </li><script>", false}}),
                      {"Bob's <list>", "01-02-2003"});
    // The raw forms must be gone and the escaped forms present; either check alone could pass on a
    // page that dropped or doubled a text.
    EXPECT_EQ(html.find("<Caf"), std::string::npos);
    EXPECT_EQ(html.find("</li><script>"), std::string::npos);
    EXPECT_EQ(html.find("Bob's"), std::string::npos);
    EXPECT_NE(html.find("<h2>&lt;Caf\xc3\xa9&gt;</h2>"), std::string::npos);
    EXPECT_NE(html.find("&quot;M&amp;M&#39;s&quot; &lt;/li&gt;&lt;script&gt;"), std::string::npos);
    // The name also stands inside a quoted attribute, where an unescaped quote could end the value
    // early.
    EXPECT_NE(html.find("data-list=\"Bob&#39;s &lt;list&gt;\""), std::string::npos);
}

// With no entries there is neither a heading nor a list item, only the sentence.
TEST(PhonePage, AnEmptyListSaysSo) {
    const auto html = phonePageHtml({}, {"L", "d"});
    EXPECT_TRUE(outline(html).empty());
    EXPECT_NE(html.find("The list is empty."), std::string::npos);
}

}  // namespace
}  // namespace pv
