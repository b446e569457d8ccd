// The bindings of the command table: every menu command and every toolbar button reaches its own
// handler, told apart by something only that handler does (the first box it shows, answered so
// that nothing further happens, or the state it changes); disabled commands do nothing, and the
// enabled states follow the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/gestures.h"
#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"

namespace pv {
namespace {

using test::FakeDialogs;
using test::Harness;
using Kind = FakeDialogs::Kind;

// Must stay above kCandles and kMilk, which are built from it: globals of one source file are
// initialised from top to bottom.
const std::string kDeg(1, kSeparator);
// Filled by position. Visit Distributor is expected to open the second value and Visit Maker the
// third, so the two addresses have to differ for the cases to tell those commands apart.
const BuildValues kHostBuild{"Hillside Stores", "https://hillside.example/",
                             "https://www.brimcote.example/"};

// A small catalogue, a list of one entry and one recipe with notes; a distributor build, so that
// the host's website item is shown too.
void start(Harness& h) {
    // The texts are chosen so that an effect can tell its source: "Candles" stands in the list
    // alone, "Simmer gently." in the notes alone. A print or a copy that took the wrong one would
    // not hold the expected words.
    h.folder.write("category.lst", test::categories({"Dairy", "Bakery"}));
    h.folder.write("std_item.lst", test::items({{"Dairy", "Milk"}, {"Bakery", "Bread"}}));
    h.folder.write("My Shopping List.pvl", "special" + kDeg + " Candles\r\n");
    h.folder.write("Soup.rcp", "Dairy" + kDeg + " Milk\r\n");
    h.folder.write("Soup.txt", "Simmer gently.\r\n");
    // Set before load(), so that start-up already sees a distributor build when it sets up the
    // menus.
    h.program.place.build = kHostBuild;
    h.load();
}

// ---- setups, after start-up

// The item view as start-up leaves it.
void asStarted(Harness&) {}

// Gives Choose Shop something to choose between. Like the other setups this returns void, which
// the ASSERT macros need; a failed one leaves this function, not the test that called it.
void twoShops(Harness& h) {
    ASSERT_FALSE(h.program.shopOrder.addShop("Corner Market").failure);
}

// Goes by name rather than by row, so the setup does not depend on the order in which the list
// shows the categories.
void pickCategory(Harness& h) {
    test::clickName(h.screen.categoryList, "Dairy");
}

// Dairy has a single item, so row 0 is Milk. The count is asserted first, so that a missing or
// extra item shows up here and not as a puzzling failure of the command.
void pickItem(Harness& h) {
    pickCategory(h);
    ASSERT_EQ(h.screen.itemList.count(), 1);
    gesture::click(h.screen.itemList, 0);
}

// A double click adds the item to today's list: Candles was there from the start, so the count
// goes from 1 to 2. It also leaves one step in the history for Undo, and none for Redo.
void milkAdded(Harness& h) {
    pickCategory(h);
    ASSERT_EQ(h.screen.itemList.count(), 1);
    gesture::doubleClick(h.screen.itemList, 0);
    ASSERT_EQ(h.screen.todaysList.count(), 2);
}

// Leaves a step for Redo by adding Milk and taking it back, so the count returns from 2 to 1.
void milkUndone(Harness& h) {
    milkAdded(h);
    gesture::choose(h.screen.menuItem(Command::Undo));
    ASSERT_EQ(h.screen.todaysList.count(), 1);
}

// Switches by the menu command, as a user would, so the enabled states change along with the view.
void recipeView(Harness& h) {
    gesture::choose(h.screen.menuItem(Command::ShowRecipeCollection));
    ASSERT_TRUE(h.screen.recipeView());
}

// The row to click is the position of "Soup.rcp" among the list's files. The recipe is then
// current under its bare name, without the extension, which is the form that the box texts in the
// table use.
void pickRecipe(Harness& h) {
    recipeView(h);
    const auto& files = h.screen.recipeList.files();
    const auto it = std::find(files.begin(), files.end(), "Soup.rcp");
    ASSERT_NE(it, files.end());
    gesture::click(h.screen.recipeList, static_cast<int>(it - files.begin()));
    ASSERT_EQ(h.program.recipes.current(), "Soup");
}

// Keeps what "Print Preview..." would show.
struct FakePreview : PrintPreview {
    // Takes a copy, so the documents can still be looked at after the command has returned.
    void show(const std::vector<PrintedDocument>& documents) override { shown = documents; }
    std::vector<PrintedDocument> shown;
};

// ---- answers

// No box may come: the fake dialogs fail the test on one they have no answer for.
void noBoxes(FakeDialogs&) {}
// Mostly used where the command asks before it changes something, and No ends it there. In the
// Print Shopping List cases the list is printed all the same, so the answer does not hold the
// printing back.
void answerNo(FakeDialogs& d) {
    d.answer(Answer::No);
}
void answerYes(FakeDialogs& d) {
    d.answer(Answer::Yes);
}
void answerOk(FakeDialogs& d) {
    d.answer(Answer::OK);
}
void answerCancel(FakeDialogs& d) {
    d.answer(Answer::Cancel);
}
void typeNothing(FakeDialogs& d) {
    d.input("");
}
void chooseNoFile(FakeDialogs& d) {
    d.openFileAnswer("");
}

// ---- effects

// The option marks before the command ran, for the toggles.
struct Before {
    // Holds one mark for each entry of kOptionMarks, in the same order; flips() pairs the two by
    // index.
    std::vector<bool> marks;
};

// The options whose marks are compared before and after a command. Sort by Shop Order is not among
// them, so its case expects no change here and checks its own mark separately.
const Command kOptionMarks[] = {Command::LargePrint, Command::PrintTwoColumns, Command::ToolTips,
                                Command::BoldFonts, Command::ShowToolbar};

// To be called after the setup and right before the command, or a change made by the setup would
// be put down to the command.
Before snapshot(Harness& h) {
    Before b;
    for (Command m : kOptionMarks) b.marks.push_back(h.screen.menuItem(m).checked());
    return b;
}

using Effect = std::function<void(Harness&, const Before&)>;

// The first box shown: its kind, its title and a telling part of its text (a message's text, an
// input box's prompt).
Effect box(Kind kind, std::string title, std::string part = "") {
    // Captures by value, because the returned function lives on in the static table long after the
    // arguments of this call are gone.
    return [=](Harness& h, const Before&) {
        // Fatal, so that the element below is not read from an empty container.
        ASSERT_FALSE(h.dialogs.shown.empty()) << "no box shown";
        const FakeDialogs::Shown& b = h.dialogs.shown[0];
        // Checked before the texts, since the kind decides where they are kept: a message has its
        // title and text in the inner box, the others have theirs in title and prompt. The failure
        // message prints both titles for that reason.
        ASSERT_EQ(b.kind, kind) << "a box of another kind: \"" << b.box.title << b.title << "\"";
        EXPECT_EQ(kind == Kind::Message ? b.box.title : b.title, title);
        // Only part of the text is looked for, so a case does not have to repeat the whole
        // wording. Cases that the title already tells apart leave the part out.
        const std::string& text = kind == Kind::Message ? b.box.text : b.prompt;
        EXPECT_NE(text.find(part), std::string::npos) << text;
    };
}

// Only this option's mark changed; none of them for no option.
Effect flips(std::optional<Command> item) {
    // With no option given, the comparison below is false for each mark, so they are all expected
    // to stay as they were.
    return [=](Harness& h, const Before& before) {
        for (std::size_t i = 0; i < std::size(kOptionMarks); ++i) {
            const MenuItem& m = h.screen.menuItem(kOptionMarks[i]);
            // The != works as an exclusive or. For flips(ToolTips), a tip mark that was on gives
            // true != true, so off is expected; a toolbar mark that was on gives true != false, so
            // it must still be on. A command wired to the wrong toggle fails twice: once for the
            // mark that stayed and once for the mark that moved.
            EXPECT_EQ(m.checked(), before.marks[i] != (kOptionMarks[i] == item)) << m.name();
        }
    };
}

// Checks the state of the screen rather than a box, for the commands that switch between the two
// views.
Effect view(bool recipes) {
    return [=](Harness& h, const Before&) { EXPECT_EQ(h.screen.recipeView(), recipes); };
}

// Expects exactly one document on the printer, and the part in at least one of its lines. The
// count is fatal because the lines are then read from document 0.
Effect printed(const std::string& part) {
    return [=](Harness& h, const Before&) {
        ASSERT_EQ(h.printer.documents.size(), 1u);
        const auto lines = h.printer.texts(0);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        })) << part;
    };
}

