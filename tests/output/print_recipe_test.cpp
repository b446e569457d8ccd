// "Print Recipe" against the recording printer and the scripted dialogs.

#include <gtest/gtest.h>

#include "recipes/recipe_fixture.h"

namespace pv::test {
namespace {

using Lines = std::vector<std::string>;

// Starts each test with one saved recipe, already selected, in normal print and with a fixed
// clock, so the expected fonts, wrapping and date lines are constants.
class PrintRecipe : public RecipeTest {
  protected:
    void SetUp() override {
        RecipeTest::SetUp();
        s.place.distributorName = "Brimcote";
        s.options.setLargePrint(false);
        s.options.setBoldFonts(false);
        h.clock.date = {2001, 4, 5};
        // The member saved stands further down but is initialised before SetUp runs, so its
        // address can be used here.
        recipe("Soup", "", &saved);
        select("Soup");
    }
    const std::string saved = "Saved notes.\r\n";
};

// A current name made of spaces counts as no selection, and the command stops before a print job
// is begun.
TEST_F(PrintRecipe, NeedsASelectedRecipe) {
    s.recipes.setCurrent("   ");
    h.dialogs.answer(Answer::OK);
    s.printCommands.printRecipe();
    expectBox(lastBox(), "Please select a recipe to print.", "Nothing to do!", Buttons::OK,
              Icon::Information, 1);
    EXPECT_EQ(h.printer.endDocCalls, 0);
    EXPECT_EQ(h.printer.commandsBegun, 0);
}

TEST_F(PrintRecipe, CancelPrintsNothing) {
    h.dialogs.answer(Answer::Cancel);
    s.printCommands.printRecipe();
    expectBox(lastBox(), "Soup\r\n\r\n...do you want to print your shopping list too?",
              "Ready to print recipe...", Buttons::YesNoCancel, Icon::Question, 2);
    EXPECT_EQ(h.printer.endDocCalls, 0);
    EXPECT_TRUE(h.printer.current.lines.empty());
    // The wait cursor is not switched on before the question is answered, so Cancel leaves no
    // trace of it.
    EXPECT_TRUE(h.cursor.waits.empty());
}

TEST_F(PrintRecipe, NoPrintsTheNotesShownSavedOrNot) {
    // The typed text differs from the saved notes, so the printout shows that the editor is the
    // source.
    type("  Chop the leeks.\r\n\r\nSimmer.  ");
    h.dialogs.answer(Answer::No);
    s.printCommands.printRecipe();
    ASSERT_EQ(h.printer.documents.size(), 1u);
    // Three empty lines of margin come first, then each line of text behind five spaces; a recipe
    // page carries no title or date.
    EXPECT_EQ(h.printer.texts(0), (Lines{"", "", "", "     Chop the leeks.", "", "     Simmer."}));
    for (const auto& l : h.printer.documents[0].lines)
        EXPECT_EQ(l.font, (PrintFont{"Courier New", 10, false}));
    // The editor keeps its text: the trimming was done on a copy.
    EXPECT_EQ(s.screen.notesEditor.text(), "  Chop the leeks.\r\n\r\nSimmer.  ");
    EXPECT_EQ(h.printer.commandsBegun, 1);
    EXPECT_EQ(h.printer.commandsEnded, 1);
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false}));
}

TEST_F(PrintRecipe, LargeBoldPrintWrapsAtSixtyAndUsesTheShorterPage) {
    s.options.setLargePrint(true);
    s.options.setBoldFonts(true);
    std::string text;
    // The x's fill the 60-character line exactly, so "abc" has to wrap to a second one.
    for (int i = 0; i < 30; ++i) text += std::string(60, 'x') + " abc\r\n";
    type(text);
    h.dialogs.answer(Answer::No);
    s.printCommands.printRecipe();
    // Each paragraph: two lines and an empty one, counted 3. From 2, seventeen reach 53; the
    // first line of the 18th passes it and ends the page, the rest of the paragraph goes over.
    ASSERT_EQ(h.printer.documents.size(), 2u);
    const Lines first = h.printer.texts(0);
    // Three margin lines, 17 paragraphs of 3 and the line that brings the counter to 54 make 55.
    // The 38 lines left over fit on the second page.
    EXPECT_EQ(first.size(), 3u + 17u * 3u + 1u);
    EXPECT_EQ(first[3], "     " + std::string(60, 'x'));
    EXPECT_EQ(first[4], "     abc");
    EXPECT_EQ(h.printer.texts(1)[3], "     abc");
    EXPECT_EQ(h.printer.documents[1].lines.front().font, (PrintFont{"Courier New", 12, true}));
}

TEST_F(PrintRecipe, YesPrintsTodaysListAfterwardsAsItsOwnPrintout) {
    add("Dairy" + deg + " " + fixedField("Milk", 30));
    // The first answer is for the recipe's question, the second for the list's own; No leaves Milk
    // without a heading.
    h.dialogs.answer(Answer::Yes).answer(Answer::No);
    s.printCommands.printRecipe();
    EXPECT_EQ(h.dialogs.shown[1].box.title, "Ready to print...");
    ASSERT_EQ(h.printer.documents.size(), 2u);
    EXPECT_EQ(h.printer.texts(0), (Lines{"", "", "", "     Saved notes.", ""}));
    EXPECT_EQ(h.printer.texts(1),
              (Lines{"", "", "My Shopping List", "Printed: 04-05-2001", "", "", "     Milk"}));
    // Each printout switches the wait cursor on and off for itself, and it is off while the list's
    // question is open.
    EXPECT_EQ(h.cursor.waits, (std::vector<bool>{true, false, true, false}));

    // Cancel at the list's question: the recipe is printed all the same.
    h.printer.documents.clear();
    h.dialogs.answer(Answer::Yes).answer(Answer::Cancel);
    s.printCommands.printRecipe();
    EXPECT_EQ(h.printer.documents.size(), 1u);
    // The record of waits still holds the first run, so the test looks for complete pairs that end
    // switched off.
    EXPECT_TRUE(h.cursor.waits.size() % 2 == 0 && !h.cursor.waits.back());

    // An empty list still prints its header, as the list printout does not refuse it.
    s.screen.todaysList.clear();
    h.printer.documents.clear();
    h.dialogs.answer(Answer::Yes).answer(Answer::Yes);
    s.printCommands.printRecipe();
    ASSERT_EQ(h.printer.documents.size(), 2u);
    // Yes asked for headings, but with no entries there is no group to head.
    EXPECT_EQ(h.printer.texts(1), (Lines{"", "", "My Shopping List", "Printed: 04-05-2001", ""}));
}

TEST_F(PrintRecipe, ARefusedPageIsReportedAndTheListIsNotPrinted) {
    add("Dairy" + deg + " Milk");
    h.printer.refuse = true;
    // The second answer closes the error box; the list's question is not reached.
    h.dialogs.answer(Answer::Yes).answer(Answer::OK);
    s.printCommands.printRecipe();
    expectBox(lastBox(), "The recipe Soup could not be printed.\r\n\r\nthe printer refused the job",
              "Print Recipe", Buttons::OK, Icon::Exclamation, 1);
    // One page was tried, and the print job is ended even though it was refused.
    EXPECT_EQ(h.printer.endDocCalls, 1);
    EXPECT_EQ(h.printer.commandsEnded, 1);
}

}  // namespace
}  // namespace pv::test
