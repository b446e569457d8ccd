// Provendle!: builds the desktop services, the logical main window and its widgets, and runs.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "qt/caldav_server.h"
#include "qt/data_location.h"
#include "qt/icons.h"
#include "qt/keyring_store.h"
#include "qt/main_window.h"
#include "qt/print_preview.h"
#include "qt/qt_help.h"
#include "qt/qt_printer.h"
#include "qt/qt_services.h"
#include "qt/qt_shell.h"
#include "qt/running_copy.h"
#include "qt/share_list_dialog.h"
#include "qt/splash_window.h"
#include "qt/starter.h"
#include "qt/termination.h"
#include "qt/test_control.h"
#include "qt/text_codec.h"
#include "qt/translations.h"
#include "qt/twips.h"
#include "qt/window_state.h"
#include "ui/program.h"

namespace {

#ifndef PROVENDLE_VERSION
#define PROVENDLE_VERSION "0"
#endif
#ifndef PROVENDLE_APP_ID
#define PROVENDLE_APP_ID "org.provendle.Provendle"
#endif

void describeProgram() {
    // No display name: Qt would add it to every window title, and the titles are the program's own.
    QCoreApplication::setApplicationName(QStringLiteral("provendle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROVENDLE_VERSION));
}

// The command line knows --help and --version only; both print and end the program before any
// window is made or any file touched. Anything else is refused.
void readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main",
        "Provendle! keeps a household's catalogue of shopping items by category and builds "
        "from it the list to take to the shop.\n\n"
        "For testing only, the environment variable PROVENDLE_PHONE_ADDRESS=127.0.0.1 makes "
        "File > Send List to Phone listen on and show that loopback address alone, instead of "
        "the computer's local network address. PROVENDLE_TEST_CONTROL=SOCKET makes the program "
        "take a few commands on that local socket, for whole-program checks where no input "
        "can be given (a headless Wayland compositor)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QCoreApplication::translate(
                           "main", "%1: takes no arguments other than the options of --help.")
                           .arg(QCoreApplication::applicationName())));
        std::exit(1);
    }
}

bool asksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" ||
            a == "--version")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (asksForHelpOrVersion(argc, argv)) {
        // Without a display connection: the help must also print where no desktop runs.
        QCoreApplication console(argc, argv);
        describeProgram();
        pv::qt::installTranslations();
        readCommandLine(console.arguments());
        return 0;
    }
    // The launcher's activation token, taken before any window of this copy can use it up: a
    // later start hands it on to the running copy, whose window is the one to come forward.
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    QApplication app(argc, argv);
    describeProgram();
    // Before any window or text of the program is made.
    pv::qt::installTranslations();
    // The same id names the desktop entry, the icon and the AppStream data; Wayland matches the
    // window to its entry by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(PROVENDLE_APP_ID));
    // Qt has taken its own options (-platform, -style) by now; nothing else may be left.
    readCommandLine(app.arguments());
    pv::qt::loadResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/provendle.svg")));

    // The shared list's server: the syncs call it on their worker thread, the Share List box on
    // its Connect thread; the password store is called on the window's thread only.
    const auto tasks = std::make_shared<pv::qt::CalDavServer>();
    pv::qt::KeyringStore keyring;
    pv::qt::QtDialogs dialogs;
    dialogs.setTaskServer(tasks);
    pv::qt::QtPrinter printer;
    pv::qt::QtClipboard clipboard;
    pv::qt::QtHelpEngine help;
    pv::qt::QtShell shell;
    pv::qt::QtClock clock;
    pv::qt::QtEventLoop events;
    pv::qt::QtCursor cursor;
    pv::qt::QtPrintPreview preview;
    pv::Program program(pv::Services{dialogs, printer, clipboard, help, shell, clock, events,
                                     cursor, tasks.get(), &keyring});
    pv::MainScreen& screen = program.screen;
    const QString data = pv::qt::dataFolderFor(QCoreApplication::applicationDirPath());
    program.place.starterCatalogue = pv::qt::fromQString(pv::qt::starterCatalogueText());
    program.place.programFolder = pv::qt::fromQString(QDir::toNativeSeparators(data));

    // The design size, centred on the screen.
    constexpr int kDesignWidth = 9015;
    constexpr int kDesignHeight = 5910;
    int left = 450;
    int top = 825;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        const int dpiX = static_cast<int>(s->logicalDotsPerInchX());
        const int dpiY = static_cast<int>(s->logicalDotsPerInchY());
        left = pv::qt::pixelsToTwips(area.center().x(), dpiX) - kDesignWidth / 2;
        top = pv::qt::pixelsToTwips(area.center().y(), dpiY) - kDesignHeight / 2;
        left = std::max(left, pv::qt::pixelsToTwips(area.left(), dpiX));
        top = std::max(top, pv::qt::pixelsToTwips(area.top(), dpiY));
    }
    screen.form.move(left, top, kDesignWidth, kDesignHeight);

    pv::qt::MainWindow window(program);
    pv::qt::restoreWindowState(window);
    pv::qt::SplashWindow splash(screen.splash);
    dialogs.setParent(&window);
    printer.setDialogParent(&window);
    preview.setParent(&window);
    program.printCommands.preview = &preview;
    help.setParent(&window);
    events.setEndHandler([&window] { window.endProgram(); });
    QObject::connect(&window, &pv::qt::MainWindow::programEnded, &app,
                     [&window] { pv::qt::saveWindowState(window); });
    QObject::connect(&window, &pv::qt::MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // Before start-up, so that a whole-program check can follow the splash and its boxes.
    pv::qt::TestControl::fromEnvironment(window);
    window.load();
    const QString folder = pv::qt::toQString(program.place.dataFolder.string());
    std::unique_ptr<pv::qt::RunningCopyListener> listener;
    if (program.place.folderLock.state() == pv::FolderLock::State::HeldElsewhere) {
        // The user has read why this copy ends; the window to use instead comes to the front.
        pv::qt::askRunningCopyToShow(folder, activationToken);
    } else if (program.place.folderLock.held()) {
        listener = std::make_unique<pv::qt::RunningCopyListener>(
            folder, [&window](const QByteArray& token) {
                pv::qt::bringToFront(window, token);
                pv::qt::TestControl::note("brought to front, token: " + token);
            });
    }
    pv::qt::closeOnTerminationRequest(window);
    const int code = app.exec();
    // No thread is left waiting on the network as the program ends: the calls under way give
    // up, the sync's worker and the Share List box's Connects are waited for.
    tasks->cancelAll();
    program.sharingCommands.stop();
    pv::qt::ShareListDialog::finishConnects();
    return code;
}
