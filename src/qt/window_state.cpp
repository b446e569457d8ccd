/*
 * Keeps the main window's geometry under one key of an INI file; saving and restoring find the
 * file through windowStateFile.
 */
#include "qt/window_state.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "qt/main_window.h"

namespace pv::qt {

namespace {

const QString kGeometryKey = QStringLiteral("MainWindow/geometry");

}  // namespace

QString windowStateFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("provendle/window.ini"));
}

bool restoreWindowState(MainWindow& window) {
    const QSettings state(windowStateFile(), QSettings::IniFormat);
    const QByteArray geometry = state.value(kGeometryKey).toByteArray();
    // A missing key reads as an empty array, and the window is then not asked at all. False can
    // also mean that the window did not take the geometry.
    return !geometry.isEmpty() && window.restoreUserGeometry(geometry);
}

void saveWindowState(const MainWindow& window) {
    QSettings state(windowStateFile(), QSettings::IniFormat);
    state.setValue(kGeometryKey, window.saveGeometry());
    state.sync();
}

}  // namespace pv::qt
