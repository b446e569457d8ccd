// The program as a Linux desktop sees it: its command line, where it keeps its data, the starter
// catalogue, readable colours in a dark scheme, the tab order, names for assistive technology,
// hints in empty lists, the printer's own paper and the window's place between runs.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <set>

#include "catalog/exchange.h"
#include "catalog/records.h"
#include "qt/colors.h"
#include "qt/data_location.h"
#include "qt/qt_printer.h"
#include "qt/starter.h"
#include "qt/window_state.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

// Every file and folder under `root`, relative to it.
std::set<QString> contentsOf(const QString& root) {
    // The set sorts the paths, so two snapshots compare equal whatever order the file system lists
    // them in.
    std::set<QString> found;
    // Hidden entries and subfolders are included, so a dot file or a folder deep in the tree also
    // makes two snapshots differ.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.insert(QDir(root).relativeFilePath(it.next()));
    return found;
}

// What one run of the program left behind. exitCode stays -1 when the program crashed or had to be
// killed, so a test that expects 0 or 1 fails in both cases.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a copy of the program in a folder of its own, with a home and data locations of their
// own, so that anything it creates shows.
class ProgramCopyTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString program;

    // Makes the two folders a run needs, bin and run, before a test takes its first snapshot. The
    // home, data and config folders named in run() are left unmade, so the first thing the program
    // writes there shows as new entries in contentsOf().
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
        program = root.filePath(QStringLiteral("bin/provendle"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROVENDLE_PROGRAM), program));
        // The session's runtime folder, which the desktop would have made.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("run")));
        // Owner-only access is what the XDG base directory rules ask of a runtime folder. With
        // wider permissions Qt may complain on standard error, which the tests read.
        QFile::setPermissions(root.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Starts the copied program with `args` and waits for its end. With `withPlatform` false the
    // program finds no display at all; with true it gets Qt's offscreen platform and can build
    // windows without a screen.
    ProgramRun run(const QStringList& args, bool withPlatform) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variables are taken out of the inherited environment first, so a run can't reach the
        // desktop of whoever starts the tests. QT_QPA_PLATFORM goes back in just below when a
        // platform is wanted.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(v));
        if (withPlatform)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // These four point into the temporary root, so files the program puts in its usual places
        // land where contentsOf() sees them, and the user's own settings stay out of the run.
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
        p.setProcessEnvironment(env);
        // A file created by a relative path lands in bin, inside the watched tree, and not in the
        // folder the tests were started from.
        p.setWorkingDirectory(root.filePath(QStringLiteral("bin")));
        p.start(program, args);
        ProgramRun r;
        // A program that goes on into its event loop would not end by itself. After 20 seconds it
        // is killed, and the second wait lets the process end before `p` is destroyed. The result
        // then keeps its exit code of -1.
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return r;
        }
        // QProcess gives a meaningful exit code just for a normal end, so a crash is turned into
        // -1 here.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }
};

TEST_F(ProgramCopyTest, HelpAndVersionPrintAndEndBeforeTouchingAnything) {
    // Taken after SetUp, so bin, the program copy and the run folder are part of the expected
    // state.
    const std::set<QString> before = contentsOf(root.path());
    // `expected` is a piece of the output and not the whole of it: the help text must name the
    // --version option and, asked for in its short form, contain the word "shopping".
    struct Case {
        QStringList args;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("--version")}, "provendle 2.0"},
        {{QStringLiteral("-v")}, "provendle 2.0"},
        {{QStringLiteral("--help")}, "--version"},
        {{QStringLiteral("-h")}, "shopping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // No display at all: neither needs one.
        const ProgramRun r = run(c.args, false);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(c.expected))) << r.out.toStdString();
        // Compared after each run and not once at the end, so the trace names the arguments that
        // left something behind.
        EXPECT_EQ(contentsOf(root.path()), before);
    }
}

