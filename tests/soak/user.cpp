/*
 * Plays a random user against the whole program. chooseCommand draws an index into one weighted
 * table, and perform runs that entry, which clicks, chooses menu items and types on the real
 * screen objects. Boxes the program opens meanwhile are answered by UserDialogs through its rng
 * pointer, which perform aims at the caller's generator and Session::start swaps for another while
 * the program starts. Between gestures the helpers call step, so an onStep callback can look at
 * the state in between. changedTogether takes the same index afterwards and names the files whose
 * changes belong together.
 */
#include "soak/user.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/gestures.h"
#include "platform/text.h"
#include "ui/autosave.h"

namespace pv::soak {

namespace fs = std::filesystem;

namespace {

// Names are drawn by index and Find Item searches for the first letters of these words, so
// reordering or resizing the list changes what a given seed does. The 16 words, each bare or with
// a number from 0 to 11, give 208 plain names, few enough that repeats come up often.
const std::vector<std::string> kWords = {"Milk",  "Bread", "Cheese", "Apples", "Tea",  "Soap",
                                         "Rice",  "Beans", "Salt",   "Oil",    "Eggs", "Flour",
                                         "Dairy", "Tins",  "Frozen", "Bakery"};

// A name as a user types one: mostly a word and a number from a small stock, now and then one
// that is too long, padded with spaces, or holds the list files' separator or a starred prefix.
std::string typedName(Rng& rng) {
    // below() needs a count above zero, so kWords must never be empty.
    std::string name = kWords[static_cast<std::size_t>(rng.below(static_cast<int>(kWords.size())))];
    if (rng.chance(0.6))
        name += " " + std::to_string(rng.below(12));
    // Five of the thirty values spoil the name, so about one name in six is odd and the rest stay
    // plain, such as "Tea" or "Tea 7".
    switch (rng.below(30)) {
        case 0:
            name += " and a name far longer than any record holds";
            break;
        case 1:
            name = "  " + name + " ";
            break;
        case 2:
            // The separator is turned into a string first, because adding a bare char to a literal
            // would be pointer arithmetic, not joining.
            name += std::string(1, kSeparator) + "x";
            break;
        case 3:
            name = "*" + name;
            break;
        case 4:
            // The accented letter is the single byte 0xE8, as in Latin-1, which is not valid UTF-8
            // on its own. The escape ends before the "m", since that is not a hex digit.
            name += " cr\xe8me";
            break;
        default:
            break;
    }
    return name;
}

// Between two gestures of one command, either of which may write: the soak run can tell the
// states in between apart.
void step(Session& s) {
    // Calling an empty std::function throws, so a session with no onStep set passes through
    // silently.
    if (s.onStep)
        s.onStep();
}

// Works for both ListBox and FileListBox. An empty list returns false before any number is drawn,
// since below(0) would divide by zero; callers must check the result before reading the current
// row.
template <typename List>
bool clickSomeRow(List& list, Rng& rng) {
    if (list.count() == 0)
        return false;
    gesture::click(list, rng.below(list.count()));
    return true;
}

// Chooses the menu item, and reports a step, only when the recipe view is showing. A command that
// is already in the right view therefore has one step fewer.
void toItemView(Session& s) {
    if (!s.program.screen.recipeView())
        return;
    gesture::choose(s.program.screen.menuItem(pv::Command::ShowItemLists));
    step(s);
}

// The mirror of toItemView, for commands that work on the recipe list or the notes.
void toRecipeView(Session& s) {
    if (s.program.screen.recipeView())
        return;
    gesture::choose(s.program.screen.menuItem(pv::Command::ShowRecipeCollection));
    step(s);
}

// The category clicked, or empty for none.
std::string clickCategory(Session& s, Rng& rng) {
    // The category list is used from the item view, so the switch has to come before the click.
    toItemView(s);
    ListBox& list = s.program.screen.categoryList;
    if (!clickSomeRow(list, rng))
        return {};
    step(s);
    // The name is read back from the current row after the click, so it tells what the list really
    // selected and not which row was drawn.
    return trim(std::string(list.textAt(list.currentIndex())));
}

// Clicks a category and then one of the rows the item list holds after that, giving for example
// "Dairy/Milk 3". Empty means that no category was clicked, its name was blank or the item list
// had no rows; in the last case the category click has still happened.
std::string clickItem(Session& s, Rng& rng) {
    const std::string category = clickCategory(s, rng);
    ListBox& items = s.program.screen.itemList;
    if (category.empty() || !clickSomeRow(items, rng))
        return {};
    step(s);
    return category + "/" + trim(std::string(items.textAt(items.currentIndex())));
}

// Clicks an entry of today's list, then does `act` to it; the entry, or "(empty list)".
template <typename Act>
std::string onSomeEntry(Session& s, Rng& rng, Act act) {
    ListBox& list = s.program.screen.todaysList;
    if (!clickSomeRow(list, rng))
        return "(empty list)";
    // The text is copied before act runs, because act may delete or change the very row it came
    // from.
    std::string entry(list.textAt(list.currentIndex()));
    step(s);
    act(list);
    return entry;
}

// Returns the file name the list reports for the clicked recipe, or empty when there are no
// recipes. Callers go on to choose their menu item either way, so those commands are also tried
// with nothing newly picked.
std::string clickRecipe(Session& s, Rng& rng) {
    toRecipeView(s);
    FileListBox& list = s.program.screen.recipeList;
    if (!clickSomeRow(list, rng))
        return {};
    step(s);
    return list.fileName();
}

// The user writes an import file of their own, beside the one Export makes.
void writeImportFile(Session& s, Rng& rng) {
    std::string text;
    // Writes one to three categories, each a "[!]" line followed by zero to four items, so 15
    // lines at most. The names come from typedName, so duplicates and odd names occur here too.
    for (int c = 1 + rng.below(3); c > 0; --c) {
        text += "[!]" + typedName(rng) + "\r\n";
        for (int i = rng.below(5); i > 0; --i) text += typedName(rng) + "\r\n";
    }
    // Binary mode keeps each "\r\n" as written; text mode on Windows would turn it into "\r\r\n".
    // The stream closes when the function returns, so the file is complete before Import is
    // chosen.
    std::ofstream out(s.dialogs.folder / "import.txt", std::ios::binary | std::ios::trunc);
    out << text;
}

// One row of the command table. Its position in the table is its identity for callers, who pass
// that index to perform and changedTogether.
struct Command {
    const char* name;
    // A share relative to the sum of all weights, not a percentage.
    int weight;
    // Carries out the gestures and returns a short account of what they were applied to, or an
    // empty string when there is nothing to tell.
    std::function<std::string(Session&, Rng&)> run;
    // Files the command changes at once or not at all; "*.rcp" stands for every recipe file it
    // changed.
    std::vector<std::string> together = {};
};

// A marker, not a real file list: changedTogether compares an entry's list with this one by value
// and then works out the actual names.
const std::vector<std::string> kRecipeFiles = {"*.rcp"};
const std::vector<std::string> kCatalogueFiles = {"category.lst", "std_item.lst"};

// The table is built on the first call and kept, so indexes and the name pointers stay valid for
// the whole run. Inserting or moving an entry shifts the indexes after it and changes which
// commands a seed produces.
const std::vector<Command>& commands() {
    using S = Session&;
    using R = Rng&;
    static const std::vector<Command> table = {
        // ---- today's list
        {"add an item to the list", 12,
         [](S s, R rng) {
             // clickItem makes the first click and reports a step; the second click on the same
             // row then finishes the gesture. With no item clicked there is no current row to
             // click again, so it is skipped.
             const std::string item = clickItem(s, rng);
             if (!item.empty())
                 gesture::secondClick(s.program.screen.itemList,
                                      s.program.screen.itemList.currentIndex());
             return item;
         }},
        {"One-Time Item", 5,
         [](S s, R) {
             toItemView(s);
             gesture::choose(s.program.screen.menuItem(pv::Command::OneTimeItem));
             return std::string();
         }},
        {"tick an entry", 4,
         [](S s, R rng) {
             ListBox& list = s.program.screen.todaysList;
             if (list.count() == 0)
                 return std::string("(empty list)");
             const int row = rng.below(list.count());
             // Asks for the opposite of the present state, so the command both ticks and unticks
             // entries.
             gesture::tick(list, row, !list.checked(row));
             return std::string(list.textAt(row));
         }},
        {"mark an entry bought (Ctrl+click)", 3,
         [](S s, R rng) {
             ListBox& list = s.program.screen.todaysList;
             if (list.count() == 0)
                 return std::string("(empty list)");
             const int row = rng.below(list.count());
             gesture::press(list, kLeftButton, row, kCtrlMask, 0, 0);
             return std::string(list.textAt(row));
         }},
        {"Remove Bought Entries", 1,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::RemoveBought));
             return std::string();
         }},
        {"remove an entry (Delete)", 4,
         [](S s, R rng) {
             // The lambda may capture by reference because onSomeEntry calls it before returning
             // and does not keep it.
             return onSomeEntry(
                 s, rng, [&](ListBox& list) { gesture::pressDelete(s.program.screen.form, list); });
         }},
        {"change an entry (Enter)", 3,
         [](S s, R rng) {
             return onSomeEntry(
                 s, rng, [&](ListBox& list) { gesture::pressEnter(s.program.screen.form, list); });
         }},
        {"Set Amount", 3,
         [](S s, R rng) {
             // The entry click comes first because the menu command takes no row. The box it may
             // open is answered by UserDialogs::amountBox.
             return onSomeEntry(s, rng, [&](ListBox&) {
                 gesture::choose(s.program.screen.menuItem(pv::Command::SetAmount));
             });
         }},
        {"Undo", 3,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::Undo));
             return std::string();
         }},
        {"Redo", 2,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::Redo));
             return std::string();
         }},
        {"Clear List and Start Over", 1,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::ClearList));
             return std::string();
         }},
        {"Select / Create New List", 2,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::SelectList));
             return std::string();
         }},
        {"wait while the list and notes are written as the user goes", 8,
         [](S s, R rng) {
             // Waits at least the full autosave rest time and up to 1999 ms beyond it. Only the
             // fake clock moves, so no real time passes.
             const int ms = static_cast<int>(Autosave::kRestMs) + rng.below(2000);
             s.clock.advance(ms);
             return std::to_string(ms) + " ms";
         }},
        // ---- the catalogue
        {"New Category", 3,
         [](S s, R) {
             toItemView(s);
             gesture::choose(s.program.screen.menuItem(pv::Command::NewCategory));
             return std::string();
         }},
        {"Edit Category", 2,
         [](S s, R rng) {
             // The menu item is chosen even if no category could be clicked; the returned name is
             // then empty.
             const std::string c = clickCategory(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::EditCategory));
             return c;
         },
         kCatalogueFiles},
        {"Delete Category", 1,
         [](S s, R rng) {
             const std::string c = clickCategory(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::DeleteCategory));
             return c;
         }},
        {"New Item", 6,
         [](S s, R rng) {
             const std::string c = clickCategory(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::NewItem));
             return c;
         }},
        {"Edit Item: Change Name", 2,
         [](S s, R rng) {
             const std::string item = clickItem(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::EditItem));
             step(s);
             // The edit box may not have opened, for instance when there was no item to click, so
             // its button is pressed only while the box is visible.
             if (s.program.screen.editItemBox.visible())
                 gesture::click(s.program.screen.changeNameButton);
             return item;
         }},
        {"Edit Item: move to another category", 2,
         [](S s, R rng) {
             const std::string item = clickItem(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::EditItem));
             step(s);
             ListBox& cats = s.program.screen.categoryList;
             // The move needs both an open edit box and a category to aim at; otherwise the
             // account holds just the item.
             if (!s.program.screen.editItemBox.visible() || cats.count() == 0)
                 return item;
             // While the edit box is open, the double click on a category names the target. That
             // may be the item's own category, since the row is drawn from the whole list. The
             // account reads like "Dairy/Milk 3 to Tins".
             gesture::doubleClick(cats, rng.below(cats.count()));
             return item + " to " + trim(std::string(cats.textAt(cats.currentIndex())));
         }},
        {"Delete Item", 2,
         [](S s, R rng) {
             const std::string item = clickItem(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::DeleteItem));
             return item;
         }},
        {"Purge Orphan Line Items", 1,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::Purge));
             return std::string();
         }},
        {"Data Information", 1,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::DataInformation));
             return std::string();
         }},
        {"Find Item", 2,
         [](S s, R rng) {
             toItemView(s);
             gesture::choose(s.program.screen.menuItem(pv::Command::FindItem));
             step(s);
             FindBox& box = s.program.screen.findBox;
             // Searches for the first one to three letters of a stock word, so "Cheese" can give
             // "C", "Ch" or "Che".
             const std::string text =
                 kWords[static_cast<std::size_t>(rng.below(static_cast<int>(kWords.size())))]
                     .substr(0, 1 + static_cast<std::size_t>(rng.below(3)));
             gesture::type(box, text);
             step(s);
             // Typing may leave no matches or a closed box, and below() must not be given zero, so
             // both are checked first.
             if (box.visible() && box.count() > 0)
                 gesture::doubleClick(box, rng.below(box.count()));
             return text;
         }},
        {"Import",
         1,
         [](S s, R rng) {
             // In half the runs a fresh import file is written first, with a step after it, so
             // onStep sees the new file before the import starts. In the others Import has to do
             // with what the folder already holds.
             if (rng.chance(0.5)) {
                 writeImportFile(s, rng);
                 step(s);
             }
             gesture::choose(s.program.screen.menuItem(pv::Command::Import));
             return std::string();
         },
         {"category.lst", "std_item.lst", "std_item.new"}},
        {"Export", 1,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::Export));
             return std::string();
         }},
        {"Shop Order", 2,
         [](S s, R) {
             toItemView(s);
             gesture::choose(s.program.screen.menuItem(pv::Command::ShopOrder));
             return std::string();
         }},
        {"Sort by Shop Order", 1,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::SortByShopOrder));
             return std::string();
         }},
        // ---- options and output
        {"an option of the Options menu", 2,
         [](S s, R rng) {
             MainScreen& m = s.program.screen;
             // Pointers, because an array cannot hold references. The count given to below() must
             // match the number of entries: too high reads past the end, too low leaves an option
             // that is never chosen.
             MenuItem* items[] = {
                 &m.menuItem(pv::Command::LargePrint),  &m.menuItem(pv::Command::PrintTwoColumns),
                 &m.menuItem(pv::Command::ToolTips),    &m.menuItem(pv::Command::BoldFonts),
                 &m.menuItem(pv::Command::ShowToolbar), &m.menuItem(pv::Command::PrintLonger),
                 &m.menuItem(pv::Command::PrintShorter)};
             MenuItem& item = *items[rng.below(7)];
             gesture::choose(item);
             return item.name();
         }},
        {"print or copy the list", 1,
         [](S s, R rng) {
             MainScreen& m = s.program.screen;
             MenuItem* items[] = {&m.menuItem(pv::Command::PrintShoppingList),
                                  &m.menuItem(pv::Command::CopyList),
                                  &m.menuItem(pv::Command::SendToPhone)};
             // The 3 is the length of the array above and has to change with it.
             MenuItem& item = *items[rng.below(3)];
             gesture::choose(item);
             return item.name();
         }},
        // ---- recipes
        {"pick a recipe", 3, [](S s, R rng) { return clickRecipe(s, rng); }},
        {"New Recipe", 2,
         [](S s, R) {
             toRecipeView(s);
             gesture::choose(s.program.screen.menuItem(pv::Command::NewRecipe));
             return std::string();
         }},
        {"Save Ingredient List", 2,
         [](S s, R rng) {
             const std::string r = clickRecipe(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::SaveIngredientList));
             return r;
         }},
        {"Get Ingredient List", 2,
         [](S s, R rng) {
             const std::string r = clickRecipe(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::GetIngredientList));
             return r;
         }},
        {"Re-Name a Recipe", 1,
         [](S s, R rng) {
             const std::string r = clickRecipe(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::RenameRecipe));
             return r;
         },
         kRecipeFiles},
        {"Delete Recipe", 1,
         [](S s, R rng) {
             const std::string r = clickRecipe(s, rng);
             gesture::choose(s.program.screen.menuItem(pv::Command::DeleteRecipe));
             return r;
         },
         kRecipeFiles},
        {"type recipe notes", 4,
         [](S s, R rng) {
             toRecipeView(s);
             TextBox& notes = s.program.screen.notesEditor;
             // Read-only notes are taken to mean that no recipe is open, so nothing is typed.
             if (notes.readOnly())
                 return std::string("(no recipe)");
             std::string text = notes.text();
             // One time in five the old notes are dropped and only the new words remain. Otherwise
             // the whole old text is passed to the typing gesture again with the new words at its
             // end.
             if (rng.chance(0.2))
                 text.clear();
             text += typedName(rng) + (rng.chance(0.5) ? "\r\n" : " ");
             gesture::type(notes, text);
             // Counts bytes of the complete text, so a line end adds two.
             return std::to_string(text.size()) + " characters";
         }},
        // ---- the end of a run
        {"Exit", 1,
         [](S s, R) {
             gesture::choose(s.program.screen.menuItem(pv::Command::Exit));
             return std::string();
         }},
        {"close the window", 1,
         [](S s, R) {
             // Goes past the menu: the shutdown runs first, and then the program is ended on the
             // clock, the object whose flag Session::ended reads.
             s.program.startupCommands.shutDown();
             s.clock.endProgram();
             return std::string();
         }},
    };
    return table;
}

}  // namespace

