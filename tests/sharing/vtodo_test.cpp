// Entries as VTODO records and back, as a phone's tasks app would meet them.

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "sharing/sync_state.h"
#include "sharing/vtodo.h"

namespace pv {
namespace {

// The count-and-character constructor makes a one-character string, so that kDeg can be joined to
// literals with +. A bare char added to a literal would move the pointer instead of joining text.
const std::string kDeg(1, kSeparator);

// Wraps `body` in a complete record with the fixed UID phone-1. The END line is appended directly,
// so each property in `body` must bring its own CRLF; an empty body gives a well-formed task with
// no SUMMARY.
std::string phoneTask(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//Tasks//EN\r\nBEGIN:VTODO\r\n"
           "UID:phone-1\r\nDTSTAMP:20261221T100000Z\r\n" +
           body + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// A catalogue of one item. It compares in upper case but returns its own spelling, so "dairy" and
// "milk" come back as "Dairy" and "Milk" joined by the separator. Any other pair gives nullopt,
// the answer for an unknown item.
CatalogueLookup dairyMilk() {
    return [](std::string_view c, std::string_view i) -> std::optional<std::string> {
        if (upperCase(c) == "DAIRY" && upperCase(i) == "MILK")
            return "Dairy" + kDeg + " Milk";
        return std::nullopt;
    };
}

// The text is compared as raw bytes, so a lost space or a changed letter fails. One accented word
// is split into two literals because a hex escape takes in every hex digit after it, and the "c"
// that follows would be read as part of \xee.
TEST(SharedRecords, EntriesGoThereAndBackByteForByte) {
    // Windows-1252 letters beyond Latin-1, the characters iCalendar escapes, a text with no
    // separator, spaces at the ends, a long label.
    const std::vector<std::string> texts = {
        "Dairy" + kDeg + " Milk",
        "Caf\xe9s & Th\xe9s" + kDeg +
            " Cr\xe8me fra\xee"
            "che \x80 2",
        "Deli, Cheese; More" + kDeg + " Brie, ripe; \\soft\\",
        "  odd entry without a label  ",
        "special" + kDeg + " \x93quoted\x94 \x85",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The two marks are always opposite, so a record that swapped special and bought would
        // fail in both passes. The amount is filled in one pass and empty in the other, which also
        // checks that an empty one comes back empty.
        for (const bool flag : {false, true}) {
            SharedEntry e = sharedEntry(text, flag, !flag);
            e.uid = "provendle-1";
            e.amount = flag ? "500 g" : "";
            const std::string ical = vtodoFor(e);
            std::string why;
            // With no catalogue to consult, the exact text has to come out of the record alone.
            const auto back = entryFromVtodo(ical, nullptr, &why);
            ASSERT_TRUE(back) << why << "\n" << ical;
            EXPECT_EQ(back->text, text);
            EXPECT_EQ(back->uid, "provendle-1");
            EXPECT_EQ(back->special, flag);
            EXPECT_EQ(back->bought, !flag);
            EXPECT_EQ(back->amount, e.amount);
        }
    }
}

TEST(SharedRecords, APhoneSeesTheItemItsCategoryAndTheMarks) {
    SharedEntry e = sharedEntry("Caf\xe9" + kDeg + " Cr\xe8me", true, true);
    e.uid = "u1";
    e.amount = "2";
    const std::string ical = vtodoFor(e);
    // The record is UTF-8 while the entry is Windows-1252: byte E8 becomes C3 A8, and E9 in the
    // category becomes C3 A9. The space after the separator is not part of the summary.
    EXPECT_NE(ical.find("SUMMARY:Cr\xc3\xa8me"), std::string::npos) << ical;
    EXPECT_NE(ical.find("CATEGORIES:Caf\xc3\xa9"), std::string::npos);
    EXPECT_NE(ical.find("PRIORITY:1"), std::string::npos);
    EXPECT_NE(ical.find("STATUS:COMPLETED"), std::string::npos);
    EXPECT_NE(ical.find("DESCRIPTION:2"), std::string::npos);
    EXPECT_NE(ical.find("UID:u1"), std::string::npos);
}

TEST(SharedRecords, ARecordMadeOnAPhoneBecomesAnEntry) {
    struct Case {
        const char* name;
        std::string body;
        std::string text;
        bool special, bought;
    };
    // An item the lookup doesn't know gets the label "special", which is independent of the
    // special mark: Batteries has the label but not the mark. The long name is cut to its first 30
    // characters. Priority 2 sets the mark and 9 doesn't, and a COMPLETED date without a STATUS is
    // enough for bought.
    const std::vector<Case> cases = {
        {"an item the catalogue has", "SUMMARY:milk\r\nCATEGORIES:dairy\r\n",
         "Dairy" + kDeg + " Milk", false, false},
        {"an item it has not", "SUMMARY:Batteries\r\nSTATUS:COMPLETED\r\n",
         "special" + kDeg + " Batteries", false, true},
        {"a long name, high priority",
         "SUMMARY:An item with a name far longer than thirty\r\nPRIORITY:2\r\n",
         "special" + kDeg + " An item with a name far longer", true, false},
        {"low priority, completed by date",
         "SUMMARY:Tea\r\nPRIORITY:9\r\nCOMPLETED:20261221T100000Z\r\n", "special" + kDeg + " Tea",
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = entryFromVtodo(phoneTask(c.body), dairyMilk());
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text, c.text);
        EXPECT_EQ(e->special, c.special);
        EXPECT_EQ(e->bought, c.bought);
        EXPECT_EQ(e->uid, "phone-1");
    }
}

TEST(SharedRecords, APhoneThatRenamedTheItemIsFollowedAndItsOwnPropertiesKept) {
    SharedEntry e = sharedEntry("Dairy" + kDeg + " Cream");
    e.uid = "u1";
    std::string ical = vtodoFor(e);
    // The phone renames it to Milk and gives it a due date.
    ical.replace(ical.find("SUMMARY:Cream"), 13, "SUMMARY:Milk\r\nDUE:20261224T090000Z");
    // The category written for Cream is still Dairy, so the new summary together with it finds the
    // catalogue's Milk.
    const auto back = entryFromVtodo(ical, dairyMilk());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, "Dairy" + kDeg + " Milk");
    // Written again over the phone's record: the due date stays.
    SharedEntry bought = *back;
    bought.bought = true;
    const std::string again = vtodoFor(bought, ical);
    EXPECT_NE(again.find("DUE:20261224T090000Z"), std::string::npos) << again;
    EXPECT_NE(again.find("STATUS:COMPLETED"), std::string::npos);
}

TEST(SharedRecords, WhatIsNotOneGoodTaskIsRefusedWithAReason) {
    // The cut at 60 falls two characters into the BEGIN:VTODO line, as the three lines before it
    // take 58 bytes. In the huge case the summary's value alone is kMaxVtodoBytes long, so the
    // lines around it push the record over the limit.
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"not iCalendar", "<html>hello</html>"},
        {"cut short", phoneTask("SUMMARY:Milk\r\n").substr(0, 60)},
        {"no summary", phoneTask("")},
        {"an event",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:e\r\nSUMMARY:x\r\nEND:VEVENT\r\n"
         "END:VCALENDAR\r\n"},
        {"huge", phoneTask("SUMMARY:" + std::string(kMaxVtodoBytes, 'x') + "\r\n")},
        {"empty", ""},
    };
    for (const auto& [name, ical] : bad) {
        SCOPED_TRACE(name);
        // Declared afresh for each case, so that a reason left by an earlier one can't satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(entryFromVtodo(ical, nullptr, &why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(SharedText, EveryByteGoesToUtf8AndBack) {
    std::string all;
    // Starts at 1, leaving out NUL. The range includes the few bytes to which Windows-1252 assigns
    // no character, and these must survive the round trip too.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(cp1252FromUtf8(utf8FromCp1252(all)), all);
    EXPECT_EQ(utf8FromCp1252("\x80"), "\xe2\x82\xac");
    // No byte for it, or not UTF-8 at all.
    EXPECT_EQ(cp1252FromUtf8("\xe4\xb8\xad|\xff|\xc3"), "?|?|?");
}

TEST(SharedFiles, TheLinkAndTheStateGoThereAndBackAndDamageIsRefused) {
    // The tab, backslash and newline inside the fields would break a line-based, tab-separated
    // text if they were written unescaped.
    const ShareLink link{"https://dav.example.org/", "ann\tlee", "https://dav.example.org/t/",
                         "Shop\\ping\n", true};
    EXPECT_EQ(parseShareLink(formatShareLink(link)), link);
    EXPECT_EQ(formatShareLink(link).find("password"), std::string::npos);

    SyncState s;
    s.collection = "token-7";
    SyncedRecord r;
    r.entry = sharedEntry("Dairy" + kDeg + " Milk", true, false);
    r.entry.uid = "u1";
    r.entry.amount = "2 l";
    r.url = "https://dav.example.org/t/u1.ics";
    // The quotes are part of an HTTP entity tag's value, so they have to come back with it.
    r.etag = "\"e1\"";
    r.ical = vtodoFor(r.entry);
    // Two records show that the line breaks inside the first one's iCalendar text don't end it
    // early or run into the second.
    s.records = {r, r};
    const std::string bytes = formatSyncState(s);
    const auto back = parseSyncState(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collection, "token-7");
    ASSERT_EQ(back->records.size(), 2u);
    EXPECT_TRUE(back->records[1].entry.sameContent(r.entry));
    EXPECT_EQ(back->records[1].entry.uid, "u1");
    EXPECT_EQ(back->records[1].ical, r.ical);
    EXPECT_EQ(back->records[1].etag, r.etag);
    // Cut anywhere, or with a bad escape, it is no state at all.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 37)
        EXPECT_FALSE(parseSyncState(bytes.substr(0, cut))) << cut;
    EXPECT_FALSE(parseSyncState("provendle synced 1\ncollection\t\\q\nend\n"));
}

}  // namespace
}  // namespace pv
