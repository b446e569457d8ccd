// The scripted dialogs fail a test whose boxes come in another order than its answers.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace pv::test {
namespace {

// Scripts answers on a FakeDialogs, opens boxes against them, and checks both what comes back and
// what stays queued. The misuse cases run the call inside EXPECT_NONFATAL_FAILURE, which catches
// the failure the fake adds and looks for the given text in it, so a change of wording in next()
// has to be made here too.
TEST(FakeDialogs, EachBoxTakesTheNextAnswerOfItsKind) {
    FakeDialogs d;
    d.input("Milk").answer(Answer::Yes).openFileAnswer("/tmp/a.pvl");
    EXPECT_EQ(d.inputBox("Name?", "New", ""), "Milk");
    EXPECT_EQ(d.msgBox({"Sure?", "Confirm", Buttons::YesNo, Icon::Question, 2}), Answer::Yes);
    EXPECT_EQ(d.openFile({"Open", "", "", "*.pvl", ""}), "/tmp/a.pvl");
    EXPECT_EQ(d.pending(), 0u);
    ASSERT_EQ(d.shown.size(), 3u);
    EXPECT_EQ(d.shown[1].kind, FakeDialogs::Kind::Message);
}

TEST(FakeDialogs, ABoxOfAnotherKindThanTheNextAnswerFailsTheTest) {
    FakeDialogs d;
    d.input("Milk");
    // Starts as Yes so that the Cancel checked below can only have come from the call.
    Answer a = Answer::Yes;
    EXPECT_NONFATAL_FAILURE(
        a = d.msgBox({"Sure?", "Confirm", Buttons::YesNo, Icon::Question, 2}),
        "out of order: a message box \"Confirm\": Sure? came, but the next scripted answer is "
        "for an input box");
    // Answered as cancelled; the input answer stays for its own box.
    EXPECT_EQ(a, Answer::Cancel);
    EXPECT_EQ(d.pending(), 1u);
    EXPECT_EQ(d.inputBox("Name?", "New", ""), "Milk");

    // The queue is empty again by now, so this answer is at the front when the file dialog asks.
    d.answer(Answer::OK);
    // Not empty at first, so the empty path below proves that the assignment ran.
    std::string path = "x";
    EXPECT_NONFATAL_FAILURE(path = d.openFile({"Open", "", "", "*.pvl", ""}),
                            "out of order: a file dialog \"Open\" came, but the next scripted "
                            "answer is for a message box");
    EXPECT_EQ(path, "");
    EXPECT_EQ(d.msgBox({"Done", "Provendle!", Buttons::OK, Icon::None, 1}), Answer::OK);
}

TEST(FakeDialogs, ABoxWithNoAnswerLeftFailsTheTest) {
    FakeDialogs d;
    EXPECT_NONFATAL_FAILURE(d.inputBox("Name?", "New", "x"),
                            "no answer left for an input box \"New\"");
    EXPECT_NONFATAL_FAILURE(d.msgBox({"Gone", "Provendle!", Buttons::OK, Icon::None, 1}),
                            "no answer left for a message box \"Provendle!\": Gone");
    // A box is recorded before its answer is looked up, so both count although neither got one.
    EXPECT_EQ(d.shown.size(), 2u);
}

}  // namespace
}  // namespace pv::test
