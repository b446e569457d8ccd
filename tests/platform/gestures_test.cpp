/*
 * Drives list boxes, buttons, menus, toolbars and text boxes through the gesture functions and
 * checks which events come out, in what order. A recorder bound to a list and its window turns
 * each event into a line of text, so a whole gesture can be compared as one list of strings.
 * Handlers elsewhere depend on this order, above all on the current entry having moved before
 * Click is raised. The remaining tests cover unbound events, disabled controls, text changes and
 * keys on controls other than lists.
 */
#include "platform/gestures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fake_services.h"

namespace pv {
namespace {

// Writes down every event a list raises, with the current entry as the handler sees it.
class Recorder {
  public:
    // A template, since ListBox and FileListBox are both watched. The bound handlers keep a
    // pointer to this recorder and a reference to the list, so both must stay in place while
    // events can still be raised.
    template <typename List>
    void watch(List& list, Form& form) {
        // Reads the index when the event fires, not when it is bound. "Click@2" therefore proves
        // that the entry had already changed when the handler ran.
        auto at = [&list] { return "@" + std::to_string(list.currentIndex()); };
        list.onClick.bind([this, at] { log.push_back("Click" + at()); });
        list.onDoubleClick.bind([this, at] { log.push_back("DblClick" + at()); });
        list.onKeyPress.bind([this](int k) { log.push_back("KeyPress " + std::to_string(k)); });
        list.onKeyDown.bind([this](int k, int shift) {
            log.push_back("KeyDown " + std::to_string(k) + "," + std::to_string(shift));
        });
        // The numbers are button, shift state, x and y, so "MouseDown 1,1,30,40@2" is a left press
        // with shift state 1 at 30,40 while entry 2 is current.
        list.onMouseDown.bind([this, at](int b, int shift, int x, int y) {
            log.push_back("MouseDown " + std::to_string(b) + "," + std::to_string(shift) + "," +
                          std::to_string(x) + "," + std::to_string(y) + at());
        });
        // Carries the control's name, because the window's handler gets keys from whichever
        // control has them.
        form.onKeyDown.bind([this](Control& c, int k, int) {
            log.push_back("Form.KeyDown " + c.name() + " " + std::to_string(k));
        });
    }
    std::vector<std::string> log;
};

struct ListCase {
    const char* gesture;
    // -1 stands for no current entry.
    int startIndex;
    std::function<void(ListBox&, Form&)> run;
    std::vector<std::string> events;
    int endIndex;
};

TEST(Gestures, ListsRaiseTheirEventsInThePlatformsOrder) {
    // A left press on an entry raises Click before MouseDown; below the entries it raises
    // MouseDown alone. Keys go to the window first and then to the list. Enter and letters add a
    // KeyPress, with the character's code and not the key's: 97 for 'a' on key 65. Delete adds
    // none, and an arrow raises Click only if the current entry really moves.
    const std::vector<ListCase> cases = {
        {"left press on an entry",
         -1,
         [](ListBox& l, Form&) { gesture::press(l, kLeftButton, 2, 1, 30, 40); },
         {"Click@2", "MouseDown 1,1,30,40@2"},
         2},
        {"click on the current entry is still a click",
         2,
         [](ListBox& l, Form&) { gesture::click(l, 2); },
         {"Click@2", "MouseDown 1,0,0,0@2"},
         2},
        {"left press below the entries",
         1,
         [](ListBox& l, Form&) { gesture::press(l, kLeftButton, -1, 0, 5, 900); },
         {"MouseDown 1,0,5,900@1"},
         1},
        {"right press does not move the current entry",
         1,
         [](ListBox& l, Form&) { gesture::press(l, kRightButton, 2, 0, 7, 8); },
         {"MouseDown 2,0,7,8@1"},
         1},
        {"double-click",
         0,
         [](ListBox& l, Form&) { gesture::doubleClick(l, 1); },
         {"Click@1", "MouseDown 1,0,0,0@1", "DblClick@1"},
         1},
        {"second press landing on another entry",
         0,
         [](ListBox& l, Form&) { gesture::secondClick(l, 2); },
         {"Click@2", "DblClick@2"},
         2},
        {"Enter",
         1,
         [](ListBox& l, Form& f) { gesture::pressEnter(f, l); },
         {"Form.KeyDown L 13", "KeyDown 13,0", "KeyPress 13"},
         1},
        {"Delete",
         1,
         [](ListBox& l, Form& f) { gesture::pressDelete(f, l); },
         {"Form.KeyDown L 46", "KeyDown 46,0"},
         1},
        {"a letter",
         1,
         [](ListBox& l, Form& f) { gesture::pressKey(f, l, 65, 'a', 0); },
         {"Form.KeyDown L 65", "KeyDown 65,0", "KeyPress 97"},
         1},
        {"Down",
         1,
         [](ListBox& l, Form& f) { gesture::pressArrow(f, l, kKeyDown); },
         {"Form.KeyDown L 40", "KeyDown 40,0", "Click@2"},
         2},
        {"Down on the last entry stays",
         2,
         [](ListBox& l, Form& f) { gesture::pressArrow(f, l, kKeyDown); },
         {"Form.KeyDown L 40", "KeyDown 40,0"},
         2},
        {"Up from no current entry goes to the first",
         -1,
         [](ListBox& l, Form& f) { gesture::pressArrow(f, l, kKeyUp); },
         {"Form.KeyDown L 38", "KeyDown 38,0", "Click@0"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        Form form("F");
        // The name L is what the expected window events show, and the list is unsorted, so a, b
        // and c stay at 0, 1 and 2.
        ListBox list("L", false);
        for (const char* t : {"a", "b", "c"}) list.addItem(t);
        // Set before the recorder is attached, so that the log holds nothing but what the gesture
        // itself raises.
        list.setCurrentIndex(c.startIndex);
        Recorder r;
        r.watch(list, form);
        c.run(list, form);
        EXPECT_EQ(r.log, c.events);
        EXPECT_EQ(list.currentIndex(), c.endIndex);
    }
}

TEST(Gestures, FileListsRaiseTheSameEventsAndUnboundSlotsDoNothing) {
    test::TempFolder dir;
    for (const char* n : {"a.rcp", "b.rcp"}) dir.write(n, "x");
    FileListBox files("File1");
    files.setPattern("*.rcp");
    files.setPath(dir.path().string());
    Form form("F");
    // Nothing bound: the index still moves, the events go nowhere.
    gesture::doubleClick(files, 1);
    gesture::rightClick(files);
    gesture::pressEnter(form, files);
    // The double-click moved to entry 1, and neither the right click nor Enter moved it away.
    EXPECT_EQ(files.fileName(), "b.rcp");

    Recorder r;
    r.watch(files, form);
    // The right click at 3,4 still reports entry 0, the one this click made current.
    gesture::click(files, 0);
    gesture::rightClick(files, 3, 4);
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"Click@0", "MouseDown 1,0,0,0@0", "MouseDown 2,0,3,4@0"}));
}

TEST(Gestures, DisabledButtonsMenusAndToolbarsTakeNoClicks) {
    int clicks = 0;
    Button button("B");
    button.onClick.bind([&] { ++clicks; });
    MenuItem item("M", "Item");
    item.onClick.bind([&] { ++clicks; });
    Toolbar bar("T");
    bar.addButton("Print", "", "print");
    bar.addButton("Open", "", "open-list");
    std::vector<std::string> keys;
    bar.onButtonClick.bind([&](const std::string& k) { keys.push_back(k); });

    // One round with everything enabled comes first, so the unchanged counts later are due to the
    // disabling and not to a missing binding.
    gesture::click(button);
    gesture::choose(item);
    gesture::click(bar, "Print");
    EXPECT_EQ(clicks, 2);

    button.setEnabled(false);
    item.setEnabled(false);
    // Disabling one button leaves its neighbours working: Open still gets through below, until the
    // whole bar is disabled.
    bar.setButtonEnabled("Print", false);
    gesture::click(button);
    gesture::choose(item);
    gesture::click(bar, "Print");
    gesture::click(bar, "Open");
    bar.setEnabled(false);
    gesture::click(bar, "Open");
    EXPECT_EQ(clicks, 2);
    // Five toolbar clicks were made, and the two that got through are the first Print and the Open
    // made while the bar was still enabled.
    EXPECT_EQ(keys, (std::vector<std::string>{"Print", "Open"}));
}

TEST(Gestures, ATextBoxRaisesChangeForEveryChangeOfItsTextOnly) {
    TextBox box("EditorBox", true);
    int changes = 0;
    box.onChange.bind([&] { ++changes; });
    // Typing a whole word this way counts as one change, not one per letter, which together with
    // the last assignment makes 2.
    gesture::type(box, "Stir");
    box.setText("Stir");   // the same text: no change
    box.setText("Serve");  // the program's own assignment counts too
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.text(), "Serve");
}

TEST(Gestures, AKeyOnAnyOtherControlReachesOnlyTheWindow) {
    Form form("F");
    TextBox box("EditorBox", true);
    std::vector<std::string> seen;
    form.onKeyDown.bind([&](Control& c, int k, int shift) {
        seen.push_back(c.name() + " " + std::to_string(k) + " " + std::to_string(shift));
    });
    gesture::pressKey(form, box, kKeyF1, 1);
    gesture::pressKey(form, box, 0, 0);  // a key without a code
    // 112 is the code of F1 and 1 the shift state passed along. The key with code 0 leaves no
    // entry, so the window is not told of it.
    EXPECT_EQ(seen, std::vector<std::string>{"EditorBox 112 1"});
}

}  // namespace
}  // namespace pv