// Records the title before answering, so titles also holds boxes that were cancelled. A plain OK
// box draws no random number; YesNo gets Yes three times in four; YesNoCancel gets Yes for 0 to 5,
// No for 6 and 7, and Cancel for 8 and 9. rng must be set before a box with a choice appears.
Answer UserDialogs::msgBox(const MessageBoxRequest& box) {
    titles.push_back(box.title);
    switch (box.buttons) {
        case Buttons::OK:
            return Answer::OK;
        case Buttons::YesNo:
            return rng->chance(0.75) ? Answer::Yes : Answer::No;
        case Buttons::YesNoCancel: {
            const int k = rng->below(10);
            return k < 6 ? Answer::Yes : k < 8 ? Answer::No : Answer::Cancel;
        }
    }
    return Answer::Cancel;
}

// One draw in twelve cancels by returning an empty string, and one accepts the default text. If
// that default is empty, the second case falls through to a typed name, so it does not turn into
// another cancel.
std::string UserDialogs::inputBox(const std::string&, const std::string&,
                                  const std::string& defaultText) {
    const int k = rng->below(12);
    if (k == 0)
        return {};
    if (k == 1 && !defaultText.empty())
        return defaultText;
    return typedName(*rng);
}

// Cancels one time in ten with an empty path. When files match the request's pattern, about 54 in
// 100 answers name one of them and about 36 a "List 0" to "List 3" file, which may or may not
// exist yet. With no matches, every answer that is not a cancel is such a list name.
std::string UserDialogs::openFile(const OpenFileRequest& request) {
    if (rng->chance(0.1))
        return {};
    std::vector<std::string> existing;
    for (const auto& e : fs::directory_iterator(folder))
        if (FileListBox::matches(request.filterPattern, e.path().filename().string()))
            existing.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to make the same draw pick
    // the same file on every machine.
    std::ranges::sort(existing);
    if (!existing.empty() && rng->chance(0.6))
        return (folder /
                existing[static_cast<std::size_t>(rng->below(static_cast<int>(existing.size())))])
            .string();
    return (folder / ("List " + std::to_string(rng->below(4)) + ".pvl")).string();
}