// The capture copies the string behind the reference, so the temporary made from a literal in the
// table may go.
Effect clipboardHolds(const std::string& part) {
    return [=](Harness& h, const Before&) {
        EXPECT_NE(h.clipboard.text.find(part), std::string::npos) << h.clipboard.text;
    };
}

// Compares the whole record of started programs, so a second start fails as well. The command is
// recorded with its %u still in place and the address beside it.
Effect browserOpened(const std::string& url) {
    return [=](Harness& h, const Before&) {
        EXPECT_EQ(h.shell.started,
                  (std::vector<std::pair<std::string, std::string>>{{"/usr/bin/browser %u", url}}));
    };
}

// Matches the full list of calls: one request for the contents and nothing more. The runner
// empties that list before the command, so calls from start-up do not count.
Effect helpContents() {
    return [](Harness& h, const Before&) {
        EXPECT_EQ(h.help.calls, (std::vector<std::string>{"contents pvdle20.hlp"}));
    };
}

// The caller must give the expected entries in sorted order, as the sort below is done on the
// actual ones alone. Bytes decide, so capitals come first: "Dairy" stands before "special", which
// is why the Redo case names Milk before Candles.
Effect todaysListHolds(std::vector<std::string> trimmed) {
    return [=](Harness& h, const Before&) {
        std::vector<std::string> now;
        for (int i = 0; i < h.screen.todaysList.count(); ++i)
            now.push_back(trim(h.screen.todaysList.textAt(i)));
        // Makes the check independent of the order on the screen, which is not what these cases
        // are about.
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, trimmed);
    };
}