TEST_F(ProgramCopyTest, AnyOtherCommandLineIsRefusedBeforeAnyFile) {
    const std::set<QString> before = contentsOf(root.path());
    // One unknown option and one plain file name. Both must give exit code 1 and a message on
    // standard error.
    for (const QStringList& args :
         {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("list.pvl")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // A platform is supplied here, so the refusal can't be mistaken for a start that failed
        // for want of a display.
        const ProgramRun r = run(args, true);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_EQ(contentsOf(root.path()), before);
    }
}

// ---------------------------------------------------------------- the data folder

class DataLocation : public ::testing::Test {
  protected:
    QTemporaryDir root;
    // Read while the fixture is constructed, before SetUp puts its own value in the variable.
    QByteArray savedXdg = qgetenv("XDG_DATA_HOME");

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // The real lookup, which the other tests keep in a test folder.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("xdg")).toLocal8Bit());
    }
    // Runs after a failed or skipped test too, so the process-wide test mode and variable are put
    // back for the tests that follow.
    void TearDown() override {
        QStandardPaths::setTestModeEnabled(true);
        // An unset variable and an empty one both read as empty here. The XDG rules treat them
        // alike, so unsetting suits both.
        if (savedXdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedXdg);
    }
    // Makes `relative` with its parents under the root and returns the full path. It uses EXPECT
    // because the ASSERT macros return without a value and can't stand in a function that returns
    // one.
    QString makeFolder(const QString& relative) {
        EXPECT_TRUE(QDir(root.path()).mkpath(relative));
        return root.filePath(relative);
    }
};

