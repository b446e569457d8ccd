// "Print Preview...": the pages it shows are the documents "Print Shopping List" (or, in the
// recipe view, "Print Recipe") sends to the printer, line for line and font for font.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "output/print_pages.h"
#include "platform/gestures.h"
#include "platform/text.h"
#include "support/fake_services.h"

namespace pv {

void PrintTo(const PrintedLine& l, std::ostream* os) {
    *os << '"' << l.text << "\" " << l.font.name << ' ' << l.font.points
        << (l.font.bold ? " bold" : "");
}

namespace {

using test::FakePrinter;

class FakePreview : public PrintPreview {
  public:
    void show(const std::vector<PrintedDocument>& documents) override {
        shown.push_back(documents);
    }
    std::vector<std::vector<PrintedDocument>> shown;
};

std::vector<PrintedDocument> documentsOf(const FakePrinter& p) {
    std::vector<PrintedDocument> out;
    for (const auto& d : p.documents) {
        PrintedDocument doc;
        for (const auto& l : d.lines) doc.push_back({l.text, l.font});
        out.push_back(doc);
    }
    return out;
}

class PreviewTest : public testing::Test {
  protected:
    void SetUp() override {
        h.load();
        s.printCommands.preview = &preview;
    }
    void fill(const std::string& category, int n, int specialEvery = 0) {
        for (int i = 0; i < n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Item %03d", i + 1);
            const int at = s.screen.todaysList.addItem(category + std::string(1, kSeparator) + " " +
                                                       fixedField(name, 30));
            s.screen.todaysList.setChecked(at, specialEvery > 0 && i % specialEvery == 0);
        }
    }
    // The printed documents and the previewed pages of the same command with the same answers;
    // the boxes both asked must be the same too.
    // Returns the number of documents.
    std::size_t expectPreviewAsPrinted(const std::function<void()>& answers) {
        h.dialogs.shown.clear();
        h.printer.documents.clear();
        answers();
        gesture::click(s.screen.toolbar, "Print");
        const auto asked = h.dialogs.shown;
        const std::vector<PrintedDocument> printed = documentsOf(h.printer);
        EXPECT_FALSE(printed.empty());

        h.dialogs.shown.clear();
        h.printer.documents.clear();
        answers();
        gesture::choose(s.screen.menuItem(Command::PrintPreview));
        EXPECT_TRUE(h.printer.documents.empty()) << "the preview printed";
        if (preview.shown.size() != 1u) {
            ADD_FAILURE() << preview.shown.size() << " previews";
            return 0;
        }
        EXPECT_EQ(preview.shown[0], printed);
        EXPECT_EQ(h.dialogs.shown.size(), asked.size());
        for (std::size_t i = 0; i < std::min(asked.size(), h.dialogs.shown.size()); ++i)
            EXPECT_EQ(h.dialogs.shown[i].box.text, asked[i].box.text);

        // Printed from the preview, the documents go out as the command sends them.
        h.printer.documents.clear();
        EXPECT_TRUE(printDocuments(h.printer, preview.shown[0]));
        EXPECT_EQ(documentsOf(h.printer), printed);
        preview.shown.clear();
        EXPECT_EQ(h.dialogs.pending(), 0u);
        return printed.size();
    }