// Several effects, all expected.
Effect all(std::vector<Effect> effects) {
    // Runs the effects in the order given. A fatal assertion ends the effect it stands in and the
    // next one still runs, so one case can report several failures.
    return [=](Harness& h, const Before& before) {
        for (const Effect& e : effects) e(h, before);
    };
}

// ---- the table

// A menu item of the screen, or a toolbar button by its key.
using Target = std::variant<Command, const char*>;

// One row of the table: how to get ready, what to trigger, how to answer and what must then be
// true. The fields are filled by position, and the runner uses them in the order setup, answers,
// target, effect.
struct Case {
    // Appears in the failure message. Some commands have a case for each view, so the name says
    // which one is meant.
    const char* name;
    Target target;
    std::function<void(Harness&)> setup;
    // Queues the answers once the setup is done, so a box raised by the setup cannot use them up.
    std::function<void(FakeDialogs&)> answers;
    Effect effect;
};

// The entries as they read once the padding is cut off, which is how todaysListHolds() compares
// them and how the list file stores them.
const std::string kCandles = "special" + kDeg + " Candles";
const std::string kMilk = "Dairy" + kDeg + " Milk";

const std::vector<Case>& cases() {
    // Built on the first call and shared by two tests: one runs the rows, the other looks for a
    // menu item or button without a row. A new command therefore needs a row here, and its effect
    // should be something that no other handler brings about.
    static const std::vector<Case> table = {
        // ---- File
        {"Clear List", Command::ClearList, asStarted, answerNo,
         box(Kind::Message, "Confirm", "Clear My Shopping List and Start Over ?")},
        {"Select List", Command::SelectList, asStarted, chooseNoFile,
         box(Kind::OpenFile, "Select a file...")},
        // Printed on the printer, not recorded for the preview.
        {"Print Shopping List", Command::PrintShoppingList, asStarted, answerNo,
         printed("Candles")},
        // The menu's list commands work on the list in the recipe view too, unlike the toolbar's
        // Print and ClipBoard.
        {"Print Shopping List, recipe view", Command::PrintShoppingList, pickRecipe, answerNo,
         printed("Candles")},
        {"Print Recipe", Command::PrintRecipe, pickRecipe, answerCancel,
         box(Kind::Message, "Ready to print recipe...", "Soup")},
        {"Copy List", Command::CopyList, asStarted, answerYes,
         all({box(Kind::Message, "Copy list to clipboard"), clipboardHolds("Candles")})},
        {"Copy List, recipe view", Command::CopyList, pickRecipe, answerYes,
         all({box(Kind::Message, "Copy list to clipboard"), clipboardHolds("Candles")})},
        {"Copy Notes", Command::CopyNotes, pickRecipe, answerYes,
         all({box(Kind::Message, "Copy recipe to clipboard"), clipboardHolds("Simmer gently.")})},
        {"Send List to Phone", Command::SendToPhone, asStarted, noBoxes,
         all({box(Kind::Phone, "Send List to Phone"),
              [](Harness& h, const Before&) {
                  // The box's title alone would not show that today's list was put on the page, so
                  // the page is searched for the entry.
                  EXPECT_NE(h.dialogs.shown[0].pageHtml.find("Candles"), std::string::npos);
              }})},
        {"Share List", Command::ShareList, asStarted, noBoxes,
         [](Harness& h, const Before&) { EXPECT_EQ(h.dialogs.shareProposed.size(), 1u); }},
        {"Sync Now", Command::SyncNow, asStarted, noBoxes,
         [](Harness& h, const Before&) { EXPECT_EQ(h.tasks.calls(), 0); }},
        {"Stop Sharing", Command::StopSharing, asStarted, noBoxes,
         [](Harness& h, const Before&) { EXPECT_TRUE(h.dialogs.shown.empty()); }},
        {"Import", Command::Import, asStarted, answerNo,
         box(Kind::Message, "Ready to import...", "IMPORT.TXT")},
        {"Export", Command::Export, asStarted, answerNo,
         box(Kind::Message, "Ready to export...", "EXPORT.TXT")},
        {"Data Information", Command::DataInformation, asStarted, answerOk,
         box(Kind::Message, "Your Shopping List Data...",
             "You have 2 categories with a total of 2 unique line items!")},
        {"Purge", Command::Purge, asStarted, answerNo,
         box(Kind::Message, "Confirm", "removes the orphan records")},
        {"Exit", Command::Exit, asStarted, noBoxes,
         [](Harness& h, const Before&) {
             // Leaving is seen in two ways: the clock has been told of the end, and the list file
             // holds the same single line that start() wrote, so closing does not alter an
             // unchanged list.
             EXPECT_TRUE(h.clock.ended);
             EXPECT_EQ(h.folder.read("My Shopping List.pvl"), kCandles + "\r\n");
         }},
        // Recorded for the preview, not printed.
        {"Print Preview", Command::PrintPreview, asStarted, answerNo,
         [](Harness& h, const Before&) {
             // An empty printer is half of the check: it tells this command from Print Shopping
             // List, whose document would land there.
             EXPECT_TRUE(h.printer.documents.empty());
             // The cast holds because the runner installs a FakePreview in each run before it
             // triggers the command.
             auto* preview = static_cast<FakePreview*>(h.program.printCommands.preview);
             ASSERT_EQ(preview->shown.size(), 1u);
             const auto& lines = preview->shown[0];
             EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const PrintedLine& l) {
                 return l.text.find("Candles") != std::string::npos;
             }));
         }},
        // ---- Items
        {"Show Item Lists", Command::ShowItemLists, recipeView, noBoxes, view(false)},
        {"One-Time Item", Command::OneTimeItem, asStarted, typeNothing,
         box(Kind::Input, "One-time item", "Special item...")},
        {"Set Amount", Command::SetAmount,
         [](Harness& h) { h.screen.todaysList.setCurrentIndex(0); },
         [](FakeDialogs& d) {
             // The number and the unit come back from the box separately and are joined with a
             // blank on the entry: "2" and "pcs" become "2 pcs".
             d.amountAnswer(AmountAnswer{"2", "pcs"});
         },
         all({box(Kind::Amount, "Set Amount"),
              [](Harness& h, const Before&) { EXPECT_EQ(h.program.today.amountAt(0), "2 pcs"); }})},
        {"New Item", Command::NewItem, pickCategory, typeNothing,
         box(Kind::Input, "New item", "New item for category: Dairy")},
        {"Edit Item", Command::EditItem, pickItem, noBoxes,
         [](Harness& h, const Before&) {
             // Editing uses a box that belongs to the main screen instead of a dialog, so the case
             // allows no dialogs and looks at the screen. The name already filled in shows that
             // the picked item was passed on.
             EXPECT_TRUE(h.screen.editItemBox.visible());
             EXPECT_EQ(h.screen.editItemName.text(), "Milk");
         }},
        {"Delete Item", Command::DeleteItem, pickItem, answerNo,
         box(Kind::Message, "Confirm", "Delete Item: Dairy Milk ?")},
        {"New Category", Command::NewCategory, asStarted, typeNothing,
         box(Kind::Input, "New Category", "New category name...")},
        {"Edit Category", Command::EditCategory, pickCategory, typeNothing,
         box(Kind::Input, "New Category", "Change category name...")},
        {"Delete Category", Command::DeleteCategory, pickCategory, answerNo,
         box(Kind::Message, "Confirm", "Delete Category: Dairy ?")},
        {"Shop Order", Command::ShopOrder, asStarted,
         [](FakeDialogs& d) { d.shopOrderAnswer(std::nullopt); },
         box(Kind::ShopOrder, "Shop Order")},
        {"Find Item", Command::FindItem, asStarted, noBoxes,
         [](Harness& h, const Before&) { EXPECT_TRUE(h.screen.findBox.visible()); }},
        {"Undo", Command::Undo, milkAdded, noBoxes, todaysListHolds({kCandles})},
        {"Redo", Command::Redo, milkUndone, noBoxes, todaysListHolds({kMilk, kCandles})},
        // ---- Recipes
        {"Show Recipe Collection", Command::ShowRecipeCollection, asStarted, noBoxes, view(true)},
        {"New Recipe", Command::NewRecipe, recipeView, typeNothing,
         box(Kind::Input, "New Recipe", "New recipe name...")},
        {"Delete Recipe", Command::DeleteRecipe, pickRecipe, answerNo,
         box(Kind::Message, "Confirm", "Delete recipe: Soup ?")},
        {"Save Ingredient List", Command::SaveIngredientList, pickRecipe, answerNo,
         box(Kind::Message, "Ready to record list...", "the Soup ingredient list?")},
        {"Get Ingredient List", Command::GetIngredientList, pickRecipe, answerNo,
         box(Kind::Message, "Confirm", "Add Soup ingredients to My Shopping List ?")},
        {"Re-Name Recipe", Command::RenameRecipe, pickRecipe, typeNothing,
         box(Kind::Input, "New Name ", "New name for Soup")},
        {"Set Serving Count", Command::SetServingCount, pickRecipe, typeNothing,
         box(Kind::Input, "Set Serving Count", "How many does Soup serve?")},
        // ---- Options
        {"Large Print", Command::LargePrint, asStarted, noBoxes, flips(Command::LargePrint)},
        {"Print 2 Columns", Command::PrintTwoColumns, asStarted, noBoxes,
         flips(Command::PrintTwoColumns)},
        // The tips are on after start-up; turning them off shows no box.
        {"Tool Tips", Command::ToolTips, asStarted, noBoxes, flips(Command::ToolTips)},
        {"Bold Fonts", Command::BoldFonts, asStarted, noBoxes, flips(Command::BoldFonts)},
        {"Show Toolbar", Command::ShowToolbar, asStarted, noBoxes,
         all({flips(Command::ShowToolbar),
              [](Harness& h, const Before&) { EXPECT_FALSE(h.screen.toolbar.visible()); }})},
        {"Sort by Shop Order", Command::SortByShopOrder, asStarted, noBoxes,
         all({flips(std::nullopt),
              [](Harness& h, const Before&) {
                  // The mark is expected to be on because the option starts off; flips() does not
                  // cover this one.
                  EXPECT_TRUE(h.screen.menuItem(Command::SortByShopOrder).checked());
              }})},
        {"Choose Shop", Command::ChooseShop, twoShops, [](FakeDialogs& d) { d.choiceAnswer(1); },
         all({box(Kind::Choice, "Choose Shop", "Which shop"),
              [](Harness& h, const Before&) {
                  // The index chosen in the box is the index of the shop, so answering 1 must make
                  // shop 1 the current one.
                  EXPECT_EQ(h.program.shopOrder.currentShop(), 1u);
              }})},
        {"Print Longer Page", Command::PrintLonger, asStarted, answerOk,
         box(Kind::Message, "Page Length Increased", "offset from default by 2 lines")},
        {"Print Shorter Page", Command::PrintShorter, asStarted, answerOk,
         box(Kind::Message, "Page Length Decreased", "offset from default by -2 lines")},
        // ---- Help
        {"Help Contents", Command::HelpContents, asStarted, noBoxes, helpContents()},
        {"About", Command::About, asStarted, answerOk,
         box(Kind::Message, "Provendle!", "Provendle! 2.0\r\nCopyright")},
        {"Visit Maker", Command::VisitMaker, asStarted, answerYes,
         all({box(Kind::Message, "Visit our Website"),
              browserOpened("https://www.brimcote.example/")})},
        {"Visit Distributor", Command::VisitDistributor, asStarted, answerYes,
         all({box(Kind::Message, "Run default web browser"),
              browserOpened("https://hillside.example/")})},

        // ---- the toolbar
        {"NewCat", "NewCat", asStarted, typeNothing,
         box(Kind::Input, "New Category", "New category name...")},
        {"NewItem", "NewItem", pickCategory, typeNothing,
         box(Kind::Input, "New item", "New item for category: Dairy")},
        {"Special", "Special", asStarted, typeNothing,
         box(Kind::Input, "One-time item", "Special item...")},
        {"Open", "Open", asStarted, chooseNoFile, box(Kind::OpenFile, "Select a file...")},
        {"Clear", "Clear", asStarted, answerNo,
         box(Kind::Message, "Confirm", "Clear My Shopping List and Start Over ?")},
        // Print and ClipBoard work on what the view shows: today's list, or the recipe.
        {"Print, item view", "Print", asStarted, answerNo, printed("Candles")},
        {"Print, recipe view", "Print", pickRecipe, answerCancel,
         box(Kind::Message, "Ready to print recipe...", "Soup")},
        {"ClipBoard, item view", "ClipBoard", asStarted, answerYes,
         all({box(Kind::Message, "Copy list to clipboard"), clipboardHolds("Candles")})},
        {"ClipBoard, recipe view", "ClipBoard", pickRecipe, answerYes,
         all({box(Kind::Message, "Copy recipe to clipboard"), clipboardHolds("Simmer gently.")})},
        {"Help", "Help", asStarted, noBoxes, helpContents()},
        {"Web", "Web", asStarted, answerYes,
         all({box(Kind::Message, "Visit our Website"),
              browserOpened("https://www.brimcote.example/")})},
        {"Recipes", "Recipes", asStarted, noBoxes, view(true)},
        {"Items", "Items", recipeView, noBoxes, view(false)},
    };
    return table;
}