// Cancels one time in five with nullopt, otherwise returns the same categories in a random order,
// none added or lost.
std::optional<std::vector<std::string>> UserDialogs::shopOrderBox(
    const std::vector<std::string>& categories) {
    if (rng->chance(0.2))
        return std::nullopt;
    std::vector<std::string> order = categories;
    // A Fisher-Yates shuffle from the back. With three entries, the last is swapped with one of
    // positions 0 to 2, then the middle one with 0 or 1. The loop stops at i = 1, so lists of zero
    // or one entry draw nothing.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(rng->below(static_cast<int>(i)))]);
    return order;
}

PhoneServed UserDialogs::phoneBox(const PhoneServing&) {
    return {};
}

// Gives three kinds of answer: nullopt one time in ten, an empty AmountAnswer in 15 of 100 of the
// remaining cases, and otherwise an amount with one of the offered units. The amounts mix plain
// numbers, a fraction, a range and words; "\xBD" is the one-half sign as a single Latin-1 byte.
std::optional<AmountAnswer> UserDialogs::amountBox(const AmountRequest& request) {
    static const char* const numbers[] = {"1", "2", "500", "1/2", "1\xBD", "2-3", "a pinch"};
    if (rng->chance(0.1))
        return std::nullopt;
    if (rng->chance(0.15))
        return AmountAnswer{};
    // With no units offered the unit stays empty, which also keeps below() from being called with
    // zero.
    const std::string unit = request.units.empty()
                                 ? std::string()
                                 : request.units[static_cast<std::size_t>(
                                       rng->below(static_cast<int>(request.units.size())))];
    // The 7 is the length of numbers and must follow it.
    return AmountAnswer{numbers[rng->below(7)], unit};
}

