#pragma once
// The desktop's default applications, as the freedesktop.org conventions lay them down: which
// desktop entry opens a type of file or address, and how its Exec line becomes a program and
// its arguments. No command interpreter is involved at any point.

#include <QString>
#include <QStringList>

namespace pv::qt {

// The folders the lookups search, in order of precedence.
struct XdgFolders {
    QString configHome;
    QStringList configDirs;
    QString dataHome;
    QStringList dataDirs;
    // The names of XDG_CURRENT_DESKTOP, lower case; each may have a mimeapps list of its own.
    QStringList desktops;

    // From the environment, with the documented defaults for unset variables.
    static XdgFolders fromEnvironment();
};

// The desktop entry file of the default application for `mimeType` (for example
// "x-scheme-handler/https"), or empty when no installed application is registered for it.
QString defaultApplication(const QString& mimeType, const XdgFolders& folders);

// The Exec line of a desktop entry file; empty when the file cannot be read, is hidden or has none.
QString desktopEntryExec(const QString& path);

// The program and its arguments for `exec` opening `target`: a file or address field code
// (%f %F %u %U) becomes `target`, always as one argument; the other field codes are dropped; a
// line without such a code gets `target` as its last argument. Empty for a line that cannot be
// parsed (an open quote, no program).
QStringList execArguments(const QString& exec, const QString& target);

}  // namespace pv::qt
