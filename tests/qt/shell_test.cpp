// The program launcher: the desktop's default browser found through its desktop entry, and the
// address handed to it as one argument, never through a command interpreter.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "qt/desktop_entry.h"
#include "qt/qt_shell.h"
#include "qt/text_codec.h"
#include "support/fake_services.h"

namespace pv::qt {
namespace {

// Follows a web address from a desktop entry to a started process. The first test gives Exec lines
// straight to execArguments. The StandInDesktop tests build a private XDG tree, ask for the
// handler of an address, and in some of them pass the command that findExecutable returns on to
// execute, which starts it. What they share is the process environment, so the XDG variables must
// point into the temporary folder before any lookup and be put back after. The last test starts a
// plain program path with no desktop entry.
TEST(DesktopEntryExec, FieldCodesQuotingAndEscapes) {
    // The blank, the & and the $( ) show whether the address goes in after the line is split: put
    // in before, it would break in two at "a b".
    const QString url = QStringLiteral("https://x.example/a b?c=1&d=$(e)");
    struct Case {
        QString exec;
        QStringList args;
    };
    // An empty list means the line gives no command: an unclosed quote, no text, or a code with no
    // program before it. In the backslash case the eight in the source are four in the Exec text,
    // two after the string escapes and one after the quoting, hence x\y.
    const Case cases[] = {
        {QStringLiteral("browser %u"), {QStringLiteral("browser"), url}},
        {QStringLiteral("browser %U --fresh"),
         {QStringLiteral("browser"), url, QStringLiteral("--fresh")}},
        {QStringLiteral("browser %F"), {QStringLiteral("browser"), url}},
        {QStringLiteral("browser %f"), {QStringLiteral("browser"), url}},
        // Without a code the address comes last.
        {QStringLiteral("/usr/bin/browser --new-window"),
         {QStringLiteral("/usr/bin/browser"), QStringLiteral("--new-window"), url}},
        {QStringLiteral("browser --url=%u"),
         {QStringLiteral("browser"), QStringLiteral("--url=") + url}},
        // Other codes go, with the argument they were alone in.
        {QStringLiteral("browser %i %c %k -a%d %u"),
         {QStringLiteral("browser"), QStringLiteral("-a"), url}},
        {QStringLiteral("browser 100%% %u"),
         {QStringLiteral("browser"), QStringLiteral("100%"), url}},
        {QStringLiteral("\"/opt/my browser/run\" \"a \\\"b\\\" \\$c\" %u"),
         {QStringLiteral("/opt/my browser/run"), QStringLiteral("a \"b\" $c"), url}},
        // The string escapes of a desktop file come first: \\\\ is one backslash in quotes.
        {QStringLiteral("\"x\\\\\\\\y\" %u"), {QStringLiteral("x\\y"), url}},
        // ... and an escaped blank separates arguments like any other.
        {QStringLiteral("two\\sparts %u"), {QStringLiteral("two"), QStringLiteral("parts"), url}},
        // A code inside quotes is no code.
        {QStringLiteral("browser \"%u\""), {QStringLiteral("browser"), QStringLiteral("%u"), url}},
        // Only one place takes the address.
        {QStringLiteral("browser %u %u"), {QStringLiteral("browser"), url}},
        {QStringLiteral("  browser   %u  "), {QStringLiteral("browser"), url}},
        {QStringLiteral("\"unclosed %u"), {}},
        {QStringLiteral(""), {}},
        {QStringLiteral("%u"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(execArguments(c.exec, url), c.args) << c.exec.toStdString();
}

// A private desktop: XDG folders in a temporary folder, a stand-in browser that records its
// arguments, and the environment put back afterwards.
class StandInDesktop : public ::testing::Test {
  protected:
    pv::test::TempFolder folder;
    // The values from before the test; nullopt marks a variable that was not set, which is
    // different from one set to nothing.
    std::map<QByteArray, std::optional<QByteArray>> saved;

    // All five variables are saved before the first is changed, including XDG_CURRENT_DESKTOP,
    // which a test may set itself.
    void SetUp() override {
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                              "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"}) {
            saved[v] = qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt;
        }
        // write() opens files but makes no folders, so each folder a test writes to must exist
        // first.
        for (const char* d :
             {"config", "sysconfig", "data/applications", "sysdata/applications", "stand in"})
            std::filesystem::create_directories(folder.path() / d);
        // All four are set because an unset one falls back to the standard places, where the
        // machine's own browser could be found.
        qputenv("XDG_CONFIG_HOME", path("config"));
        qputenv("XDG_CONFIG_DIRS", path("sysconfig"));
        qputenv("XDG_DATA_HOME", path("data"));
        qputenv("XDG_DATA_DIRS", path("sysdata"));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    // GoogleTest runs this after a failed ASSERT too, so a broken test does not leave its folders
    // to the next one.
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

    QByteArray path(const std::string& rel) const {
        return QByteArray::fromStdString((folder.path() / rel).string());
    }
    // Replaces the whole file, so a second write to a list drops its earlier sections. The stream
    // is a temporary and closes at the end of the statement, so the text is on disk before the
    // next step reads it.
    void write(const std::string& rel, const std::string& text) const {
        std::ofstream(folder.path() / rel, std::ios::binary) << text;
    }

    // A browser in a folder whose name has a blank, which writes its arguments, each ended by a
    // NUL byte, to `record`.
    std::string installStandIn() {
        const std::string script = (folder.path() / "stand in" / "browser.sh").string();
        const std::string record = (folder.path() / "record").string();
        // The arguments gather in a .part file that is renamed at the end, so whoever waits for
        // the record never sees half of it. The first command empties the .part file, which gives
        // a record even for a call without arguments.
        write("stand in/browser.sh", "#!/bin/sh\n: > '" + record +
                                         ".part'\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> '" +
                                         record + ".part'; done\nmv '" + record + ".part' '" +
                                         record + "'\n");
        // A file made by a stream has no execute permission, and without it the script could not
        // be started.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The quotes keep the path whole: its folder "stand in" has a blank.
        registerEntry("standin-browser.desktop", "Exec=\"" + script + "\" --new-window %u\n");
        // gone.desktop is not registered, so the lookup has to pass over it and take the second
        // name.
        write("config/mimeapps.list",
              "[Default "
              "Applications]\nx-scheme-handler/https=gone.desktop;standin-browser.desktop;\n");
        return record;
    }
    // The keys land in the main group. The action group after them has its own Exec, so a reader
    // that ignored groups and took the last one would get /bin/false. The added line break lets
    // `keys` end without one.
    void registerEntry(const std::string& id, const std::string& keys) {
        write("data/applications/" + id, "[Desktop Entry]\nType=Application\nName=Stand-in\n" +
                                             keys +
                                             "\n[Desktop Action other]\nExec=/bin/false %u\n");
    }

    // The browser runs beside the test, hence the wait. The record is removed after reading, so
    // that the next call waits for a new one instead of reading the old. If none comes, the check
    // fails and the list is empty.
    std::vector<std::string> recorded(const std::string& record) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(record); }, 5000));
        std::ifstream in(record, std::ios::binary);
        std::vector<std::string> args;
        std::string a;
        while (std::getline(in, a, '\0')) args.push_back(a);
        std::filesystem::remove(record);
        return args;
    }
    std::size_t entriesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()));
    }
};

