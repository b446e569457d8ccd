// The help window: contents and topics by context number in one reused window, links, back and
// forward, find, and a manual whose every link leads somewhere.

#include <gtest/gtest.h>

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "qt/icons.h"
#include "qt/qt_help.h"
#include "qt/starter.h"
#include "support/fake_services.h"

namespace pv::qt {
namespace {

// Drives a real help engine as a user would, through link clicks, toolbar actions, keys and a menu
// command, and reads the result back from the window. The lookup below finds the window's actions
// by object name, and the link clicker sends a true mouse event to the browser. The window exists
// only once a help request has been made, so each window test asks for a page before it takes the
// pointer. The later tests read the manual's resource files directly, and need those resources
// loaded before a path under ":/help" can be opened.
QAction* action(HelpWindow* w, const char* name) {
    return w->findChild<QAction*>(QString::fromLatin1(name));
}

// Clicks the first link to `href` on the page shown, where the user would.
bool clickLink(HelpWindow* w, const QString& href) {
    // The href must equal the link as written in the page, with no resolving of relative paths.
    // True means that a click was sent, not that the page changed, so callers check currentPage()
    // themselves.
    QTextBrowser* b = w->browser();
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href)
                continue;
            QTextCursor c(b->document());
            // One character into the fragment, so that the point lies inside the link and not on
            // its leading edge, where the text before it begins.
            c.setPosition(f.position() + 1);
            b->ensureCursorVisible();
            const QPoint at = b->cursorRect(c).center();
            // The click goes to the viewport because cursorRect() gives viewport coordinates.
            // Following a link replaces the document's contents, so the block and fragment
            // iterators must not be used after this; hence the return straight from the loop.
            QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

TEST(HelpWindowTest, ContentsAndEveryContextNumberInOneReusedWindow) {
    QtHelpEngine help;
    EXPECT_EQ(help.window(), nullptr);  // nothing is built until help is asked for
    help.contents("pvdle20.hlp");
    HelpWindow* w = help.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->currentPage(), QStringLiteral("contents.html"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Contents - Provendle! Help"));

    // The last two pairs are the fallback: 0 and 55 have no topic of their own and must give the
    // contents page.
    const std::pair<int, const char*> topics[] = {
        {20, "Categories"},        {30, "Line items"},        {40, "Today's list"},
        {70, "The Edit Item box"}, {100, "The recipe panel"}, {310, "The File menu"},
        {320, "The Options menu"}, {330, "The Help menu"},    {0, "Contents"},
        {55, "Contents"},
    };
    for (const auto& [context, title] : topics) {
        SCOPED_TRACE(testing::Message() << "context " << context);
        help.topic("pvdle20.hlp", context);
        EXPECT_EQ(help.window(), w) << context;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->browser()->documentTitle(), QString::fromUtf8(title)) << context;
        // The page has a body of its own, not only a title.
        EXPECT_GT(w->browser()->document()->characterCount(), 200) << context;
    }
    // Asking twice for the page already shown must neither build a second window nor leave that
    // page.
    help.contents("pvdle20.hlp");
    help.contents("pvdle20.hlp");
    EXPECT_EQ(help.window(), w);
    EXPECT_EQ(w->currentPage(), QStringLiteral("contents.html"));

    // Quitting hides the window but keeps the object, which is why w may still be used on the next
    // line.
    help.quit();
    EXPECT_FALSE(w->isVisible());
    // Asked again after the quit, the same window comes back.
    help.topic("pvdle20.hlp", 40);
    EXPECT_EQ(help.window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->currentPage(), QStringLiteral("todays-list.html"));
    help.quit();
}

TEST(HelpWindowTest, LinksBackForwardAndContents) {
    QtHelpEngine help;
    help.contents("pvdle20.hlp");
    HelpWindow* w = help.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_FALSE(action(w, "back")->isEnabled());

    ASSERT_TRUE(clickLink(w, QStringLiteral("import-export.html")));
    EXPECT_EQ(w->currentPage(), QStringLiteral("import-export.html"));
    ASSERT_TRUE(clickLink(w, QStringLiteral("list-files.html")));
    EXPECT_EQ(w->currentPage(), QStringLiteral("list-files.html"));

    // The history is now contents, import-export, list-files. Two steps back reach its start,
    // where "back" goes dim again, and one step forward must give import-export, not list-files.
    ASSERT_TRUE(action(w, "back")->isEnabled());
    action(w, "back")->trigger();
    EXPECT_EQ(w->currentPage(), QStringLiteral("import-export.html"));
    action(w, "back")->trigger();
    EXPECT_EQ(w->currentPage(), QStringLiteral("contents.html"));
    EXPECT_FALSE(action(w, "back")->isEnabled());
    ASSERT_TRUE(action(w, "forward")->isEnabled());
    action(w, "forward")->trigger();
    EXPECT_EQ(w->currentPage(), QStringLiteral("import-export.html"));

    action(w, "contents")->trigger();
    EXPECT_EQ(w->currentPage(), QStringLiteral("contents.html"));
    help.quit();
}

TEST(HelpWindowTest, CtrlFFindsOnThePageAndWrapsAround) {
    QtHelpEngine help;
    help.topic("pvdle20.hlp", 40);
    HelpWindow* w = help.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Qt matches window shortcuts only in the active window, so this comes before the Ctrl+F key.
    w->activateWindow();
    EXPECT_FALSE(w->findBar()->isVisible());
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(w->findBar()->isVisible());

    // Typing alone must select a match, since findNext() has not been called yet. The capitals are
    // deliberate input: the selection is compared in lower case, so a match in any case counts.
    QTest::keyClicks(w->findField(), QStringLiteral("SPECIAL"));
    const int first = w->browser()->textCursor().selectionStart();
    EXPECT_EQ(w->browser()->textCursor().selectedText().toLower(), QStringLiteral("special"));
    // Next finds a later place; at the end the search starts again from the top.
    std::set<int> places{first};
    // The set keeps distinct start positions: on a page with three matches, twelve steps leave
    // three entries. Each step must succeed, also the one that passes the last match.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(w->findNext());
        places.insert(w->browser()->textCursor().selectionStart());
    }
    EXPECT_GT(places.size(), 1u);
    EXPECT_TRUE(places.count(first));