TEST_F(DataLocation, AnInstalledCopyAlwaysUsesTheUsersDataLocation) {
    const QString bin = makeFolder(QStringLiteral("usr/bin"));
    makeFolder(QStringLiteral("usr/share/provendle"));
    // The marker is left empty: the presence of the file is enough to make the copy in usr/bin an
    // installed one.
    QFile marker(root.filePath(QStringLiteral("usr/share/provendle/installed")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The macro holds a path relative to the program's folder. cleanPath works out any ".." in it
    // as text, so both sides have the same spelling.
    EXPECT_EQ(installedMarkerOf(bin),
              QDir::cleanPath(bin + QStringLiteral("/" PROVENDLE_INSTALLED_MARKER)));
    EXPECT_EQ(programCopyAt(bin), pv::ProgramCopy::Installed);

    const QString user = root.filePath(QStringLiteral("xdg/provendle"));
    EXPECT_EQ(userDataFolder(), user);
    // Writable as the program's folder is, nothing goes there; the user's folder is made.
    EXPECT_EQ(dataFolderFor(bin), user);
    // Asking for the data folder also creates it: nothing in this test made xdg/provendle before
    // the call.
    EXPECT_TRUE(QFileInfo(user).isDir());
    EXPECT_TRUE(contentsOf(bin).empty());
    // The folder name can be pasted into a shell as it is.
    EXPECT_FALSE(user.contains(QLatin1Char('!')));
}

TEST_F(DataLocation, APortableCopyKeepsItsOwnFolderWhileItCanWriteThere) {
    // No marker is made for this folder, so the copy counts as portable.
    const QString bin = makeFolder(QStringLiteral("portable"));
    EXPECT_EQ(programCopyAt(bin), pv::ProgramCopy::Portable);
    EXPECT_EQ(dataFolderFor(bin), bin);
    EXPECT_TRUE(contentsOf(bin).empty());  // the probe is gone again
    // While the program's own folder is used, the user's data folder is not created as a side
    // effect.
    EXPECT_FALSE(QFileInfo::exists(userDataFolder()));

    QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner);
    // For root the missing write bit stops nothing, so the fallback can't be provoked and the test
    // is skipped. The permissions are given back on both ways out, so the temporary folder can be
    // removed as usual.
    if (canCreateFilesIn(bin)) {
        QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "permissions stop nothing here (run as root)";
    }
    // The same copy, now unable to write beside itself, falls back to the user's data folder.
    EXPECT_EQ(dataFolderFor(bin), userDataFolder());
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// ---------------------------------------------------------------- the starter catalogue

TEST(StarterCatalogueText, EverydayCategoriesWithTheirItemsInTheRecordsOwnLimits) {
    const QString text = starterCatalogueText();
    ASSERT_FALSE(text.isEmpty());
    // Every character has its byte in the files' code page.
    EXPECT_EQ(toQString(fromQString(text)), text);
    // The text goes through the program's own import, so the checks below count what a user would
    // get. The result holds fixed-length records, one run of them for categories and one for
    // items.
    const ImportRecords records = importRecords(fromQString(text));
    const std::size_t categories = recordsIn(records.categories, kCategoryRecordLength);
    EXPECT_GE(categories, 15u);
    EXPECT_LE(categories, 25u);
    // A set keeps one copy of a name, so it ends up smaller than the record count as soon as a
    // category is given twice.
    std::set<std::string> names;
    forEachRecord(records.categories, kCategoryRecordLength,
                  [&](RecordView r) { names.insert(std::string(r.category())); });
    EXPECT_EQ(names.size(), categories) << "a category stands twice";
    std::map<std::string, std::set<std::string>> itemsOf;
    std::size_t items = 0;
    forEachRecord(records.items, kItemRecordLength, [&](RecordView r) {
        ++items;
        // An item must name a category that has a record of its own, or it would belong to nothing
        // in the lists.
        EXPECT_TRUE(names.count(std::string(r.category())));
        itemsOf[std::string(r.category())].insert(std::string(r.item()));
    });
    // A category without items gets an empty set from the lookup, so it fails with a size of 0 and
    // is not passed over.
    for (const auto& n : names) EXPECT_GE(itemsOf[n].size(), 4u) << n;
    // With Milk twice under Dairy, `items` counts 2 but Dairy's set holds 1, so the sums differ.
    // The same item under two categories counts once in each set and is allowed.
    std::size_t distinct = 0;
    for (const auto& [c, set] : itemsOf) distinct += set.size();
    EXPECT_EQ(distinct, items) << "an item stands twice in its category";
    // No name was cut to fit its field.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line that starts with "[!]" names a category; the other lines name items. The mark is
        // left out of the length, and the source text is measured because a fixed-length record
        // would not show that a name had been cut.
        const QString name = line.startsWith(QStringLiteral("[!]")) ? line.mid(3) : line;
        EXPECT_LE(name.size(), 30) << name.toStdString();
    }
}

TEST(StarterCatalogueText, GoesOnlyIntoAFolderWithoutCatalogue) {
    QTemporaryDir fresh;
    ASSERT_TRUE(plantStarterCatalogueIn(fresh.path()));
    EXPECT_TRUE(QFileInfo::exists(fresh.filePath(QStringLiteral("category.new"))));
    EXPECT_TRUE(QFileInfo::exists(fresh.filePath(QStringLiteral("std_item.new"))));

    QTemporaryDir used;
    // An empty std_item.lst is enough to count as a catalogue in use. The call then returns false
    // and writes no std_item.new beside it.
    QFile lst(used.filePath(QStringLiteral("std_item.lst")));
    ASSERT_TRUE(lst.open(QIODevice::WriteOnly));
    lst.close();
    EXPECT_FALSE(plantStarterCatalogueIn(used.path()));
    EXPECT_FALSE(QFileInfo::exists(used.filePath(QStringLiteral("std_item.new"))));
}

// ---------------------------------------------------------------- colours, focus, names

QPalette darkPalette() {
    // A dark colour scheme with light text. setColor() without a group sets the active, inactive
    // and disabled colours alike, so any difference between the groups in a later check comes from
    // the program.
    QPalette p;
    const QColor window(49, 54, 59), view(35, 38, 41), text(239, 240, 241);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, view);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return p;
}

// Brightness from 0 for black to 1 for white, weighted by how strongly the eye sees each channel
// and without gamma correction. The dark palette's window colour (49, 54, 59) gives about 0.21 and
// its text (239, 240, 241) about 0.94.
double luminanceOf(QRgb c) {
    return (0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c)) / 255.0;
}

