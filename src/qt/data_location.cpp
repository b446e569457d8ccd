#include "qt/data_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#ifndef PROVENDLE_INSTALLED_MARKER
#define PROVENDLE_INSTALLED_MARKER "../share/provendle/installed"
#endif

namespace pv::qt {

QString installedMarkerOf(const QString& programFolder) {
    return QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(PROVENDLE_INSTALLED_MARKER)));
}

ProgramCopy programCopyAt(const QString& programFolder) {
    return QFileInfo(installedMarkerOf(programFolder)).isFile() ? ProgramCopy::Installed
                                                                : ProgramCopy::Portable;
}

QString userDataFolder() {
    // Lower case and without the "!", so that the path can be typed and pasted into a shell.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("provendle"));
}

bool canCreateFilesIn(const QString& folder) {
    const QString probe = QDir(folder).filePath(QStringLiteral(".provendle-probe-") +
                                                QUuid::createUuid().toString(QUuid::WithoutBraces));
    QFile f(probe);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.close();
    f.remove();
    return true;
}

QString dataFolderFor(const QString& programFolder) {
    const ProgramCopy copy = programCopyAt(programFolder);
    // An installed program's folder is not probed: it is not the program's to write in, even
    // where it could (run as root).
    const bool writable = copy == ProgramCopy::Portable && canCreateFilesIn(programFolder);
    const QString user = userDataFolder();
    QString chosen = QString::fromStdString(
        chooseDataFolder(copy, programFolder.toStdString(), writable, user.toStdString()));
    // When it cannot be made, start-up finds out and says so, naming the folder.
    if (chosen == user)
        QDir().mkpath(user);
    return chosen;
}

}  // namespace pv::qt
