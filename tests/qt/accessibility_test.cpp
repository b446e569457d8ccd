// What a screen reader finds in the main window's accessibility tree, and what it is told as the
// keyboard moves through today's list.

#include <QAccessible>
#include <set>
#include <vector>

#include "app/build_values.h"
#include "qt/splash_window.h"
#include "ui/command_ids.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

using AccessibilityTest = WindowTest;

QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// Every node under `root`, depth first, less the menu bar's menus (Qt keeps closed menus in the
// tree as hidden popups, as desktop toolkits do).
std::vector<QAccessibleInterface*> walk(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> out;
    std::vector<QAccessibleInterface*> stack{root};
    while (!stack.empty()) {
        QAccessibleInterface* i = stack.back();
        stack.pop_back();
        out.push_back(i);
        if (i->role() == QAccessible::MenuBar)
            continue;
        for (int c = i->childCount() - 1; c >= 0; --c) {
            QAccessibleInterface* child = i->child(c);
            // Qt's scroll areas keep the holders of their scroll bars in the tree, marked hidden
            // while no bar is needed; they are no control of the window.
            if (child && !(child->object() && child->object()->objectName().startsWith(
                                                  QLatin1String("qt_scrollarea_"))))
                stack.push_back(child);
        }
    }
    return out;
}

std::string describe(QAccessibleInterface* i) {
    QString what = QString::number(i->role(), 16) + QLatin1Char(' ');
    if (i->object())
        what += QLatin1String(i->object()->metaObject()->className()) + QLatin1Char(' ') +
                i->object()->objectName();
    return fromQString(what + QStringLiteral(" \"") + i->text(QAccessible::Name) +
                       QLatin1Char('"'));
}

// The roles of what the user can act on or read, each of which must say what it is.
bool mustBeNamed(QAccessible::Role r) {
    switch (r) {
        case QAccessible::Button:
        case QAccessible::ButtonMenu:
        case QAccessible::CheckBox:
        case QAccessible::EditableText:
        case QAccessible::Grouping:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::StatusBar:
        case QAccessible::StaticText:
        case QAccessible::ToolBar:
            return true;
        default:
            return false;
    }
}

TEST_F(AccessibilityTest, EveryShownControlIsNamedAndNoHiddenOneIsInTheTree) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    doubleClick(view(s.screen.itemList), 0);
    const auto show = [this](Command c) {
        window->handle([&] { s.screen.menuItem(c).onClick(); });
        settle();
    };
    const struct {
        const char* view;
        std::function<void()> open;
        std::set<std::string> shown;  // object names that must be in the tree
    } views[] = {
        {"item lists", [] {}, {"CatList", "StdList", "TmpList", "Toolbar1", "StatusBar1"}},
        {"recipe collection",
         [&] { show(Command::ShowRecipeCollection); },
         {"MacroFrame", "File1", "TmpList"}},
        {"find box",
         [&] {
             show(Command::ShowItemLists);
             QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
             // A line edit shows its clear button once there is something to clear.
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
             settle();
         },
         {"FindBox1", "FindText", "FindRows", "TmpList"}},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        v.open();
        std::set<std::string> seen;
        for (QAccessibleInterface* i : walk(accessible(window.get()))) {
            SCOPED_TRACE(describe(i));
            if (i->object())
                seen.insert(fromQString(i->object()->objectName()));
            // Menu titles are shown; the menus under them are not walked.
            EXPECT_FALSE(i->state().invisible);
            if (mustBeNamed(i->role())) {
                EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty());
            }
        }
        for (const std::string& name : v.shown) EXPECT_TRUE(seen.count(name)) << name;
        for (const char* hidden : {"CatEdit", "TmpEdit", "StdEdit"})
            EXPECT_FALSE(seen.count(hidden)) << hidden;
    }
}

TEST_F(AccessibilityTest, RowsAreReadWithoutTheirPaddingAndTodaysRowsWithTheirCheckMark) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    doubleClick(view(s.screen.itemList), 1);
    doubleClick(view(s.screen.itemList), 0);
    window->handle([&] { s.screen.todaysList.setChecked(1, true); });
    settle();
    const struct {
        const Control& list;
        std::vector<const char*> rows;
    } lists[] = {
        {s.screen.categoryList, {"Bakery", "Dairy", "Produce"}},
        {s.screen.itemList, {"Cheese", "Milk"}},
        {s.screen.todaysList, {"Dairy\xC2\xB0 Cheese", "Dairy\xC2\xB0 Milk"}},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list.name());
        QAccessibleInterface* list = accessible(widget(l.list));
        ASSERT_EQ(list->childCount(), static_cast<int>(l.rows.size()));
        for (int r = 0; r < list->childCount(); ++r) {
            QAccessibleInterface* row = list->child(r);
            EXPECT_EQ(row->role(), QAccessible::ListItem);
            EXPECT_EQ(row->text(QAccessible::Name), QString::fromUtf8(l.rows[r]));
            const bool todays = &l.list == &s.screen.todaysList;
            EXPECT_EQ(row->state().checkable, todays);
            EXPECT_EQ(row->state().checked, todays && r == 1);
        }
    }
}

TEST_F(AccessibilityTest, TheSelectionAndTheCheckMarkOfTodaysListFollowTheKeyboard) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    doubleClick(view(s.screen.itemList), 1);
    doubleClick(view(s.screen.itemList), 0);
    ListView* today = view(s.screen.todaysList);
    click(today, 0);
    ASSERT_TRUE(today->hasFocus());
    QAccessibleInterface* list = accessible(today);
    const auto rowState = [list](int r) { return list->child(r)->state(); };

    QTest::keyClick(today, Qt::Key_Down);
    settle();
    EXPECT_TRUE(rowState(1).selected && rowState(1).focused);
    EXPECT_FALSE(rowState(0).selected || rowState(0).focused);
    QTest::keyClick(today, Qt::Key_Up);
    settle();
    EXPECT_TRUE(rowState(0).selected && rowState(0).focused);

    QTest::keyClick(today, Qt::Key_Space);
    settle();
    ASSERT_TRUE(s.screen.todaysList.checked(0));
    EXPECT_TRUE(rowState(0).checked);
    EXPECT_FALSE(rowState(1).checked);
}

TEST(SplashAccessibilityTest, TheClosedSplashIsGoneFromTheApplicationsWindows) {
    Splash splash{makerName()};
    SplashWindow window(splash);
    const auto listed = [&window] {
        QAccessibleInterface* app = accessible(qApp);
        for (int c = 0; c < app->childCount(); ++c) {
            if (app->child(c)->object() == &window)
                return true;
        }
        return false;
    };
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(listed());
    splash.close();
    EXPECT_FALSE(listed());
}

}  // namespace
}  // namespace pv::qt::test
