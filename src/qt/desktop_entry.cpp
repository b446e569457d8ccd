/*
 * Finds the application registered for a type and splits its Exec line into a program and
 * arguments. XdgFolders::fromEnvironment gives the folders to search, defaultApplication goes
 * through the mimeapps lists and then the MIME caches to reach an entry file, desktopEntryExec
 * reads that file's command and execArguments fills in the target. The order of the folders is the
 * order of precedence throughout, so the first usable hit ends a search. No result is kept between
 * calls: the files are read afresh, and failure shows as an empty result.
 */
#include "qt/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <functional>

namespace pv::qt {

namespace {

// Splits a colon-separated variable, with an empty value treated like an unset one. Empty parts
// are dropped and trailing slashes cleaned off, so "/a::/b/" gives "/a" and "/b", and callers can
// append "/applications" directly.
QStringList pathList(const char* variable, const QString& fallback) {
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = fallback;
    QStringList out;
    for (const QString& p : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        out << QDir::cleanPath(p);
    return out;
}

QString homeFolder(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::cleanPath(value.isEmpty() ? QDir::homePath() + fallback : value);
}

// Calls `entry(group, key, value)` for every key of an ini-style file; false when unreadable.
bool readKeys(const QString& path,
              const std::function<void(const QString&, const QString&, const QString&)>& entry) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&f);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without "=", or with nothing before it, is skipped and does not make the file
        // unreadable.
        if (eq <= 0)
            continue;
        // The first "=" separates and later ones belong to the value: "Exec=app --x=%u" gives the
        // key "Exec" and the value "app --x=%u".
        entry(group, line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return true;
}

QStringList idList(const QString& value) {
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The file of an installed desktop entry with that id, or empty.
QString entryFile(const QString& id, const XdgFolders& folders) {
    QStringList roots{folders.dataHome};
    roots << folders.dataDirs;
    // The first folder that has the file decides, even when the entry is hidden or has no Exec. A
    // hidden copy in the user's folder thus masks the system's entry of the same id instead of
    // letting the search go on to it.
    for (const QString& root : roots) {
        const QString path = root + QStringLiteral("/applications/") + id;
        if (QFileInfo(path).isFile())
            return desktopEntryExec(path).isEmpty() ? QString() : path;
    }
    return {};
}

// The mimeapps lists, most important first.
QStringList mimeAppsLists(const XdgFolders& folders) {
    QStringList dirs{folders.configHome};
    dirs << folders.configDirs;
    dirs << folders.dataHome + QStringLiteral("/applications");
    for (const QString& d : folders.dataDirs) dirs << d + QStringLiteral("/applications");
    QStringList out;
    // In each folder the lists named for a desktop come before the common one: with the desktop
    // "kde", "/etc/xdg/kde-mimeapps.list" is read before "/etc/xdg/mimeapps.list".
    for (const QString& d : dirs) {
        for (const QString& desktop : folders.desktops)
            out << d + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        out << d + QStringLiteral("/mimeapps.list");
    }
    return out;
}

// Undoes the escapes of a desktop entry's string values (\s \n \t \r \\).
QString unescapeValue(const QString& v) {
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        // A backslash at the very end has nothing to escape and stays as it is.
        if (v[i] != QLatin1Char('\\') || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        const QChar c = v[++i];
        if (c == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (c == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (c == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (c == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + c;  // left to the quoting rules of Exec
    }
    return out;
}

}  // namespace

XdgFolders XdgFolders::fromEnvironment() {
    XdgFolders f;
    f.configHome = homeFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    f.configDirs = pathList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    f.dataHome = homeFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    f.dataDirs = pathList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // "ubuntu:GNOME" gives "ubuntu" and "gnome", in that order of precedence.
    for (const QString& d :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        f.desktops << d.toLower();
    return f;
}

QString defaultApplication(const QString& mimeType, const XdgFolders& folders) {
    const QStringList lists = mimeAppsLists(folders);
    // An explicit default wins wherever it is set.
    for (const QString& list : lists) {
        QString found;
        readKeys(list, [&](const QString& group, const QString& key, const QString& value) {
            // readKeys cannot be stopped early, so once an id has resolved the remaining lines are
            // passed over here.
            if (!found.isEmpty() || group != QLatin1String("Default Applications") ||
                key != mimeType)
                return;
            for (const QString& id : idList(value)) {
                // An id whose entry is missing or unusable leaves `found` empty, so the next id
                // gets its turn, and after the last one the next list.
                found = entryFile(id, folders);
                if (!found.isEmpty())
                    return;
            }
        });
        if (!found.isEmpty())
            return found;
    }
    // Else the first application associated with the type, unless a more important list
    // removed that association.
    QSet<QString> removed;
    // `removed` grows from call to call, so the files must be visited from the most to the least
    // important. Each file is read to its end before its ids are tried; a removal therefore also
    // counts against additions in the same file, wherever its group stands.
    auto firstAssociated = [&](const QString& file, const QString& addedGroup) {
        QStringList added;
        readKeys(file, [&](const QString& group, const QString& key, const QString& value) {
            if (key != mimeType)
                return;
            if (group == addedGroup)
                added << idList(value);
            else if (group == QLatin1String("Removed Associations"))
                for (const QString& id : idList(value)) removed.insert(id);
        });
        for (const QString& id : added) {
            if (removed.contains(id))
                continue;
            QString path = entryFile(id, folders);
            if (!path.isEmpty())
                return path;
        }
        return QString();
    };
    for (const QString& list : lists) {
        QString path = firstAssociated(list, QStringLiteral("Added Associations"));
        if (!path.isEmpty())
            return path;
    }
    // The caches come last, when the removals of all the mimeapps lists have been collected.
    QStringList roots{folders.dataHome};
    roots << folders.dataDirs;
    for (const QString& root : roots) {
        QString path = firstAssociated(root + QStringLiteral("/applications/mimeinfo.cache"),
                                       QStringLiteral("MIME Cache"));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString desktopEntryExec(const QString& path) {
    QString exec;
    bool hidden = false;
    readKeys(path, [&](const QString& group, const QString& key, const QString& value) {
        // Other groups, such as those of additional actions, can have an Exec of their own that
        // must not replace the main one.
        if (group != QLatin1String("Desktop Entry"))
            return;
        if (key == QLatin1String("Exec"))
            exec = value;
        if (key == QLatin1String("Hidden") && value == QLatin1String("true"))
            hidden = true;
    });
    return hidden ? QString() : exec;
}

QStringList execArguments(const QString& exec, const QString& target) {
    // The escapes of the value go first, the quoting after them: inside quotes, four backslashes
    // in the file become two here and one in the argument.
    const QString line = unescapeValue(exec);
    QStringList args;
    bool targetPlaced = false;
    bool programIsCode = false;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line[i] == QLatin1Char(' ')) ++i;
        if (i == n)
            break;
        QString arg;
        bool keep = false;  // an argument that was only a dropped field code goes
        if (line[i] == QLatin1Char('"')) {
            // Inside quotes a backslash escapes the next character; field codes do not apply.
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (c == QLatin1Char('\\') && i < n)
                    arg += line[i++];
                else
                    arg += c;
            }
            // An open quote makes the whole line unusable, as the end of the argument cannot be
            // known.
            if (!closed)
                return {};
            // Quotes make an argument even when there is nothing between them, so "" is passed on
            // as an empty one.
            keep = true;
        } else {
            while (i < n && line[i] != QLatin1Char(' ')) {
                const QChar c = line[i++];
                if (c != QLatin1Char('%')) {
                    arg += c;
                    keep = true;
                    continue;
                }
                if (i == n)
                    break;
                // The first file or address code takes the target; later ones, and codes such as
                // %i, add nothing. "app --open=%u %i" with the target T gives "app" and
                // "--open=T".
                const QChar code = line[i++];
                if (code == QLatin1Char('%')) {
                    arg += QLatin1Char('%');
                    keep = true;
                } else if (QStringLiteral("fFuU").contains(code) && !targetPlaced) {
                    arg += target;
                    keep = true;
                    targetPlaced = true;
                    // `args` is still empty while the first argument is being built, so a target
                    // placed then would be part of the program's name.
                    programIsCode = programIsCode || args.isEmpty();
                }
            }
        }
        if (keep)
            args << arg;
    }
    // The address itself is never taken for the program.
    if (args.isEmpty() || args.first().isEmpty() || programIsCode)
        return {};
    if (!targetPlaced)
        args << target;
    return args;
}

}  // namespace pv::qt