// Runs a window test under the dark palette. The palette is set before start() builds the window,
// and the window is destroyed before the old palette returns, so no live window goes through the
// change back.
class DarkScheme : public WindowTest {
  protected:
    QPalette saved = QApplication::palette();
    void SetUp() override { QApplication::setPalette(darkPalette()); }
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved);
    }
};

TEST_F(DarkScheme, FixedBackgroundsBringTheirTextAndFixedTextStaysReadable) {
    writeCatalogue();
    start();
    // Controls that keep a light background under any scheme, with the colour expected. Their text
    // colours have to fit that background, since the scheme's light text would vanish on it.
    struct Fixed {
        const Control* control;
        QColor back;
    } fixed[] = {
        {&s.screen.categoryList, Qt::white},
        {&s.screen.itemList, Qt::white},
        {&s.screen.todaysList, Qt::white},
        {&s.screen.recipeList, QColor(192, 255, 255)},
        {&s.screen.notesEditor, QColor(192, 255, 255)},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.control->name());
        const QPalette p = widget(*f.control)->palette();
        EXPECT_EQ(p.color(QPalette::Base), f.back);
        EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)),
                  kReadableContrast);
        // The scheme's placeholder grey (160, 160, 160) reaches just about 2.6 to 1 on white by
        // the usual WCAG formula, so the hint colour is checked apart from the text colour.
        EXPECT_GE(contrastRatio(p.color(QPalette::PlaceholderText), p.color(QPalette::Base)),
                  kReadableContrast);
        // The selected row while the window or list lacks focus: its text is measured against the
        // inactive mark and not against the list's background.
        EXPECT_GE(contrastRatio(p.color(QPalette::Inactive, QPalette::HighlightedText),
                                p.color(QPalette::Inactive, QPalette::Highlight)),
                  kReadableContrast);
    }
    // Blue text on the scheme's own dark background.
    for (const Control* c : std::vector<const Control*>{
             &s.screen.editItemHint, &s.screen.recipeListLabel, &s.screen.editItemBox}) {
        SCOPED_TRACE(c->name());
        const QPalette p = widget(*c)->palette();
        EXPECT_GE(contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)),
                  kReadableContrast);
        EXPECT_GT(p.color(QPalette::WindowText).blue(), p.color(QPalette::WindowText).red());
    }

    // What is painted: dark letters on white in the category list's first row.
    ListView* cats = view(s.screen.categoryList);
    // visualRect() answers in viewport coordinates, so the picture is taken from the viewport and
    // not from the list with its frame.
    const QRect row = cats->visualRect(cats->model()->index(0, 0));
    const QImage img = cats->viewport()->grab(row).toImage();
    // Starts at white, the brightest value, and sinks to the darkest pixel met. Had the scheme's
    // light text been painted on white, this would stay near 0.94 and miss the limit of 0.3.
    double darkest = 1;
    int white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            darkest = std::min(darkest, luminanceOf(px));
            // The comparison adds 1 for a fully white pixel and 0 otherwise. More than half of the
            // row must be background.
            white += px == qRgb(255, 255, 255);
        }
    EXPECT_LT(darkest, 0.3);
    EXPECT_GT(white, img.width() * img.height() / 2);
}

TEST_F(DarkScheme, AnInactiveSelectionIsATintOfTheActiveOne) {
    writeCatalogue();
    start();
    for (const Control* c :
         std::vector<const Control*>{&s.screen.categoryList, &s.screen.itemList,
                                     &s.screen.todaysList, &s.screen.recipeList}) {
        SCOPED_TRACE(c->name());
        const QPalette p = widget(*c)->palette();
        const QColor active = p.color(QPalette::Active, QPalette::Highlight);
        const QColor inactive = p.color(QPalette::Inactive, QPalette::Highlight);
        // The palette set for this test has one highlight colour for both groups, so the
        // difference must have been made for the list.
        EXPECT_NE(active, inactive);
        EXPECT_EQ(active, QColor(61, 174, 233));
        // Nearer to the list's background than the active mark is.
        EXPECT_LT(contrastRatio(inactive, p.color(QPalette::Base)),
                  contrastRatio(active, p.color(QPalette::Base)));
    }
}