TEST_F(StandInDesktop, TheAddressArrivesAsOneArgumentWhateverItHolds) {
    const std::string record = installStandIn();
    const std::size_t before = entriesInFolder();
    QtShell shell;
    for (const std::string url :
         {"https://www.brimcote.example/", "https://www.brimcote.example/a page?x=1&y=2;echo hi",
          "https://x.example/$(touch pwned)`touch pwned2`'\"|>out *"}) {
        // This is the Exec text with its quotes and %u, not a bare path; execute splits it and
        // puts the address in.
        const std::string program = shell.findExecutable(url);
        ASSERT_FALSE(program.empty());
        ASSERT_TRUE(shell.execute(program, url));
        EXPECT_EQ(recorded(record), (std::vector<std::string>{"--new-window", url}));
    }
    // Nothing the address holds was run, and nothing else was written.
    EXPECT_EQ(entriesInFolder(), before);
}

TEST_F(StandInDesktop, TheWebsiteCommandStartsTheDefaultBrowserWithTheHomeAddress) {
    const std::string record = installStandIn();
    pv::test::Harness h;
    QtShell shell;
    // Only the shell is the real one, so the menu command runs through to a started process while
    // its question goes to the fake dialogs.
    Program program(
        Services{h.dialogs, h.printer, h.clipboard, h.help, shell, h.clock, h.clock, h.cursor});
    MainScreen& screen = program.screen;
    program.place.programFolder = h.folder.path().string();
    program.place.build.homeUrl = "https://www.brimcote.example/welcome page";
    screen.form.setClientSize(8895, 5220);
    program.startupCommands.startUp();
    // Queued before the click, because the question is asked while onClick runs.
    h.dialogs.answer(Answer::Yes);
    screen.menuItem(Command::VisitMaker).onClick();
    EXPECT_EQ(recorded(record), (std::vector<std::string>{
                                    "--new-window", "https://www.brimcote.example/welcome page"}));
    EXPECT_EQ(h.dialogs.shown.size(), 1u);
}

