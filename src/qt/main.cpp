// Provendle!: builds the desktop services, the logical main window and its widgets, and runs.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QUuid>

#include "qt/icons.h"
#include "qt/main_window.h"
#include "qt/print_preview.h"
#include "qt/qt_help.h"
#include "qt/qt_printer.h"
#include "qt/qt_services.h"
#include "qt/qt_shell.h"
#include "qt/splash_window.h"
#include "qt/termination.h"
#include "qt/text_codec.h"
#include "qt/twips.h"
#include "ui/main_screen.h"

namespace {

// Whether files can be created in `folder`: the only sure test is to make one.
bool writable(const QString& folder) {
    const QString probe = QDir(folder).filePath(QStringLiteral(".provendle-probe-") +
                                                QUuid::createUuid().toString(QUuid::WithoutBraces));
    QFile f(probe);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.close();
    f.remove();
    return true;
}

// The program's own folder when it can hold the data files (a portable copy, a build tree);
// otherwise the user's data folder for the program.
QString dataFolder() {
    const QString own = QCoreApplication::applicationDirPath();
    if (writable(own))
        return own;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return user;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Provendle!"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brimcote"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brimcote.example"));
    pv::qt::loadResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/provendle.svg")));

    pv::qt::QtDialogs dialogs;
    pv::qt::QtPrinter printer;
    pv::qt::QtClipboard clipboard;
    pv::qt::QtHelpEngine help;
    pv::qt::QtShell shell;
    pv::qt::QtClock clock;
    pv::qt::QtEventLoop events;
    pv::qt::QtCursor cursor;
    pv::qt::QtPrintPreview preview(printer);
    pv::MainScreen screen(
        pv::Services{dialogs, printer, clipboard, help, shell, clock, events, cursor});
    screen.programFolder = pv::qt::fromQString(QDir::toNativeSeparators(dataFolder()));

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

    pv::qt::MainWindow window(screen);
    pv::qt::SplashWindow splash(screen.splash);
    dialogs.setParent(&window);
    printer.setDialogParent(&window);
    preview.setParent(&window);
    screen.preview = &preview;
    help.setParent(&window);
    events.setEndHandler([&window] { window.endProgram(); });
    QObject::connect(&window, &pv::qt::MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    window.load();
    pv::qt::closeOnTerminationRequest(window);
    return app.exec();
}