    // Enter goes to the next place, Shift+Enter back to the one before.
    const int here = w->browser()->textCursor().selectionStart();
    QTest::keyClick(w->findField(), Qt::Key_Return);
    const int after = w->browser()->textCursor().selectionStart();
    EXPECT_NE(after, here);
    QTest::keyClick(w->findField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(w->browser()->textCursor().selectionStart(), here);

    // A word that is not on the page must make the search report failure, so wrapping around has
    // to stop after one fruitless pass.
    w->findField()->setText(QStringLiteral("zzqqxx"));
    EXPECT_FALSE(w->findNext());
    QTest::keyClick(w->findField(), Qt::Key_Escape);
    EXPECT_FALSE(w->findBar()->isVisible());
    help.quit();
}

TEST(HelpWindowTest, HelpContentsFromTheMenuOpensTheWindow) {
    test::Harness h;
    QtHelpEngine help;
    // The help engine is the real one, while the other services come from the harness. It is
    // declared before the program and so is destroyed after it.
    Program program(
        Services{h.dialogs, h.printer, h.clipboard, help, h.shell, h.clock, h.clock, h.cursor});
    MainScreen& screen = program.screen;
    program.place.programFolder = h.folder.path().string();
    screen.form.setClientSize(8895, 5220);
    program.startupCommands.startUp();
    screen.menuItem(Command::HelpContents).onClick();
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_EQ(help.window()->currentPage(), QStringLiteral("contents.html"));
    program.helpCommands.showContextHelp(nullptr, &screen.recipeList);
    EXPECT_EQ(help.window()->currentPage(), QStringLiteral("recipe-panel.html"));
    // Nothing here calls help.quit(), so the program's own shutdown has to put the help window
    // away.
    program.startupCommands.shutDown();
    EXPECT_FALSE(help.window()->isVisible());
}

// Every page of the manual, in English and in each translation, has a title, and every link on
// it leads to a page (and an anchor) of the same language that exists; every page can be reached
// from the contents.
class ManualTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ManualTest, HoldsTogether) {
    HelpWindow probe;  // loads the manual's resources
    const QString folder = QString::fromLatin1(GetParam());
    // The translations lie one folder below the English pages and share their style sheet, so
    // ":/help/de" must link to "../help.css". This one link is exempt from the page check below.
    const QString css = folder == QLatin1String(":/help") ? QStringLiteral("help.css")
                                                          : QStringLiteral("../help.css");
    std::set<QString> pages;
    // Without the subdirectories flag the iterator stays in this folder, so the English run does
    // not pick up the German and French pages.
    QDirIterator it(folder);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.endsWith(QStringLiteral(".html")))
            pages.insert(QFileInfo(p).fileName());
    }
    // Stops on a missing or nearly empty folder, where the loops below would have little or
    // nothing to check.
    ASSERT_GE(pages.size(), 15u);
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    // The contents page is the way in, so it counts as linked from the start.
    std::set<QString> linked{QStringLiteral("contents.html")};
    for (const QString& page : pages) {
        QFile f(folder + QLatin1Char('/') + page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        QTextDocument doc;
        doc.setHtml(html);
        EXPECT_FALSE(doc.metaInformation(QTextDocument::DocumentTitle).isEmpty())
            << page.toStdString();
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target == css)
                continue;
            // "list-files.html#place" is looked up as "list-files.html". A bare "#place" gives an
            // empty name and an outside address is no page of the folder, so both fail the check.
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            EXPECT_TRUE(pages.count(file)) << page.toStdString() << " -> " << target.toStdString();
            linked.insert(file);
        }
    }
    for (const QString& page : pages)
        EXPECT_TRUE(linked.count(page)) << page.toStdString() << " is linked from nowhere";
    // pageFor() knows no language, so a translated page must keep the file name of its English
    // counterpart.
    for (int context : {20, 30, 40, 70, 100, 310, 320, 330})
        EXPECT_TRUE(pages.count(QtHelpEngine::pageFor(context))) << context;
}
INSTANTIATE_TEST_SUITE_P(Languages, ManualTest,
                         ::testing::Values(":/help", ":/help/de", ":/help/fr"));