// Compares addresses, not names, so the item has to come from the screen of the same harness. A
// toolbar case holds no Command, get_if gives null, and the answer is false.
bool isMenu(const Case& c, Harness& h, const MenuItem& item) {
    const auto* m = std::get_if<Command>(&c.target);
    return m && &(h.screen.menuItem(*m)) == &item;
}

// The std::string on the left makes this a comparison of characters; two const char* would be
// compared by address. A menu case gives null and so does not match.
bool isKey(const Case& c, const std::string& key) {
    const auto* k = std::get_if<const char*>(&c.target);
    return k && key == *k;
}

TEST(CommandTable, EveryCommandReachesItsOwnHandler) {
    // Each case in a lambda of its own, so that a failed assertion ends that case alone.
    const auto run = [](const Case& c) {
        // A new program for each case, so no case sees the list, options or history that another
        // one left behind.
        Harness h;
        FakePreview preview;
        start(h);
        h.program.printCommands.preview = &preview;
        c.setup(h);
        // The effects read the first box shown and the full list of help calls, so whatever
        // start-up and the setup left there has to go first.
        h.dialogs.shown.clear();
        h.help.calls.clear();
        c.answers(h.dialogs);
        // Taken last, with the setup done, so that any difference comes from the command.
        const Before before = snapshot(h);

        if (const auto* m = std::get_if<Command>(&c.target)) {
            // A disabled item would ignore the gesture, and the effect would then fail with a
            // misleading message. Stopping here names the real cause.
            ASSERT_TRUE((h.screen.menuItem(*m)).enabled());
            gesture::choose(h.screen.menuItem(*m));
        } else {
            const char* key = std::get<const char*>(c.target);
            ASSERT_TRUE(h.screen.toolbar.button(key).enabled);
            gesture::click(h.screen.toolbar, key);
        }

        c.effect(h, before);
        // Catches a box that was expected but did not come. This matters most where the effect
        // does not look at boxes, as with Print Shopping List, whose queued No has to be used.
        EXPECT_EQ(h.dialogs.pending(), 0u) << "answers left unused";
    };
    for (const Case& c : cases()) {
        // The cases share the same assertion lines, so without the name a failure would not say
        // which command it belongs to.
        SCOPED_TRACE(c.name);
        run(c);
    }
}