TEST_F(WindowTest, TabGoesFromTheCategoriesToTheItemsToTodaysList) {
    writeCatalogue();
    start();
    window->activateWindow();
    // A widget gets the keyboard focus just in an active window, so the activation is awaited
    // before focus is set and Tab is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    widget(s.screen.categoryList)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget(s.screen.categoryList)->hasFocus(); }));
    // The key goes to whichever widget has the focus at that moment, as on a desktop, so the
    // second Tab starts from where the first one led.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), widget(s.screen.itemList));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), widget(s.screen.todaysList));
}

TEST_F(WindowTest, ListsEditorAndButtonsHaveNamesThatOutliveTheToolTips) {
    start();
    EXPECT_EQ(widget(s.screen.categoryList)->accessibleName(), QStringLiteral("Categories"));
    EXPECT_EQ(widget(s.screen.itemList)->accessibleName(), QStringLiteral("Line items"));
    EXPECT_EQ(widget(s.screen.todaysList)->accessibleName(), QStringLiteral("Today's list"));
    EXPECT_EQ(widget(s.screen.recipeList)->accessibleName(), QStringLiteral("Available Recipes"));
    EXPECT_EQ(widget(s.screen.notesEditor)->accessibleName(), QStringLiteral("Recipe notes"));
    // With the tool tips gone, the buttons must still have a name. One that was merely borrowed
    // from the tool tip would be empty now.
    window->handle([&] { s.optionCommands.clearToolTips(); });
    settle();
    int named = 0;
    for (const auto& info : s.screen.toolbar.buttons()) {
        if (info.separator())
            continue;
        QWidget* button = window->toolBar()->widgetForAction(window->toolbarAction(info.key));
        ASSERT_NE(button, nullptr) << info.key;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << info.key;
        ++named;
    }
    // The count keeps the loop from passing on a toolbar with no buttons or with some missing.
    EXPECT_EQ(named, 11);
    EXPECT_EQ(window->toolBar()->widgetForAction(window->toolbarAction("Print"))->accessibleName(),
              QStringLiteral("Print your shopping list or recipe"));
    EXPECT_EQ(widget(s.screen.getIngredientsButton)->accessibleName(),
              QStringLiteral("Paste the ingredients for this recipe to your shopping list"));
}

TEST_F(WindowTest, EmptyListsSayWhereToBeginWithoutAnEntry) {
    writeCatalogue();
    start();
    EXPECT_TRUE(view(s.screen.categoryList)->emptyHintText().isEmpty());
    EXPECT_EQ(view(s.screen.itemList)->emptyHintText(),
              QStringLiteral("Click a category below to see its items."));
    EXPECT_TRUE(
        view(s.screen.todaysList)->emptyHintText().contains(QStringLiteral("Double-click")));
    // The hint is painted and is not a row: both the view's model and the program's own list still
    // count 0, so it can't be selected, saved or printed as an entry.
    EXPECT_EQ(view(s.screen.todaysList)->model()->rowCount(), 0);
    EXPECT_EQ(s.screen.todaysList.count(), 0);

    clickCategory("Dairy");
    EXPECT_TRUE(view(s.screen.itemList)->emptyHintText().isEmpty());
    doubleClick(view(s.screen.itemList), 0);
    EXPECT_TRUE(view(s.screen.todaysList)->emptyHintText().isEmpty());

    // A category with no items says so, and the hint is painted.
    window->handle([&] {
        // Sets up the state of a chosen category without items directly. The hint must differ from
        // the one at the start, where no category was chosen.
        s.screen.categoryEdit.setText(padded("Empty"));
        s.screen.itemList.clear();
    });
    settle();
    EXPECT_TRUE(view(s.screen.itemList)->emptyHintText().contains(QStringLiteral("New Item")));
    const QImage img = view(s.screen.itemList)->viewport()->grab().toImage();
    // Counts pixels that are not white. The list has no rows now, so the marks in its viewport are
    // those of the hint.
    int marked = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) marked += img.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(marked, 20);
}