    test::Harness h;
    Program& s = h.program;
    FakePreview preview;
};

TEST_F(PreviewTest, ShowsThePagesOfTheListInEachLayout) {
    fill("Dairy", 130, 7);
    fill("Produce", 3);
    struct Case {
        const char* what;
        bool twoColumns;
        bool large;
        bool bold;
        Answer headings;
    };
    const Case cases[] = {
        {"one column, headings", false, false, true, Answer::Yes},
        {"one column, large print, no headings", false, true, false, Answer::No},
        {"two columns", true, false, false, Answer::Yes},
        {"two columns, large print", true, true, true, Answer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.options.setTwoColumns(c.twoColumns);
        s.options.setLargePrint(c.large);
        s.options.setBoldFonts(c.bold);
        // Each layout breaks the list over pages.
        EXPECT_GE(expectPreviewAsPrinted([&] { h.dialogs.answer(c.headings); }), 2u);
    }
}

// Whether a line of any document names `item`.
bool holds(const std::vector<PrintedDocument>& documents, const std::string& item) {
    for (const auto& d : documents)
        for (const auto& l : d)
            if (l.text.find(item) != std::string::npos)
                return true;
    return false;
}

TEST_F(PreviewTest, ThePreviewLeavesOutWhatIsBoughtThePrintoutDoesNot) {
    fill("Dairy", 3);
    fill("Produce", 1);
    ListBox& list = s.screen.todaysList;
    // A whole group bought, and one entry of another.
    s.today.setBought(list.count() - 1, true);
    s.today.setBought(0, true);
    for (const bool twoColumns : {false, true}) {
        SCOPED_TRACE(twoColumns ? "two columns" : "one column");
        s.options.setTwoColumns(twoColumns);
        h.printer.documents.clear();
        h.dialogs.answer(Answer::Yes);
        gesture::choose(s.screen.menuItem(Command::PrintShoppingList));
        const auto printed = documentsOf(h.printer);
        EXPECT_TRUE(holds(printed, "Item 001"));
        EXPECT_TRUE(holds(printed, "Produce"));

        h.dialogs.answer(Answer::Yes);
        gesture::choose(s.screen.menuItem(Command::PrintPreview));
        ASSERT_EQ(preview.shown.size(), 1u);
        EXPECT_FALSE(holds(preview.shown[0], "Item 001"));
        EXPECT_TRUE(holds(preview.shown[0], "Item 002"));
        EXPECT_FALSE(holds(preview.shown[0], "Produce"));
        preview.shown.clear();
    }
    // After the preview the printout is whole again.
    h.printer.documents.clear();
    h.dialogs.answer(Answer::Yes);
    gesture::choose(s.screen.menuItem(Command::PrintShoppingList));
    EXPECT_TRUE(holds(documentsOf(h.printer), "Item 001"));
}

TEST_F(PreviewTest, ShowsTheRecipeAndTheListAfterItInTheRecipeView) {
    fill("Dairy", 70);
    h.folder.write("Soup.rcp", "");
    h.folder.write("Soup.txt", std::string(400, 'w') + " end\r\n\r\nSecond paragraph.\r\n");
    s.viewCommands.showRecipeCollection();
    s.screen.recipeList.refresh();
    s.screen.recipeList.setCurrentIndex(0);
    s.recipeCommands.onRecipeClick();
    s.options.setTwoColumns(true);
    // The recipe, then the list as its own printout; or the recipe alone.
    EXPECT_EQ(expectPreviewAsPrinted([&] { h.dialogs.answer(Answer::Yes).answer(Answer::No); }),
              2u);
    EXPECT_EQ(expectPreviewAsPrinted([&] { h.dialogs.answer(Answer::No); }), 1u);
}

TEST_F(PreviewTest, NothingToShowShowsNoPreview) {
    // An empty list says so, as printing does; a cancelled question ends the command.
    h.dialogs.answer(Answer::OK);
    gesture::choose(s.screen.menuItem(Command::PrintPreview));
    EXPECT_EQ(h.dialogs.shown.back().box.title, "Nothing to do!");
    fill("Dairy", 2);
    h.dialogs.answer(Answer::Cancel);
    gesture::choose(s.screen.menuItem(Command::PrintPreview));
    EXPECT_TRUE(preview.shown.empty());
    EXPECT_EQ(h.printer.commandsBegun, 0);
    // The printer is the printer again afterwards.
    h.dialogs.answer(Answer::No);
    s.printCommands.printShoppingList();
    EXPECT_EQ(h.printer.documents.size(), 1u);
}

TEST(PrintDocuments, StopsAtTheFirstDocumentThePrinterRefuses) {
    const PrintFont f{"Courier New", 10, false};
    const std::vector<PrintedDocument> docs{{{"one", f}}, {{"two", f}}, {{"three", f}}};
    FakePrinter printer;
    printer.refuse = true;
    printer.acceptFirst = 1;
    EXPECT_FALSE(printDocuments(printer, docs));
    EXPECT_EQ(printer.endDocCalls, 2);
    EXPECT_EQ(printer.commandsBegun, 1);
    EXPECT_EQ(printer.commandsEnded, 1);
}

}  // namespace
}  // namespace pv
