#include <gtest/gtest.h>

#include "platform/list_box.h"
#include "support/list_texts.h"

namespace pv {
namespace {

using test::texts;

TEST(ListBox, SortedListPutsEveryAddInItsPlace) {
    ListBox l("L", true);
    for (const char* t : {"pear", "Apple", "banana", "apple", "Cherry"}) l.AddItem(t);
    // Equal entries keep the order they came in.
    EXPECT_EQ(texts(l), (std::vector<std::string>{"Apple", "apple", "banana", "Cherry", "pear"}));
    EXPECT_EQ(l.NewIndex(), 3);
}

TEST(ListBox, UnsortedListAppendsAndInsertAtIndexIgnoresSorting) {
    ListBox u("U", false);
    u.AddItem("b");
    u.AddItem("a");
    EXPECT_EQ(texts(u), (std::vector<std::string>{"b", "a"}));

    ListBox s("S", true);
    s.AddItem("b");
    s.AddItem("c");
    s.AddItem("z", 0);
    s.AddItem("end", 99);
    EXPECT_EQ(texts(s), (std::vector<std::string>{"z", "b", "c", "end"}));
}

TEST(ListBox, BulkAddMatchesOneByOne) {
    const std::vector<std::string> input{"m", "B", "a", "b", "Z", "a", "c", "M"};
    ListBox one("one", true), bulk("bulk", true);
    one.AddItem("b");
    bulk.AddItem("b");
    for (const auto& t : input) one.AddItem(t);
    bulk.AddItems(input);
    EXPECT_EQ(texts(bulk), texts(one));
}

TEST(ListBox, BulkAddKeepsTheCurrentEntryAsOneByOneDoes) {
    const std::vector<std::string> before{"b", "m", "B", "z"};
    const std::vector<std::string> input{"m", "B", "a", "b", "Z", "a", "c", "M", "zz"};
    for (int current = -1; current < static_cast<int>(before.size()); ++current) {
        ListBox one("one", true), bulk("bulk", true);
        for (const auto& t : before) {
            one.AddItem(t);
            bulk.AddItem(t);
        }
        one.setListIndex(current);
        bulk.setListIndex(current);
        for (const auto& t : input) one.AddItem(t);
        bulk.AddItems(input);
        EXPECT_EQ(bulk.ListIndex(), one.ListIndex()) << current;
        EXPECT_EQ(bulk.Text(), one.Text()) << current;
    }
}

TEST(ListBox, CurrentEntryFollowsInsertAndRemove) {
    ListBox l("L", true);
    for (const char* t : {"b", "d", "f"}) l.AddItem(t);
    l.setListIndex(1);  // d
    l.AddItem("a");
    EXPECT_EQ(l.Text(), "d");
    l.RemoveItem(0);
    EXPECT_EQ(l.Text(), "d");
    l.RemoveItem(l.ListIndex());
    EXPECT_EQ(l.ListIndex(), -1);
    l.setListIndex(7);
    EXPECT_EQ(l.ListIndex(), -1);
    l.setListIndex(0);
    l.Clear();
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.ListCount(), 0);
}

TEST(ListBox, CheckMarksStayWithTheirEntries) {
    ListBox l("L", true, true);
    l.AddItem("b");
    l.setChecked(0, true);
    l.AddItem("a");
    EXPECT_FALSE(l.checked(0));
    EXPECT_TRUE(l.checked(1));
    EXPECT_THROW(l.RemoveItem(5), std::out_of_range);
}

TEST(ListBox, ObserverHearsEachChange) {
    ListBox l("L", true, true);
    std::vector<std::pair<Change, int>> heard;
    l.setObserver([&](Change c, int i) { heard.emplace_back(c, i); });
    l.AddItem("b");
    l.AddItem("a");
    l.setChecked(1, true);
    l.setListIndex(0);
    l.setListIndex(0);  // no change, no word
    l.RemoveItem(1);
    l.Clear();
    const std::vector<std::pair<Change, int>> want{{Change::Inserted, 0}, {Change::Inserted, 0},
                                                   {Change::Entry, 1},    {Change::Index, 0},
                                                   {Change::Removed, 1},  {Change::Reset, -1}};
    EXPECT_EQ(heard, want);
}

}  // namespace
}  // namespace pv
