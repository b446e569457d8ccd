#include "qt/qt_shell.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "qt/desktop_entry.h"
#include "qt/text_codec.h"

namespace pv::qt {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The types whose default handler opens `target`, the preferred one first.
QStringList handlerTypes(const QString& target) {
    // Tolerant: an address may hold blanks and other characters a strict parse refuses.
    const QUrl url(target);
    // A one-letter scheme is a drive letter, not an address.
    if (url.scheme().size() > 1 && !url.isLocalFile()) {
        const QString scheme = url.scheme().toLower();
        QStringList types{QStringLiteral("x-scheme-handler/") + scheme};
        if (scheme == QLatin1String("https"))
            types << QStringLiteral("x-scheme-handler/http");
        return types;
    }
    const QString file = url.isLocalFile() ? url.toLocalFile() : target;
    return {QMimeDatabase().mimeTypeForFile(file).name()};
}
#endif

}  // namespace

std::string QtShell::findExecutable(const std::string& target) {
#if defined(Q_OS_MACOS)
    // The system's opener hands every address and file to its default application.
    (void)target;
    return "/usr/bin/open %u";
#elif defined(Q_OS_UNIX)
    const XdgFolders folders = XdgFolders::fromEnvironment();
    for (const QString& type : handlerTypes(toQString(target))) {
        const QString entry = defaultApplication(type, folders);
        if (entry.isEmpty())
            continue;
        const QString exec = desktopEntryExec(entry);
        std::string asText = fromQString(exec);
        found_.insert(toQString(asText), exec);
        return asText;
    }
    return {};
#else
    // No desktop-entry registry on this platform; the user is told that no browser was found.
    (void)target;
    return {};
#endif
}

bool QtShell::execute(const std::string& program, const std::string& argument) {
    const QString command = toQString(program);
    const QStringList args = execArguments(found_.value(command, command), toQString(argument));
    if (args.isEmpty())
        return false;
    return QProcess::startDetached(args.first(), args.mid(1));
}

}  // namespace pv::qt