// Only fills in the paths and the starter text; nothing is started here. They have to be in place
// before start runs the program's start-up commands.
Session::Session(const fs::path& folder, const std::string& starter) {
    program.place.programFolder = folder.string();
    program.place.starterCatalogue = starter;
    dialogs.folder = folder;
}

void Session::start(Rng& startRng) {
    // The previous generator is put back at the end, so startRng need not outlive this call.
    // Before the first command that pointer is null, and perform sets it.
    Rng* commandRng = dialogs.rng;
    dialogs.rng = &startRng;
    MainScreen& screen = program.screen;
    // The form is placed and sized before startUp, so the start-up commands find a window that
    // already has its measures.
    screen.form.move(450, 825, 9015, 5910);
    screen.form.setClientSize(8895, 5220);
    program.startupCommands.startUp();
    dialogs.rng = commandRng;
}

// Two categories of one item give the lines "[!]Aisle 0", "Goods 0-0", "[!]Aisle 1" and "Goods
// 1-0", each ended by "\r\n". Zero categories give an empty string. The names are unique and share
// no word with kWords, so typed names do not collide with them.
std::string starterCatalogue(int categories, int items) {
    std::string text;
    for (int c = 0; c < categories; ++c) {
        text += "[!]Aisle " + std::to_string(c) + "\r\n";
        for (int i = 0; i < items; ++i)
            text += "Goods " + std::to_string(c) + "-" + std::to_string(i) + "\r\n";
    }
    return text;
}