// Each step adds a stronger source and mostly leaves the weaker ones in place, so the order of the
// writes matters.
TEST_F(StandInDesktop, DefaultsAssociationsAndRemovalsChooseTheHandler) {
    for (const char* id : {"one.desktop", "two.desktop", "three.desktop"})
        registerEntry(id, std::string("Exec=/usr/bin/") + id + " %u");
    // Hidden=true makes an entry count as deleted; the cache below names it first, and
    // three.desktop must still be chosen.
    registerEntry("hidden.desktop", "Exec=/usr/bin/hidden %u\nHidden=true");
    // Holds the folders, not the lists: the same value gives new answers as the files change.
    const XdgFolders f = XdgFolders::fromEnvironment();
    const auto handler = [&](const char* type) {
        return QFileInfo(defaultApplication(QString::fromLatin1(type), f)).fileName().toStdString();
    };

    // Nothing registered anywhere.
    EXPECT_EQ(handler("x-scheme-handler/https"), "");
    // Only the application's own declaration, in the cache of the system's data folder.
    write("sysdata/applications/mimeinfo.cache",
          "[MIME Cache]\nx-scheme-handler/https=hidden.desktop;three.desktop;\n");
    EXPECT_EQ(handler("x-scheme-handler/https"), "three.desktop");
    // An association added by the user counts before the cache; one the user removed does not.
    write("config/mimeapps.list",
          "[Added Associations]\nx-scheme-handler/https=one.desktop;two.desktop;\n"
          "[Removed Associations]\nx-scheme-handler/https=one.desktop;\n");
    EXPECT_EQ(handler("x-scheme-handler/https"), "two.desktop");
    // A default wins, also one set in the system's list; the user's own list counts first.
    write("sysconfig/mimeapps.list",
          "[Default Applications]\nx-scheme-handler/https=three.desktop\n");
    EXPECT_EQ(handler("x-scheme-handler/https"), "three.desktop");
    // The rewrite also drops the user's removal of one.desktop, which can now be the default.
    write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=one.desktop\n");
    EXPECT_EQ(handler("x-scheme-handler/https"), "one.desktop");
    // The current desktop's own list comes before the general one.
    write("config/xfce-mimeapps.list",
          "[Default Applications]\nx-scheme-handler/https=two.desktop\n");
    // The first name in lower case gives xfce-mimeapps.list. `f` was read before this was set, so
    // the check below reads the environment again.
    qputenv("XDG_CURRENT_DESKTOP", "XFCE:Other");
    EXPECT_EQ(QFileInfo(defaultApplication(QStringLiteral("x-scheme-handler/https"),
                                           XdgFolders::fromEnvironment()))
                  .fileName(),
              QStringLiteral("two.desktop"));
    EXPECT_EQ(handler("x-scheme-handler/mailto"), "");
}

TEST_F(StandInDesktop, AnHttpsAddressFallsBackToTheHttpHandler) {
    registerEntry("web.desktop", "Exec=/usr/bin/web %u");
    write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=web.desktop\n");
    QtShell shell;
    EXPECT_EQ(shell.findExecutable("https://www.brimcote.example/"), "/usr/bin/web %u");
    // The fallback is for https alone: a mail address must not end up at the http handler.
    EXPECT_EQ(shell.findExecutable("mailto:someone@brimcote.example"), "");
}

TEST_F(StandInDesktop, NoBrowserAndABrowserThatIsGone) {
    QtShell shell;
    EXPECT_EQ(shell.findExecutable("https://www.brimcote.example/"), "");
    registerEntry("gone.desktop", "Exec=" + (folder.path() / "no such browser").string() + " %u");
    write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=gone.desktop\n");
    const std::string program = shell.findExecutable("https://www.brimcote.example/");
    // The lookup does not ask whether the program exists; that shows only when execute fails to
    // start it.
    ASSERT_FALSE(program.empty());
    EXPECT_FALSE(shell.execute(program, "https://www.brimcote.example/"));
    // An unclosed quote gives no arguments, so there is nothing to start.
    EXPECT_FALSE(shell.execute("\"unclosed", "https://www.brimcote.example/"));
}

TEST(QtShellTest, APlainProgramGetsTheArgumentWholeWithoutACommandInterpreter) {
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        GTEST_SKIP() << "no touch program";
    pv::test::TempFolder folder;
    // Characters a command interpreter would act on.
    const std::string name = (folder.path() / "a b;echo x>$(y).txt").string();
    QtShell shell;
    // The path has no field code, so the name is added as the last argument.
    ASSERT_TRUE(shell.execute(touch.toStdString(), name));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(name); }, 5000));
    // A name split at its blank would have left a file called "a" here instead.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace pv::qt