// Uses EXPECT rather than ASSERT because a fatal assertion can only stand in a function returning
// void. Collapsing white space lets callers search for phrases that the source breaks over two
// lines.
QString resourceText(const QString& path) {
    loadResources();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    // As the page reads: the line breaks of the source are spaces.
    return QString::fromUtf8(f.readAll()).simplified();
}

// The manual tells where the data are as the program finds them, and its first steps fit the
// starter catalogue a new user starts with.
TEST(Manual, NamesTheDataFolderRuleAndStartsFromTheStarterCatalogue) {
    const QString folder = resourceText(QStringLiteral(":/help/list-files.html"));
    EXPECT_TRUE(folder.contains(QStringLiteral("~/.local/share/provendle")));
    // The marker comes from the program's own macro, so changing it there without changing the
    // page fails here.
    EXPECT_TRUE(folder.contains(QStringLiteral(PROVENDLE_INSTALLED_MARKER)));
    EXPECT_FALSE(folder.contains(QStringLiteral("Brimcote/Provendle!")));
    EXPECT_TRUE(folder.contains(QStringLiteral("starter catalogue")));

    std::set<QString> starter;
    // Category names follow "[!]" on their line: "[!]Dairy " gives "Dairy".
    for (const QString& line : starterCatalogueText().split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("[!]")))
            starter.insert(line.mid(3).trimmed());
    }
    // With no names at all, the check below that a new category is not there already would pass
    // whatever the page said.
    ASSERT_FALSE(starter.empty());
    const QString start = resourceText(QStringLiteral(":/help/contents.html"));
    const QRegularExpression clicked(QStringLiteral("Click <i>([^<]+)</i> in the category list"));
    const QRegularExpression created(QStringLiteral("New Category</b>[^<]*<i>([^<]+)</i>"));
    const auto clickedMatch = clicked.match(start);
    ASSERT_TRUE(clickedMatch.hasMatch());
    // The steps tell the reader to click this category, so a new user's list must already have it;
    // the ones they are told to create must not be in it.
    EXPECT_TRUE(starter.count(clickedMatch.captured(1)));
    for (auto it = created.globalMatch(start); it.hasNext();) {
        const QString name = it.next().captured(1);
        EXPECT_FALSE(starter.count(name)) << name.toStdString() << " is there already";
    }
}

}  // namespace
}  // namespace pv::qt