// Built once from the table in the same order, so names[i] belongs to the command that perform
// runs for i.
const std::vector<std::string>& commandNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Command& c : commands()) out.emplace_back(c.name);
        return out;
    }();
    return names;
}

// Picks an index with a chance in proportion to its weight, using a single draw. The first two
// weights are 12 and 5: a draw of 11 becomes -1 at once and picks index 0, while 12 becomes 0 and
// then -5 and picks index 1. The draw is below the total, so the loop returns at the last entry at
// the latest, provided no weight is negative.
std::size_t chooseCommand(Rng& rng) {
    int total = 0;
    for (const Command& c : commands()) total += c.weight;
    int k = rng.below(total);
    for (std::size_t i = 0; i < commands().size(); ++i) {
        k -= commands()[i].weight;
        if (k < 0)
            return i;
    }
    return 0;
}

// Points the dialogs at the command's generator before anything can open a box, and leaves it
// there afterwards, so rng must outlive any later box. The step before the run lets onStep see the
// untouched state. An index outside the table throws from at().
std::string perform(Session& s, Rng& rng, std::size_t which) {
    s.dialogs.rng = &rng;
    step(s);
    std::string what = commands().at(which).run(s, rng);
    // The window brings its menus up to date after every event, as the desktop layer does.
    s.program.commands.refresh();
    return what;
}

// Returns a list of groups, each meant to change as a whole. Commands without such a rule give no
// groups, and those with fixed names give one group holding all of them, whether or not each file
// changed.
std::vector<std::vector<std::string>> changedTogether(std::size_t which, const Files& before,
                                                      const Files& after) {
    const auto& together = commands().at(which).together;
    if (together.empty())
        return {};
    if (together == kRecipeFiles) {
        // The recipes made or removed, each its ingredients and its notes.
        std::vector<std::string> group;
        for (const auto& name : changedFiles(before, after, {".rcp"})) {
            // A recipe present both before and after was only rewritten, so it is left out.
            // Renaming Soup.rcp to Stew.rcp keeps both names, as one has gone and the other is
            // new, and the group holds both recipes with Soup.txt and Stew.txt.
            if (before.contains(name) && after.contains(name))
                continue;
            // Cuts the four characters of ".rcp", so every name taken here must end in that
            // extension.
            const std::string notes = name.substr(0, name.size() - 4) + ".txt";
            group.push_back(name);
            group.push_back(notes);
        }
        // With no recipe made or removed this is still one group, but an empty one.
        return {group};
    }
    return {together};
}

}  // namespace pv::soak