TEST_F(WindowTest, EveryCaptionFitsItsControlInBoldAndNormal) {
    writeCatalogue();
    start();
    window->handle([&] {
        // The recipe panel and the item box are brought up first, so their captions are measured
        // with these controls on show.
        s.viewCommands.showRecipeCollection();
        s.screen.editItemBox.setVisible(true);
    });
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "normal");
        window->handle([&] {
            // Setting the option alone is not relied on: adjustFonts() follows it, and the font
            // check below confirms that the widget really changed.
            s.options.setBoldFonts(bold);
            s.optionCommands.adjustFonts();
        });
        settle();
        int checked = 0;
        for (Control* c : s.screen.controls()) {
            QWidget* w = widget(*c);
            QString text;
            int flags = Qt::TextSingleLine;
            QSize room;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                text = l->text();
                flags = l->wordWrap() ? Qt::TextWordWrap : flags;
                room = l->contentsRect().size();
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                text = b->text();
                // Leaves 4 pixels at each side and 1 above and below for the button's frame; a
                // button of 80 by 25 has 72 by 23 for its text.
                room = b->size() - QSize(8, 2);
            }
            // Controls that are neither labels nor push buttons leave `text` empty and are skipped
            // here together with blank ones.
            if (text.isEmpty())
                continue;
            SCOPED_TRACE(c->name());
            EXPECT_EQ(w->font().bold(), bold);
            // The text is laid out at the real width with height to spare, so a wrapping label
            // shows how many lines it needs. A single word wider than the control still shows in
            // the width.
            const QRect need =
                QFontMetrics(w->font()).boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
            EXPECT_LE(need.width(), room.width());
            EXPECT_LE(need.height(), room.height());
            ++checked;
        }
        EXPECT_EQ(checked,
                  5);  // editItemHint, recipeListLabel and the three buttons of the item box
    }
}

// ---------------------------------------------------------------- printing

TEST(PrintDefaults, ThePrintersOwnPaperAndOrientation) {
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the page layout be set and read back on a machine with no printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    QtPrinter::usePrinterDefaults(printer, QPageSize(QPageSize::Letter), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A printer that tells no paper keeps what it has.
    QtPrinter::usePrinterDefaults(printer, QPageSize(), QPageLayout::Portrait);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST(PrintFont, CourierNewComesThroughItsStandInBeforeTheGenericFixedFont) {
    const QFont font = QtPrinter::qtFont(PrintFont{"Courier New", 10, false});
    // QFontInfo describes the font really used, where QFont just holds what was asked for.
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("Courier New"), Qt::CaseInsensitive))
        GTEST_SKIP() << "Courier New itself is installed";
    if (!families.contains(QStringLiteral("Liberation Mono")))
        GTEST_SKIP() << "no metric-compatible stand-in installed";
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Mono"));
}

// ---------------------------------------------------------------- the window's place

TEST_F(WindowTest, TheWindowComesBackWhereItWasLeft) {
    start();
    const QRect left(90, 70, 700, 460);
    window->setGeometry(left);
    settle();
    // Read back because the window system may adjust the geometry asked for; the second window is
    // compared with what the first one really had.
    const QRect placed = window->geometry();
    saveWindowState(*window);
    EXPECT_TRUE(windowStateFile().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    // The place belongs to the user's configuration, so no window.ini may appear in the program's
    // data folder.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(h.folder.file("window.ini"))));

    // The second window has its own program and folder, so the saved file is what carries the
    // place across.
    pv::test::Harness other;
    MainWindow again(other.program);
    ASSERT_TRUE(restoreWindowState(again));
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.geometry().size(), placed.size());
    EXPECT_EQ(again.geometry().topLeft(), placed.topLeft());
    // Removed so that a later test does not start with this window's place.
    QFile::remove(windowStateFile());
}

}  // namespace
}  // namespace pv::qt::test