// Guards the table above: it walks the real menus and toolbar and asks for a row for each entry,
// so a command added to the screen without a case fails here by name. It checks that a row exists,
// not what the row expects.
TEST(CommandTable, TheBindingTableHasACaseForEveryCommand) {
    Harness h;
    for (MenuItem* menu : h.screen.menuBar) {
        for (MenuItem* item : menu->children()) {
            // Separators cannot be chosen, so they need no case. The menu titles are not looked at
            // either, as the loop goes through their children.
            if (item->isSeparator())
                continue;
            const bool found = std::any_of(cases().begin(), cases().end(),
                                           [&](const Case& c) { return isMenu(c, h, *item); });
            EXPECT_TRUE(found) << "no case for the menu item " << item->name() << " \""
                               << item->caption() << "\"";
        }
    }
    for (const auto& b : h.screen.toolbar.buttons()) {
        if (b.separator())
            continue;
        const bool found = std::any_of(cases().begin(), cases().end(),
                                       [&](const Case& c) { return isKey(c, b.key); });
        // Menu items and buttons are matched separately, so a menu case for the same command does
        // not cover its button.
        EXPECT_TRUE(found) << "no case for the toolbar button " << b.key;
    }
}

// ---- access keys

// The letter after a caption's lone "&", lower case; none when it has none ("&&" is an ampersand).
std::optional<char> accessKey(const std::string& caption) {
    // Stops one short of the end because the next character is read, so a lone "&" at the very end
    // gives no key. "E&xit" finds the "&" at 1 and returns 'x'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        // Lower case makes "&S" and "&s" clash, as they would on the keyboard. The cast to
        // unsigned char is needed because tolower() is undefined for negative values, which a char
        // above 0x7F may be.
        if (caption[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        // Steps over the second half of a pair. Without it "&&x" would be read as an ampersand
        // followed by the key 'x'. In "A && &B" the pair is skipped and the result is 'b'.
        ++i;
    }
    return std::nullopt;
}

// Two items of one menu (or two menus of the bar) with one key would make the key pick one of
// them at random; every File command has its own, so none is reached only by arrow presses.
// Checked after start-up and once an entry is added, as Undo then names the step in its caption.
TEST(CommandTable, NoTwoItemsOfAMenuShareAnAccessKey) {
    Harness h;
    start(h);
    const auto check = [&h] {
        // The titles of the bar form the first group, and the items of each menu one more group.
        std::vector<std::vector<MenuItem*>> groups{h.screen.menuBar};
        for (MenuItem* menu : h.screen.menuBar) groups.push_back(menu->children());
        for (const auto& group : groups) {
            // New for each group: the same letter may be used again in another menu, since just
            // one menu is open at a time.
            std::map<char, std::string> taken;
            for (MenuItem* item : group) {
                const std::optional<char> key = accessKey(item->caption());
                // Captions without a key, such as those of separators, cannot clash and are passed
                // over here; the File menu is held to more below.
                if (!key)
                    continue;
                // For a key already taken emplace() inserts nothing and returns the earlier entry,
                // so the message can name both captions.
                const auto [at, fresh] = taken.emplace(*key, item->caption());
                EXPECT_TRUE(fresh) << "\"" << item->caption() << "\" and \"" << at->second
                                   << "\" share the key " << *key;
            }
        }
        for (MenuItem* item : h.screen.menuTitle(Menu::File).children()) {
            EXPECT_TRUE(item->isSeparator() || accessKey(item->caption()))
                << item->caption() << " has no key";
        }
    };
    // Run twice on the same program, because the caption of Undo grows once there is a step to
    // name and its letters might then bring in a key.
    check();
    milkAdded(h);
    check();
}

// ---- disabled commands and the enabled states

TEST(CommandTable, DisabledCommandsDoNothing) {
    // Like Case but without answers and effect: what is expected is the same for all of them,
    // namely that nothing happens.
    struct Disabled {
        const char* name;
        Target target;
        std::function<void(Harness&)> setup;
    };
    // Back in the item view with a recipe still selected, the recipe commands would have a
    // recipe to work on; in the recipe view with a category and an item picked, the catalogue
    // commands would have theirs.
    const auto recipePickedThenItems = [](Harness& h) {
        // The order matters: the recipe has to be picked while its view is up, and the switch back
        // comes last.
        pickRecipe(h);
        gesture::choose(h.screen.menuItem(Command::ShowItemLists));
    };
    const auto itemPickedThenRecipes = [](Harness& h) {
        pickItem(h);
        recipeView(h);
    };
    // The setups give each command something to act on where they can, so that its disabled state
    // is what holds it back. For Redo, adding Milk fills the history with a step to undo but none
    // to redo.
    const Disabled disabled[] = {
        {"New Recipe, item view", Command::NewRecipe, recipePickedThenItems},
        {"Delete Recipe, item view", Command::DeleteRecipe, recipePickedThenItems},
        {"Save Ingredient List, item view", Command::SaveIngredientList, recipePickedThenItems},
        {"Get Ingredient List, item view", Command::GetIngredientList, recipePickedThenItems},
        {"Re-Name Recipe, item view", Command::RenameRecipe, recipePickedThenItems},
        {"Set Serving Count, item view", Command::SetServingCount, recipePickedThenItems},
        {"New Item, recipe view", Command::NewItem, itemPickedThenRecipes},
        {"Edit Item, recipe view", Command::EditItem, itemPickedThenRecipes},
        {"Delete Item, recipe view", Command::DeleteItem, itemPickedThenRecipes},
        {"New Category, recipe view", Command::NewCategory, itemPickedThenRecipes},
        {"Edit Category, recipe view", Command::EditCategory, itemPickedThenRecipes},
        {"Delete Category, recipe view", Command::DeleteCategory, itemPickedThenRecipes},
        {"Find Item, recipe view", Command::FindItem, itemPickedThenRecipes},
        {"Shop Order, recipe view", Command::ShopOrder, itemPickedThenRecipes},
        {"Undo, nothing to undo", Command::Undo, asStarted},
        {"Redo, nothing to redo", Command::Redo, milkAdded},
        {"NewCat, recipe view", "NewCat", itemPickedThenRecipes},
        {"NewItem, recipe view", "NewItem", itemPickedThenRecipes},
        {"Recipes, recipe view", "Recipes", recipeView},
        {"Items, item view", "Items", asStarted},
    };
    const auto run = [](const Disabled& c) {
        Harness h;
        start(h);
        c.setup(h);
        h.dialogs.shown.clear();
        const bool wasRecipeView = h.screen.recipeView();
        // A copy, not a reference, so that the comparison after the gesture is with the old
        // entries.
        const auto entries = h.screen.todaysList.entries();

        if (const auto* m = std::get_if<Command>(&c.target)) {
            // Not fatal, unlike in the test of enabled commands: the gesture is tried even if the
            // state is wrong, so a failure also shows what the command would have done.
            EXPECT_FALSE((h.screen.menuItem(*m)).enabled());
            gesture::choose(h.screen.menuItem(*m));
        } else {
            const char* key = std::get<const char*>(c.target);
            EXPECT_FALSE(h.screen.toolbar.button(key).enabled);
            gesture::click(h.screen.toolbar, key);
        }

        // A box would have failed the test already; what has no box changes nothing either.
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(h.screen.recipeView(), wasRecipeView);
        EXPECT_EQ(h.screen.todaysList.entries(), entries);
        // These two boxes are part of the screen and leave no trace among the dialogs shown, so
        // Find Item and Edit Item need a look of their own.
        EXPECT_FALSE(h.screen.findBox.visible());
        EXPECT_FALSE(h.screen.editItemBox.visible());
    };
    for (const Disabled& c : disabled) {
        SCOPED_TRACE(c.name);
        run(c);
    }
}

TEST(CommandTable, EnabledStatesFollowTheView) {
    Harness h;
    start(h);
    MainScreen& s = h.screen;
    // The commands that work on the catalogue, to be enabled in the item view alone. Together with
    // the next list this is the full set that depends on the view; a command in neither is
    // expected to stay enabled.
    const std::vector<MenuItem*> itemOnly = {
        &s.menuItem(Command::NewItem),      &s.menuItem(Command::EditItem),
        &s.menuItem(Command::DeleteItem),   &s.menuItem(Command::NewCategory),
        &s.menuItem(Command::EditCategory), &s.menuItem(Command::DeleteCategory),
        &s.menuItem(Command::ShopOrder),    &s.menuItem(Command::FindItem)};
    const std::vector<MenuItem*> recipeOnly = {
        &s.menuItem(Command::NewRecipe),          &s.menuItem(Command::DeleteRecipe),
        &s.menuItem(Command::SaveIngredientList), &s.menuItem(Command::GetIngredientList),
        &s.menuItem(Command::RenameRecipe),       &s.menuItem(Command::SetServingCount)};
    const auto in = [](const std::vector<MenuItem*>& v, MenuItem* m) {
        return std::find(v.begin(), v.end(), m) != v.end();
    };
    // Checks the whole menu bar and toolbar against one view. If the view itself is wrong the
    // check ends at once, as the states below would then fail in a long row.
    const auto expectView = [&](bool recipes) {
        ASSERT_EQ(s.recipeView(), recipes);
        for (MenuItem* menu : s.menuBar) {
            for (MenuItem* m : menu->children()) {
                // Undo and Redo follow the history, which nothing here changes.
                if (m->isSeparator() || m == &s.menuItem(Command::Undo) ||
                    m == &s.menuItem(Command::Redo))
                    continue;
                // Three outcomes: in the recipe view New Item must be off, New Recipe on, and
                // Import on as well, since it is in neither list.
                const bool want = in(itemOnly, m) ? !recipes : in(recipeOnly, m) ? recipes : true;
                EXPECT_EQ(m->enabled(), want) << m->name();
            }
        }
        for (const auto& b : s.toolbar.buttons()) {
            if (b.separator())
                continue;
            const std::string k = b.key;
            // The two view buttons mirror each other: the button of the view already shown is
            // disabled. Their menu counterparts behave differently and stay enabled in both views.
            const bool want = k == "NewCat" || k == "NewItem" || k == "Recipes" ? !recipes
                              : k == "Items"                                    ? recipes
                                                                                : true;
            EXPECT_EQ(b.enabled, want) << k;
        }
    };
    {
        // The program starts in the item view, and the steps below go on from there with the same
        // harness, so their order matters.
        SCOPED_TRACE("after start-up");
        expectView(false);
    }
    // There by the menu and back by the toolbar, then the other way round.
    {
        SCOPED_TRACE("Show Recipe Collection");
        gesture::choose(s.menuItem(Command::ShowRecipeCollection));
        expectView(true);
    }
    {
        SCOPED_TRACE("the Items button");
        // Leaves the recipe view by the button, which is enabled just while that view is up; the
        // step before is what makes this click count.
        gesture::click(s.toolbar, "Items");
        expectView(false);
    }
    {
        SCOPED_TRACE("the Recipes button");
        gesture::click(s.toolbar, "Recipes");
        expectView(true);
    }
    {
        SCOPED_TRACE("Show Item Lists");
        // Completes the round: both directions have now been taken once by the menu and once by
        // the toolbar, and the states must come out the same either way.
        gesture::choose(s.menuItem(Command::ShowItemLists));
        expectView(false);
    }
}

}  // namespace
}  // namespace pv
